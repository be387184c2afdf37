/*
 * Holds one mailbox's received and sent entries as readMailbox returns them, together with the
 * display rows built from them. received_ and sent_ match box_.received and box_.sent index for
 * index, so every change erases or rebuilds both at the same position. fill must run before rows,
 * openReceived, showSent and the delete calls have anything to act on. A row that is out of range
 * gives an empty view or does nothing.
 */
#include "messages/message_center.h"

#include "store/text.h"

namespace qvl {

namespace text = message_center_text;

MessageCenter::MessageCenter(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates,
                             std::string mailbox, bool employeeView)
    : folder_(folder), clock_(clock), dates_(dates), mailbox_(std::move(mailbox)), employeeView_(employeeView) {
    // The management mailbox always turns the employee view off, whatever the caller passed, so it
    // never gets the list-size warnings.
    if (managementMailbox()) employeeView_ = false;
}

bool MessageCenter::managementMailbox() const { return mailbox_ == kManagementMailbox; }

MessageRow MessageCenter::receivedRow(const MailboxEntry& e) const {
    // A read message shows a blank status in the management mailbox and "Read" in any other
    // mailbox.
    const char* status = e.isNew ? "New" : (managementMailbox() ? "" : "Read");
    return {{trim(e.record.DateSent), trim(e.record.Sender), status}, e.path};
}

MessageRow MessageCenter::sentRow(const MailboxEntry& e) {
    // The sent row has two columns: the recipient, then "Y" or "N" for whether it has been read.
    return {{trim(e.record.Recipient), e.record.read() ? "Y" : "N"}, e.path};
}

std::vector<Notice> MessageCenter::fill() {
    box_ = readMailbox(folder_, mailbox_);
    received_.clear();
    sent_.clear();
    for (const MailboxEntry& e : box_.received) received_.push_back(receivedRow(e));
    for (const MailboxEntry& e : box_.sent) sent_.push_back(sentRow(e));
    std::vector<Notice> warnings;
    if (auto problem = mailboxProblem(box_, mailbox_)) warnings.push_back(*problem);
    // The mailbox problem is reported in every view; the size warnings for the received and sent
    // lists are given only in the employee view.
    if (!employeeView_) return warnings;
    if (auto w = receivedListWarning(received_.size())) warnings.push_back(*w);
    if (auto w = sentListWarning(sent_.size())) warnings.push_back(*w);
    return warnings;
}

const std::vector<MessageRow>& MessageCenter::rows(MessageList list) const {
    return list == MessageList::Received ? received_ : sent_;
}

MessageView MessageCenter::viewOf(const MessageRecord& r, MessageList list) const {
    MessageView v;
    const bool received = list == MessageList::Received;
    v.party = received ? text::SentBy : text::SentTo;
    v.name = trim(received ? r.Sender : r.Recipient);
    v.sent = trim(r.DateSent);
    v.read = trim(r.DateRead);
    v.text = r.Text;
    v.generated = r.generated();
    return v;
}

MessageView MessageCenter::openReceived(size_t row) {
    if (row >= box_.received.size()) return {};
    // A reference, so the updated record, path and flag stay in box_.
    MailboxEntry& e = box_.received[row];
    // Opened at another station or deleted there since the list was read:
    // the message shows as the list read it.
    if (const std::optional<OpenedMessage> opened = openReceivedMessage(folder_, e.path, clock_.today(), dates_)) {
        // The opened record and path replace the ones in the list, because the path can change.
        // The row is then rebuilt so that its status no longer says "New".
        e.record = opened->record;
        e.path = opened->path;
        e.isNew = false;
        received_[row] = receivedRow(e);
    }
    return viewOf(e.record, MessageList::Received);
}

MessageView MessageCenter::showSent(size_t row) const {
    if (row >= box_.sent.size()) return {};
    return viewOf(box_.sent[row].record, MessageList::Sent);
}

Notice MessageCenter::deleteRow(MessageList list, size_t row) {
    std::vector<MailboxEntry>& entries = list == MessageList::Received ? box_.received : box_.sent;
    std::vector<MessageRow>& rows = list == MessageList::Received ? received_ : sent_;
    if (row < entries.size()) {
        // The file is deleted before the entry and row are dropped. The "deleted" notice is
        // returned even when the row was out of range and nothing was removed.
        deleteMessages({entries[row].path});
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(row));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    }
    return {kMessagesDeletedText, kMessagesDeletedTitle, Icon::Information};
}

Notice MessageCenter::deleteAll(MessageList list) {
    std::vector<MailboxEntry>& entries = list == MessageList::Received ? box_.received : box_.sent;
    std::vector<std::string> paths;
    for (const MailboxEntry& e : entries) paths.push_back(e.path);
    // All paths go to one call, and its result is not checked before the lists are cleared.
    deleteMessages(paths);
    entries.clear();
    (list == MessageList::Received ? received_ : sent_).clear();
    return {kMessagesDeletedText, kMessagesDeletedTitle, Icon::Information};
}

PrintedMessage MessageCenter::printed(const MessageView& v) { return {v.party, v.name, v.sent, v.read, v.text}; }

}  // namespace qvl
