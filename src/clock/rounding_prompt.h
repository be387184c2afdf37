// The clock rounding prompt: on a card that rounds early clock-ins and late
// clock-outs to the half hour ("15 Minutes Prior", "30 Minutes Prior"), the
// employee chooses the rounded or the exact time, or cancels the punch.
#pragma once

#include <string>

#include <QDialog>

#include "timecalc/rounding.h"

namespace qvl {

// The prompt's answers.
inline constexpr int kRoundingCancel = 0;
inline constexpr int kRoundingExact = 1;
inline constexpr int kRoundingRounded = 2;
// Directions.
inline constexpr int kRoundingClockIn = 0;
inline constexpr int kRoundingClockOut = 1;

// What the prompt shows for a direction and the card's ClockRounding.
struct RoundingPromptView {
    std::string caption;
    std::string line1;
    std::string line2;
    std::string choiceLabel;
};
RoundingPromptView roundingPromptView(int direction, int clockRounding);

namespace rounding_prompt_text {
inline constexpr const char* DragBar = " Drag Bar ";
inline constexpr const char* Rounded = "Rounded";
inline constexpr const char* Or = "or";
inline constexpr const char* Exact = "Exact";
inline constexpr const char* Time = "Time";
inline constexpr const char* Cancel = "Cancel";
}  // namespace rounding_prompt_text

class ClockRoundingPrompt : public QDialog {
    Q_OBJECT
public:
    ClockRoundingPrompt(int direction, int clockRounding, QWidget* parent = nullptr);
    // 0 cancel, 1 exact, 2 rounded.
    int answer() const { return answer_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void finish(int answer);
    int answer_ = kRoundingCancel;
    bool beeped_ = false;
};

// Shows the prompt modally for a clock-in (direction 0) or a clock-out (1)
// on a card whose ClockRounding is `clockRounding` (15 or 30); returns 0
// cancel, 1 exact, 2 rounded. Closing the window otherwise is a cancel.
int ShowClockRoundingPrompt(QWidget* parent, int direction, int clockRounding);

// The answer as the rounding of the punch takes it.
constexpr RoundingChoice roundingChoiceOf(int answer) {
    return answer == kRoundingRounded ? RoundingChoice::Round
           : answer == kRoundingExact ? RoundingChoice::Exact
                                      : RoundingChoice::Cancel;
}

}  // namespace qvl
