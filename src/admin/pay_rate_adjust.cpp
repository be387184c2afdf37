/*
 * Moves the two pay rate adjustments between the employee record, a plain structure and a shared
 * defaults file, and backs the panel that edits one of them. The converters reach the record
 * through member pointers chosen by sideOf. The defaults functions touch only one adjustment's
 * bytes in a fixed-layout file, padding a short file first. The panel holds both adjustments but
 * edits its own copy, keeps the amount and its percent of the hourly rate in step, refuses a day
 * or holiday the other adjustment holds, and returns the merged pair from apply.
 */
#include "admin/pay_rate_adjust.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "admin/employee_editor_text.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

// Offsets of "PRADefault.inf" for adjustment p (1 or 2).
size_t daysSwitchAt(int p) { return static_cast<size_t>(p + 3); }
// Switches sit at fixed offsets from p. For p 1 the day, holiday, overtime and birthday switches
// are bytes 4, 7, 10 and 13; for p 2 they are bytes 5, 8, 11 and 14.
size_t holidaysSwitchAt(int p) { return static_cast<size_t>(p + 6); }
size_t overtimeSwitchAt(int p) { return static_cast<size_t>(p + 9); }
size_t birthdaySwitchAt(int p) { return static_cast<size_t>(p + 12); }
// Per-day rows start at 63 and are nine bytes apart. Example: weekday 2 of adjustment 1 is byte 63
// + 18 + 4 = 85.
size_t weekdayAt(int p, int i) { return static_cast<size_t>(63 + 9 * i + p + 3); }
size_t holidayAt(int p, int i) { return static_cast<size_t>(63 + 9 * i + p + 6); }
constexpr size_t kAmountsAt = 504;
constexpr size_t kAmountWidth = 5;
// Amount fields are five characters at 504 + 5p, so 509 for p 1 and 514 for p 2.
size_t amountAt(int p) { return kAmountsAt + kAmountWidth * static_cast<size_t>(p); }

// Zero bytes everywhere except the five-character fields from 504 on, which are spaces, so padding
// reads as switches off and amounts blank.
std::string blankDefaults() {
    std::string raw(kPraDefaultsLength, '\0');
    for (size_t at = kAmountsAt; at + kAmountWidth <= kPraDefaultsLength; at += kAmountWidth)
        raw.replace(at, kAmountWidth, kAmountWidth, ' ');
    return raw;
}

std::string twoDecimals(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Member pointers to one adjustment's fields, so the converters run the same code for both
// adjustments.
template <typename R>
struct RecordSide {
    int16_t R::*amount;
    std::string R::*days;
    std::array<uint8_t, 14> R::*holidays;
    int16_t R::*byDays;
    int16_t R::*byHolidays;
    int16_t R::*byBirthday;
    uint8_t R::*alsoOvertime;
    uint8_t R::*percent;
};

RecordSide<EmployeeRecord> sideOf(int p) {
    using R = EmployeeRecord;
    if (p == 1)
        return {&R::Pra1Amount,   &R::Pra1Days,         &R::Pra1Holidays,       &R::Pra1ByDays,
                &R::Pra1ByHolidays, &R::Pra1ByBirthday, &R::Pra1AlsoOvertime, &R::Pra1OvertimePercent};
    return {&R::Pra2Amount,   &R::Pra2Days,         &R::Pra2Holidays,       &R::Pra2ByDays,
            &R::Pra2ByHolidays, &R::Pra2ByBirthday, &R::Pra2AlsoOvertime, &R::Pra2OvertimePercent};
}

}  // namespace

PayRateAdjustments adjustmentsOf(const EmployeeRecord& r) {
    PayRateAdjustments out;
    for (int p = 1; p <= 2; ++p) {
        const auto s = sideOf(p);
        PayRateAdjustment& a = out[p];
        a.amountCents = r.*s.amount;
        const std::string& days = r.*s.days;
        // A weekday is on only where the record's string holds '1'; a short string leaves the
        // missing days off. Holidays and switches are on only at exactly 1.
        for (size_t i = 0; i < 7; ++i) a.days[i] = i < days.size() && days[i] == '1';
        for (size_t i = 0; i < kPraHolidays; ++i) a.holidays[i] = (r.*s.holidays)[i] == 1;
        a.byDays = r.*s.byDays == 1;
        a.byHolidays = r.*s.byHolidays == 1;
        a.byBirthday = r.*s.byBirthday == 1;
        a.alsoOvertime = r.*s.alsoOvertime == 1;
        a.overtimePercent = r.*s.percent;
    }
    return out;
}

