/*
 * Keeps the PIN window's rules apart from its widgets. Free functions normalise and compare PINs,
 * format tip amounts and build the sorted name list, and PinSession carries one opening of the
 * window through its stages. Each press goes to enter, changePin or chooseName, which move the
 * stage between Pin, SecondValue and NewPin and answer with a PinStep. A passed check fills the
 * PinResult the caller reads after closing. A PIN change is first proved as an ordinary check with
 * changing_ set, so passed turns to NewPin instead of closing.
 */
#include "clock/pin_check.h"

#include <algorithm>
#include <cstdint>

#include "store/text.h"

namespace qvl {

// ---- Rules ------------------------------------------------------------------

std::string pinForComparison(std::string_view value) {
    std::string out;
    // Only outer blanks are trimmed, but "-" and "." are dropped anywhere, so " 12-34. " compares
    // as "1234".
    for (char c : trim(value))
        if (c != '-' && c != '.') out += c;
    return upper(out);
}

bool pinMatches(std::string_view entry, std::string_view stored) {
    const std::string want = pinForComparison(stored);
    // Both sides are normalised the same way, so a typed "ab-12" matches a stored "AB12".
    return !want.empty() && pinForComparison(entry) == want;
}

bool tipEntryAccepts(std::string_view current, char c) {
    if (c >= '0' && c <= '9') return true;
    // Digit count is not limited here; accepts applies the length cap first.
    return c == '.' && current.find('.') == std::string_view::npos;
}

std::string tipCellText(std::string_view entry, bool openedByEmployee) {
    // Whole cents, rounded half up on the typed digits so that no binary
    // fraction decides the last cent.
    const size_t point = entry.find('.');
    const std::string_view whole = entry.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : entry.substr(point + 1);
    uint64_t cents = 0;
    // A non-digit in the whole part is skipped, not refused.
    for (char c : whole)
        if (c >= '0' && c <= '9') cents = cents * 10 + static_cast<uint64_t>(c - '0');
    int digits = 0;
    bool roundUp = false;
    // Only the third decimal decides rounding, and later ones are ignored: "12.345" gathers 1234
    // cents and sets roundUp.
    for (char c : fraction) {
        if (c < '0' || c > '9') continue;
        if (digits < 2) {
            cents = cents * 10 + static_cast<uint64_t>(c - '0');
        } else if (digits == 2) {
            roundUp = c >= '5';
        }
        ++digits;
    }
    // Pads missing decimals, so "7" becomes 700 cents and "7.5" becomes 750.
    for (; digits < 2; ++digits) cents *= 10;
    // Rounding comes after scaling: the 1234 of "12.345" becomes 1235 and reads "12.35".
    if (roundUp) ++cents;
    std::string rest = std::to_string(cents % 100);
    // A one-digit remainder gets a leading zero, so 305 cents reads "3.05".
    if (rest.size() < 2) rest.insert(0, "0");
    return std::to_string(cents / 100) + "." + rest + (openedByEmployee ? "**" : "*");
}

// ---- The name list ----------------------------------------------------------

std::vector<PinName> pinNames(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots,
                              const std::function<bool(int slot)>& newMail) {
    std::vector<PinName> names;
    // Slot 0 of the array is never listed; employees sit in slots 1 to kEmployeeSlots.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (!r.inUse() || r.hidden()) continue;
        names.push_back({mailboxName(r), n, newMail && newMail(n)});
    }
    // The stable sort keeps slot order among names that are equal when lowered.
    std::stable_sort(names.begin(), names.end(),
                     [](const PinName& a, const PinName& b) { return lower(a.name) < lower(b.name); });
    return names;
}

std::optional<size_t> firstNameOfGroup(const std::vector<PinName>& names, std::string_view group) {
    const std::string letters = upper(group);
    for (size_t i = 0; i < names.size(); ++i) {
        // Blank names are passed over. Only the first character is compared, in capitals, so "bob"
        // is found by group "ABC".
        if (names[i].name.empty()) continue;
        const char first = upper(std::string_view(names[i].name).substr(0, 1))[0];
        if (letters.find(first) != std::string::npos) return i;
    }
    return std::nullopt;
}

// ---- One opening of the window ------------------------------------------------

