/*
 * Draws the scrolling caption strip, with BulletinScroll computing positions. start sets the
 * caption, resets the scroll to the right edge, shows the widget and starts Timer9. Each timeout
 * calls step, which advances the scroll and repaints at offset_. stop halts the timer and hides
 * the strip.
 */
#include "messages/bulletin_ticker.h"

#include <QPainter>
#include <QTimer>

#include "ui/look.h"

namespace qvl {

namespace {
// 60 twips a step, every 100 ms.
constexpr int kStepPixels = ui::twips(60);
constexpr int kStepMs = 100;
constexpr int kStripHeight = 34;
}  // namespace

BulletinTicker::BulletinTicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bulletinTicker"));
    setFont(ui::font(15, true));
    // The fixed height keeps the strip at 34 pixels in any layout.
    setFixedHeight(kStripHeight);
    setToolTip(QStringLiteral("Bulletin"));
    Timer9 = new QTimer(this);
    Timer9->setObjectName(QStringLiteral("Timer9"));
    Timer9->setInterval(kStepMs);
    connect(Timer9, &QTimer::timeout, this, &BulletinTicker::step);
    setVisible(false);
}

QSize BulletinTicker::sizeHint() const { return {600, kStripHeight}; }

bool BulletinTicker::scrolling() const { return Timer9->isActive(); }

int BulletinTicker::captionWidth() const { return QFontMetrics(font()).horizontalAdvance(caption_); }

void BulletinTicker::start(const QString& caption) {
    // Restarting with the running caption would jump it back to the right edge, so that case is
    // ignored.
    if (scrolling() && caption == caption_) return;
    caption_ = caption;
    scroll_.step = kStepPixels;
    // The caption width comes from the widget's font, which the constructor sets, so the strip
    // length follows that font.
    scroll_.start(width(), captionWidth());
    offset_ = scroll_.x;
    setVisible(true);
    Timer9->start();
    update();
}

void BulletinTicker::stop() {
    Timer9->stop();
    setVisible(false);
}

void BulletinTicker::step() {
    offset_ = scroll_.advance();
    update();
}

void BulletinTicker::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The strip was laid out after the caption started: it enters from the
    // new right edge, and wraps there.
    if (scroll_.x == scroll_.panelWidth) scroll_.x = width();
    // A later resize keeps the current position except for a strip still waiting at the old right
    // edge.
    scroll_.panelWidth = width();
    offset_ = scroll_.x;
}

void BulletinTicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(QLatin1String(ui::colour::TitleBar)));
    p.setPen(QColor(QLatin1String(ui::colour::Accent)));
    p.drawLine(0, height() - 1, width(), height() - 1);
    p.setPen(QColor(QStringLiteral("#fff4d6")));
    p.setFont(font());
    // The text box is the caption's measured width plus 4 pixels, starting at offset_, so the text
    // is not clipped at its right end.
    p.drawText(QRect(offset_, 0, captionWidth() + 4, height()), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

}  // namespace qvl