void putAdjustments(const PayRateAdjustments& in, EmployeeRecord& r) {
    for (int p = 1; p <= 2; ++p) {
        const auto s = sideOf(p);
        const PayRateAdjustment& a = in[p];
        // The record keeps the amount in 16 bits, so 40000 cents is stored as 32767.
        r.*s.amount = static_cast<int16_t>(std::clamp(a.amountCents, -32768, 32767));
        std::string days(7, ' ');
        for (size_t i = 0; i < 7; ++i)
            if (a.days[i]) days[i] = '1';
        r.*s.days = days;
        for (size_t i = 0; i < kPraHolidays; ++i) (r.*s.holidays)[i] = a.holidays[i] ? 1 : 0;
        r.*s.byDays = a.byDays ? 1 : 0;
        r.*s.byHolidays = a.byHolidays ? 1 : 0;
        r.*s.byBirthday = a.byBirthday ? 1 : 0;
        r.*s.alsoOvertime = a.alsoOvertime ? 1 : 0;
        // The percent is kept only while the overtime switch is on, clamped to a byte; otherwise
        // it is stored as 0.
        r.*s.percent = a.alsoOvertime ? static_cast<uint8_t>(std::clamp(a.overtimePercent, 0, 255)) : 0;
    }
}

// Five spaces, then two decimals: 1250 cents gives "     12.50".
std::string adjustmentCaption(const PayRateAdjustment& a) { return "     " + twoDecimals(a.amountCents / 100.0); }

PraDefaults readPraDefaults(const ProgramFolder& folder, int p) {
    PraDefaults d;
    auto bytes = readWholeFile(folder.path(names::PayRateDefaults));
    if (!bytes) return d;
    std::string raw = *bytes;
    // A short file is completed from the blank image, so every offset read below exists.
    if (raw.size() < kPraDefaultsLength) raw += blankDefaults().substr(raw.size());
    // Only the byte value 1 counts as on, not the character '1'.
    const auto on = [&](size_t at) { return raw[at] == 1; };
    d.byDays = on(daysSwitchAt(p));
    d.byHolidays = on(holidaysSwitchAt(p));
    d.alsoOvertime = on(overtimeSwitchAt(p));
    d.byBirthday = on(birthdaySwitchAt(p));
    for (int i = 0; i < 7; ++i) d.days[static_cast<size_t>(i)] = on(weekdayAt(p, i));
    for (int i = 0; i < kPraHolidays; ++i) d.holidays[static_cast<size_t>(i)] = on(holidayAt(p, i));
    d.amount = trim(raw.substr(amountAt(p), kAmountWidth));
    return d;
}

int writePraDefaults(const ProgramFolder& folder, int p, const PraDefaults& d) {
    const std::string path = folder.path(names::PayRateDefaults);
    // The whole file is read back and only this adjustment's bytes are replaced, so the other
    // adjustment's defaults survive the write.
    std::string raw = readWholeFile(path).value_or(std::string());
    if (raw.size() < kPraDefaultsLength) raw += blankDefaults().substr(raw.size());
    const auto put = [&](size_t at, bool v) { raw[at] = v ? 1 : 0; };
    put(daysSwitchAt(p), d.byDays);
    put(holidaysSwitchAt(p), d.byHolidays);
    put(overtimeSwitchAt(p), d.alsoOvertime);
    put(birthdaySwitchAt(p), d.byBirthday);
    for (int i = 0; i < 7; ++i) put(weekdayAt(p, i), d.days[static_cast<size_t>(i)]);
    for (int i = 0; i < kPraHolidays; ++i) put(holidayAt(p, i), d.holidays[static_cast<size_t>(i)]);
    // Cut to five characters and space-padded to fill the field exactly.
    raw.replace(amountAt(p), kAmountWidth, padRight(d.amount.substr(0, kAmountWidth), kAmountWidth));
    ResetFileAttributes(path);
    return writeFileAtomic(path, raw);
}

std::optional<PayRateAdjustPanel> PayRateAdjustPanel::open(int p, const PayRateAdjustments& current,
                                                           const std::string& hourlyRate,
                                                           std::vector<std::string> holidayNames, Prompter& prompter) {
    // The percent divides by the rate, so the rate must parse above zero (NaN fails too);
    // otherwise a notice is shown and no panel opens.
    const double rate = val(hourlyRate);
    if (!(rate > 0)) {
        prompter.notify({employee_editor_text::HourlyRateMissing, employee_editor_text::HourlyRateMissingTitle,
                         Icon::Exclamation});
        return std::nullopt;
    }
    return PayRateAdjustPanel(p == 2 ? 2 : 1, current, rate, std::move(holidayNames), prompter);
}

PayRateAdjustPanel::PayRateAdjustPanel(int p, const PayRateAdjustments& current, double rate,
                                       std::vector<std::string> holidays, Prompter& prompter)
    : p_(p), all_(current), v_(current[p]), rate_(rate), holidayNames_(std::move(holidays)), prompter_(&prompter) {
    // A zero amount leaves both texts empty. Otherwise 1250 cents at rate 25 fills "12.50" and
    // percent "50.00".
    if (v_.amountCents != 0) setAmount(twoDecimals(v_.amountCents / 100.0));
}

