#include "messages/message_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "messages/message_text.h"
#include "store/crash_point.h"
#include "store/exclusive_file.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace {

// Byte layout of a message file.
constexpr size_t kSentAt = 0, kSentWidth = 20;
constexpr size_t kReadAt = 20, kReadWidth = 20;
constexpr size_t kSenderAt = 40, kNameWidth = 80;
constexpr size_t kCopyAt = 120, kCopyWidth = 260;
constexpr size_t kRecipientAt = 380;
constexpr size_t kMarkAt = 460, kMarkWidth = 40;
constexpr size_t kTextAt = 660;
// A message file is one record; anything far larger is not one of ours.
constexpr size_t kMaxMessageFileBytes = 64 * 1024;

bool endsWith(std::string_view s, std::string_view tail, bool ignoreCase) {
    if (s.size() < tail.size()) return false;
    const std::string_view end = s.substr(s.size() - tail.size());
    return ignoreCase ? iequals(end, tail) : end == tail;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string dirName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isSymlink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<MessageRecord> readMessageFile(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt;  // a link is never followed
    const auto bytes = readWholeFile(path, kMaxMessageFileBytes);
    if (!bytes || bytes->size() < kMessageRecordLength) return std::nullopt;
    return MessageRecord::fromBytes(*bytes);
}

// The stored path of the sender's copy: the full path when it fits the
// field, else the part inside the program folder (readers only use the part
// from "Messages" on).
std::string storedCopyPath(const ProgramFolder& folder, const std::string& relative) {
    const std::string full = folder.root() + relative;
    return full.size() <= kCopyWidth ? full : relative;
}

}  // namespace

// ---- The record ------------------------------------------------------------

MessageRecord MessageRecord::fromBytes(std::string_view bytes) {
    MessageRecord r;
    r.raw = std::string(bytes.substr(0, kMessageRecordLength));
    r.raw.resize(kMessageRecordLength, ' ');
    r.DateSent = trim(getText(r.raw, kSentAt, kSentWidth));
    r.DateRead = trim(getText(r.raw, kReadAt, kReadWidth));
    r.Sender = trim(getText(r.raw, kSenderAt, kNameWidth));
    r.SenderCopyPath = trim(getText(r.raw, kCopyAt, kCopyWidth));
    r.Recipient = trim(getText(r.raw, kRecipientAt, kNameWidth));
    r.Mark = trim(getText(r.raw, kMarkAt, kMarkWidth));
    r.Text = decodeTextField(r.raw.substr(kTextAt, kMessageTextWidth), kMessageTextShift);
    return r;
}

std::string MessageRecord::toBytes() const {
    std::string b = raw.size() == kMessageRecordLength ? raw : std::string(kMessageRecordLength, ' ');
    putText(b, kSentAt, kSentWidth, DateSent);
    putText(b, kReadAt, kReadWidth, DateRead);
    putText(b, kSenderAt, kNameWidth, Sender);
    putText(b, kCopyAt, kCopyWidth, SenderCopyPath);
    putText(b, kRecipientAt, kNameWidth, Recipient);
    putText(b, kMarkAt, kMarkWidth, Mark);
    b.replace(kTextAt, kMessageTextWidth, codeTextField(Text, kMessageTextWidth, kMessageTextShift));
    return b;
}

bool MessageRecord::generated() const { return Mark == kGeneratedMark; }

// ---- Names -----------------------------------------------------------------

std::string mailboxFolder(std::string_view mailbox) {
    return std::string(names::Messages) + "/" + safeComponent(trim(mailbox));
}

std::string recipientMailbox(std::string_view listText) { return trim(listText); }

std::string messageStem(const DateTime& when, int position, const DateFormats& f) {
    return formatDate(when.date, f.dashed) + formatDateTime(when, "hhmmss am/pm") + std::to_string(position);
}

// ---- Sending ---------------------------------------------------------------

