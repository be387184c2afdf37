// What the new message window offers and does: the recipients a writer may
// choose (management may write to everyone; an employee to " Management"
// and, while employee messaging is on, to the other employees), and
// sending the typed text to the chosen ones.
#pragma once

#include <string>
#include <vector>

#include "messages/message_store.h"
#include "store/clock.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

namespace new_message_text {
inline constexpr const char* Caption = "Create New Message";
inline constexpr const char* SelectAll = "Select All Recipients";
inline constexpr const char* UnselectAll = "Unselect All Recipients";
inline constexpr const char* Send = "Send";
inline constexpr const char* Close = "Close";
inline constexpr const char* SendSelected = "Send To Selected Names Only";
inline constexpr const char* SendAll = "Send To All Names In The List";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* SendDate = "Send Date :";
inline constexpr const char* NotSentTitle = " Message Not Sent";
}  // namespace new_message_text

class NewMessage {
public:
    // `sender`: the writer's mailbox name or "Management"; `ownSlot`: the
    // writing employee's slot (0 for management).
    NewMessage(const ProgramFolder& folder, const EmployeeSlots& slots, const Clock& clock, const DateFormats& dates,
               std::string sender, bool employeeView, int ownSlot);

    // LoadEmployees: the recipient list.
    const std::vector<RecipientEntry>& recipients() const { return recipients_; }
    // The entry chosen when the window opens (" Management" for an
    // employee), or -1.
    int preselected() const;
    // "Send Date :": today in the short date pattern.
    std::string sendDate() const;
    const std::string& sender() const { return sender_; }

    // Writes the message (stored bytes, at most 600) to the recipients at
    // `rows` in list order and returns what to tell the writer.
    Notice send(const std::vector<size_t>& rows, const std::string& storedText);

private:
    const ProgramFolder& folder_;
    const Clock& clock_;
    DateFormats dates_;
    std::string sender_;
    bool employeeView_;
    std::vector<RecipientEntry> recipients_;
};

}  // namespace qvl
