/*
 * Holds a line edit to a caller's character rule: takeOnly caps the length and installs a
 * validator that beeps and rejects any text holding a refused character.
 */
#include "admin/name_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QValidator>

namespace qvl::ui {

namespace {

class CharacterRule : public QValidator {
public:
    CharacterRule(std::function<bool(char)> allowed, QObject* parent) : QValidator(parent), allowed_(std::move(allowed)) {}

    State validate(QString& input, int&) const override {
        for (const QChar c : input) {
            // Characters above 0xff are refused before the rule is asked, since the rule sees only
            // one byte.
            if (c.unicode() > 0xff || !allowed_(static_cast<char>(c.unicode()))) {
                QApplication::beep();
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    std::function<bool(char)> allowed_;
};

}  // namespace

void takeOnly(QLineEdit* box, std::function<bool(char)> allowed, int maxLength) {
    box->setMaxLength(maxLength);
    box->setValidator(new CharacterRule(std::move(allowed), box));
}

}  // namespace qvl::ui
