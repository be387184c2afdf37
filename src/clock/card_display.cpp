/*
 * Shows one time card as a two-sided paper card held in a stack of two faces, with a bar of
 * buttons under it. The constructor builds the front (heading, seven days of three lines of four
 * IN/OUT cells with comp, miles, tips, regular and overtime boxes, totals and legends), the back
 * (pay table, employee data, unpaid hours, comp time, tips and a hidden leave box) and the bar; no
 * widget is created after that, and only the project menu's actions are rebuilt on each draw.
 * setCard, showProject and chooseProject store the card, project and neighbours and recompute
 * view_ through the free function qvl::DisplayCardTimes, and draw copies view_ into the labels.
 * The link panel, the note panel and the editor's cell marks all read that same view_. Note edits
 * are written to the card on every keystroke, and clicks on registered cells are passed on as
 * cellClicked.
 */
#include "clock/card_display.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "store/format.h"
#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace {

// The display's own captions: column heads, button captions and the
// captions of the panels. The card's texts live in card_text.
namespace display_text {
constexpr const char* CardTitle = "TIME CARD";
constexpr const char* EmployeeNo = "No.";
// Two spaces on each side of an en dash; it sits between the period's first and last date on the
// front.
constexpr const char* PeriodDash = "  \u2013  ";
constexpr const char* Day = "DAY";
constexpr const char* In = "IN";
constexpr const char* Out = "OUT";
constexpr const char* Other = "OTHER";
constexpr const char* Miles = "MILES";
constexpr const char* Tips = "TIPS";
constexpr const char* Regular = "REG.";
constexpr const char* Overtime = "O.T.";
constexpr const char* Totals = "TOTALS";
constexpr const char* Project = "Project:";
constexpr const char* Legend = "Legend";
constexpr const char* DayBefore = "Day Before";
constexpr const char* DayAfter = "Day After";
constexpr const char* Flip = "Flip Card";
constexpr const char* Close = "Close";
constexpr const char* CloseToolTip = "  Close the time card  ";
// A multiplication sign, used as the close glyph of both floating panels.
constexpr const char* LinkClose = "\u00d7";
constexpr const char* NoteEmployee = "Employee note";
constexpr const char* NoteManagement = "Management note";
constexpr const char* Hours = "Hours";
constexpr const char* Rate = "Rate";
constexpr const char* Amount = "Amount";
constexpr const char* WithMileage = "Earnings + Mileage";
constexpr const char* Exemptions = "Exemptions";
constexpr const char* CompEarned = "Comp. Time Earned";
constexpr const char* Factor = "Factor";
constexpr const char* Earned = "Earned";
constexpr const char* Comment = "Comment";
// Caption of the stamp in the front's heading, shown only while a card is loaded and its front
// view is marked all projects.
constexpr const char* AllProjectsStamp = "ALL PROJECTS";
constexpr const char* UpdateInfo = "Update Info";
}  // namespace display_text

// Colours of the paper card.
namespace paper {
// The order of these eight colours matters only through the arg call after kStyle, which binds
// Card, Edge, Print, Rule, DayRule, Red, Today and Box to %1 up to %8 in that order.
constexpr const char* Card = "#fbf6e4";
constexpr const char* Edge = "#b9ab86";
constexpr const char* Print = "#1f3b57";   // the card's printed lines and heads
constexpr const char* Rule = "#c7cfd6";
constexpr const char* DayRule = "#7f93a6";
constexpr const char* Red = "#a3262a";
// Yellow behind the day block of today's row, reached through the today property rule in kStyle.
constexpr const char* Today = "#fbe7a6";
constexpr const char* Box = "#fffdf6";
}  // namespace paper

// One stylesheet set on both faces. Its rules pick widgets by object name and by the dynamic
// properties role, cell, last and today that the build code sets; Qt reads such property selectors
// when a widget is polished, which is why setFlag repolishes after changing a property. The face
// rules give every QLabel inside the print colour, so a label only needs a cell or role to get its
// boxed look.
const QString kStyle = QStringLiteral(R"(
QFrame#CardFront, QFrame#CardBack { background: %1; border: 1px solid %2; border-radius: 4px; }
QFrame#CardFront QLabel, QFrame#CardBack QLabel { color: %3; background: transparent; }
QLabel[role="title"] { color: %6; font-weight: bold; letter-spacing: 3px; }
QLabel[role="name"] { font-weight: bold; }
QLabel[role="head"] { color: %3; font-weight: bold; border-bottom: 2px solid %3; padding: 1px 2px; }
QLabel[cell="time"] { border-right: 1px solid %4; border-bottom: 1px solid %4; padding: 0 3px; }
QLabel[cell="time"][last="true"] { border-bottom: 2px solid %5; }
QLabel[cell="box"] { background: %8; border-right: 1px solid %4; border-bottom: 2px solid %5; padding: 0 4px; }
QLabel[cell="comp"] { background: %8; border-right: 1px solid %4; border-bottom: 1px solid %4; padding: 0 3px; }
QLabel[cell="comp"][last="true"] { border-bottom: 2px solid %5; }
QLabel[cell="total"] { background: %8; border: 1px solid %3; border-radius: 2px; padding: 1px 4px; font-weight: bold; }
QLabel[cell="shift"] { color: %6; background: %8; border-right: 1px solid %4; border-bottom: 2px solid %5;
                      padding: 0 3px; }
QLabel[role="small"] { color: #52606d; }
QLabel#allProjectsIndicator { color: %6; border: 2px solid %6; border-radius: 3px; padding: 1px 6px;
                              font-weight: bold; letter-spacing: 2px; }
QLabel[role="marker"] { color: %6; font-weight: bold; }
QFrame[role="day"] { border-right: 1px solid %4; border-bottom: 2px solid %5; background: transparent; }
QFrame[role="day"][today="true"] { background: %7; }
QToolButton[role="note"] { border: none; background: transparent; padding: 0; }
QToolButton[role="note"]:hover { background: #efe3bd; border-radius: 3px; }
QFrame#Panel6 { background: %3; border-radius: 5px; }
QFrame#Panel5, QFrame#notePanel { background: %8; border: 1px solid %3; border-radius: 4px; }
QFrame#Panel5 QLabel[cell="time"] { border: 1px solid %4; background: #ffffff; }
QLabel[role="paycaption"] { padding-left: 2px; }
QLabel[cell="pay"] { background: %8; border-bottom: 1px solid %4; padding: 0 4px; }
QLabel[cell="paytotal"] { background: %8; border-top: 2px solid %3; border-bottom: 2px solid %3; padding: 0 4px;
                          font-weight: bold; }
QCheckBox { color: %3; }
)")
                         .arg(paper::Card, paper::Edge, paper::Print, paper::Rule, paper::DayRule, paper::Red,
                              paper::Today, paper::Box);

// Kept apart from kStyle and set on the bar widget named cardBar, so the buttons' look does not
// depend on the card faces; the project button Label54 gets a minimum width and left-aligned text,
// so its caption starts at its left edge.
const QString kBarStyle = QStringLiteral(R"(
QWidget#cardBar QPushButton, QWidget#cardBar QToolButton {
  background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px; padding: 5px 12px;
  font-weight: bold; }
QWidget#cardBar QPushButton:hover, QWidget#cardBar QToolButton:hover { background: #fff4d6; }
QWidget#cardBar QPushButton:disabled, QWidget#cardBar QToolButton:disabled { color: #9c978a; background: #d8d3c5; }
QWidget#cardBar QToolButton#Label54 { min-width: 200px; text-align: left; }
QWidget#cardBar QLabel { color: #f4f1e8; font-weight: bold; }
)");

// Every card text goes through ui::latin1 here before it reaches a widget, so the view's
// std::string fields are read as Latin-1 text.
QString q(const std::string& s) { return ui::latin1(s); }

// Object name in the form name_index: indexed("TimeLabel", 5) gives "TimeLabel_5".
QString indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

