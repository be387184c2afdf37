/*
 * Turns the notification settings in memory into the values the screen opens with, and turns the
 * screen's values back into settings, without touching any window. The constructor opens the
 * stored password once, and apply compares the typed password against that opened text. fill
 * copies the screen's values into a copy of the settings. onScreen hands that copy to a test mail
 * without saving it; apply writes it to the file and replaces the shared settings only when the
 * write succeeds.
 */
#include "messages/notify_settings_form.h"

#include <algorithm>

#include "messages/mail_password.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace t = notify_form_text;

const char* const t::PortsHelp =
    "Most common port values for SMTP mail servers.             \n\n465  587  25  2025  2082\n\n"
    "You may need to contact your SMTP provider for a specific port value.      ";

std::string t::passwordElsewhere(const NotificationSettings& s) {
    return "The password is kept by the sending computer (" + sendingStationName(s) +
           "): enter or change it there. A password typed here is used only by \"Test Settings\".";
}

namespace {

bool blank(const std::string& s) { return trim(s).empty(); }

}  // namespace

NotifySettingsForm::NotifySettingsForm(const ProgramFolder& folder, NotificationSettings& settings,
                                       const EmployeeStore& employees, Role role)
    : folder_(folder), settings_(settings), employees_(employees), role_(role) {
    // A password sealed with another key cannot be opened, so the password box opens empty and the
    // form records that the password is kept elsewhere.
    if (const auto pw = openSmtpPassword(settings_)) {
        openedPassword_ = trim(*pw);
    } else {
        passwordElsewhere_ = true;
    }
}

std::vector<std::string> NotifySettingsForm::senders() const {
    std::vector<std::string> names;
    const std::string dir = folder_.path(names::ComputerRoot);
    if (folderExists(dir)) {
        for (const std::string& file : listMatching(resolveCase(dir), "*.bmp")) {
            const auto size = fileSize(resolveCase(dir) + "/" + file);
            // Only .bmp files of at least 1001 bytes count as workstations; the name is the file
            // name minus its four-character extension.
            if (size && *size >= 1001) names.push_back(file.substr(0, file.size() - 4));
        }
    }
    std::sort(names.begin(), names.end());
    // Server is placed first after sorting, so the list is never empty and front() below always
    // yields Server.
    names.insert(names.begin(), t::Server);
    return names;
}

NotifyFormValues NotifySettingsForm::opening() const {
    const NotificationSettings& s = settings_;
    NotifyFormValues v;
    v.server = trim(s.SmtpServer[1]);
    v.sender = trim(s.SenderAddress[1]);
    v.password = openedPassword_;
    v.port = std::to_string(s.port());
    v.ssl = s.UseSsl == -1;
    v.spa = s.UseSpa == -1;
    for (size_t i = 0; i < 3; ++i) {
        v.recipients[i] = trim(s.Recipients[i + 1]).substr(0, kRecipientTyped);
        v.recipientTicks[i] = s.RecipientTicks[i + 1] == -1;
    }
    v.enabled = s.RecipientTicks[6] == -1;

    // A stored interval that matches none of the list falls back to 60 Minutes.
    v.interval = "60 Minutes";
    for (const char* text : kNotifyIntervals)
        if (trim(s.NotifyInterval) == text) v.interval = text;

    // A blank start hour gives the defaults of 8 am to 5 pm.
    if (blank(s.FromHour)) {
        v.fromHour = "08 ", v.fromAmPm = "am", v.toHour = "05 ", v.toAmPm = "pm";
    } else {
        v.fromHour = s.FromHour, v.fromAmPm = s.FromAmPm, v.toHour = s.ToHour, v.toAmPm = s.ToAmPm;
    }
    for (size_t d = 0; d < 7; ++d)
        v.days[d] = s.SettingsApplied == 9 ? s.NotifyDays[d + 1] == 1 : (d >= 1 && d <= 5);

    for (int slot = 1; slot <= kEmployeeSlots && slot <= kNotifyMaxSlot; ++slot) {
        const EmployeeRecord& e = employees_.slots[static_cast<size_t>(slot)];
        if (!e.inUse() || e.hidden()) continue;
        v.employees.push_back({slot,
                               trimRight(e.LastName) + " , " + trimRight(e.FirstName) + " " +
                                   trimRight(e.MiddleInitial) + " " + trimRight(e.EmployeeNumber),
                               s.watched(slot)});
    }

    const std::vector<std::string> from = senders();
    if (blank(s.SendFrom)) {
        v.sendFrom = from.front();
    } else {
        // The stored name is matched case-insensitively against the current list. A computer no
        // longer listed leaves sendFrom blank, so nothing is selected.
        for (const std::string& name : from)
            if (iequals(name, trim(s.SendFrom))) v.sendFrom = name;
    }
    return v;
}

void NotifySettingsForm::fill(NotificationSettings& s, const NotifyFormValues& v) const {
    s.SmtpServer[1] = v.server;
    s.SenderAddress[1] = v.sender;
    // A blank port box stores 587, and a typed "99999" is clamped to 65535. A stored 0 is later
    // read by port() as 587.
    const std::string port = blank(v.port) ? "587" : trim(v.port);
    const long n = std::clamp<long>(static_cast<long>(val(port)), 0, 65535);
    s.SmtpPort = static_cast<uint16_t>(n);
    for (size_t i = 0; i < 3; ++i) {
        s.Recipients[i + 1] = v.recipients[i];
        s.RecipientTicks[i + 1] = v.recipientTicks[i] ? -1 : 0;
    }
    s.RecipientTicks[6] = v.enabled ? -1 : 0;
    s.NotifyInterval = v.interval;
    s.UseSsl = v.ssl ? -1 : 0;
    s.UseSpa = v.spa ? -1 : 0;
    s.FromHour = v.fromHour, s.FromAmPm = v.fromAmPm, s.ToHour = v.toHour, s.ToAmPm = v.toAmPm;
    for (size_t d = 0; d < 7; ++d) s.NotifyDays[d + 1] = v.days[d] ? 1 : 0;
    // Only listed slots are written, so hidden or unused employees keep their stored marks.
    for (const NotifyEmployeeLine& line : v.employees)
        if (line.slot >= 1 && line.slot <= kNotifyMaxSlot)
            s.MonitoredEmployees[static_cast<size_t>(line.slot)] = line.ticked ? kNotifyWatched : 0;
    s.SendFrom = v.sendFrom;
}

MailValues NotifySettingsForm::onScreen(const NotifyFormValues& v) const {
    // Works on a copy, so the test changes neither settings_ nor the file.
    NotificationSettings s = settings_;
    fill(s, v);
    return mailValuesFrom(s, trim(v.password));
}

int NotifySettingsForm::eraseNotifyList() const {
    const std::string path = folder_.path(names::NotifyList);
    return fileExists(path) ? removeFile(resolveCase(path)) : 0;
}

NotifyApplyResult NotifySettingsForm::apply(const NotifyFormValues& v) {
    NotifyApplyResult result;
    NotificationSettings s = settings_;
    s.SettingsApplied = 9;
    fill(s, v);
    const std::string typed = trim(v.password);
    // The typed password is passed as changed only when it differs from the one opened at the
    // start.
    result.passwordNotice =
        applySmtpPassword(s, typed, typed != openedPassword_, role_, folder_.computer()).notice;
    result.error = writeNotificationSettings(folder_, s);
    // On a failed write, settings_ keeps its earlier values.
    if (result.error == 0) settings_ = s;
    return result;
}

}  // namespace qvl