PinSession::PinSession(const PinRequest& request, EmployeeStore& store, std::string pinChangeFlag,
                       std::string idCaption)
    : purpose_(request.purpose),
      store_(store),
      pinChangeFlag_(std::move(pinChangeFlag)),
      idCaption_(std::move(idCaption)),
      openedByEmployee_(request.openedByEmployee) {
    // Only these purposes start on a known employee. AlertName and FindCard keep slot 0 until
    // chooseName sets it.
    if (purpose_ == PinPurpose::Check || purpose_ == PinPurpose::ManagementAlert) slot_ = request.slot;
    caption_ = request.caption;
    // A caption of only blanks counts as none.
    if (trim(caption_).empty()) {
        switch (purpose_) {
        case PinPurpose::Check: caption_ = employeeName(); break;
        case PinPurpose::AlertName: caption_ = pin_text::AlertCaption; break;
        case PinPurpose::FindCard: caption_ = pin_text::FindCaption; break;
        case PinPurpose::Tips: caption_ = pin_text::TipsCaption; break;
        case PinPurpose::ManagementAlert:
            caption_ = employeeName();
            // Falls back to the purpose's own caption when the slot holds no employee in use.
            if (caption_.empty()) caption_ = pin_text::ManagementAlertCaption;
            break;
        }
    }
}

const EmployeeRecord& PinSession::employee() const {
    static const EmployeeRecord none;
    // An out-of-range or unused slot gives one shared default record, so callers always get a
    // record to read.
    if (slot_ < 1 || slot_ > kEmployeeSlots) return none;
    const EmployeeRecord& r = store_.slots[static_cast<size_t>(slot_)];
    return r.inUse() ? r : none;
}

std::string PinSession::employeeName() const {
    const EmployeeRecord& r = employee();
    return r.inUse() ? mailboxName(r) : std::string();
}

std::string PinSession::idCaptionUpper() const { return upper(trim(idCaption_)); }

std::string PinSession::prompt() const {
    if (purpose_ == PinPurpose::Tips) return pin_text::TipsPrompt;
    // The ID caption is added in capitals: "Soc. Sec. #" gives "Enter your SOC. SEC. #".
    if (stage_ == Stage::SecondValue) return pin_text::SecondPromptStart + idCaptionUpper();
    return pin_text::Prompt;
}

std::string PinSession::statusLine() const {
    switch (stage_) {
    case Stage::SecondValue: return pin_text::SecondAuthRequired;
    case Stage::NewPin: {
        // The first line of the notice that asked for it.
        const std::string_view ask = pin_text::ChangeEnterNew;
        return trim(ask.substr(0, ask.find('\n')));
    }
    case Stage::Pin: break;
    }
    return {};
}

bool PinSession::changePinShown() const {
    // Only purposes that check a named employee's PIN offer the change, and the flag "1000", after
    // trimming, hides it.
    return (purpose_ == PinPurpose::Check || purpose_ == PinPurpose::AlertName) &&
           trim(pinChangeFlag_) != kPinChangeDisabled;
}

bool PinSession::accepts(std::string_view current, char c) const {
    // A PIN typed before the name would be wiped when the name is chosen.
    if (waitsForName()) return false;
    // Length comes first: after 12 characters nothing more is taken, tips included.
    if (current.size() >= kPinEntryLength) return false;
    if (purpose_ == PinPurpose::Tips) return tipEntryAccepts(current, c);
    const auto u = static_cast<unsigned char>(c);
    // Control characters, DEL and bytes 0x80 to 0x9F are refused; printable bytes, Latin-1 from
    // 0xA0 included, are taken.
    return u >= 0x20 && u != 0x7F && (u < 0x80 || u >= 0xA0);
}

PinStep PinSession::refusePin() {
    // A refused PIN also cancels a change being proved, so the next ENTER is an ordinary check.
    changing_ = false;
    PinStep step;
    step.clearEntry = true;
    // The management alert shows its red line instead of a notice window.
    if (purpose_ == PinPurpose::ManagementAlert)
        step.invalidPassword = true;
    else
        step.notice = Notice{pin_text::InvalidPin, pin_text::InvalidPinTitle, Icon::Critical};
    return step;
}

PinStep PinSession::passed() {
    PinStep step;
    step.clearEntry = true;
    // A proved change does not close the window: it asks for the new PIN in the NewPin stage.
    if (changing_) {
        changing_ = false;
        stage_ = Stage::NewPin;
        step.notice = Notice{pin_text::ChangeEnterNew, pin_text::ChangeTitle, Icon::Information};
        return step;
    }
    const EmployeeRecord& r = employee();
    result_.accepted = true;
    result_.slot = slot_;
    result_.mailboxName = mailboxName(r);
    result_.caption = "  " + result_.mailboxName;
    result_.employeeNumber = trim(r.EmployeeNumber);
    step.close = true;
    return step;
}