// Unpolish then polish makes the style read the widget's properties again; without it a changed
// dynamic property keeps the old stylesheet rule.
void repolish(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// Returns early when the property already holds `on`, so drawFront, which calls this for every day
// block on every draw, repolishes only a block whose today state changed.
void setFlag(QWidget* w, const char* property, bool on) {
    if (w->property(property).toBool() == on) return;
    w->setProperty(property, on);
    repolish(w);
}

// Each channel as two lower-case hex digits, zero-padded: r 10, g 255, b 0 gives "#0aff00".
QString rgb(const Rgb& c) { return QStringLiteral("#%1%2%3").arg(c.r, 2, 16, QLatin1Char('0')).arg(c.g, 2, 16, QLatin1Char('0')).arg(c.b, 2, 16, QLatin1Char('0')); }

// Ink and paper of a cell; the style is set only when it changes.
void paint(QLabel* l, const CellView& c) {
    // Comparing with the current style avoids setting an identical stylesheet, and so restyling,
    // each cell on every draw; an empty tool tip in the view clears the old one.
    const QString style = QStringLiteral("color: %1; background: %2;").arg(rgb(c.ink), rgb(c.paper));
    if (l->styleSheet() != style) l->setStyleSheet(style);
    l->setText(q(c.caption));
    l->setToolTip(c.toolTip.empty() ? QString() : q(c.toolTip));
}

// The note icon: a sheet with a folded corner; lines of writing when the
// day has a note.
QIcon noteIcon(bool written) {
    // Four pixmaps, at 16, 20, 24 and 32 logical pixels, let QIcon pick the nearest one for the
    // note buttons' 18 by 18 icon size. Coordinates are fractions of the size: at 20 the sheet
    // runs from x 3.6 to 16.8 and the folded corner from x 12.4 to 16.8, drawn by the two extra
    // lines. A written note gets a yellow fill, the print colour and three red lines at 45, 60 and
    // 75 percent of the height; an empty one is grey on white.
    QIcon icon;
    for (int size : {16, 20, 24, 32}) {
        // Pixmaps are made in device pixels and tagged with the ratio so they stay sharp on
        // high-density screens; without an application object the ratio is taken as 1.
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        QPixmap pm(static_cast<int>(size * dpr), static_cast<int>(size * dpr));
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        QPainterPath sheet;
        sheet.moveTo(s * 0.18, s * 0.06);
        sheet.lineTo(s * 0.62, s * 0.06);
        sheet.lineTo(s * 0.84, s * 0.28);
        sheet.lineTo(s * 0.84, s * 0.94);
        sheet.lineTo(s * 0.18, s * 0.94);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(written ? paper::Print : "#8a8f94"), s * 0.06));
        p.setBrush(QColor(written ? "#fff7c9" : "#ffffff"));
        p.drawPath(sheet);
        p.drawLine(QPointF(s * 0.62, s * 0.06), QPointF(s * 0.62, s * 0.28));
        p.drawLine(QPointF(s * 0.62, s * 0.28), QPointF(s * 0.84, s * 0.28));
        if (written) {
            p.setPen(QPen(QColor(paper::Red), s * 0.07, Qt::SolidLine, Qt::RoundCap));
            for (qreal y : {0.45, 0.6, 0.75}) p.drawLine(QPointF(s * 0.3, s * y), QPointF(s * 0.72, s * y));
        }
        icon.addPixmap(pm);
    }
    return icon;
}

// The TypeWriter hint lets Qt fall back to another fixed-pitch family when DejaVu Sans Mono is not
// installed, so the digits of the times stay in columns.
QFont monoFont(int pointSize) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(pointSize);
    return f;
}

}  // namespace

// Order matters: both faces are built before the bar, and clearCard runs last because it closes
// the panels and sets the enabled state of the bar's buttons, which exist only after buildFront
// and buildBar. The stacked widget holds the front at index 0 and the back at 1; backShown
// compares against back_ itself.
CardDisplay::CardDisplay(const Settings& settings, const Clock& clock, Prompter& prompter, QWidget* parent)
    : QWidget(parent), settings_(settings), clock_(clock), prompter_(prompter) {
    setObjectName(QStringLiteral("CardDisplay"));
    faces_ = new QStackedWidget(this);
    front_ = buildFront();
    back_ = buildBack();
    faces_->addWidget(front_);
    faces_->addWidget(back_);
    // The drop shadow lies under the whole stack, so it follows whichever face is shown.
    auto* shadow = new QGraphicsDropShadowEffect(faces_);
    shadow->setBlurRadius(18);
    shadow->setOffset(3, 4);
    shadow->setColor(QColor(0, 0, 0, 140));
    faces_->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(faces_, 1);
    layout->addWidget(buildBar());
    // Starts empty: view_ is reset to a default CardView, the leave box hidden and every label
    // drawn from that empty view.
    clearCard();
}

// Shared maker of the display's labels: a null name leaves the object name unset, and a non-empty
// style becomes the dynamic cell property that selects a kStyle rule, such as cell="time" for the
// grid's time cells.
QLabel* CardDisplay::label(QWidget* parent, const char* name, const QString& style) {
    auto* l = new QLabel(parent);
    if (name) l->setObjectName(QLatin1String(name));
    if (!style.isEmpty()) l->setProperty("cell", style);
    return l;
}

