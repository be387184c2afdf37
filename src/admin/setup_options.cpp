#include "admin/setup_options.h"

#include <unistd.h>

#include "store/text.h"

namespace qvl {

namespace setup_text {
const char* const Deactivate =
    "This function will be deactivated until you reactivate it or you restart Quorvel Basic.   \n\n\n"
    "Do you want this function deactivated each time you start Quorvel Basic ?\n";
}  // namespace setup_text

namespace {
constexpr const char* kPrintNothing = "1000";
constexpr const char* kPrintFront = "0000";
constexpr const char* kPrintBoth = "0005";
}  // namespace

SetupOptions::SetupOptions(const ProgramFolder& folder, Role role, Settings& settings, SettingsStore& store,
                           const Clock& clock, Prompter& prompter, SetupHooks hooks)
    : folder_(folder),
      role_(role),
      settings_(settings),
      store_(store),
      clock_(clock),
      prompter_(prompter),
      hooks_(std::move(hooks)),
      commandAccessDisabled_(!folder.folderExists(names::ComAccess)) {}

SetupMarks SetupOptions::marks() const {
    SetupMarks m;
    m.sound = settings_.sound;
    m.printingEnabled = trim(settings_.nepa) != kPrintNothing;
    m.backOfCard = trim(settings_.nepa) == kPrintBoth;
    m.pinChangeDisabled = trim(settings_.pinChange) == "1000";
    m.commandAccessDisabled = commandAccessDisabled_;
    return m;
}

void SetupOptions::toggleSound() {
    settings_.sound = !settings_.sound;
    store_.write(keys::Setup, keys::Sound, settings_.sound ? "True" : "False");
}

void SetupOptions::clickPrintingEnabled() {
    const SetupMarks m = marks();
    if (m.printingEnabled)
        setNepa(kPrintNothing);
    else
        setNepa(m.backOfCard ? kPrintBoth : kPrintFront);
}

void SetupOptions::clickBackOfCard() {
    // Including the back always enables printing.
    setNepa(marks().backOfCard ? kPrintFront : kPrintBoth);
}

void SetupOptions::setNepa(const char* flag) {
    settings_.nepa = flag;
    store_.write(keys::Setup, keys::NEPA, flag);
    publish();
}

void SetupOptions::togglePinChange() {
    settings_.pinChange = marks().pinChangeDisabled ? "0000" : "1000";
    store_.write(keys::Setup, keys::PinChange, settings_.pinChange);
    publish();
}

void SetupOptions::publish() {
    // Only the host/server publishes: a workstation's own choice would be
    // overwritten by the host/server's next broadcast anyway, and until
    // then would mislead every other workstation.
    if (role_ == Role::Host) writeBroadcastFiles(folder_, settings_, clock_.now());
}

void SetupOptions::clickCommandAccess() {
    const std::string flagFolder = folder_.path(names::ComAccess);
    if (!commandAccessDisabled_) {
        commandAccessDisabled_ = true;
        // Only an empty flag folder is removed; one that stays keeps the
        // function off at the next start, which the menu then shows.
        (void)::rmdir(flagFolder.c_str());
        return;
    }
    if (hooks_.askPassword && !hooks_.askPassword(PasswordPurpose::CommandPrograms)) return;
    commandAccessDisabled_ = false;
    if (hooks_.beep) hooks_.beep();
    if (prompter_.ask({setup_text::Deactivate, setup_text::DeactivateTitle, Icon::Question}))
        folder_.createFolder(names::ComAccess);  // errors ignored: the function is off for this run anyway
}

}  // namespace qvl
