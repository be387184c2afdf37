#include "admin/program_defaults_form.h"

#include <cstring>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace program_defaults_text {
std::string notSaved(int err) {
    return "The program defaults could not be saved: \"ProgSet.rsc\" in the program folder could not be written.\n\n"
           "Other computers keep the previous defaults until it can be written.\n\nError Number : " +
           std::to_string(err) + " (" + std::strerror(err) + ")";
}
}  // namespace program_defaults_text

ProgramDefaultsForm::ProgramDefaultsForm(const ProgramFolder& folder, Settings& settings, SettingsStore& store,
                                         Prompter& prompter)
    : folder_(folder), settings_(settings), store_(store), prompter_(prompter) {}

ProgramDefaultsValues ProgramDefaultsForm::opening() const {
    ProgramDefaultsValues v;
    v.companyName = trim(settings_.companyName);
    v.empIdLabel = trim(settings_.empIdLabel);
    v.currency = trim(settings_.currency);
    v.fractions = settings_.hrFormat == 1;
    v.twentyFourHour = settings_.timeFormat == 1;
    v.autoClose = trim(settings_.aClose) == "1";
    return v;
}

bool ProgramDefaultsForm::apply(const ProgramDefaultsValues& v) {
    settings_.companyName = v.companyName.substr(0, kCompanyNameTyped);
    settings_.empIdLabel = trim(v.empIdLabel).substr(0, 15);
    settings_.currency = v.currency.substr(0, 5);
    settings_.hrFormat = v.fractions ? 1 : 0;
    settings_.aClose = v.autoClose ? "1" : "0";
    settings_.timeFormat = v.twentyFourHour ? 1 : 0;

    // The time display format of this station; the others follow the flag file.
    settings_.twentyFourHour = v.twentyFourHour;
    setTwentyFourHourFlag(folder_, v.twentyFourHour);

    // The settings store keeps what it can; a value it loses is read back
    // as its default at the next start.
    store_.write(keys::Setup, keys::CompanyName, settings_.companyName);
    store_.write(keys::Setup, keys::EmpId, settings_.empIdLabel);
    store_.write(keys::Setup, keys::Currency, settings_.currency);
    store_.write(keys::Setup, keys::HrFormat, std::to_string(settings_.hrFormat));
    store_.write(keys::Setup, keys::TimeFormat, std::to_string(settings_.timeFormat));
    store_.write(keys::Setup, keys::AClose, settings_.aClose);
    return finish();
}

bool ProgramDefaultsForm::close() { return finish(); }

bool ProgramDefaultsForm::finish() {
    // The time separator follows settings_.hrFormat wherever it is shown.
    const std::string path = folder_.path(names::ProgramDefaults);
    ResetFileAttributes(path);
    if (const int err = writeProgramDefaults(folder_, programDefaultsOf(settings_))) {
        // Every station reads the defaults from this file when a card is
        // opened: a file that silently stays old misleads them all.
        prompter_.notify({program_defaults_text::notSaved(err), program_defaults_text::NotSavedTitle, Icon::Exclamation});
        return false;
    }
    return true;
}

ProgramDefaults programDefaultsOf(const Settings& s) {
    ProgramDefaults d;
    d.companyName = s.companyName;
    d.currency = s.currency;
    d.empIdLabel = s.empIdLabel;
    d.hrFormat = s.hrFormat == 1 ? '1' : '0';
    d.timeFormat = s.timeFormat == 1 ? '1' : '0';
    d.aClose = trim(s.aClose) == "1" ? '1' : '0';
    return d;
}

}  // namespace qvl