// Builds the front face, filling EmpName_, Label5_, rows_, TimeLabel_, OtherHrs_, the totals and
// the legends, and parents the link and note panels to the face so they can float over the grid;
// the face is returned without a parent and handed to faces_ by the constructor.
QWidget* CardDisplay::buildFront() {
    auto* front = new QFrame;
    front->setObjectName(QStringLiteral("CardFront"));
    // Set on the face rather than the whole display so its rules reach every child of the front,
    // including the Panel5, Panel6 and notePanel frames, while the bar keeps kBarStyle.
    front->setStyleSheet(kStyle);
    front->setFont(ui::font(9));

    // Heading: title, employee, period, project stamp.
    auto* title = new QLabel(display_text::CardTitle, front);
    title->setProperty("role", "title");
    title->setFont(ui::font(9, true));
    EmpName_[0] = label(front, "EmpName_0");
    EmpName_[0]->setProperty("role", "name");
    EmpName_[0]->setFont(ui::font(15, true));
    EmpName_[1] = label(front, "EmpName_1");
    EmpName_[1]->setFont(ui::font(12, true));
    auto* numberCaption = new QLabel(display_text::EmployeeNo, front);
    numberCaption->setProperty("role", "small");
    Label5_[0] = label(front, "Label5_0");
    Label5_[1] = label(front, "Label5_1");
    for (QLabel* l : Label5_) l->setFont(ui::font(11, true));
    auto* dash = new QLabel(display_text::PeriodDash, front);
    allProjectsIndicator_ = new QLabel(display_text::AllProjectsStamp, front);
    allProjectsIndicator_->setObjectName(QStringLiteral("allProjectsIndicator"));
    allProjectsIndicator_->setFont(ui::font(10, true));

    // Five columns: title and name take 0 to 2, column 3 stretches and pushes the all-projects
    // stamp and the employee number into column 4 at the right edge; the period spans all five on
    // row 2.
    auto* head = new QGridLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setHorizontalSpacing(6);
    head->setVerticalSpacing(2);
    head->addWidget(title, 0, 0, 1, 3);
    head->addWidget(allProjectsIndicator_, 0, 4, Qt::AlignRight);
    head->addWidget(EmpName_[0], 1, 0, 1, 3);
    auto* number = new QHBoxLayout;
    number->addWidget(numberCaption);
    number->addWidget(EmpName_[1]);
    head->addLayout(number, 1, 4, Qt::AlignRight);
    auto* period = new QHBoxLayout;
    period->setSpacing(0);
    period->addWidget(Label5_[0]);
    period->addWidget(dash);
    period->addWidget(Label5_[1]);
    period->addStretch(1);
    head->addLayout(period, 2, 0, 1, 5);
    head->setColumnStretch(3, 1);

    // The grid of days.
    grid_ = new QWidget(front);
    auto* g = new QGridLayout(grid_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    // Eleven columns: 0 is the today marker, 1 the day, 2 to 5 the IN, OUT, IN, OUT times, 6
    // OTHER, then MILES, TIPS, REG. and O.T.; the empty first head gets no head role, so it draws
    // no underline.
    const char* heads[] = {"", display_text::Day, display_text::In, display_text::Out, display_text::In,
                           display_text::Out, display_text::Other, display_text::Miles, display_text::Tips,
                           display_text::Regular, display_text::Overtime};
    const int widths[] = {16, 76, 84, 84, 84, 84, 84, 46, 64, 62, 62};
    for (int c = 0; c < 11; ++c) {
        auto* h = new QLabel(heads[c], grid_);
        if (*heads[c]) h->setProperty("role", "head");
        h->setAlignment(Qt::AlignCenter);
        h->setFont(ui::font(8, true));
        g->addWidget(h, 0, c);
        g->setColumnMinimumWidth(c, widths[c]);
        // Stretch 3 for the four time columns and OTHER (2 to 6), 2 for the day and the four boxes
        // on the right, 0 for the marker, so extra width goes mostly to the times and the marker
        // column stays at its 16 pixels.
        g->setColumnStretch(c, c >= 2 && c <= 6 ? 3 : c == 1 ? 2 : c == 0 ? 0 : 2);
    }
    const QFont cellFont = monoFont(9);
    // Lines and boxes are as tall as their text needs and no taller, so the
    // card fits the room the clock window gives it without any row being
    // pressed under its text; spare room is shared out among the rows.
    const int lineHeight = QFontMetrics(cellFont).height() + 1;
    // Each day fills three grid rows from 1 + 3d: day 0 uses rows 1 to 3, day 6 rows 19 to 21,
    // leaving row 0 for the heads and row 22 for the totals.
    for (int d = 0; d < 7; ++d) {
        Row& r = rows_[static_cast<size_t>(d)];
        const int top = 1 + 3 * d;
        // The arrow set here is replaced in drawFront, which keeps it only on today's row.
        r.marker = new QLabel(QStringLiteral("\u25b6"), grid_);
        r.marker->setObjectName(indexed("todayMarker", d));
        r.marker->setProperty("role", "marker");
        r.marker->setAlignment(Qt::AlignCenter);
        g->addWidget(r.marker, top, 0, 3, 1);

        auto* block = new QFrame(grid_);
        block->setProperty("role", "day");
        r.dayBlock = block;
        auto* bl = new QGridLayout(block);
        bl->setContentsMargins(5, 1, 3, 1);
        bl->setSpacing(0);
        r.weekday = label(block, nullptr);
        r.weekday->setObjectName(indexed("Days_row", d));
        r.weekday->setFont(ui::font(10, true));
        r.date = label(block, nullptr);
        r.date->setObjectName(indexed("Label14", d));
        r.date->setFont(ui::font(8));
        r.note = new QToolButton(block);
        r.note->setProperty("role", "note");
        r.note->setIconSize(QSize(18, 18));
        r.note->setCursor(Qt::PointingHandCursor);
        r.note->setAutoRaise(true);
        // The lambda reads the weekday drawn in row d at the moment of the click, so the note
        // opened follows whatever day that row shows for the current card.
        connect(r.note, &QToolButton::clicked, this, [this, d] { showNotePanel(view_.front.rows[d].weekday); });
        bl->addWidget(r.weekday, 0, 0);
        bl->addWidget(r.date, 1, 0);
        bl->addWidget(r.note, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(block, top, 1, 3, 1);

        // Twelve time cells per day, three lines of four. timeSlot maps line, day and column to
        // one slot index, which becomes the widget's name, its place in TimeLabel_ and the index
        // sent with cellClicked, so all three agree.
        for (int line = 0; line < 3; ++line)
            for (int k = 0; k < 4; ++k) {
                const int index = timeSlot(line, d, k);
                QLabel* cell = label(grid_, nullptr, QStringLiteral("time"));
                cell->setObjectName(indexed("TimeLabel", index));
                cell->setFont(cellFont);
                cell->setMinimumHeight(lineHeight);
                // The last line of a day gets the heavier bottom border that closes the day block.
                if (line == 2) cell->setProperty("last", true);
                g->addWidget(cell, top + line, 2 + k);
                TimeLabel_[static_cast<size_t>(index)] = cell;
                watchCell(cell, CardCell::Time, index);
            }
        for (int i = 0; i < 2; ++i) {
            QLabel* comp = label(grid_, nullptr, QStringLiteral("comp"));
            comp->setObjectName(indexed("OtherHrs", 2 * d + i));
            comp->setFont(cellFont);
            g->addWidget(comp, top + i, 6);
            OtherHrs_[static_cast<size_t>(2 * d + i)] = comp;
            watchCell(comp, CardCell::Comp, 2 * d + i);
        }

        r.miles = label(grid_, nullptr, QStringLiteral("box"));
        r.miles->setObjectName(indexed("Label50", 7 + d));
        r.tip = label(grid_, nullptr, QStringLiteral("box"));
        r.tip->setObjectName(indexed("EnterTip", d));
        // Among the day's boxes only miles and tips report clicks; regular and overtime are not
        // watched.
        watchCell(r.miles, CardCell::Miles, d);
        watchCell(r.tip, CardCell::Tip, d);
        r.regular = label(grid_, nullptr, QStringLiteral("box"));
        r.regular->setObjectName(indexed("RegHours", d));
        r.overtime = label(grid_, nullptr, QStringLiteral("box"));
        r.overtime->setObjectName(indexed("OTHours", d));
        // The third line of the compensation column carries the day's
        // shift adjustment marker.
        r.shift = label(grid_, nullptr, QStringLiteral("shift"));
        r.shift->setObjectName(indexed("ASRLabel", d));
        r.shift->setFont(ui::font(7, true));
        for (QLabel* l : {r.miles, r.tip, r.regular, r.overtime}) {
            l->setFont(cellFont);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        r.shift->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The four boxes span the day's three rows, while the shift marker takes just the third
        // row of the OTHER column.
        g->addWidget(r.miles, top, 7, 3, 1);
        g->addWidget(r.tip, top, 8, 3, 1);
        g->addWidget(r.regular, top, 9, 3, 1);
        g->addWidget(r.shift, top + 2, 6);
        g->addWidget(r.overtime, top, 10, 3, 1);
    }

    // The first row after the seven days: 1 + 3 × 7.
    const int totalsRow = 22;
    auto* totals = new QLabel(display_text::Totals, grid_);
    totals->setFont(ui::font(8, true));
    totals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(totals, totalsRow, 1);
    Label24_ = label(grid_, "Label24");
    Label24_->setProperty("role", "small");
    Label24_->setFont(ui::font(8));
    Label24_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label24_->setContentsMargins(10, 0, 0, 0);
    // The hours legend spans the four time columns of the totals row.
    g->addWidget(Label24_, totalsRow, 2, 1, 4);
    for (int i = 0; i < 3; ++i) {
        TotalHours_[i] = label(grid_, nullptr, QStringLiteral("total"));
        TotalHours_[i]->setObjectName(indexed("TotalHours", i));
    }
    totalMiles_ = label(grid_, "Label20_7", QStringLiteral("total"));
    tipsTotal_ = label(grid_, "Label29_1", QStringLiteral("total"));
    for (QLabel* l : {TotalHours_[0], TotalHours_[1], TotalHours_[2], totalMiles_, tipsTotal_}) {
        l->setFont(monoFont(9));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumHeight(QFontMetrics(l->font()).height() + 6);  // the text, its padding and border
    }
    // Totals sit under their columns: TotalHours_[2] (other hours) under OTHER, miles and tips
    // under theirs, TotalHours_[0] (regular) under REG. and TotalHours_[1] (overtime) under O.T.
    g->addWidget(TotalHours_[2], totalsRow, 6);
    g->addWidget(totalMiles_, totalsRow, 7);
    g->addWidget(tipsTotal_, totalsRow, 8);
    g->addWidget(TotalHours_[0], totalsRow, 9);
    g->addWidget(TotalHours_[1], totalsRow, 10);
    // "Employee Declared Tips" under the tips total, in a row of its own as
    // tall as its text.
    tipsCaption_ = label(grid_, "Label29_caption");
    tipsCaption_->setProperty("role", "small");
    tipsCaption_->setFont(ui::font(7));
    tipsCaption_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    g->addWidget(tipsCaption_, totalsRow + 1, 6, 1, 3);
    // The caption's own row is given its font's height as a minimum so the tips caption is not
    // squeezed when the grid is short of room.
    g->setRowMinimumHeight(totalsRow + 1, QFontMetrics(tipsCaption_->font()).height() + 1);

    // Legends under the grid.
    Label36_[0] = label(front, "Label36_0");
    Label36_[1] = label(front, "Label36_1");
    for (QLabel* l : Label36_) {
        l->setProperty("role", "small");
        l->setFont(ui::font(8));
    }
    auto* legends = new QHBoxLayout;
    legends->addWidget(Label36_[0]);
    legends->addStretch(1);
    legends->addWidget(Label36_[1]);

    auto* layout = new QVBoxLayout(front);
    layout->setContentsMargins(16, 10, 16, 8);
    layout->setSpacing(6);
    layout->addLayout(head);
    // A red rule between the heading and the grid, as on the back.
    auto* rule = new QFrame(front);
    rule->setFixedHeight(3);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(paper::Red));
    layout->addWidget(rule);
    layout->addWidget(grid_, 1);
    layout->addLayout(legends);

    // Both panels are children of the face but not in its layout, so they float over the grid at a
    // position set with move, and each starts hidden.
    linkPanel_ = buildLinkPanel(front);
    notePanel_ = buildNotePanel(front);
    for (QWidget* panel : {static_cast<QWidget*>(linkPanel_), static_cast<QWidget*>(notePanel_)}) {
        auto* lift = new QGraphicsDropShadowEffect(panel);
        lift->setBlurRadius(14);
        lift->setOffset(2, 3);
        lift->setColor(QColor(0, 0, 0, 110));
        panel->setGraphicsEffect(lift);
    }
    return front;
}

// Builds the floating panel for the day before or after: a frame in the print colour (Panel6)
// whose 1-pixel margin shows as a border around the inner Panel5.
QFrame* CardDisplay::buildLinkPanel(QWidget* parent) {
    // The frame (`Panel` 6) and the panel inside it (`Panel` 5).
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Panel6"));
    auto* panel = new QFrame(frame);
    panel->setObjectName(QStringLiteral("Panel5"));
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(panel);

    Label25_[0] = label(panel, "Label25_0");
    Label25_[0]->setFont(ui::font(11, true));
    Label25_[1] = label(panel, "Label25_1");
    Label25_[1]->setFont(ui::font(11));
    auto* closeLink = new QToolButton(panel);
    closeLink->setObjectName(QStringLiteral("Picture7_1"));
    closeLink->setText(display_text::LinkClose);
    closeLink->setAutoRaise(true);
    closeLink->setFont(ui::font(12, true));
    closeLink->setCursor(Qt::PointingHandCursor);
    connect(closeLink, &QToolButton::clicked, this, &CardDisplay::closeLinkPanel);

    auto* header = new QHBoxLayout;
    header->addWidget(Label25_[0]);
    header->addSpacing(8);
    header->addWidget(Label25_[1]);
    header->addStretch(1);
    header->addWidget(closeLink);

    auto* cells = new QGridLayout;
    cells->setSpacing(0);
    const char* heads[] = {display_text::In, display_text::Out, display_text::In, display_text::Out};
    for (int k = 0; k < 4; ++k) {
        auto* h = new QLabel(heads[k], panel);
        h->setProperty("role", "head");
        h->setAlignment(Qt::AlignCenter);
        h->setFont(ui::font(8, true));
        cells->addWidget(h, 0, k);
        cells->setColumnMinimumWidth(k, 86);
    }
    // Twelve time cells, line by line, stored in linkCells_ at 4 × line + k, the order in which
    // showLinkDay paints day.cells. Their names start at kFirstLinkSlot, and they are not watched,
    // so clicks on them emit nothing.
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 4; ++k) {
            QLabel* cell = label(panel, nullptr, QStringLiteral("time"));
            cell->setObjectName(indexed("TimeLabel", kFirstLinkSlot + 4 * line + k));
            cell->setFont(monoFont(9));
            cell->setMinimumHeight(19);
            cells->addWidget(cell, 1 + line, k);
            linkCells_[static_cast<size_t>(4 * line + k)] = cell;
        }
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->addLayout(header);
    layout->addLayout(cells);
    // Sized to its contents now; placeLinkPanel sizes it again before each showing.
    frame->adjustSize();
    frame->hide();
    return frame;
}

// Builds the note panel for one weekday: a title, a close button and line edits for the employee's
// and the management note.
QFrame* CardDisplay::buildNotePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("notePanel"));
    noteTitle_ = label(panel, "noteTitle");
    noteTitle_->setFont(ui::font(10, true));
    auto* closeNote = new QToolButton(panel);
    closeNote->setObjectName(QStringLiteral("CardNote_20"));
    closeNote->setText(display_text::LinkClose);
    closeNote->setAutoRaise(true);
    closeNote->setFont(ui::font(12, true));
    closeNote->setCursor(Qt::PointingHandCursor);
    connect(closeNote, &QToolButton::clicked, this, &CardDisplay::closeNotePanel);
    employeeNote_ = new QLineEdit(panel);
    employeeNote_->setObjectName(QStringLiteral("employeeNote"));
    managementNote_ = new QLineEdit(panel);
    managementNote_->setObjectName(QStringLiteral("managementNote"));
    for (QLineEdit* e : {employeeNote_, managementNote_}) {
        // 70 characters, the same length to which noteTyped cuts the text kept in view_.
        e->setMaxLength(70);
        e->setMinimumWidth(380);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 3px;"
                                        " padding: 3px; color: %1; } QLineEdit:disabled { background: #efeadb; }")
                             .arg(paper::Print));
    }
    for (QLineEdit* e : {employeeNote_, managementNote_}) ui::keepPunctuationPlain(e);
    // textEdited fires only for the user's own edits, not for setText, so filling the boxes in
    // showNotePanel or putting text back in noteTyped does not call noteTyped again.
    connect(employeeNote_, &QLineEdit::textEdited, this, [this](const QString& t) { noteTyped(false, t); });
    connect(managementNote_, &QLineEdit::textEdited, this, [this](const QString& t) { noteTyped(true, t); });

    auto* header = new QHBoxLayout;
    header->addWidget(noteTitle_);
    header->addStretch(1);
    header->addWidget(closeNote);
    auto* form = new QGridLayout;
    auto* e = new QLabel(display_text::NoteEmployee, panel);
    auto* m = new QLabel(display_text::NoteManagement, panel);
    form->addWidget(e, 0, 0);
    form->addWidget(employeeNote_, 0, 1);
    form->addWidget(m, 1, 0);
    form->addWidget(managementNote_, 1, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->addLayout(header);
    layout->addLayout(form);
    panel->adjustSize();
    panel->hide();
    return panel;
}

