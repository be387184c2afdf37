#include "clock/clock_window.h"

#include <QFont>
#include <QFrame>
#include <QVBoxLayout>

#include "store/format.h"

namespace qvl {

namespace {
QString latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

Form1::Form1(const ProgramFolder& folder, const Settings& settings, const EmployeeStore& employees,
             const Clock& clock, bool host, QWidget* parent)
    : QWidget(parent), folder_(folder), settings_(settings), employees_(employees), clock_(clock) {
    setWindowTitle(host ? "Quorvel Basic" : "Quorvel Basic Workstation");
    setObjectName("Form1");
    setStyleSheet(
        "#Form1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f3b57, stop:1 #0f2133); }"
        "QLabel { color: #f4f1e8; }"
        "#face { background: #0b1724; border: 2px solid #c9a14a; border-radius: 14px; }");

    auto* face = new QFrame(this);
    face->setObjectName("face");
    auto* faceLayout = new QVBoxLayout(face);
    timeLabel_ = new QLabel(face);
    QFont big = timeLabel_->font();
    big.setPointSize(56);
    big.setBold(true);
    timeLabel_->setFont(big);
    timeLabel_->setAlignment(Qt::AlignCenter);
    timeLabel_->setStyleSheet("color: #ffd56b;");
    dateLabel_ = new QLabel(face);
    QFont mid = dateLabel_->font();
    mid.setPointSize(20);
    dateLabel_->setFont(mid);
    dateLabel_->setAlignment(Qt::AlignCenter);
    faceLayout->addWidget(timeLabel_);
    faceLayout->addWidget(dateLabel_);

    auto* title = new QLabel(latin1(settings.companyName.empty() ? "Quorvel Basic" : settings.companyName), this);
    QFont tf = title->font();
    tf.setPointSize(24);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);

    statusLabel_ = new QLabel(this);
    statusLabel_->setAlignment(Qt::AlignCenter);
    statusLabel_->setText(QString("%1  \u2022  %2 employees  \u2022  %3")
                              .arg(host ? "Host/server" : "Workstation")
                              .arg(employees.lists.employees.size())
                              .arg(latin1(folder.root())));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(face);
    layout->addStretch(1);
    layout->addWidget(statusLabel_);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::showTime);
    Timer1->start();
    showTime();
}

void Form1::showTime() {
    const DateTime now = clock_.now();
    timeLabel_->setText(latin1(formatDateTime(now, settings_.twentyFourHour ? "hh:mm:ss" : "h:mm:ss am/pm")));
    dateLabel_->setText(latin1(formatDate(now.date, "dddd, ") + formatDate(now.date, settings_.dates.longDate)));
}

}  // namespace qvl
