// The clock window's title bar: the company name, and for management the
// employee alert count, the security indicator and the version.
#pragma once

#include <QFrame>
#include <string>

class QLabel;

namespace qvl {

class TitleBar : public QFrame {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);

    void setCompany(const std::string& name);
    void setAlertCount(int count);
    // "Security On" while management needs the password.
    void setSecurityOn(bool on);
    // Alerts, security and version are management's.
    void setManagementShown(bool on);

Q_SIGNALS:
    // The alert count caption was clicked.
    void alertsClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* company_ = nullptr;
    QLabel* alerts_ = nullptr;
    QLabel* security_ = nullptr;
    QLabel* version_ = nullptr;
};

}  // namespace qvl