// Builds the back face: heading, a pay table on the left, a column of employee data, unpaid hours,
// comp time, tips and the leave box on the right, and a comment line at the foot. Labels that
// drawBack fills are either kept in members or named for findChild.
QWidget* CardDisplay::buildBack() {
    auto* back = new QFrame;
    back->setObjectName(QStringLiteral("CardBack"));
    back->setStyleSheet(kStyle);
    back->setFont(ui::font(9));

    auto* title = new QLabel(display_text::CardTitle, back);
    title->setProperty("role", "title");
    title->setFont(ui::font(9, true));
    // Names Label21_1 to Label21_4 for array indexes 0 to 3; drawBack puts the first date in 0,
    // the last date in 1, the name in 2 and the number in 3.
    for (int i = 0; i < 4; ++i) Label21_[i] = label(back, qPrintable(indexed("Label21", i + 1)));
    Label21_[2]->setFont(ui::font(14, true));
    Label21_[3]->setFont(ui::font(12, true));
    Label21_[0]->setFont(ui::font(11, true));
    Label21_[1]->setFont(ui::font(11, true));
    auto* thru = new QLabel(QLatin1String(card_text::Through), back);
    thru->setFont(ui::font(10));
    auto* numberCaption = new QLabel(display_text::EmployeeNo, back);
    numberCaption->setProperty("role", "small");

    // Hidden until setUpdateInfoShown turns it on; its click is passed on as updateInfoClicked.
    updateInfo_ = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), display_text::UpdateInfo, back);
    updateInfo_->setObjectName(QStringLiteral("updateInfo"));
    updateInfo_->setCursor(Qt::PointingHandCursor);
    updateInfo_->setAutoDefault(false);
    updateInfo_->setStyleSheet(QStringLiteral(
        "QPushButton { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 6px;"
        " padding: 3px 10px; font-weight: bold; } QPushButton:hover { background: #fff4d6; }"));
    updateInfo_->setVisible(false);
    connect(updateInfo_, &QPushButton::clicked, this, &CardDisplay::updateInfoClicked);

    auto* head = new QGridLayout;
    head->setHorizontalSpacing(6);
    head->addWidget(title, 0, 0, 1, 2);
    head->addWidget(updateInfo_, 0, 3, Qt::AlignRight);
    head->addWidget(Label21_[2], 1, 0, 1, 2);
    auto* number = new QHBoxLayout;
    number->addWidget(numberCaption);
    number->addWidget(Label21_[3]);
    head->addLayout(number, 1, 3, Qt::AlignRight);
    auto* period = new QHBoxLayout;
    period->setSpacing(8);
    period->addWidget(Label21_[0]);
    period->addWidget(thru);
    period->addWidget(Label21_[1]);
    period->addStretch(1);
    head->addLayout(period, 2, 0, 1, 4);
    head->setColumnStretch(2, 1);

    // The pay table.
    auto* pay = new QGridLayout;
    pay->setHorizontalSpacing(0);
    pay->setVerticalSpacing(0);
    const char* heads[] = {"", display_text::Hours, display_text::Rate, display_text::Amount};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(heads[c], back);
        if (*heads[c]) h->setProperty("role", "head");
        h->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        h->setFont(ui::font(8, true));
        pay->addWidget(h, 0, c);
    }
    pay->setColumnMinimumWidth(0, 150);
    for (int c = 1; c < 4; ++c) pay->setColumnMinimumWidth(c, 80);
    pay->setColumnStretch(0, 2);
    for (int c = 1; c < 4; ++c) pay->setColumnStretch(c, 1);
    const QFont mono = monoFont(9);
    // Adds one pay row at grid row `row`: a caption and three right-aligned number cells. A number
    // below 0 leaves that cell without an object name; `kind` sets the cell property, pay for
    // plain rows and paytotal for the ruled total rows.
    auto makeRow = [&](PayRow& r, QGridLayout* grid, int row, int hoursNo, int rateNo, int amountNo,
                       const QString& kind = QStringLiteral("pay")) {
        r.caption = label(back, nullptr);
        r.caption->setProperty("role", "paycaption");
        r.hours = label(back, nullptr, kind);
        r.rate = label(back, nullptr, kind);
        r.amount = label(back, nullptr, kind);
        if (hoursNo >= 0) r.hours->setObjectName(indexed("HoursEarned", hoursNo));
        if (rateNo >= 0) r.rate->setObjectName(indexed("RateLabel", rateNo));
        if (amountNo >= 0) r.amount->setObjectName(indexed("AmtLabel", amountNo));
        for (QLabel* l : {r.hours, r.rate, r.amount}) {
            l->setFont(mono);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumHeight(19);
        }
        grid->addWidget(r.caption, row, 0);
        grid->addWidget(r.hours, row, 1);
        grid->addWidget(r.rate, row, 2);
        grid->addWidget(r.amount, row, 3);
    };
    // Hours, rate and amount numbers of the rows in paidRows() order.
    const int numbers[11][3] = {{20, 20, 20}, {21, 21, 21}, {22, 22, 22}, {25, 25, 25}, {26, 26, 26}, {27, 27, 27},
                                {28, 28, 28}, {29, 29, 29}, {8, 8, 8},    {1, 1, 2},    {3, 3, 4}};
    for (int i = 0; i < 11; ++i)
        makeRow(payRows_[static_cast<size_t>(i)], pay, 1 + i, numbers[i][0], numbers[i][1], numbers[i][2]);
    // Mileage at row 12, the totals at 13, earnings with mileage at 14, and row 15 stretches so
    // spare height falls below the table.
    makeRow(mileage_, pay, 12, 0, 0, 1);
    PayRow totals;
    // The totals row is a local PayRow: only its hours and amount labels are kept, its rate is
    // blanked, and its caption is found again by the name totalsCaption in drawBack.
    makeRow(totals, pay, 13, 40, -1, 40, QStringLiteral("paytotal"));
    totalHours_ = totals.hours;
    earnings_ = totals.amount;
    totals.caption->setFont(ui::font(9, true));
    PayRow all;
    // Only the amount of the earnings-with-mileage row is filled later; its caption is fixed here.
    makeRow(all, pay, 14, -1, -1, 9);
    pay->setRowStretch(15, 1);
    all.caption->setText(display_text::WithMileage);
    earningsAll_ = all.amount;
    all.amount->setFont(monoFont(10));
    earningsAll_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    totals.rate->setText(QString());
    // The totals row's captions: hours and earnings.
    totals.caption->setObjectName(QStringLiteral("totalsCaption"));

    // Right column: employee data, unpaid hours, comp time earned, tips.
    auto* side = new QGridLayout;
    side->setHorizontalSpacing(0);
    side->setVerticalSpacing(0);
    int row = 0;
    Label13_5_ = label(back, "Label13_5");
    Label13_5_->setProperty("role", "small");
    SSNLabel_ = label(back, "SSNLabel", QStringLiteral("pay"));
    SSNLabel_->setFont(mono);
    side->addWidget(Label13_5_, row, 0);
    side->addWidget(SSNLabel_, row++, 1, 1, 3);
    auto* exCaption = new QLabel(display_text::Exemptions, back);
    exCaption->setProperty("role", "small");
    EarnLabel_0_ = label(back, "EarnLabel_0", QStringLiteral("pay"));
    EarnLabel_0_->setFont(mono);
    side->addWidget(exCaption, row, 0);
    side->addWidget(EarnLabel_0_, row++, 1, 1, 3);
    auto* boxes = new QGridLayout;
    // Filing status boxes, two to a row. Mouse events pass through them and they take no focus, so
    // they cannot be ticked by hand; drawBack sets their captions and ticks from the view.
    for (size_t i = 0; i < filing_.size(); ++i) {
        filing_[i] = new QCheckBox(back);
        filing_[i]->setObjectName(indexed("filingStatus", static_cast<int>(i)));
        filing_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        filing_[i]->setFocusPolicy(Qt::NoFocus);
        boxes->addWidget(filing_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    side->addLayout(boxes, row++, 0, 1, 4);
    side->setRowMinimumHeight(row++, 10);

    // Found again by the name unpaidCaption when drawBack sets its text.
    auto* unpaidHead = label(back, "unpaidCaption");
    unpaidHead->setProperty("role", "head");
    unpaidHead->setFont(ui::font(8, true));
    side->addWidget(unpaidHead, row++, 0, 1, 4);
    // Unpaid rows show hours only: clearing the cell property on rate and amount drops the
    // pay-cell rule, so those two draw as bare labels.
    for (int i = 0; i < 3; ++i) {
        makeRow(unpaid_[i], side, row++, 30 + i, -1, -1);
        unpaid_[i].rate->setProperty("cell", QVariant());
        unpaid_[i].amount->setProperty("cell", QVariant());
    }
    side->setRowMinimumHeight(row++, 10);
    const char* compHeads[] = {display_text::CompEarned, display_text::Hours, display_text::Factor,
                               display_text::Earned};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(compHeads[c], back);
        h->setProperty("role", "head");
        h->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        h->setFont(ui::font(8, true));
        side->addWidget(h, row, c);
    }
    ++row;
    makeRow(compA_, side, row++, 33, 33, 33);
    makeRow(compB_, side, row++, 34, 34, 34);
    side->setRowMinimumHeight(row++, 10);
    // The tips row keeps only its amount, as tipsBack_; hours and rate lose their cell look, and
    // the caption is found later by the name tipsCaption.
    PayRow tips;
    makeRow(tips, side, row++, -1, -1, 0, QStringLiteral("paytotal"));
    tips.caption->setObjectName(QStringLiteral("tipsCaption"));
    tips.hours->setProperty("cell", QVariant());
    tips.rate->setProperty("cell", QVariant());
    tipsBack_ = tips.amount;
    side->setRowMinimumHeight(row++, 10);
    // The leave box takes the rows after the tips; the row returned is the first one after it,
    // which then gets the column's stretch.
    row = buildLeaveBox(back, side, row);
    side->setColumnMinimumWidth(0, 140);
    for (int c = 1; c < 4; ++c) side->setColumnMinimumWidth(c, 70);
    side->setRowStretch(row, 1);

    auto* commentCaption = new QLabel(display_text::Comment, back);
    commentCaption->setProperty("role", "small");
    Label10_1_ = label(back, "Label10_1");
    Label10_1_->setFont(ui::font(10));
    Label10_1_->setStyleSheet(QStringLiteral("border-bottom: 1px solid %1; font-style: italic;").arg(paper::Rule));
    Label15_ = label(back, "Label15");
    Label15_->setFont(ui::font(9, true));
    Label15_->setStyleSheet(QStringLiteral("color: %1;").arg(paper::Red));

    auto* columns = new QHBoxLayout;
    // Narrow enough that the pay table keeps its captions whole beside the
    // manager panel's card list.
    columns->setSpacing(10);
    // The pay table gets three parts of the width and the right column two.
    columns->addLayout(pay, 3);
    columns->addLayout(side, 2);

    auto* foot = new QHBoxLayout;
    foot->addWidget(commentCaption);
    foot->addWidget(Label10_1_, 1);
    foot->addSpacing(20);
    foot->addWidget(Label15_);

    auto* layout = new QVBoxLayout(back);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(head);
    auto* rule = new QFrame(back);
    rule->setFixedHeight(3);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(paper::Red));
    layout->addWidget(rule);
    layout->addLayout(columns, 1);
    layout->addLayout(foot);
    return back;
}

