/*
 * Builds the time sheet's listing lines from the computed result. Lister::make writes one section
 * per employee in the hours or mileage layout. When there is more than one employee it adds a
 * grand-total section, then writes the condensed listing, the navigation names and the weekly
 * note. Every line is made by listingFields, so its first field is empty. Full-listing lines carry
 * a number that marks the closing line of a section. Labels fixed for the whole sheet are built
 * once in the constructor. The free functions format fields that printing and export share.
 */
#include "reports/timesheet_listing.h"

#include <fmt/format.h>

#include <cmath>

#include "store/text.h"
#include "timecalc/hours.h"
#include "timecalc/money.h"

namespace qvl {

namespace {

// Rule widths under the three value columns: hours, wages and comp hours (or miles and fee).
const std::string kDash19(19, '-'), kDash25(25, '-'), kDash30(30, '-');
// A double rule in its own field; the export turns any line holding "====" into an empty line.
const std::string kDouble = "\t" + std::string(160, '=');

class Lister {
public:
    Lister(const TimesheetResult& r, const TimesheetOptions& o, const Settings& s)
        : r_(r), o_(o), s_(s), mileage_(o.kind == SheetKind::Mileage) {
        // With earnings off the prefix is empty, so the tips line shows no currency.
        prefix_ = o.earnings ? trim(s.currency) + " " : "";
        period_ = " Period : " + formatDate(o.start, s.dates.card) + "  -  " + formatDate(o.end, s.dates.card);
        filter_ = "( " + trim(o.projectFilterText()) + " )  ";
        // Marks the Overtime A label when a weekly basis day is set, matching the "* * *" of the
        // weekly note.
        mark_ = o.basisDay != 0 ? "* * * " : "";
    }

    TimesheetListing make() {
        for (const EmployeeSection& s : r_.sections) {
            if (mileage_)
                mileageSection(s);
            else
                hoursSection(s);
        }
        // Grand totals are listed only with two or more employee sections.
        out_.grandTotals = r_.sections.size() > 1;
        if (out_.grandTotals) {
            if (mileage_)
                mileageTotals();
            else
                hoursTotals();
        }
        condensed();
        if (out_.grandTotals) out_.navigation.push_back(mileage_ ? "Mileage Sheet Totals" : "Time Sheet Totals");
        for (const std::string& n : r_.navigation) out_.navigation.push_back(n);
        if (o_.basisDay != 0) out_.note = timesheet_text::WeeklyNote;
        // out_ is moved out, so make yields a full listing only once per Lister.
        return std::move(out_);
    }

private:
    const TimesheetResult& r_;
    const TimesheetOptions& o_;
    const Settings& s_;
    const bool mileage_;
    std::string prefix_, period_, filter_, mark_;
    TimesheetListing out_;

    std::string hm(int64_t minutes) const { return formatPeriodHours(minutes, s_.hrFormat); }
    std::string money(int64_t cents) const {
        // With earnings off every amount shows as the dashes text, while hours still show.
        return o_.earnings ? prefix_ + moneyText(cents) : timesheet_text::NoEarnings;
    }

    void add(std::string text, int number = 0) { out_.full.push_back({std::move(text), number}); }
    void add(std::initializer_list<std::string> fields) { add(listingFields(fields)); }
    // A closing line is numbered with its own index: if 29 lines precede it, it gets 29.
    void closing(const std::string& text) { add(text, static_cast<int>(out_.full.size())); }
    void separator() { add({" ", " ", kDash19, kDash25, kDash30}); }
    void blank() { add({" ", " ", " ", " ", " "}); }
    // Every condensed line is numbered 1.
    void cond(std::string text) { out_.condensed.push_back({std::move(text), 1}); }
    void cond(std::initializer_list<std::string> fields) { cond(listingFields(fields)); }

