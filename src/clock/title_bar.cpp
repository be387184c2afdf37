/*
 * Builds the clock window's dark title strip: the company name on the left takes the spare width,
 * followed by the alert count, the security state and the version. The setters change only text
 * and colours. Clicks on the alert caption are caught by the frame's event filter and sent on as
 * alertsClicked.
 */
#include "clock/title_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "messages/employee_alerts.h"
#include "ui/look.h"
#include "version.h"

namespace qvl {

TitleBar::TitleBar(QWidget* parent) : QFrame(parent) {
    const QString version = versionString();
    setObjectName("titleBar");
    setStyleSheet("#titleBar { background: #0b1724; border-bottom: 2px solid #c9a14a; }");
    setToolTip("  QVL Basic " + version + "   Window Drag Bar  ");
    auto* row = new QHBoxLayout(this);
    company_ = new QLabel(this);
    company_->setFont(ui::font(18, true));
    alerts_ = new QLabel(this);
    alerts_->setObjectName("alertCaption");
    alerts_->setStyleSheet("color: #ffb0a0;");
    alerts_->setCursor(Qt::PointingHandCursor);
    alerts_->setToolTip("Show the employee alerts");
    // A QLabel has no click signal, so the frame watches the caption's events instead.
    alerts_->installEventFilter(this);
    security_ = new QLabel(this);
    security_->setObjectName("Label58_5");
    version_ = new QLabel("Version " + version, this);
    version_->setObjectName("versionCaption");
    version_->setStyleSheet("color: #9fb3c8;");
    row->addWidget(company_, 1);
    row->addWidget(alerts_);
    row->addSpacing(16);
    row->addWidget(security_);
    row->addSpacing(16);
    row->addWidget(version_);
}

// An empty name shows a fixed program name in its place.
void TitleBar::setCompany(const std::string& name) { company_->setText(ui::latin1(name.empty() ? "Quorvel Basic" : name)); }

void TitleBar::setAlertCount(int count) { alerts_->setText(ui::latin1(alertCaption(count))); }

void TitleBar::setSecurityOn(bool on) {
    security_->setText(on ? "Security On" : "Security Off");
    security_->setToolTip(on ? " Security is Activated " : " Security is De-Activated ");
    security_->setStyleSheet(on ? "color: #9be39b;" : "color: #e8a0a0;");
}

bool TitleBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == alerts_ && e->type() == QEvent::MouseButtonRelease) {
        Q_EMIT alertsClicked();
        // Returning true consumes the release, so the label does nothing further with it.
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

void TitleBar::setManagementShown(bool on) {
    // The company label is never hidden here; only these three follow the flag.
    for (QLabel* l : {alerts_, security_, version_}) l->setVisible(on);
}

}  // namespace qvl
