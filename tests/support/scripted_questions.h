// The clock session's questions answered from a script.
#pragma once

#include <string>
#include <vector>

#include "clock/clock_session.h"

namespace qvl::test {

// Answers each question with a value the test sets beforehand and records what was asked, so a
// test can check both.
struct ScriptedQuestions final : ClockQuestions {
    bool pinAccepted = true;
    std::vector<int> pinAsked;
    int carryAnswer = 7;  // No
    std::vector<std::string> carryAsked;
    int roundingAnswer = 1;  // exact
    int roundingAsked = 0;

    bool provePin(int slot) override {
        pinAsked.push_back(slot);
        return pinAccepted;
    }
    // Keeps only the title of the question notice.
    int askCarryOver(const Notice& question) override {
        carryAsked.push_back(question.title);
        return carryAnswer;
    }
    // Both arguments are ignored; only the number of calls is kept.
    int askRounding(int, int) override {
        ++roundingAsked;
        return roundingAnswer;
    }
};

}  // namespace qvl::test
