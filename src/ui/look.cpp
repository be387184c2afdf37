/*
 * Provides the shared look of the program's widgets: Latin-1 text conversion between byte strings
 * and QString, fonts based on the application font, and a dialog style sheet filled from the
 * colour constants. It also has factories for buttons and banners, and symbols painted at run time
 * onto pixmaps scaled to the screen's device pixel ratio. noticeIcon and programIcon put several
 * painted sizes into one QIcon, so Qt can pick the nearest size. TitleLine is a label styled as a
 * title bar that moves its window while dragged with the left button. Notice sounds go through one
 * replaceable player, and nothing plays until setNoticeSoundPlayer installs one.
 */
#include "ui/look.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace qvl::ui {

// Each byte decodes as one Latin-1 character, so every byte string converts. Line endings are then
// made "\n". The order matters: replacing "\r\n" first turns "a\r\nb" into "a\nb", while replacing
// lone "\r" first would give "a\n\nb".
QString latin1(std::string_view bytes) {
    QString s = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Reverses latin1 for characters up to 0xFF and writes '?' for anything above. For example, "€"
// (U+20AC) becomes '?', and a surrogate pair becomes two. Line endings are not turned back into
// "\r\n".
std::string toLatin1(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) out += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    return out;
}

// Only size and weight are set, so the family and other attributes follow the application font.
QFont font(int pointSize, bool bold) {
    QFont f = QApplication::font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

// %1 is the background, %2 the text colour, %3 the primary-button colour and the focus border, and
// %4 the focus border of primary buttons. The [primary="true"] rules match the dynamic property
// that makeButton sets.
QString dialogStyle() {
    return QStringLiteral(
               "QDialog { background: %1; color: %2; }"
               "QLabel { color: %2; background: transparent; }"
               "QPushButton { min-width: 76px; min-height: 22px; padding: 4px 16px; color: %2;"
               "  border: 1px solid #9c8a5c; border-radius: 6px;"
               "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ebe4d2); }"
               "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #f3e6c2); }"
               "QPushButton:pressed { background: #e2d3a8; }"
               "QPushButton:focus { border: 2px solid %3; }"
               "QPushButton[primary=\"true\"] { color: #ffffff; border-color: #10263b;"
               "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2d5379, stop:1 %3); }"
               "QPushButton[primary=\"true\"]:hover { background: #2d5379; }"
               "QPushButton[primary=\"true\"]:pressed { background: #10263b; }"
               "QPushButton[primary=\"true\"]:focus { border: 2px solid %4; }"
               "QPushButton:disabled { color: #a29f98; border-color: #cfc9bb; background: #f1eee6; }"
               "QLineEdit { background: #ffffff; color: %2; border: 1px solid #9c8a5c; border-radius: 4px;"
               "  padding: 4px 6px; selection-background-color: %3; }"
               "QLineEdit:focus { border: 2px solid %3; }")
        .arg(colour::Paper, colour::Ink, colour::TitleBar, colour::Accent);
}

// Child widgets inherit this style sheet and font unless they set their own.
void applyDialogLook(QWidget* w) {
    w->setStyleSheet(dialogStyle());
    w->setFont(font(10));
}

// `icon` is cast to QStyle::StandardPixmap and taken from the parent's style, so `parent` must not
// be null. The button is owned by `parent`.
QPushButton* iconButton(int icon, const QString& caption, const char* objectName, QWidget* parent, int iconSize) {
    auto* b = new QPushButton(parent->style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)), caption, parent);
    b->setObjectName(objectName);
    b->setIconSize(QSize(iconSize, iconSize));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// With autoDefault and default off, pressing Enter in a dialog never presses this button
// implicitly. The "primary" property selects the primary rules of dialogStyle.
QPushButton* makeButton(const QString& caption, const char* objectName, QWidget* parent, bool primary) {
    auto* b = new QPushButton(caption, parent);
    b->setProperty("primary", primary);
    b->setObjectName(QLatin1String(objectName));
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* makeBanner(const QString& heading, const QPixmap& symbol, QWidget* parent) {
    auto* banner = new QWidget(parent);
    banner->setObjectName(QStringLiteral("banner"));
    // Without this attribute a plain QWidget does not paint the style sheet's background, so the
    // banner colour and bottom border would not show.
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("QWidget#banner { background: %1; border-bottom: 3px solid %2; }"
                                         "QLabel { color: %3; }")
                              .arg(colour::TitleBar, colour::Accent, colour::TitleText));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(18, 10, 18, 10);
    row->setSpacing(12);
    if (!symbol.isNull()) {
        auto* icon = new QLabel(banner);
        icon->setPixmap(symbol);
        row->addWidget(icon);
    }
    auto* text = new QLabel(heading, banner);
    text->setObjectName(QStringLiteral("heading"));
    text->setFont(font(13, true));
    // Stretch 1 lets the heading take the rest of the row after the optional symbol.
    row->addWidget(text, 1);
    return banner;
}

