// How core code tells the user something or asks a question without
// knowing about windows: the window layer answers with the message window,
// tests answer from a script.
#pragma once

#include <string>
#include <vector>

namespace qvl {

enum class Icon { None, Information, Exclamation, Critical, Question };

struct Notice {
    std::string text;  // lines separated by "\n"; a blank line is "\n\n"
    std::string title;
    Icon icon = Icon::None;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a notice and waits until the user has read it.
    virtual void notify(const Notice& n) = 0;
    // Asks a Yes/No question; true for Yes.
    virtual bool ask(const Notice& n) = 0;
};

// Remembers every notice and answers questions from a list (No when the
// list is used up); the seam tests use.
class ScriptedPrompter final : public Prompter {
public:
    std::vector<Notice> shown;
    std::vector<bool> answers;

    void notify(const Notice& n) override { shown.push_back(n); }
    bool ask(const Notice& n) override {
        shown.push_back(n);
        if (next_ >= answers.size()) return false;
        return answers[next_++];
    }

private:
    size_t next_ = 0;
};

// Says nothing and answers No; for command-line tools and batch work.
class SilentPrompter final : public Prompter {
public:
    void notify(const Notice&) override {}
    bool ask(const Notice&) override { return false; }
};

}  // namespace qvl
