/*
 * Turns the options of `qvl timesheet` into one sheet in the chosen format. timesheetCommand
 * checks the options and copies them into TimesheetOptions, gathers current or past employees and
 * narrows them by slot or past number. It then runs RunTimesheet and renders the result as
 * hand-built JSON, listing lines, export text or printed pages. An option or load failure returns
 * early through refuse with status kUsage and no sheet. Unreadable cards become problem lines with
 * status kProblems, but the sheet is still produced.
 */
#include "cli/timesheet_cmd.h"

#include <fmt/format.h>

#include <cmath>

#include "cli/cli.h"
#include "cli/json_fields.h"
#include "reports/timesheet.h"
#include "reports/timesheet_export.h"
#include "reports/timesheet_listing.h"
#include "reports/timesheet_print.h"
#include "reports/timesheet_session.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/prompter.h"
#include "store/text.h"
#include "timecalc/money.h"

namespace qvl::cli {

namespace {

// Gives kUsage with one problem line and leaves out and printed empty; every early return of
// timesheetCommand goes through it.
TimesheetCmdResult refuse(std::string what) {
    TimesheetCmdResult r;
    r.status = kUsage;
    r.problems.push_back(std::move(what));
    return r;
}

// Turns each run of newlines into a single blank so a problem stays on one stderr line: "a\n\nb"
// gives "a b", because the second newline follows a newline and is dropped.
std::string oneLine(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            out += text[i];
        else if (i == 0 || text[i - 1] != '\n')
            out += ' ';
    }
    return out;
}

// Card texts are Latin-1, so they are converted to UTF-8 before Json quotes and escapes them.
std::string jsonText(const std::string& latin1) { return Json(latin1ToUtf8(latin1)).dump(); }

// Whole values print as integers, so 12.0 gives "12" and 12.5 goes through Json. The 1e15 bound
// keeps the cast to long long exact and in range.
std::string milesJson(double miles) {
    if (std::floor(miles) == miles && std::fabs(miles) < 1e15) return std::to_string(static_cast<long long>(miles));
    return Json(miles).dump();
}

// The figures' keys, written directly so that amounts keep two decimals.
void writeFigures(std::string& out, const SheetFigures& f, const ProjectTallies& projects, bool mileage,
                  const std::string& pad) {
    // Each key goes on its own line after `pad`, with a trailing comma unless `comma` is false.
    // Only "projects" passes false, so it must stay the last key written.
    const auto key = [&](const char* name, const std::string& value, bool comma = true) {
        out += pad + "\"" + name + "\": " + value + (comma ? ",\n" : "\n");
    };
    // Builds a one-line object over kSheetLeaveOrder, with each value taken from the callback.
    // Leave minutes and leave wages therefore share the same key order.
    const auto codes = [&](const auto& value) {
        std::string s = "{";
        for (size_t i = 0; i < kSheetLeaveOrder.size(); ++i)
            s += fmt::format("{}\"{}\": {}", i ? ", " : "", compCodeText(kSheetLeaveOrder[i]), value(kSheetLeaveOrder[i]));
        return s + "}";
    };
    key("regular", std::to_string(f.regular));
    key("overtime_a", std::to_string(f.overtimeA));
    key("overtime_b", std::to_string(f.overtimeB));
    key("comp_a", std::to_string(f.compA));
    key("comp_b", std::to_string(f.compB));
    key("leave", codes([&](CompCode c) { return std::to_string(f.leave[c]); }));
    key("wages", "{\"regular\": " + moneyText(f.regularCents) + ", \"overtime_a\": " + moneyText(f.overtimeACents) +
                     ", \"overtime_b\": " + moneyText(f.overtimeBCents) +
                     ", \"leave\": " + codes([&](CompCode c) { return moneyText(f.leaveCentsOf(c)); }) + "}");
    key("tips", moneyText(f.tipsCents));
    key("miles", milesJson(f.miles));
    key("mileage_fee", moneyText(f.mileageCents));
    // Projects are keyed by their name; a mileage sheet gives each project's miles and an hours
    // sheet its minutes.
    std::string p = "{";
    bool first = true;
    for (const ProjectTally& t : projects.entries()) {
        p += (first ? "" : ", ") + jsonText(t.name) + ": " + (mileage ? milesJson(t.miles) : std::to_string(t.minutes));
        first = false;
    }
    key("projects", p + "}", false);
}

// Writes "from" and "to" as ISO dates, then one object per employee section, then the totals, all
// with the same figure keys.
std::string sheetJson(const TimesheetResult& r, const TimesheetCmdOptions& o) {
    std::string out = "{\n";
    out += "  \"from\": \"" + formatDate(o.from, "yyyy-mm-dd") + "\",\n";
    out += "  \"to\": \"" + formatDate(o.to, "yyyy-mm-dd") + "\",\n";
    out += "  \"employees\": [";
    for (size_t i = 0; i < r.sections.size(); ++i) {
        const EmployeeSection& s = r.sections[i];
        // The first element opens on a fresh line and each later one is preceded by ",\n", so no
        // comma comes before the first element or after the last.
        out += i ? ",\n    {\n" : "\n    {\n";
        out += "      \"name\": " + jsonText(s.name) + ",\n";
        out += "      \"number\": " + jsonText(s.number) + ",\n";
        writeFigures(out, s.figures, s.projects, o.mileage, "      ");
        out += "    }";
    }
    // With no sections the array closes at once as "[]"; otherwise the bracket goes on its own
    // line.
    out += r.sections.empty() ? "],\n" : "\n  ],\n";
    out += "  \"totals\": {\n";
    writeFigures(out, r.totals, r.projects, o.mileage, "    ");
    out += "  }\n}\n";
    return out;
}

std::string linesText(const std::vector<ListingLine>& lines) {
    std::string out;
    for (const ListingLine& l : lines) out += latin1ToUtf8(l.text) + "\n";
    return out;
}

}  // namespace

