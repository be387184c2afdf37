#include "messages/message_store.h"

namespace qvl {

MessageRecord MessageRecord::fromBytes(std::string_view) { return {}; }
std::string MessageRecord::toBytes() const { return std::string(kMessageRecordLength, ' '); }
bool MessageRecord::generated() const { return false; }
std::string mailboxFolder(std::string_view) { return {}; }
std::string recipientMailbox(std::string_view) { return {}; }
std::string messageStem(const DateTime&, int, const DateFormats&) { return {}; }
SendResult sendMessage(const ProgramFolder&, const SendRequest&, const DateTime&, const DateFormats&) { return {}; }
std::vector<RecipientEntry> recipientList(const EmployeeSlots&, bool, int, bool) { return {}; }
bool employeeMessagingOn(const ProgramFolder&) { return false; }
int setEmployeeMessaging(const ProgramFolder&, bool) { return 0; }
Mailbox readMailbox(const ProgramFolder&, std::string_view) { return {}; }
std::string receivedEntryText(const MailboxEntry&, bool) { return {}; }
std::string sentEntryText(const MailboxEntry&) { return {}; }
std::string entryPath(std::string_view) { return {}; }
std::optional<Notice> receivedListWarning(size_t) { return std::nullopt; }
std::optional<Notice> sentListWarning(size_t) { return std::nullopt; }
std::optional<OpenedMessage> openReceivedMessage(const ProgramFolder&, const std::string&, const Date&,
                                                 const DateFormats&) {
    return std::nullopt;
}
std::optional<std::string> senderCopyLocation(const ProgramFolder&, std::string_view) { return std::nullopt; }
void deleteMessages(const std::vector<std::string>&) {}
bool CheckMgrMail(const ProgramFolder&) { return false; }
bool hasNewMail(const ProgramFolder&, std::string_view) { return false; }
std::array<bool, kEmployeeSlots + 1> CheckEmployeeMail(const ProgramFolder&, const EmployeeSlots&) { return {}; }
std::vector<bool> CheckEmployeeMail(const ProgramFolder&, const std::vector<std::string>&) { return {}; }

}  // namespace qvl
