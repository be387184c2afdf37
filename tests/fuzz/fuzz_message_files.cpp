// Message files and "Bulletin.txt" as another station (or anyone who can
// write the share) may leave them: the mailbox lists, opening a message,
// the bulletin and its caption.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "messages/bulletin.h"
#include "messages/message_store.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string root = fuzz::scratchFolder();
    std::error_code ec;
    // The scratch folder lasts for the whole process, so messages left by earlier inputs are
    // removed first and only this input's two message files are listed; Bulletin.txt needs no
    // removal because putFile truncates it.
    std::filesystem::remove_all(root + "/Messages", ec);
    // The first kBulletinRecordLength bytes, or the whole input when it is shorter, become the
    // bulletin, and whatever follows feeds both message files.
    const size_t split = std::min(size, kBulletinRecordLength);
    fuzz::putFile("Bulletin.txt", bytes.substr(0, split));
    fuzz::putFile("Messages/Management/12-11-26100507 am0 New.txt", bytes.substr(split));
    // Both message files get the same bytes, so one input reaches both the received and the sent
    // listing.
    fuzz::putFile("Messages/Management/12-11-26100507 am1 Sent.txt", bytes.substr(split));

    const ProgramFolder folder(root, "FUZZ");
    const DateFormats f = DateFormats::forCode('1');
    const DateTime now = DateTime::make(Date{2026, 12, 11}, 10, 5, 7);
    const Mailbox box = readMailbox(folder, "Management");
    (void)mailboxProblem(box, "Management");
    for (const MailboxEntry& e : box.received) {
        (void)receivedEntryText(e, true);
        (void)entryPath(receivedEntryText(e, true));
        (void)openReceivedMessage(folder, e.path, now.date, f);
    }
    for (const MailboxEntry& e : box.sent) (void)sentEntryText(e);
    (void)CheckMgrMail(folder);

    // readBulletin reports its error through this pointer.
    int error = 0;
    if (const auto b = readBulletin(folder, &error)) {
        (void)bulletinActive(*b, now, f);
        (void)bulletinCaption(*b);
        (void)bulletinPostedAt(*b, f);
    }
    // A new watch for each input, so nothing it keeps carries over from an earlier run.
    BulletinWatch watch;
    (void)watch.CheckBulletins(folder, now, f);
    return 0;
}