    bool showLeave(const SheetFigures& f) const { return o_.details || f.anyLeave(); }
    // A leave kind is shown with details on, or when its paid code or its unpaid counterpart has
    // minutes.
    bool shown(const SheetFigures& f, CompCode paid, std::optional<CompCode> unpaid) const {
        return o_.details || f.leave[paid] != 0 || (unpaid && f.leave[*unpaid] != 0);
    }

    void heading(const EmployeeSection& s) {
        add({s.name, " ", " ", period_, " "});
        add({"Emp. ID : " + s.number, " ", " ", " ", " "});
    }

    // Steps 11 to 16: other hours, tips, total and mileage, and the
    // closing double line (numbered when it closes an employee section).
    void otherHoursAndTotal(const SheetFigures& f, bool closesSection) {
        if (showLeave(f)) {
            blank();
            add({" ", "Other Hours :", "Paid Hrs.", "Wages Earned", "Un-Paid Hrs."});
            separator();
            const auto kind = [&](const char* label, CompCode paid, std::optional<CompCode> unpaid) {
                if (!shown(f, paid, unpaid)) return;
                // Kinds with no unpaid code show "N/A" in the unpaid column.
                add({" ", label, hm(f.leave[paid]), money(f.leaveCentsOf(paid)), unpaid ? hm(f.leave[*unpaid]) : "N/A"});
            };
            kind("Holiday :", CompCode::PHT, std::nullopt);
            kind("Birthday :", CompCode::PBT, std::nullopt);
            kind("Vacation :", CompCode::PVT, CompCode::VT);
            kind("Sick :", CompCode::PSL, CompCode::SL);
            kind("Comp.:", CompCode::PCT, std::nullopt);
            kind("Personal :", CompCode::PPT, CompCode::PT);
        }
        separator();
        if (showLeave(f)) {
            // Paid leave minutes and cents, with the unpaid minutes in the last column.
            add({" ", "( Other Hours )  Sub-Total :", hm(f.paidLeave()), money(f.paidLeaveCents()), hm(f.unpaidLeave())});
            separator();
        }
        // The total counts worked time and paid leave only; unpaid leave is left out. Tips use
        // standardMoney rather than moneyText.
        add({"Tips : " + prefix_ + standardMoney(f.tipsCents), "Total :", hm(f.worked() + f.paidLeave()),
             money(f.workedCents() + f.paidLeaveCents()), " "});
        add({"Mileage : " + money(f.mileageCents) + "  ( " + milesText(f.miles) + " Miles )", "", " ", " ", " "});
        // Only an employee section's double rule is numbered; the grand total's is numbered by the
        // blank line after it.
        if (closesSection)
            closing(kDouble);
        else
            add(kDouble);
    }

    void overtimeLines(const SheetFigures& f, bool always) {
        // On the grand total `always` lists both overtime lines; on an employee they appear only
        // with details, overtime or comp.
        if (always || o_.details || f.overtimeA != 0 || f.compA != 0)
            add({" ", mark_ + "Overtime A :", hm(f.overtimeA), money(f.overtimeACents), hm(f.compA)});
        if (always || o_.details || f.overtimeB != 0 || f.compB != 0)
            add({" ", "Overtime B :", hm(f.overtimeB), money(f.overtimeBCents), hm(f.compB)});
    }

    // Projects under `least` minutes are skipped unless details are on. The rule after them is
    // added only if one was listed.
    void projectHours(const ProjectTallies& t, const char* colon, int least) {
        bool any = false;
        for (const ProjectTally& p : t.entries()) {
            if (!o_.details && p.minutes < least) continue;
            add({" ", p.name + colon, hm(p.minutes), " ", " "});
            any = true;
        }
        if (any) separator();
    }