std::string PayRateAdjustPanel::title() const { return "Pay Rate Adjustment No. " + std::to_string(p_); }

void PayRateAdjustPanel::setAmount(const std::string& text) {
    amountText_ = text;
    const double amount = val(text);
    v_.amountCents = static_cast<int>(std::lround(amount * 100));
    percentText_ = twoDecimals(amount / rate_ * 100);
}

void PayRateAdjustPanel::setPercent(const std::string& text) {
    percentText_ = text;
    // 10 percent of a 25.00 rate gives "2.50" and 250 cents; the typed percent text is kept as
    // entered.
    const double amount = rate_ * val(text) / 100;
    amountText_ = twoDecimals(amount);
    v_.amountCents = static_cast<int>(std::lround(amount * 100));
}

bool PayRateAdjustPanel::setDay(int day, bool on) {
    if (day < 0 || day >= 7) return false;
    const int other = 3 - p_;
    // Turning on a day the other adjustment (3 − p) holds shows a notice, forces the day off here
    // and returns false. Turning a day off always succeeds.
    if (on && all_[other].days[static_cast<size_t>(day)]) {
        prompter_->notify({employee_editor_text::alreadyAssigned(employee_editor_text::Weekdays[day], other),
                           employee_editor_text::DayAssignedTitle, Icon::Exclamation});
        v_.days[static_cast<size_t>(day)] = false;
        return false;
    }
    v_.days[static_cast<size_t>(day)] = on;
    return true;
}

bool PayRateAdjustPanel::setHoliday(int holiday, bool on) {
    if (holiday < 0 || holiday >= kPraHolidays) return false;
    const int other = 3 - p_;
    if (on && all_[other].holidays[static_cast<size_t>(holiday)]) {
        // A missing name gives empty text, and the name is cut at its first tab before being
        // shown.
        const std::string text =
            static_cast<size_t>(holiday) < holidayNames_.size() ? holidayNames_[static_cast<size_t>(holiday)] : "";
        prompter_->notify({employee_editor_text::alreadyAssigned(text.substr(0, text.find('\t')), other),
                           employee_editor_text::holidayAssignedTitle(other), Icon::Exclamation});
        v_.holidays[static_cast<size_t>(holiday)] = false;
        return false;
    }
    v_.holidays[static_cast<size_t>(holiday)] = on;
    return true;
}

PayRateAdjustments PayRateAdjustPanel::apply() const {
    PayRateAdjustments out = all_;
    PayRateAdjustment v = v_;
    // The overtime percent is recomputed at apply time and rounded to a whole percent: 250 cents
    // at rate 25.00 gives 10.
    v.overtimePercent = v.alsoOvertime ? static_cast<int>(std::lround(v.amountCents / 100.0 / rate_ * 100)) : 0;
    out[p_] = v;
    return out;
}

// The switches are copied directly. Days and holidays then go through the setters so a conflict is
// refused as on a click, and finally the amount, so its percent follows.
void PayRateAdjustPanel::loadDefaults(const ProgramFolder& folder) {
    const PraDefaults d = readPraDefaults(folder, p_);
    v_.byDays = d.byDays;
    v_.byHolidays = d.byHolidays;
    v_.alsoOvertime = d.alsoOvertime;
    v_.byBirthday = d.byBirthday;
    for (int i = 0; i < 7; ++i) (void)setDay(i, d.days[static_cast<size_t>(i)]);  // a conflict was shown
    for (int i = 0; i < kPraHolidays; ++i) (void)setHoliday(i, d.holidays[static_cast<size_t>(i)]);
    setAmount(d.amount);
}

bool PayRateAdjustPanel::saveDefaults(const ProgramFolder& folder) {
    PraDefaults d;
    d.byDays = v_.byDays;
    d.byHolidays = v_.byHolidays;
    d.alsoOvertime = v_.alsoOvertime;
    d.byBirthday = v_.byBirthday;
    d.days = v_.days;
    d.holidays = v_.holidays;
    // With no typed amount, the stored cents are written with two decimals.
    d.amount = amountText_.empty() ? twoDecimals(v_.amountCents / 100.0) : amountText_;
    // On failure the error number is shown and false is returned; the panel's values are unchanged
    // either way.
    if (const int err = writePraDefaults(folder, p_, d); err != 0) {
        prompter_->notify({"The pay rate adjustment defaults could not be saved.\nError Number : " + std::to_string(err),
                           "Defaults Not Saved", Icon::Exclamation});
        return false;
    }
    return true;
}

}  // namespace qvl