namespace {

// A fresh transparent pixmap to paint a symbol of `size` pixels on.
QPixmap canvas(int size) {
    // The pixmap is allocated in device pixels and tagged with the ratio, so it paints at `size`
    // logical pixels. For example, size 32 at ratio 2 gives 64×64 device pixels, and 25 at ratio
    // 1.5 truncates to 37. Without an application the ratio is 1.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(static_cast<int>(size * dpr), static_cast<int>(size * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

void drawGlyph(QPainter& p, const QRectF& r, const QString& glyph, qreal pixelSize) {
    QFont f = font(10, true);
    // A pixel size rather than a point size makes the glyph scale with the symbol, not with the
    // screen's DPI.
    f.setPixelSize(static_cast<int>(pixelSize));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, glyph);
}

// The notice symbols in the program's colours: a round badge with "i" or
// "?", a red badge with a cross, an amber triangle with "!".
QPixmap noticeSymbol(Icon kind, int size) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Every coordinate is a fraction of s, so each size draws the same shape. The 4% margin keeps
    // the badge's pen stroke inside the pixmap.
    const QRectF badge(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    switch (kind) {
    case Icon::Information:
    case Icon::Question: {
        QLinearGradient g(0, 0, 0, s);
        g.setColorAt(0, QColor(kind == Icon::Information ? "#3d7cc9" : "#2f5f8f"));
        g.setColorAt(1, QColor(kind == Icon::Information ? "#1d4f8f" : colour::TitleBar));
        p.setPen(QPen(QColor(colour::Accent), s * 0.05));
        p.setBrush(g);
        p.drawEllipse(badge);
        drawGlyph(p, badge, kind == Icon::Information ? QStringLiteral("i") : QStringLiteral("?"), s * 0.62);
        break;
    }
    case Icon::Critical: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(colour::Warning));
        p.drawEllipse(badge);
        QPen x(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap);
        p.setPen(x);
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
        break;
    }
    case Icon::Exclamation: {
        QPainterPath t;
        t.moveTo(s * 0.5, s * 0.06);
        t.lineTo(s * 0.96, s * 0.9);
        t.lineTo(s * 0.04, s * 0.9);
        t.closeSubpath();
        p.setPen(QPen(QColor("#8a5a00"), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor("#f2b01e"));
        p.drawPath(t);
        QFont f = font(10, true);
        f.setPixelSize(static_cast<int>(s * 0.56));
        p.setFont(f);
        p.setPen(QColor(colour::Ink));
        p.drawText(QRectF(0, s * 0.26, s, s * 0.62), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case Icon::None: break;
    }
    return pm;
}

}  // namespace

QIcon noticeIcon(Icon kind) {
    // Icon::None gives a null QIcon rather than six transparent pixmaps.
    if (kind == Icon::None) return {};
    QIcon icon;
    for (int size : {16, 24, 32, 40, 48, 64}) icon.addPixmap(noticeSymbol(kind, size));
    return icon;
}

// Painted in layers, in order: the shackle, then the body over the shackle's lower ends, then the
// keyhole on the body.
QPixmap padlockPixmap(int size) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Shackle.
    QPen shackle(QColor("#d9dee5"), s * 0.11, Qt::SolidLine, Qt::RoundCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the
    // ellipse. The rect spans y 0.08..0.58, so the arc ends at y 0.33, where the straight legs
    // start. The legs run to y 0.46, just past the body's top edge at 0.44.
    p.drawArc(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.50), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.28, s * 0.33), QPointF(s * 0.28, s * 0.46));
    p.drawLine(QPointF(s * 0.72, s * 0.33), QPointF(s * 0.72, s * 0.46));
    // Body.
    QLinearGradient body(0, s * 0.42, 0, s * 0.95);
    body.setColorAt(0, QColor("#e2bd62"));
    body.setColorAt(1, QColor(colour::Accent).darker(125));
    p.setPen(QPen(QColor("#7a5f22"), s * 0.03));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.44, s * 0.72, s * 0.50), s * 0.08, s * 0.08);
    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour::TitleBar));
    p.drawEllipse(QPointF(s * 0.5, s * 0.63), s * 0.07, s * 0.07);
    QPainterPath slot;
    slot.moveTo(s * 0.47, s * 0.66);
    slot.lineTo(s * 0.53, s * 0.66);
    slot.lineTo(s * 0.55, s * 0.82);
    slot.lineTo(s * 0.45, s * 0.82);
    slot.closeSubpath();
    p.drawPath(slot);
    return pm;
}