namespace {

// The most positions tried past a recipient's own before giving up: far
// more than stations sending in one second.
constexpr int kPositionsTried = 1000;

// Writes the sender's copy and the recipient's file at the first free
// position from `first` on; the position used, or the errno that stopped it.
struct Placed {
    int position = -1;
    int error = 0;
    SentMessage sent;
};

Placed placeMessage(const ProgramFolder& folder, const SendRequest& request, const std::string& recipient,
                    int first, const DateTime& now, const DateFormats& f) {
    const std::string senderDir = mailboxFolder(request.sender);
    const std::string recipientDir = mailboxFolder(recipient);
    MessageRecord r;
    r.DateSent = formatDate(now.date, f.dashed);
    r.Sender = trim(request.sender);
    r.Recipient = recipient;
    r.Mark = request.generated ? kGeneratedMark : "";
    r.Text = request.text.substr(0, std::min(request.text.size(), kMessageTextWidth));
    for (int p = first; p < first + kPositionsTried; ++p) {
        const std::string stem = messageStem(now, p, f);
        const std::string copyRel = senderDir + "/" + stem + " Sent.txt";
        const std::string newRel = recipientDir + "/" + stem + " New.txt";
        // A message of this stem that was read already holds the name too.
        if (folder.exists(recipientDir + "/" + stem + " Read.txt")) continue;
        r.SenderCopyPath = storedCopyPath(folder, copyRel);
        const std::string bytes = r.toBytes();
        // The recipient's message first, then the sender's copy: a send
        // stopped between the two leaves a message without its copy (the
        // sender does not see it as sent), never a copy of a message that
        // was not delivered.
        const std::string newPath = folder.path(newRel);
        const std::string copyPath = folder.path(copyRel);
        // A mailbox, or "Messages", that is a link would take the message
        // out of the program folder.
        if (const int err = linkedFolderError(newPath, 2)) return {-1, err, {}};
        if (const int err = linkedFolderError(copyPath, 2)) return {-1, err, {}};
        int rc = createFileExclusive(newPath, bytes);
        if (rc == EEXIST) continue;
        if (rc != 0) return {-1, rc, {}};
        crash_point::reach("message.delivered");
        rc = createFileExclusive(copyPath, bytes);
        if (rc != 0) {
            // Not sent at this position: the message goes again, so that it
            // is not delivered twice.
            (void)removeFile(newPath);  // one left behind is a message without a sender's copy
            if (rc == EEXIST) continue;
            return {-1, rc, {}};
        }
        return {p, 0, {recipient, newPath, copyPath}};
    }
    return {-1, EEXIST, {}};
}

}  // namespace

SendResult sendMessage(const ProgramFolder& folder, const SendRequest& request, const DateTime& now,
                       const DateFormats& f) {
    SendResult result;
    folder.createFolder(names::Messages);
    folder.createFolder(mailboxFolder(request.sender));
    int next = 0;
    for (size_t i = 0; i < request.recipients.size(); ++i) {
        const std::string recipient = recipientMailbox(request.recipients[i]);
        if (recipient.empty()) {
            result.failed.push_back(request.recipients[i]);
            continue;
        }
        folder.createFolder(mailboxFolder(recipient));
        const int listed = i < request.positions.size() ? request.positions[i] : static_cast<int>(i);
        const Placed placed = placeMessage(folder, request, recipient, std::max(listed, next), now, f);
        if (placed.position < 0) {
            result.failed.push_back(recipient);
            continue;
        }
        next = placed.position + 1;
        result.sent.push_back(placed.sent);
    }
    return result;
}

std::vector<RecipientEntry> recipientList(const EmployeeSlots& slots, bool employeeView, int ownSlot,
                                          bool employeeMessaging) {
    std::vector<RecipientEntry> list;
    if (employeeView) list.push_back({kManagementRecipient, 0});
    if (employeeView && !employeeMessaging) return list;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (!r.inUse() || (employeeView && n == ownSlot)) continue;
        list.push_back({trim(r.LastName) + " , " + trim(r.FirstName) + " " + trim(r.MiddleInitial) + " ", n});
    }
    return list;
}

bool employeeMessagingOn(const ProgramFolder& folder) { return folder.exists(names::FlagMessaging); }

int setEmployeeMessaging(const ProgramFolder& folder, bool on) {
    const std::string path = folder.path(names::FlagMessaging);
    if (!on) {
        (void)removeFile(path);  // a flag that cannot be removed stays; the tick shows what is on disk
        return 0;
    }
    if (fileExists(path)) return 0;
    return writeFileAtomic(path, "");
}

