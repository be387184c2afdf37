/*
 * Draws the wall of time cards. RackView lays out a grid of RackPlace frames, a slider, a hidden
 * bar of ten rack buttons, the organiser and quick view buttons, and a floating hint for an empty
 * rack. Callers push data in through showPlaces, showRackButtons, highlight and showEmptyHint.
 * Each place keeps a copy of what it shows, so a refresh that brings the same data does no
 * restyling. Mouse presses on a place become signals carrying the place's index, and RackView
 * forwards them as its own signals, along with slider, page and rack choices.
 */
#include "clock/rack_view.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace {

// The look of one punch status: the word shown, the band colour and the paler tint behind the
// word.
struct StatusLook {
    const char* name;
    const char* colour;
    const char* tint;  // the colour made pale, behind the word
};

// Any status other than In, Out or Break gets an empty word and a transparent tint; show then also
// makes the word's border transparent.
StatusLook lookOf(PunchStatus s) {
    switch (s) {
        case PunchStatus::In: return {"IN", "#6fdc6f", "#dcf5dc"};        // light green
        case PunchStatus::Out: return {"OUT", "#ff7070", "#ffe0e0"};      // light red
        case PunchStatus::Break: return {"BREAK", "#ffff55", "#ffffc4"};  // yellow
        default: return {"", "#404040", "transparent"};                  // dark grey: no status
    }
}

// The longest status word, so that every word fits the same room and the
// names line up.
constexpr const char* kWidestStatus = "BREAK";

}  // namespace

// index_ names the frame ("Cards3" for index 3), which its per-object style sheets select on, and
// is the number every click signal carries.
RackPlace::RackPlace(int index, QWidget* parent) : QFrame(parent), index_(index) {
    setObjectName(QString("Cards%1").arg(index));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(62);
    band_ = new QLabel(this);
    band_->setFixedWidth(16);
    band_->setObjectName("statusBand");
    statusWord_ = new QLabel(this);
    statusWord_->setObjectName("statusWord");
    statusWord_->setFont(ui::font(11, true));
    statusWord_->setAlignment(Qt::AlignCenter);
    // Every status word gets the width of "BREAK" plus 20 pixels, so the names start at the same x
    // in every place whatever the status.
    statusWord_->setFixedWidth(QFontMetrics(statusWord_->font()).horizontalAdvance(kWidestStatus) + 20);
    Label8_ = new QLabel(this);
    Label8_->setObjectName(QString("Label8_%1").arg(index));
    Label8_->setFont(ui::font(12, true));
    // The place gives the name whatever room is left; fitName cuts it.
    Label8_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    number_ = new QLabel(this);
    number_->setObjectName("CardsLbl");
    number_->setFont(ui::font(10));
    mail_ = new QLabel(this);
    mail_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    mail_->setToolTip("New messages");
    mail_->setObjectName("mailbox");
    mail_->setCursor(Qt::PointingHandCursor);
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(Label8_);
    text->addWidget(number_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(0);
    layout->addWidget(band_);
    layout->addWidget(statusWord_);
    layout->addSpacing(10);
    layout->addLayout(text, 1);
    layout->addSpacing(6);
    layout->addWidget(mail_);
    // Draws the empty look once, so a new place starts disabled with a dashed frame and drawn_
    // set.
    show(nullptr);
}

void RackPlace::show(const CardPlace* p) {
    std::optional<CardPlace> next;
    if (p) next = *p;
    // A refresh that finds the place as it was leaves it alone: no restyling,
    // and a highlighted card stays highlighted.
    if (drawn_ && next == shown_) return;
    drawn_ = true;
    shown_ = std::move(next);
    // Cleared so that the setHighlighted(false) call at the end restyles the frame even if the
    // place was already unhighlighted.
    styled_ = false;
    filled_ = p != nullptr;
    // A disabled empty place shows no hover effect, and mousePressEvent ignores its clicks.
    setEnabled(filled_);
    mail_->setVisible(p && p->newMail);
    if (!p) {
        highlighted_ = false;
        name_.clear();
        Label8_->clear();
        Label8_->setToolTip(QString());
        number_->clear();
        statusName_.clear();
        statusWord_->clear();
        statusWord_->setStyleSheet("background: transparent;");
        band_->setStyleSheet("background: transparent;");
        // Empty places keep this dashed style, because setHighlighted returns before styling when
        // filled_ is false.
        setStyleSheet("#" + objectName() + " { background: #6b4a2a; border: 1px dashed #8b6a4a; border-radius: 4px; }");
        return;
    }
    const StatusLook look = lookOf(p->status);
    statusName_ = look.name;
    name_ = ui::latin1(p->caption).trimmed();
    Label8_->setToolTip(name_);
    fitName();
    // For example, number "42" with an empty cardPath gives "No. 42   (no card)"; with a card it
    // gives "No. 42".
    number_->setText(QString("No. %1%2").arg(ui::latin1(p->number), p->cardPath.empty() ? "   (no card)" : ""));
    band_->setStyleSheet(QString("background: %1; border-top-left-radius: 4px; border-bottom-left-radius: 4px;")
                             .arg(look.colour));
    band_->setToolTip(look.name);
    // A place without a current card has no status and shows no word.
    statusWord_->setText(QLatin1String(look.name));
    statusWord_->setStyleSheet(
        QString("QLabel#statusWord { color: #1d1d1d; background: %1; border-right: 1px solid %2; }")
            .arg(look.tint, *look.name ? "#cbbd98" : "transparent"));
    setHighlighted(false);
}

void RackPlace::setHighlighted(bool on) {
    // Restyling is dear; a place keeps its style while its state holds.
    if (styled_ && highlighted_ == (on && filled_)) return;
    // An empty place can never count as highlighted, even when asked to be.
    highlighted_ = on && filled_;
    if (!filled_) return;
    styled_ = true;
    // A highlighted card shows all of its labels in red; otherwise they are near black.
    setStyleSheet("#" + objectName() +
                  " { background: #f5efdc; border: 1px solid #9b8a62; border-radius: 4px; }"
                  "#" + objectName() + ":hover { background: #fffbe9; }" +
                  QString(" QLabel { color: %1; }").arg(on ? "#c00000" : "#1d1d1d"));
}

const QString RackPlace::caption() const { return name_; }

void RackPlace::fitName() {
    // The width comes from the label's current contents rect, so it is only right once the layout
    // has sized the label; resizeEvent calls this again for that reason.
    Label8_->setText(QFontMetrics(Label8_->font()).elidedText(name_, Qt::ElideRight, Label8_->contentsRect().width()));
}

void RackPlace::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    fitName();
}