QPixmap programIconPixmap(int size) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The card: paper with a navy head band, slightly turned like one
    // taken from the rack.
    p.translate(s * 0.5, s * 0.5);
    p.rotate(-8);
    p.translate(-s * 0.5, -s * 0.5);
    const QRectF card(s * 0.16, s * 0.06, s * 0.60, s * 0.84);
    p.setPen(QPen(QColor("#8c7b55"), s * 0.02));
    p.setBrush(QColor(colour::Paper));
    p.drawRoundedRect(card, s * 0.05, s * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour::TitleBar));
    p.drawRoundedRect(QRectF(card.left(), card.top(), card.width(), s * 0.15), s * 0.05, s * 0.05);
    // The rounded rect rounds all four band corners, and this plain rect from 0.08 to 0.15 squares
    // off the lower two.
    p.drawRect(QRectF(card.left(), card.top() + s * 0.08, card.width(), s * 0.07));
    p.setPen(QPen(QColor("#b9ad92"), s * 0.02));
    for (int i = 0; i < 5; ++i) {
        const qreal y = card.top() + s * (0.26 + 0.1 * i);
        p.drawLine(QPointF(card.left() + s * 0.07, y), QPointF(card.right() - s * 0.07, y));
    }
    // Clears the card's rotation so the clock is drawn upright.
    p.resetTransform();
    // The clock over the card's lower corner.
    const QPointF c(s * 0.66, s * 0.66);
    const qreal r = s * 0.30;
    p.setPen(QPen(QColor(colour::Accent), s * 0.05));
    p.setBrush(QColor("#ffffff"));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(colour::TitleBar), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    // One hand points straight up to 0.62 of the radius, the other toward the lower right. The
    // Warning-coloured dot drawn next covers their meeting point.
    p.drawLine(c, c + QPointF(0, -r * 0.62));
    p.drawLine(c, c + QPointF(r * 0.45, r * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour::Warning));
    p.drawEllipse(c, s * 0.035, s * 0.035);
    return pm;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(programIconPixmap(size));
    return icon;
}

// Calling setWarning(false) here applies the normal title-bar style from the start.
TitleLine::TitleLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setObjectName(QStringLiteral("TitleLine"));
    setFont(ui::font(11, true));
    setMinimumHeight(34);
    setContentsMargins(12, 0, 12, 0);
    setCursor(Qt::SizeAllCursor);
    setWarning(false);
}

// In warning mode only the background (colour::Warning) and the underline (a lighter amber)
// change; the text colour stays colour::TitleText.
void TitleLine::setWarning(bool warning) {
    setStyleSheet(QStringLiteral("QLabel#TitleLine { background: %1; color: %2; border-bottom: 3px solid %3; }")
                      .arg(warning ? colour::Warning : colour::TitleBar, colour::TitleText,
                           warning ? "#ffb74d" : colour::Accent));
}

// Other buttons fall through to QLabel's handling and never start a drag.
void TitleLine::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
    dragging_ = true;
    // Stores the cursor's offset from the window frame's top-left so the same point stays under
    // the cursor. For example, a press at (500,300) with the frame at (400,250) stores (100,50),
    // and the cursor at (600,320) then moves the window to (500,270).
    grab_ = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleLine::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) window()->move(e->globalPosition().toPoint() - grab_);
}

void TitleLine::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

namespace {
// Built on first use and shared by the setter and playNoticeSound, so a player set once applies to
// every later notice.
NoticeSoundPlayer& soundPlayer() {
    static NoticeSoundPlayer player;
    return player;
}
}  // namespace

void setNoticeSoundPlayer(NoticeSoundPlayer player) { soundPlayer() = std::move(player); }

void playNoticeSound(const char* fileName) {
    // Does nothing while no player that tests true has been installed.
    if (soundPlayer()) soundPlayer()(fileName);
}

}  // namespace qvl::ui
