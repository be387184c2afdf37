// Shared settings files as anyone who can write the share may leave them:
// the notification settings with their sealed password, the card creation
// settings "NCards.TXT" and the project list "Tasks.rsc". The input is
// split in three by its first two bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cards/card_settings.h"
#include "fuzz/scratch_folder.h"
#include "messages/notify_settings.h"
#include "store/projects.h"

using namespace qvl;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A clear password found in the file is sealed with this user's key:
    // the key goes into the scratch folder, never the real home.
    setenv("XDG_CONFIG_HOME", fuzz::scratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t a = std::min<size_t>(bytes.size(), data[0] * 40u);
    const size_t b = std::min<size_t>(bytes.size() - a, data[1] * 40u);
    fuzz::putFile(names::MailSettings, bytes.substr(0, a));
    fuzz::putFile(names::CardCreation, bytes.substr(a, b));
    fuzz::putFile(names::Projects, bytes.substr(a + b));

    const ProgramFolder folder(fuzz::scratchFolder(), "FUZZ");
    NotificationSettings s;
    if (LoadNotificationSettings(folder, s)) {
        (void)openSmtpPassword(s);
        (void)s.port();
        for (int day = 0; day <= 8; ++day) (void)s.sendsOn(day);
        for (int slot = 0; slot <= 201; ++slot) (void)s.watched(slot);
    }
    for (char order : {'1', '2', '3'}) (void)readCardCreationSettings(folder, order);
    (void)readProjects(folder);
    return 0;
}
