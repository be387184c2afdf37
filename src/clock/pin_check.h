// What the PIN window decides, without windows: how a typed PIN is compared
// with the stored one, the second authorisation against the ID value, the
// PIN change, the tip entry, and the name list employees pick their name
// from. The window (clock/pin_window.h) shows a PinSession and hands it the
// presses of "ENTER", "Change Pin" and the name buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/rack.h"
#include "store/employee.h"
#include "store/prompter.h"

namespace qvl {

// What the window is opened for.
enum class PinPurpose {
    Check,            // the PIN of a known employee (a card on the rack, a mailbox icon)
    AlertName,        // pick a name, then that employee's PIN (alert to management, messages)
    FindCard,         // pick a name; no PIN ("Find Your Time Card")
    Tips,             // the tip amount of one day of an open card
    ManagementAlert,  // the PIN of a known employee; "SEND" (the missing-card panel)
};

// The entry holds at most this many characters; one more beeps.
inline constexpr size_t kPinEntryLength = 12;
// A new PIN needs at least this many characters that count in the comparison.
inline constexpr size_t kMinPinLength = 4;
// An employee whose `SecondAuth` holds this value also proves the ID value.
inline constexpr int32_t kSecondAuthRequired = 500;
// The PinChange flag that hides "Change Pin".
inline constexpr const char* kPinChangeDisabled = "1000";
// The window closes as "Cancel" after this long without a key or a click,
// so that a half-typed PIN and an employee's name do not stay on a shared
// screen.
inline constexpr int kPinIdleSeconds = 60;

// Every text of the PIN window.
namespace pin_text {
inline constexpr const char* Prompt = "Enter Your Personal ID Number";
inline constexpr const char* KeyboardNote = "You can also use your keyboard";
inline constexpr const char* ChangePin = "Change Pin";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* Find = "Find";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Clear = "CE";
inline constexpr const char* Enter = "ENTER";
inline constexpr const char* Send = "SEND";
inline constexpr const char* SelectAndOk = "Select your name and click Ok";
inline constexpr const char* SelectAndFind = "Select your name and click Find";
inline constexpr const char* TipsPrompt = "Enter Total Tips To Declare";
inline constexpr const char* InvalidPassword = "INVALID PASSWORD";
inline constexpr const char* SecondAuthRequired = "A Second Authorization is required !";
inline constexpr const char* SecondPromptStart = "Enter your ";
inline constexpr const char* InvalidEntry = "  Invalid Entry";
// Captions of the purposes that name no employee.
inline constexpr const char* AlertCaption = "Send Alert Message";
// The clock's "Messages" button: a name, its PIN, then that employee's messages.
inline constexpr const char* MessagesCaption = "Open Your Messages";
inline constexpr const char* FindCaption = "Find Your Time Card";
inline constexpr const char* TipsCaption = "Declare Tips";
inline constexpr const char* ManagementAlertCaption = "Send Management Alert";
// Notices.
inline constexpr const char* InvalidPin = "You have entered an invalid PIN number.";
inline constexpr const char* InvalidPinTitle = " Access Denied";
inline constexpr const char* SecondAuthFailedStart = "Secondary Authorization has failed. \n\nYour entry does not match your ";
inline constexpr const char* SecondAuthFailedTitle = "Authorization Failed";
inline constexpr const char* ChangeNeedsCurrent =
    "Enter your current Personal ID number and then click on the Change PIN button.       ";
inline constexpr const char* ChangeEnterNew =
    "Enter your new Personal ID number and then click ENTER.       \n\nMake sure to memorize your new PIN number.";
inline constexpr const char* ChangeTitle = " Change PIN Number";
inline constexpr const char* NewPinTooShort = "Your Personal ID Number must contain a least 4 characters.    ";
inline constexpr const char* NewPinTooShortTitle = " Invalid PIN";
inline constexpr const char* NewPinRecorded =
    "Your new Personal ID Number has been recorded.   \n\nYou may now use it to access your time cards and messages.     ";
inline constexpr const char* NewPinRecordedTitle = " New PIN Recorded";
// When the employee file cannot be written, the old PIN stays.
inline constexpr const char* NewPinNotRecorded =
    "Your new Personal ID Number could not be recorded; your PIN has not changed.\n\nError Number : ";
// The letter groups of the name list.
inline constexpr std::array<const char*, 9> LetterGroups = {"ABC", "DEF", "GHI", "JKL", "MNO",
                                                            "PQR", "STU", "VWX", "YZ"};
}  // namespace pin_text

// ---- Rules ------------------------------------------------------------------

// A PIN or ID value as it is compared: without leading and trailing blanks,
// without "-" and ".", in capitals.
std::string pinForComparison(std::string_view value);
// True when `entry` matches `stored` as compared above. A stored value that
// is blank as compared never matches, so an employee without a PIN (or
// without an ID value, for the second authorisation) cannot be passed with
// an empty entry.
bool pinMatches(std::string_view entry, std::string_view stored);

// May `c` be added to the tip entry `current`? Digits, and one "." only.
bool tipEntryAccepts(std::string_view current, char c);
// The tips cell text of an entry: the amount with two decimals (rounded
// half up), followed by "**" when the employee opened the card from the
// rack and "*" when management did.
std::string tipCellText(std::string_view entry, bool openedByEmployee);

// ---- The name list ----------------------------------------------------------

struct PinName {
    std::string name;  // mailboxName()
    int slot = 0;
    bool newMail = false;
};

// Employees in use and not hidden, by mailbox name in alphabetical order
// (letter case ignored). `newMail` tells which slots have new mail; null: none.
std::vector<PinName> pinNames(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots,
                              const std::function<bool(int slot)>& newMail);
// The index of the first name starting with one of the letters of `group`
// (letter case ignored); nothing when no name does.
std::optional<size_t> firstNameOfGroup(const std::vector<PinName>& names, std::string_view group);

// ---- One opening of the window ------------------------------------------------

// How the caller opens the window.
struct PinRequest {
    PinPurpose purpose = PinPurpose::Check;
    // The employee of Check and ManagementAlert.
    int slot = 0;
    // The window's caption; blank: the employee's mailbox name, or the
    // purpose's own caption when no employee is known yet.
    std::string caption;
    // Tips: true when the employee opened the card from the rack ("**"),
    // false when management did ("*").
    bool openedByEmployee = true;
};

// What the caller gets back.
struct PinResult {
    // True after a successful PIN check (and second authorisation), after
    // "Find" on a name, after "ENTER" on the tip entry, and after "SEND"
    // with the right PIN in the management-alert purpose (the alert is sent).
    bool accepted = false;
    int slot = 0;                // the employee checked or chosen; 0 for tips
    std::string mailboxName;     // of that employee
    std::string caption;         // "  " + mailbox name: the rack caption the card search looks for
    std::string employeeNumber;  // trimmed
    std::string tips;            // the tips cell text ("12.50**")
};

// What one press asks the window to do.
struct PinStep {
    std::optional<Notice> notice;  // to show in the panel window's message panel
    bool clearEntry = false;
    // Shown in the entry, plainly, in place of what was typed, until the
    // next key ("  Invalid Entry").
    std::string entryMessage;
    // The red "INVALID PASSWORD" line and the notice sound (management alert).
    bool invalidPassword = false;
    bool beep = false;
    bool close = false;  // the window closes; result() says how
};

// The decisions of one opening of the PIN window.
class PinSession {
public:
    enum class Stage {
        Pin,          // waiting for the PIN (or the tip amount)
        SecondValue,  // the PIN matched; waiting for the ID value
        NewPin,       // the PIN was proved for a change; waiting for the new PIN
    };