// The leave balance box under the tips, in the columns of the right-hand
// tables: its heads, a line per leave kind and comp time, and the date of
// the last update in small print under them. Its rows come first in the
// grid from `row` on; returns the next free row.
int CardDisplay::buildLeaveBox(QWidget* back, QGridLayout* side, int row) {
    // Heads go to column 0 spanning two columns, then paid in column 2 and unpaid in column 3,
    // lining up with the balance rows below, whose labels also span columns 0 and 1.
    const char* heads[] = {leave_balance_text::Title, leave_balance_text::Paid, leave_balance_text::Unpaid};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QLatin1String(heads[c]), back);
        h->setProperty("role", "head");
        h->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        h->setFont(ui::font(8, true));
        if (c == 0) h->setObjectName(QStringLiteral("leaveBalances"));
        side->addWidget(h, row, c == 0 ? 0 : c + 1, 1, c == 0 ? 2 : 1);
        leaveBox_.push_back(h);
    }
    ++row;
    const QFont mono = monoFont(9);
    // One row per entry of balanceRows_, whose size sets how many lines setLeaveBalances reads.
    for (int i = 0; i < static_cast<int>(balanceRows_.size()); ++i, ++row) {
        BalanceRowLabels& r = balanceRows_[static_cast<size_t>(i)];
        r.label = label(back, qPrintable(indexed("balanceLabel", i)));
        r.label->setProperty("role", "paycaption");
        r.paid = label(back, qPrintable(indexed("balancePaid", i)), QStringLiteral("pay"));
        r.unpaid = label(back, qPrintable(indexed("balanceUnpaid", i)), QStringLiteral("pay"));
        for (QLabel* l : {r.paid, r.unpaid}) {
            l->setFont(mono);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumHeight(19);
        }
        side->addWidget(r.label, row, 0, 1, 2);
        side->addWidget(r.paid, row, 2);
        side->addWidget(r.unpaid, row, 3);
        // Every widget of the box goes into leaveBox_, so setLeaveBalances shows or hides the
        // whole box in one loop; it starts hidden.
        leaveBox_.insert(leaveBox_.end(), {r.label, r.paid, r.unpaid});
    }
    balancesUpdated_ = label(back, "balancesUpdated");
    balancesUpdated_->setProperty("role", "small");
    balancesUpdated_->setFont(ui::font(7));
    balancesUpdated_->setWordWrap(true);
    balancesUpdated_->setIndent(5);  // under the captions above it
    side->addWidget(balancesUpdated_, row++, 0, 1, 4);
    leaveBox_.push_back(balancesUpdated_);
    for (QWidget* w : leaveBox_) w->setVisible(false);
    return row;
}

