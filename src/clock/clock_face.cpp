/*
 * Builds the clock window's face as three stacked labels and fills them from the clock each time
 * showTime is called; the constructor only lays out and styles them, so the labels stay empty
 * until the first showTime.
 */
#include "clock/clock_face.h"

#include <QLabel>
#include <QVBoxLayout>

#include "store/format.h"
#include "ui/look.h"

namespace qvl {

ClockFace::ClockFace(const Settings& settings, const Clock& clock, QWidget* parent)
    : QFrame(parent), settings_(settings), clock_(clock) {
    // The object name is what the #face selector in the style sheet below matches; renaming one
    // without the other loses the frame's background and border.
    setObjectName("face");
    setStyleSheet("#face { background: #0b1724; border: 2px solid #c9a14a; border-radius: 14px; }");
    auto* layout = new QVBoxLayout(this);
    timeLabel_ = new QLabel(this);
    timeLabel_->setObjectName("timeCaption");
    QFont tf = timeLabel_->font();
    tf.setPointSize(44);
    tf.setBold(true);
    timeLabel_->setFont(tf);
    timeLabel_->setStyleSheet("color: #ffd56b;");
    timeLabel_->setAlignment(Qt::AlignCenter);
    weekdayLabel_ = new QLabel(this);
    weekdayLabel_->setObjectName("weekdayCaption");
    dateLabel_ = new QLabel(this);
    dateLabel_->setObjectName("dateCaption");
    for (QLabel* l : {weekdayLabel_, dateLabel_}) {
        QFont f = l->font();
        f.setPointSize(17);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    layout->addWidget(timeLabel_);
    layout->addWidget(weekdayLabel_);
    layout->addWidget(dateLabel_);
}

void ClockFace::showTime() {
    // The clock is read once, so the time, weekday and date all come from the same instant and
    // cannot disagree across midnight.
    const DateTime now = clock_.now();
    timeLabel_->setText(ui::latin1(formatDateTime(now, settings_.timeDisplayFormat())));
    weekdayLabel_->setText(ui::latin1(formatDate(now.date, "dddd")));
    dateLabel_->setText(ui::latin1(formatDate(now.date, settings_.dates.longDate)));
}

}  // namespace qvl