    void hoursSection(const EmployeeSection& s) {
        const SheetFigures& f = s.figures;
        heading(s);
        add({trim(s_.empIdLabel) + " : " + s.ssn, " ", "Hours", "Wages Earned", "Comp. Hrs. Earned"});
        add({"Dependents : " + s.exemptions, " ", kDash19, kDash25, kDash30});
        // Regular time earns no comp, so its comp column is "N/A".
        add({"Status : " + filingStatusText(s.filingStatus), "Regular :", hm(f.regular), money(f.regularCents), "N/A"});
        overtimeLines(f, false);
        separator();
        if (o_.projects) projectHours(s.projects, ":", 1);
        add({" ", filter_ + "Sub-Total :", hm(f.worked()), money(f.workedCents()), hm(f.compA + f.compB)});
        otherHoursAndTotal(f, true);
    }

    void mileageSection(const EmployeeSection& s) {
        const SheetFigures& f = s.figures;
        heading(s);
        add({"    ", " ", "Miles", "Mileage Fee", "   "});
        if (o_.byProjects) {
            // On an employee's mileage section a project needs at least one mile even with details
            // on, unlike the grand total.
            for (const ProjectTally& p : s.projects.entries())
                if (p.miles >= 1) add({" ", p.name + " :", milesText(p.miles), money(p.feeCents), " "});
            separator();
        }
        // Each employee's total line is numbered 1.
        add(listingFields({" ", filter_ + "Total Miles & Fees :", milesText(f.miles), money(f.mileageCents), "   "}), 1);
        separator();
        closing(kDouble);
    }

    void totalsHeading(const char* title) {
        blank();
        blank();
        add(kDouble);
        // The title goes in field 1 and the period in field 4, with field 3 empty.
        add({title, " ", "", period_, " "});
        add(kDouble);
    }

    void hoursTotals() {
        const SheetFigures& f = r_.totals;
        totalsHeading("TIME SHEET TOTALS");
        add({" ", " ", "Hours", "Wages Earned", "Comp. Hrs. Earned"});
        separator();
        add({" ", "Regular :", hm(f.regular), money(f.regularCents), "N/A"});
        overtimeLines(f, true);
        separator();
        if (o_.projects) projectHours(r_.projects, " :", 1);
        add({" ", filter_ + "Sub-Total :", hm(f.worked()), money(f.workedCents()), hm(f.compA + f.compB)});
        otherHoursAndTotal(f, false);
        // A line of blank fields closes the grand total with its own index.
        closing(listingFields({" ", " ", " ", " ", " "}));
    }

    void mileageTotals() {
        const SheetFigures& f = r_.totals;
        totalsHeading("MILEAGE SHEET TOTALS");
        add({" ", " ", "Miles", "Mileage Fees", "  "});
        separator();
        if (o_.byProjects) {
            bool any = false;
            for (const ProjectTally& p : r_.projects.entries()) {
                if (!o_.details && p.miles < 1) continue;
                add({" ", p.name + " :", milesText(p.miles), money(p.feeCents), " "});
                any = true;
            }
            if (any) separator();
        }
        add({" ", filter_ + "Total Miles & Fees :", milesText(f.miles), money(f.mileageCents), "   "});
        add(kDouble);
        closing(listingFields({" ", " ", " ", " ", " "}));
    }