// ---- Reading a mailbox -----------------------------------------------------

Mailbox readMailbox(const ProgramFolder& folder, std::string_view mailbox) {
    Mailbox box;
    const std::string dir = resolveCase(folder.path(mailboxFolder(mailbox)));
    // A mailbox this user may not read is not an empty one; nor is one that
    // is a link (or stands in a "Messages" that is).
    if ((box.error = linkedFolderError(dir + "/.", 2)) != 0) return box;
    int listError = 0;
    const std::vector<FolderEntry> entries = entriesOf(dir, &listError);
    if (listError != 0 && listError != ENOENT) {
        box.error = listError;
        return box;
    }
    for (const FolderEntry& entry : entries) {
        const std::string& name = entry.name;
        if (entry.kind != EntryKind::File || !endsWithNoCase(name, ".txt")) continue;
        const bool sent = name.find("Sent") != std::string::npos;
        if (sent && !endsWith(name, "Sent.txt", true)) continue;
        const std::string path = dir + "/" + name;
        if (::access(path.c_str(), R_OK) != 0) {
            box.unreadable.push_back(name);
            continue;
        }
        const auto record = readMessageFile(path);
        if (!record) continue;  // damaged files are left out of the lists
        if (sent) {
            if (record->Recipient.empty()) continue;
            box.sent.push_back({path, name, *record, false});
        } else {
            if (record->DateSent.empty()) continue;
            box.received.push_back({path, name, *record, endsWith(name, "New.txt", true)});
        }
    }
    const bool management = iequals(trim(mailbox), kManagementMailbox);
    std::stable_sort(box.received.begin(), box.received.end(), [&](const MailboxEntry& a, const MailboxEntry& b) {
        return receivedEntryText(a, management) < receivedEntryText(b, management);
    });
    std::stable_sort(box.sent.begin(), box.sent.end(),
                     [](const MailboxEntry& a, const MailboxEntry& b) { return sentEntryText(a) < sentEntryText(b); });
    return box;
}

std::optional<Notice> mailboxProblem(const Mailbox& box, std::string_view shown) {
    const std::string name(shown);
    if (box.error != 0) {
        const std::string refused = refusedFolderText(mailboxFolder(name), box.error);
        return Notice{"The messages of " + name + " cannot be read:\n\n" +
                          (refused.empty() ? std::string(std::strerror(box.error)) : refused),
                      kMailboxUnreadableTitle, Icon::Exclamation};
    }
    if (box.unreadable.empty()) return std::nullopt;
    std::string text = "These messages of " + name + " cannot be read by this user and are not listed:\n";
    for (const std::string& file : box.unreadable) text += "\n" + file;
    return Notice{text, kMailboxUnreadableTitle, Icon::Exclamation};
}

std::string receivedEntryText(const MailboxEntry& e, bool managementMailbox) {
    const char* status = e.isNew ? "New" : (managementMailbox ? "" : "Read");
    return "\t" + e.record.DateSent + "\t" + e.record.Sender + "\t" + status + "\t^" + e.path;
}

std::string sentEntryText(const MailboxEntry& e) {
    return "\t" + e.record.Recipient + "\t" + (e.record.read() ? "Y" : "N") + "\t^" + e.path;
}

std::string entryPath(std::string_view entryText) {
    const size_t mark = entryText.rfind("\t^");
    return mark == std::string_view::npos ? std::string() : std::string(entryText.substr(mark + 2));
}

std::optional<Notice> receivedListWarning(size_t receivedCount) {
    if (receivedCount <= kReceivedWarningLimit) return std::nullopt;
    return Notice{"Your Messages Received list has more than 100 messages.\n\n"
                  "Please delete any messages that you have read to provide space for\nfuture messages.\n\n"
                  "Failure to delete read messages may prevent you from receiving future messages.",
                  " Please Delete Read Messages", Icon::Information};
}

