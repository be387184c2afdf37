// The clock window's e-mail notification line: the progress caption while
// a notification is being sent, then the outcome ("Email Notification Sent
// -  " in green or "... FAILED  -  " in dark red-brown, with the reason on
// its tooltip). Hidden until then; a click hides it.
#pragma once

#include <QLabel>

namespace qvl {

class NotifyStatusLine : public QLabel {
    Q_OBJECT
public:
    explicit NotifyStatusLine(QWidget* parent = nullptr);

    void showProgress(const QString& caption);
    void showOutcome(bool sent, const QString& status, const QString& error);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace qvl