PinStep PinSession::enter(std::string_view entry) {
    switch (purpose_) {
    // FindCard has no entry to check; only chooseName moves it on.
    case PinPurpose::FindCard: return {};
    case PinPurpose::Tips: {
        result_.accepted = true;
        result_.tips = tipCellText(entry, openedByEmployee_);
        PinStep step;
        step.close = true;
        return step;
    }
    default: break;
    }

    switch (stage_) {
    case Stage::Pin: {
        const EmployeeRecord& r = employee();
        if (!pinMatches(entry, r.PIN)) return refusePin();
        // changing_ survives this stage, so a PIN change for such an employee also needs the ID
        // value before NewPin.
        if (r.SecondAuth == kSecondAuthRequired) {
            stage_ = Stage::SecondValue;
            PinStep step;
            step.clearEntry = true;
            return step;
        }
        return passed();
    }
    case Stage::SecondValue: {
        if (pinMatches(entry, employee().SSN)) {
            // Back to Pin before passed, which may move on to NewPin when a change is being
            // proved.
            stage_ = Stage::Pin;
            return passed();
        }
        PinStep step;
        // A wrong ID value keeps the SecondValue stage, so the employee retries without typing the
        // PIN again.
        step.entryMessage = pin_text::InvalidEntry;
        step.notice = Notice{pin_text::SecondAuthFailedStart + idCaptionUpper(), pin_text::SecondAuthFailedTitle,
                             Icon::Critical};
        return step;
    }
    case Stage::NewPin: {
        PinStep step;
        step.clearEntry = true;
        const std::string newPin = trim(entry);
        // The PIN as it will be compared must keep four characters; "-" and
        // "." do not count, so a PIN of only those can never match.
        if (pinForComparison(newPin).size() < kMinPinLength) {
            step.notice = Notice{pin_text::NewPinTooShort, pin_text::NewPinTooShortTitle, Icon::Critical};
            return step;
        }
        EmployeeRecord& r = store_.slots[static_cast<size_t>(slot_)];
        const std::string old = r.PIN;
        // The table holds the new PIN while it is saved and gets the old one back on an error, so
        // memory and file agree.
        r.PIN = newPin;
        if (const int err = store_.SaveEmployeeRecord(slot_); err != 0) {
            r.PIN = old;
            step.notice = Notice{pin_text::NewPinNotRecorded + std::to_string(err), pin_text::ChangeTitle,
                                 Icon::Critical};
            return step;
        }
        // After a recorded change the window stays open at Pin, ready for a check with the new
        // PIN.
        stage_ = Stage::Pin;
        step.notice = Notice{pin_text::NewPinRecorded, pin_text::NewPinRecordedTitle, Icon::Information};
        return step;
    }
    }
    return {};
}

PinStep PinSession::changePin(std::string_view entry) {
    // Outside the Pin stage, or where the button is hidden, the press does nothing.
    if (!changePinShown() || !changePinEnabled()) return {};
    if (trim(entry).empty()) {
        PinStep step;
        step.notice = Notice{pin_text::ChangeNeedsCurrent, pin_text::ChangeTitle, Icon::Information};
        return step;
    }
    // The entry is checked exactly as ENTER would check it; changing_ makes passed ask for the new
    // PIN instead of closing.
    changing_ = true;
    return enter(entry);
}

PinStep PinSession::chooseName(int slot) {
    PinStep step;
    // A bad or unused slot, or a purpose without the name list, only beeps.
    if (!namesShown() || slot < 1 || slot > kEmployeeSlots || !store_.slots[static_cast<size_t>(slot)].inUse()) {
        step.beep = true;
        return step;
    }
    slot_ = slot;
    // FindCard needs no PIN: the chosen employee becomes the result at once.
    if (purpose_ == PinPurpose::FindCard) return passed();
    // The chosen name becomes the caption, and the window goes on as a PIN
    // check of that employee.
    caption_ = employeeName();
    // Choosing a name again restarts a half-done second authorisation or PIN change.
    stage_ = Stage::Pin;
    changing_ = false;
    step.clearEntry = true;
    return step;
}

}  // namespace qvl