// Builds the bar under the card: the project button with its menu, Legend, Day Before and Day
// After, Flip Card and Close.
QWidget* CardDisplay::buildBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("cardBar"));
    bar->setStyleSheet(kBarStyle);
    auto* projectCaption = new QLabel(display_text::Project, bar);
    Label54_ = new QToolButton(bar);
    Label54_->setObjectName(QStringLiteral("Label54"));
    // InstantPopup opens projectMenu_ on a press of the button; the menu is emptied and refilled
    // by fillProjectMenu on each draw.
    Label54_->setPopupMode(QToolButton::InstantPopup);
    Label54_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Label54_->setCursor(Qt::PointingHandCursor);
    projectMenu_ = new QMenu(Label54_);
    projectMenu_->setObjectName(QStringLiteral("menu_Project"));
    Label54_->setMenu(projectMenu_);

    EditedTimes_ = new QPushButton(display_text::Legend, bar);
    EditedTimes_->setObjectName(QStringLiteral("EditedTimes"));
    legendMenu_ = new QMenu(EditedTimes_);
    legendMenu_->setObjectName(QStringLiteral("menu_Legend"));
    // Filled once here from legendMenuCaptions, not on each draw.
    for (const std::string& caption : legendMenuCaptions()) legendMenu_->addAction(q(caption));
    connect(EditedTimes_, &QPushButton::clicked, this, [this] {
        // While the card editor is shown, the legend is refused with a beep instead of opening.
        if (editorShown_) {
            QApplication::beep();
            return;
        }
        legendMenu_->popup(EditedTimes_->mapToGlobal(QPoint(0, EditedTimes_->height())));
    });

    dayBefore_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), display_text::DayBefore, bar);
    dayBefore_->setObjectName(QStringLiteral("Picture7_2"));
    dayAfter_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), display_text::DayAfter, bar);
    dayAfter_->setObjectName(QStringLiteral("Picture7_0"));
    // Right-to-left direction puts the arrow icon after the text, pointing away from Day Before.
    dayAfter_->setLayoutDirection(Qt::RightToLeft);
    connect(dayBefore_, &QPushButton::clicked, this, &CardDisplay::showDayBefore);
    connect(dayAfter_, &QPushButton::clicked, this, &CardDisplay::showDayAfter);

    CardOverButton_ = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), display_text::Flip, bar);
    CardOverButton_->setObjectName(QStringLiteral("CardOverButton"));
    CardOverButton_->setToolTip(QLatin1String(card_text::ShowBackside));
    connect(CardOverButton_, &QPushButton::clicked, this, [this] { flip(); });

    close_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), display_text::Close, bar);
    close_->setObjectName(QStringLiteral("closeCard"));
    close_->setToolTip(display_text::CloseToolTip);
    // Close only emits closeRequested; closing is left to whoever owns the display.
    connect(close_, &QPushButton::clicked, this, &CardDisplay::closeRequested);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Label54_, EditedTimes_, dayBefore_, dayAfter_,
                                                                       CardOverButton_, close_})
        b->setCursor(Qt::PointingHandCursor);
    // autoDefault off keeps these buttons from acting as a dialog's default button when Enter is
    // pressed.
    for (QPushButton* b : {EditedTimes_, dayBefore_, dayAfter_, CardOverButton_, close_}) b->setAutoDefault(false);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(projectCaption);
    layout->addWidget(Label54_);
    layout->addWidget(EditedTimes_);
    layout->addStretch(1);
    layout->addWidget(dayBefore_);
    layout->addWidget(dayAfter_);
    layout->addStretch(1);
    layout->addWidget(CardOverButton_);
    layout->addWidget(close_);
    return bar;
}

// ---------------------------------------------------------------------------

void CardDisplay::setCard(Card* card, const std::string& path, const NeighbourCards* neighbours, int project) {
    // Open panels show the previous card's day or note, so they are closed before the card
    // changes. The card and neighbours are kept as raw pointers and read on each redraw and note
    // edit, so the caller must keep them alive until the next setCard or clearCard.
    closeLinkPanel();
    closeNotePanel();
    card_ = card;
    path_ = path;
    neighbours_ = neighbours;
    project_ = project;
    DisplayCardTimes();
}

// Besides forgetting the card, this hides the leave balances, resets view_ to an empty CardView
// and redraws, so no label keeps the old card's text.
void CardDisplay::clearCard() {
    closeLinkPanel();
    closeNotePanel();
    card_ = nullptr;
    path_.clear();
    neighbours_ = nullptr;
    project_ = 0;
    view_ = CardView{};
    setLeaveBalances(std::nullopt);  // they belong to the card's employee
    draw();
}

// A null card leaves view_ and the labels as they were. TotalsOnly still replaces view_ but skips
// draw, so the labels keep the earlier view until the next full draw.
void CardDisplay::DisplayCardTimes(DisplayRequest request) {
    if (!card_) return;
    view_ = qvl::DisplayCardTimes(*card_, project_, neighbours_, clock_.today(), settings_, request);
    if (request != DisplayRequest::TotalsOnly) draw();
}

// Switches the shown project quietly; chooseProject below is the menu's path and also plays the
// clock sound and emits projectChosen.
void CardDisplay::showProject(int project) {
    closeNotePanel();
    project_ = project;
    DisplayCardTimes();
}

void CardDisplay::chooseProject(int project) {
    closeNotePanel();
    project_ = project;
    ui::playNoticeSound(ui::kClockSound);
    DisplayCardTimes();
    Q_EMIT projectChosen(project);
}

// Draws both faces, rebuilds the project menu and enables the bar's card buttons only when the
// view holds a card; Close is not in that list, so it stays usable on an empty display. Day After
// and Legend are hidden while the back is shown.
void CardDisplay::draw() {
    drawFront();
    drawBack();
    fillProjectMenu();
    const bool on = view_.hasCard;
    for (QWidget* w : std::initializer_list<QWidget*>{Label54_, EditedTimes_, dayBefore_, dayAfter_, CardOverButton_})
        w->setEnabled(on);
    dayAfter_->setVisible(!backShown());
    EditedTimes_->setVisible(!backShown());
}

