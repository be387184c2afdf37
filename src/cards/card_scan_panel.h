// The list panel of "Create Time Cards" that shows an employee's cards from
// the start date on: a heading, one line per card file, and "Hide".
#pragma once

#include <QFrame>

#include "cards/card_status.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qvl {

class CardScanPanel : public QFrame {
    Q_OBJECT
public:
    explicit CardScanPanel(QWidget* parent = nullptr);

    // While the scan runs: the scanning text alone.
    void showScanning();
    void showScan(const CardScan& scan);
    QListWidget* list() const { return list_; }

Q_SIGNALS:
    // "Hide" was clicked; the panel has hidden itself.
    void hidden();

private:
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* hide_ = nullptr;
};

}  // namespace qvl
