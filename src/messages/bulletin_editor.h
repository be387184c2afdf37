// The bulletin editor's work: the bulletin on file as the editor shows it
// when it opens, and starting or suspending the typed bulletin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/bulletin.h"
#include "store/clock.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

namespace bulletin_text {
inline constexpr const char* Caption = "Bulletin Board";
inline constexpr const char* Limit = "( 255 Chars. Max. )";
inline constexpr const char* Start = "Start";
inline constexpr const char* Suspend = "Suspend";
inline constexpr const char* Close = "Close";
inline constexpr const char* UnreadableTitle = "Bulletin Not Available";
inline constexpr const char* Suspended =
    "This bulletin is currently suspended. Click Start to display bulletin on screen.";
// The display periods, as the options read, in the order of kBulletinPeriods.
inline constexpr const char* Periods[] = {"1 Hr.", "4 Hrs.", "8 Hrs.", "24 Hrs.", "Until Suspended"};
inline constexpr int DefaultPeriod = 2;  // "8 Hrs."
inline constexpr const char* NotSavedTitle = "Bulletin Not Saved";
inline constexpr const char* NotSaved = "The bulletin could not be written to the program folder.";
}  // namespace bulletin_text

struct BulletinEditorState {
    std::string text;            // decoded, right-trimmed
    int period = bulletin_text::DefaultPeriod;  // index of the chosen option
    bool suspended = false;      // the suspended note shows
    bool suspendEnabled = false;  // a bulletin is showing that "Suspend" can stop
    std::optional<Notice> problem;  // the bulletin on file cannot be read
};

// The editor's state when it opens: empty with "8 Hrs." without a bulletin
// (or with a stored period of 0 or less).
BulletinEditorState openBulletinEditor(const ProgramFolder& folder);

// "Start" (suspended false) or "Suspend" with the typed text (stored
// bytes) and the period option. False after telling `prompter` that the
// file could not be written.
[[nodiscard]] bool saveBulletin(const ProgramFolder& folder, const std::string& text, int period, bool suspended,
                                const Clock& clock, const DateFormats& dates, Prompter& prompter);

}  // namespace qvl