void CardDisplay::drawFront() {
    const CardFrontView& f = view_.front;
    EmpName_[0]->setText(q(f.employeeName));
    EmpName_[1]->setText(q(f.employeeNumber));
    Label5_[0]->setText(q(f.firstDate));
    Label5_[1]->setText(q(f.lastDate));
    allProjectsIndicator_->setVisible(view_.hasCard && f.allProjects);

    for (int d = 0; d < 7; ++d) {
        const DayRowView& v = f.rows[static_cast<size_t>(d)];
        Row& r = rows_[static_cast<size_t>(d)];
        // Rows the view marks as not shown get blank captions and no note icon; their time cells
        // still take whatever the view holds.
        r.weekday->setText(v.shown ? q(v.weekdayCaption) : QString());
        r.date->setText(v.shown ? q(v.date) : QString());
        r.note->setVisible(v.shown);
        // The icon is painted afresh on each draw, four pixmaps per row.
        r.note->setIcon(noteIcon(v.noteWritten));
        // showNotePanel finds the row to place the panel beside by this property.
        r.note->setProperty("weekday", v.weekday);
        // The marker and the today colour go to a row only when the view shows the marker and its
        // today column is that row.
        const bool today = f.todayMarkerShown && f.todayColumn == d;
        r.marker->setText(today ? QStringLiteral("\u25b6") : QString());
        setFlag(r.dayBlock, "today", today);
        r.miles->setText(q(v.miles));
        r.miles->setToolTip(q(v.milesNote));
        r.tip->setText(q(v.tip));
        r.regular->setText(view_.hasCard ? q(v.regular) : QString());
        r.overtime->setText(view_.hasCard ? q(v.overtime) : QString());
        r.shift->setText(v.shiftAdjusted ? q(v.shiftMarker) : QString());
    }
    // Time cells are painted only when the view says they were drawn; otherwise they keep what
    // they showed before.
    if (f.timeCellsDrawn)
        for (int i = 0; i < kCardTimeSlots; ++i) paint(TimeLabel_[static_cast<size_t>(i)], f.timeCells[static_cast<size_t>(i)]);
    for (size_t c = 0; c < OtherHrs_.size(); ++c) OtherHrs_[c]->setText(q(f.compCells[c]));
    // After the cells are painted, so editor marks are laid over the card's colours rather than
    // overwritten by them.
    markCells();

    TotalHours_[0]->setText(q(f.totalRegular));
    TotalHours_[1]->setText(q(f.totalOvertime));
    TotalHours_[2]->setText(q(f.totalOther));
    totalMiles_->setText(q(f.totalMiles));
    tipsTotal_->setText(q(f.tipsTotal));
    tipsCaption_->setText(q(f.tipsCaption));
    Label24_->setText(q(f.hoursLegend));
    Label36_[0]->setText(q(f.editLegend));
    Label36_[1]->setText(q(f.shiftLegend));
    Label36_[1]->setVisible(f.shiftLegendShown);
    for (QLabel* l : {TotalHours_[0], TotalHours_[1], TotalHours_[2], totalMiles_, tipsTotal_})
        l->setVisible(view_.hasCard);
    Label24_->setVisible(view_.hasCard);
    Label36_[0]->setVisible(view_.hasCard);
    Label54_->setText(q(f.projectCaption));
}

void CardDisplay::drawBack() {
    const CardBackView& b = view_.back;
    // paidRows() yields pointers to the pay rows in the order of the numbers table in buildBack;
    // payRows_ has 11 entries, so it must yield at most 11.
    const auto rows = b.paidRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        PayRow& r = payRows_[i];
        r.caption->setText(q(rows[i]->caption));
        r.hours->setText(q(rows[i]->hours));
        r.rate->setText(q(rows[i]->rate));
        r.amount->setText(q(rows[i]->amount));
    }
    auto show = [](PayRow& r, const PayRowView& v) {
        r.caption->setText(q(v.caption));
        r.hours->setText(q(v.hours));
        r.rate->setText(q(v.rate));
        r.amount->setText(q(v.amount));
    };
    show(mileage_, b.mileage);
    // A mileage rate is shown with the rate caption after a space; an empty rate keeps the plain
    // text set by show.
    if (!b.mileage.rate.empty()) mileage_.rate->setText(q(b.mileage.rate + " " + b.rateCaption));
    show(compA_, b.compEarnedA);
    show(compB_, b.compEarnedB);
    show(unpaid_[0], b.unpaidSick);
    show(unpaid_[1], b.unpaidVacation);
    show(unpaid_[2], b.unpaidPersonal);
    // Labels kept only by object name are looked up on each draw; one that is not found is
    // skipped.
    if (auto* u = back_->findChild<QLabel*>(QStringLiteral("unpaidCaption"))) u->setText(q(b.unpaidCaption));
    if (auto* t = back_->findChild<QLabel*>(QStringLiteral("totalsCaption")))
        t->setText(q(b.totalHoursCaption) + QStringLiteral(" / ") + q(b.earningsCaption));
    if (auto* t = back_->findChild<QLabel*>(QStringLiteral("tipsCaption"))) t->setText(q(b.tipsCaption));
    totalHours_->setText(q(b.totalHours));
    earnings_->setText(q(b.earnings));
    earningsAll_->setText(q(b.earningsWithMileage));
    tipsBack_->setText(q(b.tips));
    Label21_[0]->setText(q(b.firstDate));
    Label21_[1]->setText(q(b.lastDate));
    Label21_[2]->setText(q(b.employeeName));
    Label21_[3]->setText(q(b.employeeNumber));
    Label13_5_->setText(q(b.idCaption));
    SSNLabel_->setText(q(b.idValue));
    EarnLabel_0_->setText(q(b.exemptions));
    for (size_t i = 0; i < filing_.size(); ++i) {
        filing_[i]->setText(q(b.filingCaptions[i]));
        filing_[i]->setChecked(b.filingTicked[i]);
    }
    Label10_1_->setText(q(b.comment));
    Label15_->setText(q(b.shiftAdjustLine));
    Label15_->setVisible(b.shiftAdjustShown);
}

void CardDisplay::fillProjectMenu() {
    // QMenu::clear deletes the old actions, and their connections with them, so each draw starts
    // from view_.projectMenu alone.
    projectMenu_->clear();
    for (const ProjectMenuEntry& e : view_.projectMenu) {
        // The all-projects entry is dropped when not visible and otherwise follows a separator;
        // other entries are added even when hidden, as hidden actions.
        if (e.project == kAllProjects) {
            if (!e.visible) continue;
            projectMenu_->addSeparator();
        }
        QAction* a = projectMenu_->addAction(q(e.caption));
        a->setObjectName(e.project == kAllProjects ? QStringLiteral("mitem_Project_11") : indexed("mitem_Project", e.project));
        a->setVisible(e.visible);
        a->setCheckable(true);
        // The entry whose project equals the view's project is ticked.
        a->setChecked(e.project == view_.project);
        const int project = e.project;
        connect(a, &QAction::triggered, this, [this, project] { chooseProject(project); });
    }
}

// Refreshes only the note icons after a note edit. The view is computed into a local copy, so
// view_, whose note texts the open panel is editing, is left as it is.
void CardDisplay::drawNoteIcons() {
    if (!card_) return;
    const CardView fresh = qvl::DisplayCardTimes(*card_, project_, neighbours_, clock_.today(), settings_,
                                                 DisplayRequest::TotalsOnly);
    for (int d = 0; d < 7; ++d)
        rows_[static_cast<size_t>(d)].note->setIcon(noteIcon(fresh.front.rows[static_cast<size_t>(d)].noteWritten));
}

// ---------------------------------------------------------------------------
// Flip

bool CardDisplay::backShown() const { return faces_->currentWidget() == back_; }

// Closes both panels, then shows the front only when the back is shown and wantBack is false;
// every other case shows the back. So flip(false) turns the card over on each call, while
// flip(true) shows the back and keeps it there. Day Before, Day After and Legend are shown only
// with the front.
void CardDisplay::flip(bool wantBack) {
    closeLinkPanel();
    closeNotePanel();
    if (backShown() && !wantBack) {
        faces_->setCurrentWidget(front_);
        CardOverButton_->setToolTip(QLatin1String(card_text::ShowBackside));
        EditedTimes_->show();
        dayAfter_->show();
        dayBefore_->show();
    } else {
        faces_->setCurrentWidget(back_);
        CardOverButton_->setToolTip(QLatin1String(card_text::ShowFrontside));
        EditedTimes_->hide();
        dayAfter_->hide();
        dayBefore_->hide();
    }
    // Emitted on every call, even when flip(true) leaves the back in place.
    Q_EMIT flipped(backShown());
}

// ---------------------------------------------------------------------------
// Day before and after

bool CardDisplay::linkPanelShown() const { return linkPanel_->isVisible(); }

void CardDisplay::showDayAfter() { showLinkDay(view_.dayAfter, dayAfter_); }

void CardDisplay::showDayBefore() { showLinkDay(view_.dayBefore, dayBefore_); }

// Does nothing without a card. The cells are cleared first, so a refused day leaves none of an
// earlier day's times, and an unavailable day only shows its message. While the panel is open the
// grid, Legend and both day buttons are disabled; closeLinkPanel enables them again.
void CardDisplay::showLinkDay(const LinkDayView& day, QWidget* button) {
    if (!view_.hasCard) return;
    for (QLabel* cell : linkCells_) {
        cell->clear();
        cell->setToolTip(QString());
    }
    if (!day.available) {
        prompter_.notify(day.message);
        return;
    }
    closeNotePanel();
    Label25_[0]->setText(q(day.weekday));
    Label25_[1]->setText(q(day.date));
    for (size_t i = 0; i < linkCells_.size(); ++i) paint(linkCells_[i], day.cells[i]);
    grid_->setEnabled(false);
    EditedTimes_->setEnabled(false);
    dayBefore_->setEnabled(false);
    dayAfter_->setEnabled(false);
    placeLinkPanel(button);
    linkPanel_->show();
    linkPanel_->raise();
}