    void condensed() {
        // No sections means no condensed listing.
        if (r_.sections.empty()) return;
        const std::string dates =
            formatDate(o_.start, s_.dates.card) + "  -  " + formatDate(o_.end, s_.dates.card) + "   Condensed Results";
        if (mileage_)
            cond({dates, " ", "Mileage", "Mileage Fees"});
        else
            cond({dates, " ", " ", " "});
        cond({" ", " ", " ", " ", " "});
        for (const EmployeeSection& s : r_.sections) {
            const SheetFigures& f = s.figures;
            const std::string who = s.name + "   " + s.number;
            if (mileage_) {
                // The fields are name, filter, miles, an empty field, fee and padding, which the
                // condensed export reads back by position.
                cond({who, trim(o_.projectFilterText()), milesText(f.miles), "", moneyText(f.mileageCents), "   "});
                continue;
            }
            // Each field puts the kind before its hours ("REG 40:00") so the condensed export can
            // read it back.
            cond({who, "REG " + hm(f.regular), "OTA " + hm(f.overtimeA), "OTB " + hm(f.overtimeB)});
            const auto amount = [&](const char* code, CompCode paid, std::optional<CompCode> unpaid) {
                // Empty when the kind isn't shown, so a leave line can be skipped whole.
                return shown(f, paid, unpaid) ? std::string(code) + hm(f.leave[paid]) : std::string();
            };
            const std::string hd = amount("HD ", CompCode::PHT, std::nullopt), bd = amount("BD ", CompCode::PBT, std::nullopt),
                              vd = amount("VD ", CompCode::PVT, CompCode::VT);
            // A leave line appears only when at least one of its three kinds is shown.
            if (!hd.empty() || !bd.empty() || !vd.empty()) cond({"", hd, bd, vd});
            const std::string sd = amount("SD ", CompCode::PSL, CompCode::SL), cd = amount("CD ", CompCode::PCT, std::nullopt),
                              pd = amount("PD ", CompCode::PPT, CompCode::PT);
            if (!sd.empty() || !cd.empty() || !pd.empty()) cond({"", sd, cd, pd});
            cond({" ", " ", " ", " ", " "});
        }
        if (!out_.grandTotals) return;
        const std::string d46(46, '-'), d18(18, '-');
        const SheetFigures& f = r_.totals;
        cond({d46, d18, d18, d18});
        if (mileage_) {
            cond({"MILEAGE SHEET TOTALS", "   ", "Mileage", "Mileage Fees"});
            cond({d46, d18, d18, d18});
            // An empty text with no tab, written as a line by itself.
            cond(std::string());
            cond({" ", "Total Miles & Fees :", milesText(f.miles), "", money(f.mileageCents), "   "});
            return;
        }
        cond({"TIME SHEET TOTALS", "Regular", "Overtime A", "Overtime B"});
        cond({d46, d18, d18, d18});
        // The totals put the kind after the hours ("40:00 REG"), the other form the condensed
        // export reads.
        cond({" ", hm(f.regular) + " REG", hm(f.overtimeA) + " OTA", hm(f.overtimeB) + " OTB"});
    }
};

}  // namespace

// Each field is preceded by a tab, so {"a", "b"} gives "\ta\tb" with an empty first field.
std::string listingFields(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& f : fields) {
        out += '\t';
        out += f;
    }
    return out;
}

// Splits at every tab and keeps empty fields: "\ta\t" gives "", "a" and "". A line with no tab
// gives one field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t tab = line.find('\t', from);
        out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    return out;
}

std::string standardMoney(int64_t cents) {
    const bool negative = cents < 0;
    // Formats the magnitude, then puts "-" in front.
    const uint64_t c = negative ? static_cast<uint64_t>(-cents) : static_cast<uint64_t>(cents);
    std::string whole = std::to_string(c / 100);
    // Commas go in from the right every three digits: "1234567" becomes "1,234,567", so -123450
    // cents give "-1,234.50".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    return fmt::format("{}{}.{:02}", negative ? "-" : "", whole, c % 100);
}

// Rounds to the nearest whole mile and pads to three digits: 12.5 gives "013" and 1234.4 gives
// "1234".
std::string milesText(double miles) { return fmt::format("{:03}", static_cast<long long>(std::llround(miles))); }

std::string filingStatusText(const std::string& code) {
    const std::string c = trim(code);
    if (c == "M") return "Married";
    if (c == "S") return "Single";
    if (c == "H") return "Head of Household";
    if (c == "E") return "Exempt";
    // An unknown code comes back as stored, untrimmed.
    return code;
}

TimesheetListing listTimesheet(const TimesheetResult& result, const TimesheetOptions& o, const Settings& settings) {
    // A temporary Lister, whose make is called exactly once.
    return Lister(result, o, settings).make();
}

}  // namespace qvl
