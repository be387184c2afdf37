/*
 * The modal Employee Status dialog: filter buttons, a project choice, a heading, the board list
 * with eight indicator boxes beside it, and a Find field. Every filter change calls build, which
 * asks statusLines for fresh lines, hands them to a StatusBoard and refills the list from its top.
 * A timer calls refresh, which reloads only when the employee file changed on disk and keeps the
 * top and selection. Scroll-bar moves go through scrolled, which snaps the list to an entry
 * boundary through the board and redraws the indicators; aligning_ stops the window's own list
 * changes from re-entering that path.
 */
#include "clock/status_board_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "clock/rack_watch.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace {

constexpr int kRowHeight = 18;
// Twenty-four rows: eight entries of three lines fill the list exactly.
constexpr int kRowsInView = kStatusIndicators * kStatusLinesPerEntry;

// Draws a line's tab-separated fields at the board's tab stops (14, 128
// and 240 dialog units) and the hyphen line between entries as a rule.
class StatusLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The fixed row height makes each entry 3 × 18 px tall, which the positions of the indicator
    // boxes rely on.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        const QRect r = option.rect;
        p->save();
        if (option.state & QStyle::State_Selected) p->fillRect(r, option.palette.highlight());
        // A line made only of hyphens is the separator statusLines adds after each entry.
        if (!text.isEmpty() && text.count(QLatin1Char('-')) == text.size()) {
            p->setPen(QColor("#c9c2b0"));
            p->drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
            p->restore();
            return;
        }
        p->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                        : option.palette.text().color());
        const QFontMetrics fm(option.font);
        // A dialog unit across is a quarter of the average character.
        const double unit = fm.averageCharWidth() / 4.0;
        const int stops[] = {0, static_cast<int>(14 * unit), static_cast<int>(128 * unit),
                             static_cast<int>(240 * unit)};
        const QStringList fields = text.split(QLatin1Char('\t'));
        for (int i = 0; i < fields.size() && i < 4; ++i) {
            const int left = r.left() + stops[i];
            // Each field ends 6 px before the next stop and is elided when longer; the fourth
            // field runs to the row's right edge, and fields beyond the fourth are not drawn.
            const int right = i + 1 < 4 ? r.left() + stops[i + 1] - 6 : r.right();
            QFont f = option.font;
            // Only the name on an entry's first line is bold.
            f.setBold(i == 1 && index.row() % kStatusLinesPerEntry == 0);
            p->setFont(f);
            p->drawText(QRect(left, r.top(), std::max(0, right - left), r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(f).elidedText(fields[i], Qt::ElideRight, std::max(0, right - left)));
        }
        p->restore();
    }
};

// The caption doubles as the object name; the group makes its radio buttons exclusive.
QRadioButton* option(const char* caption, QWidget* parent, QButtonGroup* group) {
    auto* b = new QRadioButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(caption));
    group->addButton(b);
    return b;
}

}  // namespace