void RackPlace::mousePressEvent(QMouseEvent* e) {
    if (!filled_) return;
    // A right click anywhere on the place, the mail marker included, counts as a right click on
    // the card.
    if (e->button() == Qt::RightButton)
        Q_EMIT rightClicked(index_);
    else if (e->button() == Qt::LeftButton && mail_->isVisible() && mail_->geometry().contains(e->pos()))
        Q_EMIT mailClicked(index_);
    else if (e->button() == Qt::LeftButton)
        Q_EMIT leftClicked(index_);
}

RackView::RackView(QWidget* parent) : QFrame(parent) {
    setObjectName("rack");
    setStyleSheet("#rack { background: #5b3a1e; border: 3px solid #3b2410; border-radius: 8px; }");
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    for (int i = 0; i < kRackPlaces; ++i) {
        auto* p = new RackPlace(i, this);
        connect(p, &RackPlace::leftClicked, this, &RackView::placeClicked);
        connect(p, &RackPlace::rightClicked, this, &RackView::placeRightClicked);
        connect(p, &RackPlace::mailClicked, this, &RackView::placeMailClicked);
        // The places fill columns of five from the top: place 7 goes to row 2, column 1.
        grid->addWidget(p, i % 5, i / 5);
        places_.push_back(p);
    }
    slider_ = new QSlider(Qt::Vertical, this);
    slider_->setObjectName("rackSlider");
    slider_->setInvertedAppearance(false);
    slider_->setInvertedControls(false);
    // Emits only when the user lets go of the handle, not on each step of a drag or on the
    // setValue calls in showPlaces.
    connect(slider_, &QSlider::sliderReleased, this, [this] { Q_EMIT positionChosen(slider_->value()); });

    rackBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(rackBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    pageLow_ = new QPushButton("1-10", rackBar_);
    pageHigh_ = new QPushButton("11-20", rackBar_);
    pageLow_->setObjectName("Command8_1");
    pageHigh_->setObjectName("Command8_0");
    connect(pageLow_, &QPushButton::clicked, this, [this] { Q_EMIT pageChosen(0); });
    connect(pageHigh_, &QPushButton::clicked, this, [this] { Q_EMIT pageChosen(1); });
    bar->addWidget(pageLow_);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(rackBar_);
        b->setObjectName(QString("RackNo%1").arg(i));
        b->setCheckable(true);
        b->setFixedWidth(40);
        // page_ is read when the button is clicked, so on page 1 the fourth button (i = 3) asks
        // for rack 14.
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT rackChosen(page_ * 10 + i + 1); });
        bar->addWidget(b);
        rackButtons_.push_back(b);
    }
    bar->addWidget(pageHigh_);
    bar->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addWidget(slider_);
    quickView_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), "Quick View", this);
    quickView_->setObjectName("QuickView");
    quickView_->setCursor(Qt::PointingHandCursor);
    quickView_->setToolTip("Enable or disable the quick view of cards (right click on a card)");
    quickView_->setStyleSheet(
        "QPushButton#QuickView { background: #e9e4d6; color: #13253a; border: 1px solid #8c7b55; border-radius: 5px;"
        " padding: 4px 12px; font-weight: bold; }"
        "QPushButton#QuickView:hover { background: #fff4d6; }");
    // The rack organiser, for management: which employees this computer's
    // personalised racks show.
    organize_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogListView), "Organize Racks", this);
    organize_->setObjectName("RackOrganizer");
    organize_->setCursor(Qt::PointingHandCursor);
    // Reuses the quick view button's style with the selector renamed, so both buttons look the
    // same.
    organize_->setStyleSheet(quickView_->styleSheet().replace("#QuickView", "#RackOrganizer"));
    organize_->setVisible(false);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(organize_);
    foot->addWidget(quickView_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rackBar_);
    layout->addLayout(body, 1);
    layout->addLayout(foot);
    // The rack bar stays hidden until showRackButtons turns it on.
    rackBar_->setVisible(false);

    // The hint belongs to no layout; placeEmptyHint sets its size and position by hand over the
    // rack.
    emptyHint_ = new QLabel(this);
    emptyHint_->setObjectName("emptyRackHint");
    emptyHint_->setTextFormat(Qt::RichText);
    emptyHint_->setAlignment(Qt::AlignCenter);
    emptyHint_->setWordWrap(true);
    emptyHint_->setStyleSheet(QString("#emptyRackHint { background: %1; color: %2; border: 2px solid %3;"
                                      " border-radius: 10px; padding: 18px 24px; }")
                                  .arg(ui::colour::Paper, ui::colour::Ink, ui::colour::Accent));
    emptyHint_->setVisible(false);
}

