/*
 * Keeps the card creation settings and the window's choices while the window is open, and turns
 * them into a run's input. load() reads the settings file, recomputes floating holidays for
 * today's year, clamps the stored list positions, and fills the employee and assignment lists.
 * Every setter clamps what the window hands back into its range, and some return a FormReply
 * asking for a beep or a notice. periodRequest(), request() and confirmation() build what a run
 * receives, endNotices() reports its outcome, and finish() writes the settings back. The Period 2
 * list depends on the Period 1 position, so a Period 1 change resets the Period 2 position.
 */
#include "cards/creation_form.h"

#include <algorithm>

#include "cards/holidays.h"

namespace qvl {

namespace {

// The assignment cap follows the project cap. setAssigned refuses a new selection once this many
// entries are already selected.
constexpr int kMaxAssignments = kMaxProjects;
// The month list offers days 1 to 31. Positions are zero-based, so a stored monthBegins runs from
// 0 to 30.
constexpr int kLastMonthDay = 31;

int clampTo(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

CreationForm::CreationForm(const ProgramFolder& folder, const EmployeeStore& employees, std::string department,
                           const Date& today, const DateFormats& f)
    : folder_(folder), employees_(employees), department_(std::move(department)), today_(today), dates_(f),
      start_(today) {}

void CreationForm::load() {
    // The settings are read first, so the floating holidays are recomputed on the loaded entries
    // for today's year rather than on the defaults.
    settings_ = readCardCreationSettings(folder_, dates_.code);
    recomputeFloatingHolidays(settings_, today_.year, dates_.code);
    // The stored kind fills the day lists and sets the maximum of N.
    chooseKind(settings_.payPeriodKind());
    // Positions read from the file stay inside their lists.
    settings_.period1Begins = static_cast<int16_t>(clampTo(settings_.period1Begins, 0, kLastPeriod1Day - 1));
    // Period 2 is clamped after Period 1 because its list is derived from period1Begins. When that
    // list is empty, max keeps the upper bound at 0, so std::clamp never gets hi < lo and the
    // position becomes 0.
    settings_.period2Begins =
        static_cast<int16_t>(clampTo(settings_.period2Begins, 0, std::max(0, static_cast<int>(period2List().size()) - 1)));
    settings_.monthBegins = static_cast<int16_t>(clampTo(settings_.monthBegins, 0, kLastMonthDay - 1));
    start_ = today_;
    // The list is restricted to the manager's department. marks_ is sized to match it, so
    // marks_[i] belongs to employeeList_[i]; request() relies on this.
    employeeList_ = creationEmployees(employees_, department_);
    marks_.assign(employeeList_.size(), false);
    selectedOnly_ = false;
    // Resets the assignments to the single General Purpose entry, selected.
    updateTasks();
}

// ---- Pay period type and sets ----------------------------------------------------

void CreationForm::chooseKind(PayPeriodKind kind) {
    settings_.kind = static_cast<int16_t>(kind);
    // N returns to 1, so a count chosen for the old kind can never exceed the new kind's maximum.
    sets_ = 1;
}

int CreationForm::maxSets() const { return qvl::maxSets(kind()); }

// A request above maxSets() stops at maxSets(), and zero or a negative number gives 1.
void CreationForm::setSets(int n) { sets_ = clampTo(n, 1, maxSets()); }

// period2Days receives the 1-based Period 1 day: position 0 means day 1.
std::vector<int> CreationForm::period2List() const { return period2Days(settings_.period1Begins + 1); }

DayList CreationForm::firstDayList() const {
    DayList list;
    const bool monthly = kind() == PayPeriodKind::Monthly;
    list.caption = monthly ? creation_form_text::MonthBegins : creation_form_text::Period1;
    const int last = monthly ? kLastMonthDay : kLastPeriod1Day;
    for (int day = 1; day <= last; ++day) list.entries.push_back(dayLabel(day));
    list.selected = monthly ? settings_.monthBegins : settings_.period1Begins;
    // For other kinds the list is still filled but shown disabled.
    list.enabled = monthly || kind() == PayPeriodKind::BiMonthly;
    // This indexes entries by the stored position. It stays in range only because load() and
    // chooseFirstDay clamp that position.
    list.chosen = list.entries[static_cast<size_t>(list.selected)];
    return list;
}

DayList CreationForm::secondDayList() const {
    DayList list;
    list.caption = creation_form_text::Period2;
    for (int day : period2List()) list.entries.push_back(dayLabel(day));
    list.selected = settings_.period2Begins;
    list.enabled = kind() == PayPeriodKind::BiMonthly;
    // The label is set only when the list has entries, since an empty list has nothing to index.
    if (!list.entries.empty()) list.chosen = list.entries[static_cast<size_t>(list.selected)];
    return list;
}

void CreationForm::chooseFirstDay(int position) {
    // A monthly choice changes only monthBegins and leaves both period positions as they were.
    if (kind() == PayPeriodKind::Monthly) {
        settings_.monthBegins = static_cast<int16_t>(clampTo(position, 0, kLastMonthDay - 1));
        return;
    }
    settings_.period1Begins = static_cast<int16_t>(clampTo(position, 0, kLastPeriod1Day - 1));
    // A new Period 1 day refills the Period 2 list, so the old Period 2 position no longer means
    // the same day; the first entry is selected instead.
    settings_.period2Begins = 0;
}

void CreationForm::chooseSecondDay(int position) {
    settings_.period2Begins =
        static_cast<int16_t>(clampTo(position, 0, std::max(0, static_cast<int>(period2List().size()) - 1)));
}

// ---- Clock rounding and breaks ----------------------------------------------------

void CreationForm::chooseRounding(int option) { settings_.rounding = static_cast<int16_t>(clampTo(option, 0, 3)); }

// The four fraction options map to the four captions in Fractions.
void CreationForm::setFraction(int fraction) { settings_.fraction = static_cast<int16_t>(clampTo(fraction, 0, 3)); }

std::string CreationForm::fractionCaption() const {
    // Clamped again here because load() does not clamp a fraction read from the file, and this
    // value indexes a four-entry array.
    return creation_form_text::Fractions[clampTo(settings_.fraction, 0, 3)];
}

void CreationForm::choosePaidBreaks(bool paid) { settings_.paidBreaks = paid ? 1 : 0; }

// Counted in 5-minute units, so 1..18 spans 5 to 90 minutes.
void CreationForm::setAllowance(int units) { settings_.breakAllowance = static_cast<int16_t>(clampTo(units, 1, 18)); }

// For example, 3 units shows "15 Minutes".
std::string CreationForm::allowanceLabel() const { return std::to_string(settings_.breakAllowance * 5) + " Minutes"; }

// ---- Shift carry-over and adjustment -----------------------------------------------

FormReply CreationForm::setCarryOver(bool on) {
    settings_.carryOver = on ? 1 : 0;
    // Turning carry-over on is silent. Turning it off beeps and explains when the box should be
    // checked.
    if (on) return {};
    return {true, Notice{creation_form_text::CarryOverNotice, creation_form_text::CarryOverTitle, Icon::Information}};
}

FormReply CreationForm::setShiftAdjust(bool on) {
    // A shift adjustment needs a single assignment. With two or more selected, the box is forced
    // off and the notice is shown without a beep.
    if (on && std::count(assigned_.begin(), assigned_.end(), true) > 1) {
        settings_.shiftAdjust = 0;
        return {false,
                Notice{creation_form_text::SingleProject, creation_form_text::SingleProjectTitle, Icon::Information}};
    }
    settings_.shiftAdjust = on ? 1 : 0;
    // Checking the box always starts on Add (direction 0).
    if (on) settings_.shiftDirection = 0;
    return {};
}

void CreationForm::setThreshold(int value) { settings_.shiftThreshold = static_cast<int16_t>(clampTo(value, 1, 12)); }

std::string CreationForm::thresholdLabel() const {
    // v = 1 is handled separately only for the singular "Hr.".
    const int v = settings_.shiftThreshold;
    if (v == 1) return "1 Hr.";
    // (v + 1) / 2 hours: whole hours, or a half.
    const int halves = v + 1;
    // Examples: v = 2 gives 3 halves, so "1.5 Hrs."; v = 3 gives "2 Hrs."; v = 12 gives "6.5
    // Hrs.".
    return std::to_string(halves / 2) + (halves % 2 ? ".5" : "") + " Hrs.";
}

// Counted in 5-minute units, so 24 units is shown as "120 Mins.".
void CreationForm::setAmount(int units) { settings_.shiftAdjustAmount = static_cast<int16_t>(clampTo(units, 1, 24)); }

std::string CreationForm::amountLabel() const { return std::to_string(settings_.shiftAdjustAmount * 5) + " Mins."; }

void CreationForm::setSubtract(bool subtract) { settings_.shiftDirection = subtract ? 1 : 0; }

FormReply CreationForm::setAutoCreate(bool on) {
    // On stores kAutoCreateOn rather than 1. Only switching it on brings up the explanation, and
    // without a beep.
    settings_.autoCreateMissing = on ? kAutoCreateOn : 0;
    if (!on) return {};
    return {false, Notice{creation_form_text::AutoCreateNotice, creation_form_text::AutoCreateTitle, Icon::Information}};
}

// ---- Holidays ------------------------------------------------------------------------

const HolidayEntry& CreationForm::holiday(int entry) const {
    // An out-of-range entry is clamped to the first or last shown holiday instead of indexing past
    // the array.
    return settings_.holidays[static_cast<size_t>(clampTo(entry, 0, kShownHolidays - 1))];
}

HolidayEntry& CreationForm::holiday(int entry) {
    return settings_.holidays[static_cast<size_t>(clampTo(entry, 0, kShownHolidays - 1))];
}

void CreationForm::setHolidayChecked(int entry, bool on) { holiday(entry).checked = on ? 1 : 0; }

std::string CreationForm::holidayToolTip(int entry) const {
    return " " + holiday(entry).text + "  Right Click To Edit  ";
}

bool CreationForm::editsOnLeftClick(int entry) const {
    // True for an empty or all-space text, because find_first_not_of then returns npos.
    return holiday(entry).text.find_first_not_of(' ') == std::string::npos;
}

// ---- Start date -----------------------------------------------------------------------

std::string CreationForm::startLabel() const { return formatDate(start_, dates_.numeric); }

// The "dddd" pattern gives the full weekday name.
std::string CreationForm::weekdayLabel() const { return formatDate(start_, "dddd"); }

std::string CreationForm::listCardsToolTip() const {
    return " List time cards available " + startLabel() + " or later.";
}

// ---- Employee list -----------------------------------------------------------------------

bool CreationForm::marked(int row) const {
    // Any row outside the list reads as unmarked.
    return row >= 0 && row < static_cast<int>(marks_.size()) && marks_[static_cast<size_t>(row)];
}

void CreationForm::setMarked(int row, bool on) {
    if (row < 0 || row >= static_cast<int>(marks_.size())) return;
    marks_[static_cast<size_t>(row)] = on;
    // "Selected Employees Only" follows the marks: marking any row turns it on, and unmarking the
    // last one turns it off.
    selectedOnly_ = anyMarked();
}

void CreationForm::clearMarks() {
    std::fill(marks_.begin(), marks_.end(), false);
    selectedOnly_ = false;
}

bool CreationForm::anyMarked() const { return std::find(marks_.begin(), marks_.end(), true) != marks_.end(); }

// The option cannot be chosen while no row is marked.
void CreationForm::chooseSelectedOnly(bool selected) { selectedOnly_ = selected && anyMarked(); }

// ---- Assignment list ----------------------------------------------------------------------

bool CreationForm::assigned(int row) const {
    return row >= 0 && row < static_cast<int>(assigned_.size()) && assigned_[static_cast<size_t>(row)];
}

FormReply CreationForm::setAssigned(int row, bool on) {
    // A bad row or a click that changes nothing returns an empty reply, so there is no beep or
    // notice.
    if (row < 0 || row >= static_cast<int>(assigned_.size()) || assigned(row) == on) return {};
    // count is taken before the change, and both branches below rely on that.
    const auto count = std::count(assigned_.begin(), assigned_.end(), true);
    if (on) {
        // At the cap the row stays unselected, and the reply beeps with the limit notice.
        if (count >= kMaxAssignments)
            return {true, Notice{creation_form_text::Limit, creation_form_text::LimitTitle, Icon::Information}};
        assigned_[static_cast<size_t>(row)] = true;
        // count + 1 is the new total. A second selection keeps the selection but switches the
        // shift adjustment off, with a notice and no beep.
        if (count + 1 > 1 && shiftAdjust()) {
            settings_.shiftAdjust = 0;
            return {false, Notice{creation_form_text::SecondProject, creation_form_text::SecondProjectTitle,
                                  Icon::Information}};
        }
        return {};
    }
    assigned_[static_cast<size_t>(row)] = false;
    // count > 1 means another entry is still selected after this one is removed.
    if (count > 1) return {};
    // The last selection may not go: the first entry is selected again.
    assigned_[0] = true;
    return {true, Notice{creation_form_text::Required, creation_form_text::RequiredTitle, Icon::Critical}};
}

void CreationForm::clearAssignments() {
    std::fill(assigned_.begin(), assigned_.end(), false);
    // The first entry stays selected, keeping the rule that at least one assignment is always
    // chosen.
    if (!assigned_.empty()) assigned_[0] = true;
}

void CreationForm::updateTasks() {
    // The project list is not offered on new cards yet: "General Purpose"
    // is the one assignment.
    setAssignmentList({kGeneralPurpose});
}

void CreationForm::setAssignmentList(std::vector<std::string> entries) {
    assignments_ = std::move(entries);
    // assigned_ is kept the same length as assignments_, so request() can walk both lists with one
    // index.
    assigned_.assign(assignments_.size(), false);
    if (!assigned_.empty()) assigned_[0] = true;
}

// ---- A run ----------------------------------------------------------------------------------

PeriodRequest CreationForm::periodRequest() const {
    PeriodRequest r;
    r.kind = kind();
    r.start = start_;
    r.sets = sets_;
    // The list position is zero-based and the request wants the day of the month: position 4
    // becomes day 5.
    r.period1Day = settings_.period1Begins + 1;
    const std::vector<int> second = period2List();
    if (!second.empty())
        r.period2Day = second[static_cast<size_t>(clampTo(settings_.period2Begins, 0, static_cast<int>(second.size()) - 1))];
    r.monthDay = settings_.monthBegins + 1;
    return r;
}

std::optional<Notice> CreationForm::startDayMismatch() const { return qvl::startDayMismatch(periodRequest()); }

Notice CreationForm::confirmation() const {
    // With sets_ = 1 and every employee included, this reads "1 set of time cards for each
    // employee in the list will be created.".
    std::string text = std::to_string(sets_) + (sets_ == 1 ? " set of time cards for" : " sets of time cards for") +
                       (selectedOnly_ ? " each check marked employee in the list" : " each employee in the list") +
                       " will be created.      \n\n"
                       "Use the arrow buttons next to PAY PERIODS TO CREATE to select how many sets of cards to "
                       "create. You can create cards up to 6 months in advance.\n\n"
                       "Cards created in advance will automatically be displayed in the card slots upon the "
                       "appropriate date.\n\n"
                       "Create Time Cards Now ?";
    return {std::move(text), creation_form_text::ConfirmTitle, Icon::Question};
}

CreationRequest CreationForm::request() const {
    CreationRequest r;
    for (size_t i = 0; i < employeeList_.size(); ++i)
        if (!selectedOnly_ || marks_[i]) r.slots.push_back(employeeList_[i].slot);
    r.periods = periodRequest();
    r.projects.clear();
    for (size_t i = 0; i < assignments_.size(); ++i)
        if (assigned_[i]) r.projects.push_back(assignments_[i]);
    return r;
}

std::vector<Notice> CreationForm::endNotices(const CreationReport& report) const {
    std::vector<Notice> out;
    // A cancelled run ends without the closing message; cards that could
    // not be written are named whatever else happened.
    if (!report.cancelled && !report.created.empty())
        out.push_back({creation_text::Created, creation_text::CreatedTitle, Icon::Information});
    // Failed writes are reported even when the run was cancelled.
    if (!report.failed.empty()) {
        std::string text = "These time cards could not be written to the program folder:\n";
        for (const std::string& path : report.failed) text += "\n" + path;
        text += "\n\nCheck that the card folders can be written to and create these cards again.";
        out.push_back({std::move(text), creation_form_text::FailedTitle, Icon::Exclamation});
    }
    return out;
}

std::optional<Notice> CreationForm::finish() {
    // A return of 0 counts as success. Any other result produces the error notice naming the
    // settings file's path.
    if (writeCardCreationSettings(folder_, settings_) == 0) return std::nullopt;
    return Notice{"An error occurred while saving the settings for creating new time cards.    \n\n"
                  "Unable to create the following file...\n\n" +
                      folder_.path(names::CardCreation),
                  creation_form_text::SaveErrorTitle, Icon::Exclamation};
}

}  // namespace qvl
