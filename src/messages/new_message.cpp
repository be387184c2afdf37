/*
 * Backs the new message window: the constructor builds the recipient list once, from the employee
 * slots, whether the writer is an employee and whether employee messaging is on. send turns chosen
 * list rows into a SendRequest, writes it through sendMessage and returns the Notice to show.
 */
#include "messages/new_message.h"

#include "store/text.h"

namespace qvl {

NewMessage::NewMessage(const ProgramFolder& folder, const EmployeeSlots& slots, const Clock& clock,
                       const DateFormats& dates, std::string sender, bool employeeView, int ownSlot)
    : folder_(folder), clock_(clock), dates_(dates), sender_(std::move(sender)), employeeView_(employeeView) {
    recipients_ = recipientList(slots, employeeView_, ownSlot, employeeMessagingOn(folder_));
}

// Only an employee with a non-empty list opens with row 0 chosen; management, or an empty list,
// gets -1.
int NewMessage::preselected() const { return employeeView_ && !recipients_.empty() ? 0 : -1; }

std::string NewMessage::sendDate() const { return formatDate(clock_.today(), dates_.numeric); }

Notice NewMessage::send(const std::vector<size_t>& rows, const std::string& storedText) {
    SendRequest request;
    request.sender = sender_;
    request.text = storedText;
    // Typed text is never the program's own generated message.
    request.generated = false;
    for (size_t row : rows) {
        // Rows past the end of the list are skipped rather than failing the send.
        if (row >= recipients_.size()) continue;
        request.recipients.push_back(recipientMailbox(recipients_[row].text));
        request.positions.push_back(static_cast<int>(row));  // the file name carries the list position
    }
    const SendResult result = sendMessage(folder_, request, clock_.now(), dates_);
    if (result.ok()) return {kMessageSentText, kMessageSentTitle, Icon::Information};
    std::string names;
    // Each failed name goes on its own line; failures "A" and "B" give "The message could not be
    // written for:\nA\nB" and then the folder hint.
    for (const std::string& name : result.failed) names += "\n" + name;
    return {"The message could not be written for:" + names + "\n\nThe program folder may be full or read-only.",
            new_message_text::NotSentTitle, Icon::Exclamation};
}

}  // namespace qvl