std::optional<Notice> sentListWarning(size_t sentCount) {
    if (sentCount <= kSentWarningLimit) return std::nullopt;
    return Notice{"Your Messages Sent list has more than 200 messages.\n\n"
                  "Please delete any messages that you do not need to keep.\n\n"
                  "Failure to delete un-needed messages may prevent you from sending new messages.",
                  " Please Delete Un-Needed Messages", Icon::Information};
}

// ---- Opening and deleting --------------------------------------------------

std::optional<std::string> senderCopyLocation(const ProgramFolder& folder, std::string_view storedPath) {
    // Windows and Linux separators alike; empty parts ("//") say nothing.
    std::vector<std::string> parts;
    std::string part;
    for (char c : trim(storedPath)) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    // "Messages", the sender's folder, the copy: the last three parts.
    if (parts.size() < 3 || !iequals(parts[parts.size() - 3], names::Messages)) return std::nullopt;
    const std::string& box = parts[parts.size() - 2];
    const std::string& name = parts[parts.size() - 1];
    for (const std::string* p : {&box, &name})
        if (*p == "." || *p == ".." || p->find('\0') != std::string::npos) return std::nullopt;
    if (!endsWith(name, "Sent.txt", true)) return std::nullopt;
    const std::string path = folder.path(std::string(names::Messages) + "/" + box + "/" + name);
    // No part inside the program folder may lead elsewhere.
    std::string sofar = folder.root();
    const std::string inside = path.substr(std::min(path.size(), sofar.size()));
    for (size_t at = 0; at <= inside.size();) {
        const size_t slash = std::min(inside.find('/', at), inside.size());
        sofar += inside.substr(at, slash - at);
        if (isSymlink(sofar)) return std::nullopt;
        sofar += '/';
        at = slash + 1;
    }
    return path;
}

std::optional<OpenedMessage> openReceivedMessage(const ProgramFolder& folder, const std::string& path,
                                                 const Date& today, const DateFormats& f) {
    auto record = readMessageFile(path);
    if (!record) return std::nullopt;
    OpenedMessage opened;
    record->DateRead = formatDate(today, f.dashed);
    const std::string bytes = record->toBytes();
    const std::string name = baseName(path);
    if (endsWith(name, "New.txt", true)) {
        opened.path = dirName(path) + name.substr(0, name.size() - 7) + "Read.txt";
        if (moveWithNewContent(path, opened.path, bytes) != 0) return std::nullopt;
    } else {
        // Read before: the same name, the new read date.
        opened.path = path;
        if (writeFileAtomic(path, bytes) != 0) return std::nullopt;
    }
    opened.record = *record;
    if (const auto copyPath = senderCopyLocation(folder, record->SenderCopyPath)) {
        if (auto copy = readMessageFile(*copyPath)) {
            copy->DateRead = record->DateRead;
            // The reader has the message either way; a copy that cannot be
            // written only keeps showing it as not yet read.
            opened.senderCopyUpdated = writeFileAtomic(*copyPath, copy->toBytes()) == 0;
        }
    }
    return opened;
}

void deleteMessages(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) (void)removeFile(p);  // a file already gone is what was asked
}

// ---- The clock's mail checks -----------------------------------------------

bool hasNewMail(const ProgramFolder& folder, std::string_view mailbox) {
    return !listMatching(folder.path(mailboxFolder(mailbox)), "*New.txt").empty();
}

bool CheckMgrMail(const ProgramFolder& folder) { return hasNewMail(folder, kManagementMailbox); }

std::array<bool, kEmployeeSlots + 1> CheckEmployeeMail(const ProgramFolder& folder, const EmployeeSlots& slots) {
    std::array<bool, kEmployeeSlots + 1> flags{};
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (r.inUse() && trim(r.Hidden) != "N") flags[static_cast<size_t>(n)] = hasNewMail(folder, mailboxName(r));
    }
    return flags;
}

std::vector<bool> CheckEmployeeMail(const ProgramFolder& folder, const std::vector<std::string>& rackEntries) {
    std::vector<bool> flags;
    for (const std::string& entry : rackEntries) {
        std::string name = entry.substr(0, entry.find('\t'));
        name = trim(name.substr(0, name.find("   ")));
        flags.push_back(!name.empty() && hasNewMail(folder, name));
    }
    return flags;
}

}  // namespace qvl
