// A question with three answers (Yes / No / Cancel), asked by core code
// without knowing about windows: the export format and the back of a
// pre-printed card. The window layer answers with the message window,
// tests from a script.
#pragma once

#include <vector>

#include "store/prompter.h"

namespace qvl {

enum class Answer3 { Yes, No, Cancel };

class YesNoCancel {
public:
    virtual ~YesNoCancel() = default;
    virtual Answer3 ask(const Notice& question) = 0;
};

// Answers from a list (Cancel when it is used up) and keeps every question.
class ScriptedYesNoCancel final : public YesNoCancel {
public:
    std::vector<Notice> asked;
    std::vector<Answer3> answers;

    Answer3 ask(const Notice& question) override {
        asked.push_back(question);
        return next_ < answers.size() ? answers[next_++] : Answer3::Cancel;
    }

private:
    size_t next_ = 0;
};

}  // namespace qvl