StatusBoardWindow::StatusBoardWindow(EmployeeStore& employees, const ProjectList& projects, const Date& today,
                                     const DateFormats& dates, QWidget* parent)
    : QDialog(parent), employees_(employees), today_(today), dates_(dates),
      projectNames_(statusProjectChoices(projects)) {
    setObjectName(QStringLiteral("statusBoard"));
    setWindowTitle(QLatin1String(status_text::Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);

    // ---- Filters
    auto* showBox = new QGroupBox(QStringLiteral("Show"), this);
    auto* showGroup = new QButtonGroup(this);
    all_ = option("All", showBox, showGroup);
    in_ = option("In", showBox, showGroup);
    out_ = option("Out", showBox, showGroup);
    all_->setChecked(true);
    auto* showRow = new QHBoxLayout(showBox);
    showRow->addWidget(all_);
    showRow->addWidget(in_);
    showRow->addWidget(out_);
    auto* whenBox = new QGroupBox(QStringLiteral("Status"), this);
    auto* whenGroup = new QButtonGroup(this);
    todayOption_ = option("Today", whenBox, whenGroup);
    recent_ = option("Recent", whenBox, whenGroup);
    todayOption_->setChecked(true);
    auto* whenRow = new QHBoxLayout(whenBox);
    whenRow->addWidget(todayOption_);
    whenRow->addWidget(recent_);
    auto* projectBox = new QGroupBox(QStringLiteral("Project"), this);
    filterLabel_ = new QPushButton(ui::latin1(status_text::filterLabel(status_text::AllProjects)), projectBox);
    filterLabel_->setObjectName(QStringLiteral("filterLabel"));
    filterLabel_->setFlat(true);
    filterLabel_->setCursor(Qt::PointingHandCursor);
    filterLabel_->setStyleSheet(QStringLiteral("QPushButton#filterLabel { text-align: left; font-weight: bold;"
                                               " border: none; background: transparent; min-width: 0;"
                                               " padding: 2px 0; }"));
    projects_ = new QComboBox(projectBox);
    projects_->setObjectName(QStringLiteral("projectFilter"));
    // The combo's indexes match projectNames_, which filter and chooseProject index by.
    for (const std::string& name : projectNames_) projects_->addItem(ui::latin1(name));
    auto* projectColumn = new QVBoxLayout(projectBox);
    projectColumn->addWidget(filterLabel_);
    projectColumn->addWidget(projects_);
    for (QButtonGroup* g : {showGroup, whenGroup})
        connect(g, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
            if (on) build();
        });
    connect(projects_, &QComboBox::activated, this, &StatusBoardWindow::chooseProject);
    // Clicking the bold label opens the same project popup.
    connect(filterLabel_, &QPushButton::clicked, projects_, &QComboBox::showPopup);
    auto* filters = new QHBoxLayout;
    filters->addWidget(showBox);
    filters->addWidget(whenBox);
    filters->addWidget(projectBox, 1);

    // ---- The list with its indicators
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setFont(ui::font(13, true));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("statusList"));
    list_->setItemDelegate(new StatusLineDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(ui::font(10));
    // The height holds exactly kRowsInView rows plus the frame, so no partial entry shows.
    list_->setFixedHeight(kRowsInView * kRowHeight + 2 * list_->frameWidth());
    list_->setMinimumWidth(640);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, &StatusBoardWindow::scrolled);
    indicatorColumn_ = new QWidget(this);
    indicatorColumn_->setFixedSize(26, list_->height());
    for (int k = 0; k < kStatusIndicators; ++k) {
        auto* box = new QLabel(indicatorColumn_);
        box->setObjectName(QStringLiteral("indicator%1").arg(k));
        // Box k sits beside the first line of entry k: 3 × 18 × k px down, plus the frame and 2 px
        // to centre a 16 px box in an 18 px row.
        box->setGeometry(5, list_->frameWidth() + k * kStatusLinesPerEntry * kRowHeight + 2, 16, 16);
        boxes_[static_cast<size_t>(k)] = box;
    }
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(4);
    listRow->addWidget(indicatorColumn_, 0, Qt::AlignTop);
    listRow->addWidget(list_, 1);

    // ---- Find and Close
    auto* findCaption = new QLabel(QStringLiteral("Find"), this);
    findCaption->setFont(ui::font(10, true));
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("find"));
    find_->setMaximumWidth(260);
    // The filter catches Up and Down in the Find field; see eventFilter.
    find_->installEventFilter(this);
    connect(find_, &QLineEdit::textEdited, this, [this] { find(StatusBoard::Search::Typed); });
    auto* up = new QToolButton(this);
    up->setObjectName(QStringLiteral("findUp"));
    up->setArrowType(Qt::UpArrow);
    connect(up, &QToolButton::clicked, this, [this] { find(StatusBoard::Search::Up); });
    auto* down = new QToolButton(this);
    down->setObjectName(QStringLiteral("findDown"));
    down->setArrowType(Qt::DownArrow);
    connect(down, &QToolButton::clicked, this, [this] { find(StatusBoard::Search::Down); });
    QPushButton* close = ui::makeButton(QStringLiteral("Close"), "Close", this, true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(findCaption);
    bottom->addWidget(find_);
    bottom->addWidget(up);
    bottom->addWidget(down);
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 10, 18, 14);
    body->setSpacing(8);
    body->addLayout(filters);
    body->addWidget(heading_);
    body->addLayout(listRow);
    body->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui::makeBanner(QLatin1String(status_text::Title),
                                     style()->standardPixmap(QStyle::SP_ComputerIcon), this));
    layout->addLayout(body, 1);

    // Punches made at other stations since this table was loaded.
    employees_.ReadIndexed();
    build();
    find_->setFocus();

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("boardRefresh"));
    // Polls at the rack's refresh interval; refresh returns at once unless the file changed.
    refreshTimer_->setInterval(kRackRefreshMs);
    connect(refreshTimer_, &QTimer::timeout, this, &StatusBoardWindow::refresh);
    refreshTimer_->start();
}