// Centres the panel on the pressed button's x and keeps it 8 pixels inside the face, 30 pixels
// above its bottom. For a face 800 wide, a panel 400 wide and a button centre at x 700, x is 500
// clamped to 392; with a face 600 high and a panel 120 high, y is 450.
void CardDisplay::placeLinkPanel(QWidget* button) {
    linkPanel_->adjustSize();
    const QSize s = linkPanel_->size();
    // Over the lower rows of the card, on the side of the button pressed.
    const QPoint centre = button->mapTo(this, button->rect().center());
    const QPoint inFront = front_->mapFrom(this, centre);
    // std::max keeps the upper bound at 8 or more, so std::clamp still gets a low bound not above
    // the high one when the panel is wider than the face less 16.
    const int x = std::clamp(inFront.x() - s.width() / 2, 8, std::max(8, front_->width() - s.width() - 8));
    const int y = std::max(8, front_->height() - s.height() - 30);
    linkPanel_->move(x, y);
}

void CardDisplay::closeLinkPanel() {
    // Returns when the panel has not been built.
    if (!linkPanel_) return;
    if (linkPanel_->isVisible()) {
        linkPanel_->hide();
        grid_->setEnabled(true);
        EditedTimes_->setEnabled(view_.hasCard);
    }
    // Day Before and Day After are set from hasCard even when the panel was not open, so each call
    // also settles their enabled state.
    dayBefore_->setEnabled(view_.hasCard);
    dayAfter_->setEnabled(view_.hasCard);
}

// ---------------------------------------------------------------------------
// Notes

bool CardDisplay::notePanelShown() const { return notePanel_->isVisible(); }

void CardDisplay::showNotePanel(int weekday) {
    // Refused in quick view, without a card, or for a weekday outside 1 to 7; the note arrays are
    // indexed by the weekday itself. The management box is editable only from the manager panel,
    // and focus goes to the box the user may write in.
    if (quickView_ || !view_.hasCard || weekday < 1 || weekday > 7) return;
    noteWeekday_ = weekday;
    noteTitle_->setText(QLatin1String(weekdayName(weekday)));
    employeeNote_->setText(q(view_.employeeNotes[static_cast<size_t>(weekday)]));
    managementNote_->setText(q(view_.managementNotes[static_cast<size_t>(weekday)]));
    managementNote_->setEnabled(managerPanel_);
    notePanel_->adjustSize();
    // Beside the day's note icon.
    for (const Row& r : rows_) {
        if (r.note->property("weekday").toInt() != weekday || !r.note->isVisible()) continue;
        const QPoint icon = r.note->mapTo(front_, QPoint(0, 0));
        const QPoint right = r.dayBlock->mapTo(front_, QPoint(r.dayBlock->width(), 0));
        const int x = std::min(right.x() + 4, std::max(0, front_->width() - notePanel_->width() - 4));
        const int y = std::clamp(icon.y() - 12, 4, std::max(4, front_->height() - notePanel_->height() - 4));
        notePanel_->move(x, y);
    }
    notePanel_->show();
    notePanel_->raise();
    (managerPanel_ ? managementNote_ : employeeNote_)->setFocus();
}

void CardDisplay::closeNotePanel() {
    if (notePanel_) notePanel_->hide();
    // noteTyped stores nothing while this is 0.
    noteWeekday_ = 0;
}

void CardDisplay::noteTyped(bool management, const QString& text) {
    // Each edit is checked by ui::typedText. An accepted edit is written to the card at once with
    // SetCardNote, the view's copy is updated, the icons are redrawn and noteEdited is emitted
    // with the weekday.
    if (!card_ || noteWeekday_ == 0) return;
    const size_t w = static_cast<size_t>(noteWeekday_);
    std::string& shown = (management ? view_.managementNotes : view_.employeeNotes)[w];
    const TypedText typed = ui::typedText(text);
    if (!typed.ok()) {
        // Every change is stored at once, so a change the card cannot hold
        // is taken back: the box shows the note as the card keeps it.
        QLineEdit* box = management ? managementNote_ : employeeNote_;
        // The caret steps back by the characters the refused edit added. With "abc" shown, two
        // characters typed after the a give 5 characters with the caret at 3; added is 2, so after
        // "abc" is restored the caret goes to 1, where typing began. A deletion gives added below
        // 0 and leaves the caret where it was, clamped to the text.
        const int added = static_cast<int>(text.size()) - static_cast<int>(q(shown).size());
        const int caret = box->cursorPosition() - std::max(0, added);
        box->setText(q(shown));
        box->setCursorPosition(std::clamp(caret, 0, static_cast<int>(box->text().size())));
        prompter_.notify(refusedCharactersNotice(typed.refused));
        return;
    }
    SetCardNote(*card_, view_.noteRecord, noteWeekday_, management, typed.bytes);
    // The stored copy is cut to 70 bytes, matching the boxes' maximum length.
    shown = typed.bytes.substr(0, 70);
    drawNoteIcons();
    Q_EMIT noteEdited(noteWeekday_);
}

void CardDisplay::setCloseButtonShown(bool on) { close_->setVisible(on); }

void CardDisplay::setUpdateInfoShown(bool on) { updateInfo_->setVisible(on); }

void CardDisplay::setLeaveBalances(const std::optional<LeaveBalances>& balances) {
    // Passing no value hides the whole box and leaves its old texts in the hidden labels. With a
    // value, balances->lines is read at every index of balanceRows_, so it must hold at least that
    // many lines.
    leaveBalancesShown_ = balances.has_value();
    for (QWidget* w : leaveBox_) w->setVisible(leaveBalancesShown_);
    if (!balances) return;
    for (size_t i = 0; i < balanceRows_.size(); ++i) {
        const LeaveBalanceLine& line = balances->lines[i];
        balanceRows_[i].label->setText(q(line.label));
        balanceRows_[i].paid->setText(q(line.paid));
        balanceRows_[i].unpaid->setText(q(line.unpaid));
    }
    balancesUpdated_->setText(q(balances->updated));
}

bool CardDisplay::leaveBalancesShown() const { return leaveBalancesShown_; }

// ---- The card editor's cells --------------------------------------------------------------

void CardDisplay::watchCell(QLabel* cell, CardCell kind, int index) {
    // The kind and index are stored on the widget itself, where eventFilter reads them back; the
    // filter is this display.
    cell->setProperty("cellKind", static_cast<int>(kind));
    cell->setProperty("cellIndex", index);
    cell->installEventFilter(this);
}

bool CardDisplay::eventFilter(QObject* watched, QEvent* event) {
    // A left press on a watched cell is reported with its kind and index and consumed, but only
    // while a card is set; without a card, and for other buttons or events, the event goes on as
    // usual.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QVariant kind = watched->property("cellKind");
        if (kind.isValid() && card_) {
            Q_EMIT cellClicked(static_cast<CardCell>(kind.toInt()), watched->property("cellIndex").toInt());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CardDisplay::setCellMarks(CellMarks marks) {
    // Stores the editor's mark callback and applies it at once; an empty callback leaves the cells
    // as the card shows them.
    marks_ = std::move(marks);
    markCells();
}

// Colours and pointer of every cell the editor marks; the others as the
// card shows them.
void CardDisplay::markCells() {
    // The plain style is what a cell shows unmarked: time cells repeat paint's ink and paper, the
    // others an empty style that leaves them to kStyle. A mark with ink or paper replaces that
    // style, so a mark with paper only gives just a background; a mark with neither keeps the
    // plain style but can still set the pointing cursor.
    auto apply = [this](QLabel* l, CardCell kind, int index, const QString& plain) {
        // No marks apply without a card, so after clearCard the cells return to their plain look.
        const std::optional<CellMark> m = marks_ && card_ ? marks_(kind, index) : std::nullopt;
        QString style = plain;
        if (m && (m->ink || m->paper)) {
            style.clear();
            if (m->ink) style += QStringLiteral("color: %1;").arg(rgb(*m->ink));
            if (m->paper) style += QStringLiteral(" background: %1;").arg(rgb(*m->paper));
        }
        if (l->styleSheet() != style) l->setStyleSheet(style);
        if (m && m->selectable)
            l->setCursor(Qt::PointingHandCursor);
        else
            l->unsetCursor();
    };
    for (int i = 0; i < kCardTimeSlots; ++i) {
        const CellView& c = view_.front.timeCells[static_cast<size_t>(i)];
        apply(TimeLabel_[static_cast<size_t>(i)], CardCell::Time, i,
              QStringLiteral("color: %1; background: %2;").arg(rgb(c.ink), rgb(c.paper)));
    }
    for (int c = 0; c < static_cast<int>(OtherHrs_.size()); ++c) apply(OtherHrs_[static_cast<size_t>(c)], CardCell::Comp, c, {});
    for (int d = 0; d < 7; ++d) {
        apply(rows_[static_cast<size_t>(d)].miles, CardCell::Miles, d, {});
        apply(rows_[static_cast<size_t>(d)].tip, CardCell::Tip, d, {});
    }
}

}  // namespace qvl
