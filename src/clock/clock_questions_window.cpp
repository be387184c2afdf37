/*
 * Answers the clock session's PIN, carry-over and rounding questions by opening windows over the
 * stored parent widget and passing each window's answer back unchanged.
 */
#include "clock/clock_questions_window.h"

#include "clock/rack.h"
#include "clock/rounding_prompt.h"
#include "messages/message_window.h"

namespace qvl {

bool WindowClockQuestions::provePin(int slot) {
    const EmployeeRecord& r = pins_.employees.slots[static_cast<size_t>(slot)];
    return Form7::AskPin(parent_, pins_, slot, placeCaption(r)).accepted;
}

int WindowClockQuestions::askCarryOver(const Notice& question) {
    MessageRequest request;
    // The session reads 6 from this window as Yes and 1 as Cancel; any other value counts as No.
    request.mode = message_mode::QuestionWithCancel;
    request.text = question.text;
    request.title = question.title;
    return Form26::Run(parent_, request);
}

int WindowClockQuestions::askRounding(int direction, int clockRounding) {
    return ShowClockRoundingPrompt(parent_, direction, clockRounding);
}

}  // namespace qvl