void StatusBoardWindow::refresh() {
    if (!employees_.changedOnDisk()) return;
    // The list is reloaded first so statusLines sees the new punches.
    employees_.LoadEmployeeList(LoadMode::Indexed);
    board_.refreshLines(statusLines(employees_, filter(), today_, dates_));
    // Clearing and refilling the list emit valueChanged; aligning_ keeps scrolled out of it while
    // the board already holds the restored top.
    aligning_ = true;
    list_->clear();
    for (const std::string& line : board_.lines()) list_->addItem(ui::latin1(line));
    // The selection first: selecting a line scrolls to it.
    if (board_.selected()) list_->setCurrentRow(*board_.selected());
    // Set after the selection so the remembered top overrides the scroll that setCurrentRow
    // caused.
    list_->verticalScrollBar()->setValue(board_.top());
    aligning_ = false;
    drawIndicators();
}

StatusFilter StatusBoardWindow::filter() const {
    StatusFilter f;
    // Neither In nor Out checked means All.
    f.show = in_->isChecked() ? StatusShow::In : out_->isChecked() ? StatusShow::Out : StatusShow::All;
    f.today = todayOption_->isChecked();
    const int project = projects_->currentIndex();
    // Index 0, All Projects, leaves the project blank; any other index, General Purpose included,
    // filters by that entry's text.
    if (project > 0) f.project = projectNames_[static_cast<size_t>(project)];
    return f;
}

void StatusBoardWindow::build() {
    const StatusFilter f = filter();
    heading_->setText(QLatin1String(f.today ? status_text::Today : status_text::Recent));
    board_.setLines(statusLines(employees_, f, today_, dates_));
    aligning_ = true;
    list_->clear();
    for (const std::string& line : board_.lines()) list_->addItem(ui::latin1(line));
    // A new filter always starts at the top, matching the board's reset in setLines.
    list_->verticalScrollBar()->setValue(0);
    aligning_ = false;
    drawIndicators();
}

void StatusBoardWindow::chooseProject(int index) {
    if (index < 0 || index >= static_cast<int>(projectNames_.size())) return;
    // The label shows the chosen entry, e.g. "  General Purpose", then the board is rebuilt from
    // the top.
    if (!trim(projectNames_[static_cast<size_t>(index)]).empty())
        filterLabel_->setText(ui::latin1(status_text::filterLabel(projectNames_[static_cast<size_t>(index)])));
    build();
}

void StatusBoardWindow::scrolled(int value) {
    // Moves this window makes itself are ignored.
    if (aligning_) return;
    const int top = board_.scrolled(value);
    // When the board snapped the value, the bar is moved to match, with aligning_ set so this
    // handler does not run again for that move.
    if (top != value) {
        aligning_ = true;
        list_->verticalScrollBar()->setValue(top);
        aligning_ = false;
    }
    drawIndicators();
}

void StatusBoardWindow::drawIndicators() {
    const auto marks = board_.indicators();
    for (int k = 0; k < kStatusIndicators; ++k) {
        QLabel* box = boxes_[static_cast<size_t>(k)];
        const Indicator m = marks[static_cast<size_t>(k)];
        box->setVisible(m != Indicator::Hidden);
        // The state property mirrors the mark as "in", "out" or blank; the visible colour comes
        // from the style sheet, white for a hidden box.
        box->setProperty("state", m == Indicator::In ? "in" : m == Indicator::NotIn ? "out" : "");
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid #40404080; border-radius: 3px; }")
                               .arg(m == Indicator::In ? status_colour::In : m == Indicator::NotIn ? status_colour::NotIn
                                                                                                 : "#ffffff"));
    }
}

void StatusBoardWindow::find(StatusBoard::Search how) {
    // The board selects the line it finds; the list then follows.
    const auto found = board_.find(ui::toLatin1(find_->text()), how);
    if (!found) {
        // Beeps only when non-blank text found nothing; an empty field stays silent.
        if (!trim(ui::toLatin1(find_->text())).empty()) QApplication::beep();
        return;
    }
    list_->setCurrentRow(*found);
    list_->scrollToItem(list_->item(*found));
    // Passing the bar's value through scrolled keeps the top on an entry boundary and the
    // indicators current after scrollToItem.
    scrolled(list_->verticalScrollBar()->value());
    // Focus goes back to Find after an arrow button has taken it.
    find_->setFocus();
}

bool StatusBoardWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == find_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Up and Down in the Find field step through matches instead of moving the cursor;
        // returning true swallows the key.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            find(key == Qt::Key_Down ? StatusBoard::Search::Down : StatusBoard::Search::Up);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace qvl