void RackView::showEmptyHint(const std::optional<std::string>& hint) {
    emptyHint_->setVisible(hint.has_value());
    if (!hint) return;
    // Both parts are HTML-escaped, so the hint text appears literally inside the rich-text markup.
    emptyHint_->setText(QString("<p style='font-size:14pt; font-weight:bold; color:%1;'>%2</p><p style='font-size:11pt;'>%3</p>")
                            .arg(ui::colour::TitleBar, QString(rack_text::EmptyHintTitle).toHtmlEscaped(),
                                 QString::fromStdString(*hint).toHtmlEscaped()));
    placeEmptyHint();
    // Raised so that it sits above the places, which were created earlier.
    emptyHint_->raise();
}

void RackView::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    placeEmptyHint();
}

void RackView::placeEmptyHint() {
    // The width is the view width minus 40, held between 200 and 520: a 900-wide view gives 520,
    // and a 300-wide view gives 260, centred at x 20.
    const int w = std::max(std::min(width() - 40, 520), 200);
    // As tall as its wrapped text, not as the label's own size guess.
    emptyHint_->resize(w, emptyHint_->heightForWidth(w));
    emptyHint_->move((width() - emptyHint_->width()) / 2, (height() - emptyHint_->height()) / 2);
}

void RackView::showPlaces(const std::vector<CardPlace>& places, int listSize, int position) {
    for (int i = 0; i < kRackPlaces; ++i)
        places_[static_cast<size_t>(i)]->show(i < static_cast<int>(places.size()) ? &places[static_cast<size_t>(i)] : nullptr);
    // A list of 23 entries gives the range 0 to 22; a list of 0 or 1 entries gives 0 to 0.
    slider_->setRange(0, std::max(0, listSize - 1));
    slider_->setValue(position);
    // The slider appears only when the list holds more entries than there are places.
    slider_->setVisible(listSize > kRackPlaces);
}

void RackView::showRackButtons(bool on, int page, int selected) {
    rackBar_->setVisible(on);
    page_ = page;
    for (int i = 0; i < 10; ++i) {
        QPushButton* b = rackButtons_[static_cast<size_t>(i)];
        const int number = page * 10 + i + 1;
        b->setText(QString::number(number));
        // No button is checked when `selected` lies outside the page shown.
        b->setChecked(number == selected);
    }
}

void RackView::highlight(int place) {
    // Highlighting one place clears all the others; an index that matches no place, such as -1,
    // clears them all.
    for (int i = 0; i < kRackPlaces; ++i) places_[static_cast<size_t>(i)]->setHighlighted(i == place);
}

}  // namespace qvl
