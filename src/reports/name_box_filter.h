// The name boxes of the print window (export file, transport folder): a
// character the name may not hold is refused with a beep as it is typed,
// and pasted text loses such characters the same way.
#pragma once

#include <QObject>

class QLineEdit;

namespace qvl {

class NameBoxFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on `box` (and is owned by it).
    explicit NameBoxFilter(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& text);

    QLineEdit* box_;
};

}  // namespace qvl
