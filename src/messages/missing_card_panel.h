// The missing-card panel of the panel window: an employee who cannot find
// today's card tells management what they meant to do, or, when the card
// creation settings allow it, makes a 1-day card for today. Both need the
// employee's PIN, which the opener proves (the PIN window), so this panel
// knows no clock windows.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QWidget>

#include "messages/missing_card.h"
#include "store/prompter.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qvl {

// What the panel did, for the clock window.
struct MissingCardAnswer {
    bool alertSent = false;
    bool cardCreated = false;
    std::optional<int> alertCount;  // alerts waiting once this one was sent
};

class MissingCardPanel : public QWidget {
    Q_OBJECT
public:
    // True when the employee proved who they are.
    using ProvePin = std::function<bool()>;

    MissingCardPanel(MissingCard& card, ProvePin provePin, Prompter& prompter, bool twentyFourHour,
                     QWidget* parent = nullptr);

    // Shows the panel in the panel window, modally, and returns what it did.
    static MissingCardAnswer Show(QWidget* parent, MissingCard& card, ProvePin provePin, Prompter& prompter,
                                  bool twentyFourHour);

    const MissingCardAnswer& answer() const { return answer_; }

    // "Send": the PIN, then the alert.
    void send();
    // "Create 1 Day Card": the PIN first, then the card, then the alert.
    void createCard();

Q_SIGNALS:
    // The panel is done (an alert sent, or "Cancel").
    void finished();

private:
    void chooseAction();
    bool sendAlert(const char* note);

    MissingCard& card_;
    ProvePin provePin_;
    Prompter& prompter_;
    bool twentyFourHour_;
    MissingCardAnswer answer_;
    QLabel* time_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    std::array<QRadioButton*, 5> actions_{};
};

namespace missing_card_panel_text {
inline constexpr const char* NotSentTitle = "Alert Not Sent";
inline constexpr const char* NotSent =
    "The alert could not be sent: the alert list of the program folder could not be written.";
inline constexpr const char* NotCreatedTitle = "Card Not Created";
inline constexpr const char* NotCreated =
    "A time card for today could not be written to the program folder, and the reason was not reported.\n\n"
    "No card was created and no alert was sent. Please see management.";
}  // namespace missing_card_panel_text

}  // namespace qvl
