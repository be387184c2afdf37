/*
 * Keeps the state of the time sheet window and turns the user's choices into a run. The
 * constructor fills the project and employee choice lists, and most setters call clear(), so a
 * shown listing matches listed_, the options it was made with. Dates are written through to the
 * TimesheetDates the opener keeps. create() checks the dates and the weekly basis, runs
 * RunTimesheet with the caller's cancel and progress callbacks, and stores the listing that
 * display, search, print and export then read.
 */
#include "reports/timesheet_session.h"

#include <algorithm>

#include "cards/card_periods.h"
#include "cards/card_settings.h"
#include "reports/timesheet_export.h"
#include "reports/timesheet_print.h"
#include "store/format.h"
#include "store/projects.h"
#include "store/text.h"

namespace qvl {

namespace t = timesheet_window_text;

TimesheetSession::TimesheetSession(const ProgramFolder& folder, const EmployeeStore& employees,
                                   const Settings& settings, const Clock& clock, Prompter& prompter,
                                   TimesheetDates& remembered)
    : folder_(folder), employeeStore_(employees), settings_(settings), clock_(clock), prompter_(prompter),
      dates_(remembered) {
    // Index 0 of the project choices is "All Projects", so options() treats project_ 0 as no
    // project filter.
    projectTexts_.emplace_back(t::AllProjects);
    const ProjectList list = readProjects(folder_);
    // Slots 1..kMaxProjectNames of the read list are taken and blank names are skipped, so a
    // choice's index need not match the slot it came from.
    for (int n = 1; n <= kMaxProjectNames; ++n) {
        const std::string name = trim(list.names[static_cast<size_t>(n)]);
        if (!name.empty()) projectTexts_.push_back(name);
    }
    // The employee list depends on group_, which starts at Current.
    listEmployees();
}

// ---- Choices ------------------------------------------------------------

void TimesheetSession::listEmployees() {
    // Current employees come from the employee store, past ones from the program folder.
    employees_ = group_ == EmployeeGroup::Current ? currentSheetEmployees(employeeStore_) : pastSheetEmployees(folder_);
    // The first entry is the "all" choice and each employee follows with a leading space, so
    // employeeTexts_ has one more entry than employees_ and entry n maps to employees_[n-1].
    employeeTexts_.assign(1, group_ == EmployeeGroup::Current ? t::AllCurrent : t::AllPast);
    for (const SheetEmployee& e : employees_) employeeTexts_.push_back(" " + e.sortName);
    // Resets to the "all" entry, because the old index may not exist in the new list.
    employee_ = 0;
}

void TimesheetSession::setGroup(EmployeeGroup g) {
    // Choosing the group already shown keeps both the employee choice and the listing.
    if (g == group_) return;
    group_ = g;
    listEmployees();
    clear();
}

void TimesheetSession::chooseEmployee(int index) {
    // Out-of-range indexes are pinned to the list: with 3 employees (4 entries), an index of 9
    // becomes 3, the last employee.
    employee_ = std::clamp(index, 0, static_cast<int>(employeeTexts_.size()) - 1);
    clear();
}

void TimesheetSession::chooseProject(int index) {
    project_ = std::clamp(index, 0, static_cast<int>(projectTexts_.size()) - 1);
    clear();
}

std::vector<SheetEmployee> TimesheetSession::chosenEmployees() const {
    // Index 0 ("all") returns every employee of the group, which may be none.
    if (employee_ <= 0) return employees_;
    return {employees_[static_cast<size_t>(employee_ - 1)]};
}

// ---- Dates --------------------------------------------------------------

Date TimesheetSession::startOrToday() const { return dates_.start.value_or(clock_.today()); }
// A blank date reads as today but is not stored.
Date TimesheetSession::endOrToday() const { return dates_.end.value_or(clock_.today()); }

std::string TimesheetSession::startText() const {
    return dates_.start ? formatDate(*dates_.start, settings_.dates.longDate) : "";
}
std::string TimesheetSession::endText() const {
    return dates_.end ? formatDate(*dates_.end, settings_.dates.longDate) : "";
}

// Writes through to the opener's TimesheetDates, so the choice is still there the next time the
// window opens during the run.
void TimesheetSession::remember(const Date& start, const Date& end) {
    dates_.start = start;
    dates_.end = end;
}

// When the start passes the end, the end is pushed along: with both on day 10, a step of +1 puts
// both on day 11. After any step both dates are stored, so a blank end becomes a real day.
void TimesheetSession::stepStart(int delta) {
    const Date start = startOrToday().addDays(delta);
    remember(start, std::max(start, endOrToday()));
    clear();
}

// Mirror of stepStart: stepping the end before the start drags the start back with it.
void TimesheetSession::stepEnd(int delta) {
    const Date end = endOrToday().addDays(delta);
    remember(std::min(startOrToday(), end), end);
    clear();
}

CalendarDates TimesheetSession::calendarDates() const { return {dates_.start, dates_.end}; }

void TimesheetSession::setFromCalendar(const CalendarDates& d) {
    // A calendar result with neither date leaves everything, the listing included, as it was.
    if (!d.start && !d.end) return;
    // A missing date takes the other one's value: an end alone sets both dates to that end, and a
    // start alone sets both to that start.
    remember(d.start.value_or(d.end.value_or(clock_.today())), d.end.value_or(*d.start));
    clear();
}

// Reads the card creation settings for the date code; payPeriodHolding then finds the period that
// contains a given day.
bool TimesheetSession::choosePayPeriod(bool previous) {
    const CardCreationSettings cards = readCardCreationSettings(folder_, settings_.dates.code);
    const auto holding = [&](const Date& day) {
        // The weekly and day kinds' periods are the cards a run cut: the
        // first chosen employee with a card over the day tells them.
        std::optional<CardRange> card;
        for (const SheetEmployee& e : chosenEmployees()) {
            card = cardNamedOver(folder_.path(std::string(names::Cards) + "/" + e.cardFolder), day, settings_.dates);
            if (card) break;
        }
        return payPeriodHolding(cards, day, card);
    };
    std::optional<CardRange> period = holding(clock_.today());
    // For the previous period it looks up the day before the current period's first day, which
    // falls in the period just before it.
    if (period && previous) period = holding(period->first.addDays(-1));
    // If either lookup fails, the dates stay untouched and the user is told.
    if (!period) {
        prompter_.notify({timesheet_text::NoPayPeriod, timesheet_text::ChooseDatesTitle, Icon::Information});
        return false;
    }
    remember(period->first, period->last);
    clear();
    return true;
}

// ---- Weekly basis -------------------------------------------------------

std::string TimesheetSession::basisText() const { return basisDayText(basisDay_); }
std::string TimesheetSession::overrideText() const { return qvl::overrideText(override_); }

void TimesheetSession::stepBasis(int delta) {
    // The day stays within 0..7; a step that clamps back to the same day does nothing.
    const int day = std::clamp(basisDay_ + delta, 0, 7);
    if (day == basisDay_) return;
    const Date start = startOrToday();
    // A basis day later than the start date's weekday is refused without changing anything: with
    // the start's weekday at 4, a step to 5 is refused and a step to 3 is allowed.
    if (day > start.weekday()) {
        prompter_.notify({weeklyBasisSpinnerText(day, start, settings_.dates.longDate), kInvalidSettingTitle,
                          Icon::Information});
        return;  // the spinner goes back by the step it made
    }
    // Turning the basis on or off resets the override. Moving between two basis days keeps it.
    if ((basisDay_ == 0) != (day == 0)) override_ = kOverrideNone;
    basisDay_ = day;
    clear();
}

void TimesheetSession::stepOverride(int delta) {
    // The override cannot move while no basis day is set, and it is kept between kOverrideNone and
    // 300. It is the one choice that leaves the listing in place.
    if (!overrideEnabled()) return;
    override_ = std::clamp(override_ + delta, kOverrideNone, 300);
}

// ---- Kind and options ---------------------------------------------------

void TimesheetSession::setKind(SheetKind k) {
    if (k == kind_) return;
    kind_ = k;
    clear();
}

// Shared by the five check options: a real change sets the referenced member and drops the
// listing, and a repeated value is ignored.
void TimesheetSession::setOption(bool& option, bool on) {
    if (on == option) return;
    option = on;
    clear();
}
void TimesheetSession::setByProjects(bool on) { setOption(byProjects_, on); }
void TimesheetSession::setEarnings(bool on) { setOption(earnings_, on); }
void TimesheetSession::setEmptyCards(bool on) { setOption(emptyCards_, on); }
void TimesheetSession::setProjects(bool on) { setOption(projects_, on); }
void TimesheetSession::setDetails(bool on) { setOption(details_, on); }

TimesheetOptions TimesheetSession::options() const {
    TimesheetOptions o;
    o.start = startOrToday();
    // The end passed to the computation never precedes the start, even if the stored dates are
    // reversed.
    o.end = std::max(o.start, endOrToday());
    o.basisDay = basisDay_;
    o.overrideHours = override_;
    o.kind = kind_;
    o.byProjects = byProjects_;
    o.earnings = earnings_;
    o.emptyCards = emptyCards_;
    o.projects = projects_;
    o.details = details_;
    // Project 0 ("All Projects") leaves o.project at its default.
    if (project_ > 0) o.project = projectTexts_[static_cast<size_t>(project_)];
    return o;
}

// ---- Create and the listing ---------------------------------------------

CreateOutcome TimesheetSession::create(const CancelCheck& cancel, const ReviewingNote& reviewing) {
    // The old listing is dropped first, so every outcome other than Shown leaves nothing listed.
    clear();
    if (!datesChosen()) {
        prompter_.notify({timesheet_text::ChooseDates, timesheet_text::ChooseDatesTitle, Icon::Information});
        return CreateOutcome::NoDates;
    }
    const TimesheetOptions o = options();
    // Stores the dates in the order options() normalised them, so a reversed pair is saved with
    // the end equal to the start.
    remember(o.start, o.end);
    // A refusal text stops the run before any card is read.
    if (const auto refusal = weeklyBasisRefusal(o, settings_.dates.longDate)) {
        prompter_.notify({*refusal, kInvalidSettingTitle, Icon::Information});
        return CreateOutcome::Refused;
    }
    const TimesheetResult result = RunTimesheet(folder_, chosenEmployees(), o, settings_, cancel, reviewing);
    if (result.cancelled) return CreateOutcome::Cancelled;
    for (const UnreadCard& u : result.unreadable) {
        const std::string root = folder_.root();
        // Paths under the program folder are shown relative to it: root R with path R/Cards/a
        // gives /Cards/a. Any other path stays whole.
        unreadable_.push_back(u.path.rfind(root, 0) == 0 ? u.path.substr(root.size()) : u.path);
    }
    // Unreadable cards are recorded before this check, so note() can name them even when there is
    // no data.
    if (result.empty()) {
        prompter_.notify({timesheet_text::NoData, timesheet_text::NoDataTitle, Icon::Information});
        return CreateOutcome::NoData;
    }
    listing_ = listTimesheet(result, o, settings_);
    // listed_ records the options, so the print title and the export follow the kind the listing
    // was made with.
    listed_ = o;
    return CreateOutcome::Shown;
}

void TimesheetSession::clear() {
    listing_ = {};
    unreadable_.clear();
    // The view falls back to full, so every new listing starts full.
    condensed_ = false;
}

const std::vector<ListingLine>& TimesheetSession::shownLines() const {
    return condensed_ ? listing_.condensed : listing_.full;
}

std::span<const int> TimesheetSession::tabStops() const {
    if (condensed_) return kCondensedTabStops;
    return kFullTabStops;
}

std::string TimesheetSession::condenseCaption() const {
    return condensed_ ? timesheet_text::Expand : timesheet_text::Condense;
}

// Ignored while there is no listing or it has no condensed form.
void TimesheetSession::toggleCondense() {
    if (!canCondense()) return;
    condensed_ = !condensed_;
}

std::optional<int> TimesheetSession::findLine(int navigationIndex) const {
    // An entry outside the navigation list finds nothing.
    if (navigationIndex < 0 || navigationIndex >= static_cast<int>(listing_.navigation.size())) return std::nullopt;
    // Both sides are upper-cased and matched as a substring, and the first match in the current
    // view is returned, so the same entry can land on different rows in the full and condensed
    // views.
    const std::string wanted = upper(listing_.navigation[static_cast<size_t>(navigationIndex)]);
    const std::vector<ListingLine>& lines = shownLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (upper(lines[i].text).find(wanted) != std::string::npos) return static_cast<int>(i);
    return std::nullopt;
}

std::string TimesheetSession::note() const {
    std::string out = listing_.note;
    // Each unreadable path goes on its own line after the listing's note; a newline is added only
    // when text already comes before it.
    for (const std::string& path : unreadable_) out += (out.empty() ? "" : "\n") + (t::Unreadable + path);
    return out;
}

// ---- Printing and export ------------------------------------------------

PrintDocument TimesheetSession::printDocument() const {
    // The title comes from listed_, the kind the listing was made with, not from the current
    // choice.
    const char* title = listed_.kind == SheetKind::Mileage ? t::MileageCaption : t::Caption;
    // Printing follows the current view, and the condensed layout takes no company name.
    if (condensed_) return printCondensedSheet(listing_.condensed, title);
    return printFullSheet(listing_.full, settings_.companyName, title);
}

std::string TimesheetSession::exportText() const {
    // Export follows the current view too, and also takes the settings' hour format and the listed
    // kind.
    if (condensed_) return exportCondensedSheet(listing_.condensed, settings_.hrFormat, listed_.kind);
    return exportFullSheet(listing_.full, settings_.hrFormat, listed_.kind);
}

}  // namespace qvl
