/*
 * Turns the bulletin on file into the editor's opening state and saves the editor's choices
 * through postBulletin.
 */
#include "messages/bulletin_editor.h"

#include <cstring>
#include <iterator>

#include "store/text.h"

namespace qvl {

BulletinEditorState openBulletinEditor(const ProgramFolder& folder) {
    BulletinEditorState s;
    int error = 0;
    const std::optional<BulletinRecord> r = readBulletin(folder, &error);
    // The unreadable-file notice is kept in the state, and the editor still opens empty with the
    // default period.
    if (error != 0)
        s.problem = Notice{std::string("The bulletin on file cannot be read:\n\n") + std::strerror(error),
                           bulletin_text::UnreadableTitle, Icon::Exclamation};
    // A stored period of 0 or less counts as no bulletin.
    if (!r || r->PeriodHours <= 0) return s;
    s.text = trimRight(r->Text);
    // A stored period outside kBulletinPeriods matches no index and leaves the default option.
    for (size_t i = 0; i < std::size(kBulletinPeriods); ++i)
        if (kBulletinPeriods[i] == r->PeriodHours) s.period = static_cast<int>(i);
    s.suspended = r->Suspended == -1;
    s.suspendEnabled = !s.suspended;
    return s;
}

bool saveBulletin(const ProgramFolder& folder, const std::string& text, int period, bool suspended,
                  const Clock& clock, const DateFormats& dates, Prompter& prompter) {
    // An index outside the options falls back to DefaultPeriod, so kBulletinPeriods is never read
    // out of range.
    const size_t option = period >= 0 && static_cast<size_t>(period) < std::size(kBulletinPeriods)
                              ? static_cast<size_t>(period)
                              : static_cast<size_t>(bulletin_text::DefaultPeriod);
    if (postBulletin(folder, text, kBulletinPeriods[option], suspended, clock.now(), dates) == 0) return true;
    prompter.notify({bulletin_text::NotSaved, bulletin_text::NotSavedTitle, Icon::Exclamation});
    return false;
}

}  // namespace qvl