// Compares case-insensitively against weekdayAbbrev for days 1 to 7 and returns the first match.
std::optional<int> basisDayFromName(const std::string& name) {
    for (int d = 1; d <= 7; ++d)
        if (iequals(name, weekdayAbbrev(d))) return d;
    return std::nullopt;
}

TimesheetCmdResult timesheetCommand(const ProgramFolder& folder, const TimesheetCmdOptions& c,
                                    const Settings& settings) {
    // Equal dates are accepted as a one-day range.
    if (c.to < c.from) return refuse("--from must not be after --to");
    TimesheetOptions o;
    o.start = c.from;
    o.end = c.to;
    o.basisDay = c.basisDay;
    o.overrideHours = c.overrideHours;
    o.kind = c.mileage ? SheetKind::Mileage : SheetKind::Hours;
    o.byProjects = c.byProject;
    o.earnings = c.earnings;
    o.emptyCards = c.emptyCards;
    o.projects = c.projects;
    o.details = c.details;
    // The typed UTF-8 name must fit Latin-1, as cards store it, and must not be blank once
    // trimmed. The trimmed bytes become the filter.
    if (c.project) {
        const TypedText text = latin1FromTyped(*c.project);
        if (!text.ok()) return refuse("--project " + *c.project + ": holds a character a card cannot store");
        if (trim(text.bytes).empty()) return refuse("--project needs a name");
        o.project = trim(text.bytes);
    }
    // The refusal text may span several lines; oneLine flattens it for the single problem line.
    if (const auto refusal = weeklyBasisRefusal(o, settings.dates.longDate))
        return refuse(std::string(kInvalidSettingTitle) + ": " + oneLine(*refusal));

    std::vector<SheetEmployee> employees;
    // Either past-employee option switches to the past list. Otherwise the current list is loaded,
    // and any refusal or any message the ScriptedPrompter collected while loading counts as an
    // unreadable list.
    const bool past = c.pastNumber || c.allPast;
    if (past) {
        employees = pastSheetEmployees(folder);
    } else {
        ScriptedPrompter loadProblems;
        EmployeeStore store(folder, loadProblems);
        store.LoadEmployeeList(LoadMode::Full);
        if (store.refusal()) return refuse(refusedFileText(names::EmployeeFile, store.refusal()));
        if (!loadProblems.shown.empty()) return refuse(std::string(names::EmployeeFile) + ": cannot be read");
        employees = currentSheetEmployees(store);
    }
    // The slot filter and then the past-number filter each keep only matching employees and refuse
    // when none remain.
    if (c.slot) {
        std::erase_if(employees, [&](const SheetEmployee& e) { return e.slot != *c.slot; });
        if (employees.empty())
            return refuse(fmt::format("--employee {}: no such employee in the list (in use and not hidden)", *c.slot));
    }
    if (c.pastNumber) {
        std::erase_if(employees, [&](const SheetEmployee& e) { return e.number != *c.pastNumber; });
        if (employees.empty())
            return refuse(fmt::format("--past-employee {}: no past employee with that number", *c.pastNumber));
    }

    const TimesheetResult sheet = RunTimesheet(folder, employees, o, settings);
    TimesheetCmdResult r;
    const std::string root = folder.root();
    // `rfind(root, 0) == 0` tests whether the path starts with root; if it does, the path is shown
    // without it. For example, root "/q" and "/q/QVLCards/a.Crd" give "/QVLCards/a.Crd".
    for (const UnreadCard& u : sheet.unreadable) {
        const std::string shown = u.path.rfind(root, 0) == 0 ? u.path.substr(root.size()) : u.path;
        r.problems.push_back(latin1ToUtf8(shown) + ": " + u.why + "; left out of the sheet");
        r.status = kProblems;
    }
    // An empty sheet only adds a note; the status stays as it was.
    if (sheet.empty()) r.problems.push_back(trimRight(timesheet_text::NoData));

    // JSON is built straight from the result, so listTimesheet is not run for it.
    if (c.format == SheetFormat::Json) {
        r.out = sheetJson(sheet, c);
        return r;
    }
    const TimesheetListing listing = listTimesheet(sheet, o, settings);
    // Every other format draws on the one listing. The pdf formats fill `printed` and leave `out`
    // empty, and the Json case is only there to cover every enumerator.
    switch (c.format) {
    case SheetFormat::Listing: r.out = linesText(listing.full); break;
    case SheetFormat::Condensed: r.out = linesText(listing.condensed); break;
    case SheetFormat::Export: r.out = exportFullSheet(listing.full, settings.hrFormat, o.kind); break;
    case SheetFormat::CondensedExport:
        r.out = exportCondensedSheet(listing.condensed, settings.hrFormat, o.kind);
        break;
    case SheetFormat::Pdf:
        r.printed = printFullSheet(listing.full, settings.companyName,
                                   c.mileage ? timesheet_window_text::MileageCaption : timesheet_window_text::Caption);
        break;
    case SheetFormat::CondensedPdf:
        r.printed = printCondensedSheet(
            listing.condensed, c.mileage ? timesheet_window_text::MileageCaption : timesheet_window_text::Caption);
        break;
    case SheetFormat::Json: break;
    }
    return r;
}

}  // namespace qvl::cli