    // `store`: the employee table, and where a new PIN is written.
    // `pinChangeFlag`: the station's PinChange flag. `idCaption`: the
    // caption of the ID value (the "Emp ID" setting, "Soc. Sec. #").
    PinSession(const PinRequest& request, EmployeeStore& store, std::string pinChangeFlag, std::string idCaption);

    PinPurpose purpose() const { return purpose_; }
    Stage stage() const { return stage_; }
    int slot() const { return slot_; }
    const PinResult& result() const { return result_; }

    // What the window shows now.
    const std::string& caption() const { return caption_; }
    // The mailbox name of the employee being checked; blank when none.
    std::string employeeName() const;
    std::string prompt() const;      // the line above the entry
    std::string statusLine() const;  // under it; blank for none
    bool masked() const { return purpose_ != PinPurpose::Tips; }
    bool keypadShown() const { return purpose_ != PinPurpose::FindCard; }
    // A name must be chosen before a PIN can be typed (keys beep till then).
    bool waitsForName() const { return purpose_ == PinPurpose::AlertName && slot_ == 0; }
    // The caption of the key after "0": "." or, for the ID value, "-".
    char dotKey() const { return stage_ == Stage::SecondValue ? '-' : '.'; }
    const char* enterCaption() const {
        return purpose_ == PinPurpose::ManagementAlert ? pin_text::Send : pin_text::Enter;
    }
    bool changePinShown() const;
    bool changePinEnabled() const { return stage_ == Stage::Pin; }
    bool namesShown() const { return purpose_ == PinPurpose::AlertName || purpose_ == PinPurpose::FindCard; }
    const char* nameButton() const { return purpose_ == PinPurpose::FindCard ? pin_text::Find : pin_text::Ok; }
    const char* nameHint() const {
        return purpose_ == PinPurpose::FindCard ? pin_text::SelectAndFind : pin_text::SelectAndOk;
    }

    // May `c` be typed after `current`? The length limit, and the tip rule.
    bool accepts(std::string_view current, char c) const;

    // "ENTER" (or "SEND") with the entry as typed.
    PinStep enter(std::string_view entry);
    // "Change Pin" with the entry as typed.
    PinStep changePin(std::string_view entry);
    // "Ok" or "Find" on a name of the list.
    PinStep chooseName(int slot);

private:
    PinStep refusePin();
    PinStep passed();
    const EmployeeRecord& employee() const;
    std::string idCaptionUpper() const;

    PinPurpose purpose_;
    EmployeeStore& store_;
    std::string pinChangeFlag_;
    std::string idCaption_;
    int slot_ = 0;
    bool openedByEmployee_ = true;
    std::string caption_;
    Stage stage_ = Stage::Pin;
    bool changing_ = false;  // the PIN being proved is for a change
    PinResult result_;
};

}  // namespace qvl
