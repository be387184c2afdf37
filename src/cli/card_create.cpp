/*
 * Implements the card creation command: it reads the card creation settings, checks the options
 * against them and against the employee list, and only then hands one CreationRequest to
 * CreateCards2 with a FixedAnswer for every date conflict. Helpers in the unnamed namespace turn
 * the settings into a PeriodRequest, turn the typed projects into card text, and shorten the
 * report's paths to paths under the program folder. A refusal returns kUsage before anything is
 * written. The report afterwards yields JSON for stdout and one stderr line per card that was not
 * made.
 */
#include "cli/card_create.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "cards/card_periods.h"
#include "cards/card_settings.h"
#include "cards/holidays.h"
#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

constexpr size_t kProjectNameWidth = 20;
constexpr const char* kShiftAdjustSingleProject =
    "Shift Adjustment can only be applied to time cards with a single project.";

struct KindName {
    const char* name;
    PayPeriodKind kind;
};
// kindFromName matches these names exactly and case-sensitively, so "1Week" is not a kind.
constexpr KindName kKindNames[] = {
    {"1week", PayPeriodKind::OneWeek},   {"2week", PayPeriodKind::TwoWeek}, {"bimonthly", PayPeriodKind::BiMonthly},
    {"monthly", PayPeriodKind::Monthly}, {"1day", PayPeriodKind::OneDay},   {"2day", PayPeriodKind::TwoDay},
    {"3day", PayPeriodKind::ThreeDay},   {"4day", PayPeriodKind::FourDay},  {"5day", PayPeriodKind::FiveDay},
    {"6day", PayPeriodKind::SixDay},
};

// Every conflict gets the answer given on the command line.
struct FixedAnswer final : ConflictQuestions {
    ConflictAnswer answer;
    explicit FixedAnswer(ConflictAnswer a) : answer(a) {}
    // The question is ignored, so each conflict in the run gets the same answer, a Delete
    // included.
    ConflictAnswer askConflict(const ConflictQuestion&) override { return answer; }
};

CardCreateResult refuse(std::string what) {
    CardCreateResult r;
    r.status = kUsage;
    r.problems.push_back(std::move(what));
    return r;
}

// The period begin days the settings' lists stand for.
PeriodRequest periodsOf(const CardCreationSettings& s, PayPeriodKind kind, const Date& start, int sets) {
    PeriodRequest p;
    p.kind = kind;
    p.start = start;
    p.sets = sets;
    // The settings keep zero-based positions, but the request wants day numbers: a period1Begins
    // of 0 becomes day 1, and out-of-range values are pulled into 1..kLastPeriod1Day.
    p.period1Day = std::clamp(s.period1Begins + 1, 1, kLastPeriod1Day);
    // period2Begins is a position in the list of second-period days allowed for that first day. It
    // is clamped into the list, and when the list is empty period2Day keeps its PeriodRequest
    // default.
    const std::vector<int> second = period2Days(p.period1Day);
    if (!second.empty()) {
        const int last = static_cast<int>(second.size()) - 1;
        p.period2Day = second[static_cast<size_t>(std::clamp<int>(s.period2Begins, 0, last))];
    }
    // A monthBegins of 14 gives day 15, and anything past 30 gives day 31.
    p.monthDay = std::clamp(s.monthBegins + 1, 1, 31);
    return p;
}

// The projects as the card holds them (Latin-1, at most 20 characters,
// each once); a refusal when one cannot be.
std::optional<std::string> projectsOf(const std::vector<std::string>& typed, std::vector<std::string>& out) {
    // The count is checked before any name, so more options than a card has project records is
    // refused at once.
    if (typed.size() > static_cast<size_t>(kMaxProjects))
        return fmt::format("at most {} --project options: a card holds {} projects", kMaxProjects, kMaxProjects);
    for (const std::string& t : typed) {
        const TypedText text = latin1FromTyped(t);
        const std::string name = trim(text.bytes);
        // The name is trimmed before the width and duplicate checks, so surrounding blanks count
        // against neither. A character outside Latin-1 refuses the option wherever it stands.
        if (!text.ok()) return "--project " + t + ": holds a character a card cannot store";
        if (name.empty()) return "--project needs a name";
        if (name.size() > kProjectNameWidth)
            return fmt::format("--project {}: at most {} characters", t, kProjectNameWidth);
        // Duplicates are found without regard to case, against the names already accepted: "Alpha"
        // then "alpha" is refused.
        if (std::any_of(out.begin(), out.end(), [&](const std::string& p) { return iequals(p, name); }))
            return "--project " + t + " is given twice";
        out.push_back(name);
    }
    // With no --project at all, the card gets the single project kGeneralPurpose.
    if (out.empty()) out.push_back(kGeneralPurpose);
    return std::nullopt;
}

std::string relative(const ProgramFolder& folder, const std::string& path) {
    const std::string& root = folder.root();
    // rfind at position 0 is a prefix test. With root "/data/", the path "/data/Cards/a.Crd" gives
    // "Cards/a.Crd"; a path outside the root is returned whole.
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

Json pathList(const ProgramFolder& folder, const std::vector<std::string>& paths) {
    Json list = Json::array();
    for (const std::string& p : paths) list.push_back(latin1ToUtf8(relative(folder, p)));
    return list;
}

}  // namespace

std::optional<PayPeriodKind> kindFromName(std::string_view name) {
    for (const KindName& k : kKindNames)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

std::optional<ConflictAnswer> conflictAnswerFromName(std::string_view name) {
    if (name == "skip") return ConflictAnswer::Skip;
    if (name == "delete") return ConflictAnswer::Delete;
    if (name == "transfer") return ConflictAnswer::Transfer;
    return std::nullopt;
}

CardCreateResult createCardsCommand(const ProgramFolder& folder, const CardCreateOptions& o, const Settings& settings,
                                    const Date& today) {
    CardCreationSettings s = readCardCreationSettings(folder, settings.dates.code);
    // An explicit kind overrides the settings' kind, and the sets limit below depends on whichever
    // kind was chosen.
    const PayPeriodKind kind = o.kind.value_or(s.payPeriodKind());
    if (o.sets < 1 || o.sets > maxSets(kind))
        return refuse(fmt::format("--sets {}: {} cards are made for 1 to {} sets", o.sets, kindCaption(kind),
                                  maxSets(kind)));
    std::vector<std::string> projects;
    if (auto problem = projectsOf(o.projects, projects)) return refuse(*problem);
    // When the settings' shiftAdjust is 1, more than one project is refused with the window's own
    // message.
    if (s.shiftAdjust == 1 && projects.size() > 1) return refuse(kShiftAdjustSingleProject);
    const PeriodRequest periods = periodsOf(s, kind, o.start, o.sets);
    if (const auto mismatch = startDayMismatch(periods)) {
        // The window's message, its line breaks made blanks: one line on stderr.
        // (A blank for each pair of line breaks or single one, built anew:
        // replace() in place draws a false -Wrestrict from GCC 12.)
        std::string text;
        const std::string& from = mismatch->text;
        for (size_t i = 0; i < from.size(); ++i) {
            if (from[i] != '\n') {
                text += from[i];
                continue;
            }
            text += ' ';
            if (i + 1 < from.size() && from[i + 1] == '\n') ++i;
        }
        return refuse(mismatch->title + ": " + text);
    }

    ScriptedPrompter loadProblems;
    EmployeeStore store(folder, loadProblems);
    store.LoadEmployeeList(LoadMode::Full);
    if (store.refusal()) return refuse(refusedFileText(names::EmployeeFile, store.refusal()));
    // Any message the load tried to show counts as a refusal, so a list that loaded only partly
    // never reaches card creation.
    if (!loadProblems.shown.empty())
        return refuse(std::string(names::EmployeeFile) + ": cannot be opened for writing");
    const std::vector<EmployeeListEntry> listed = creationEmployees(store, kNoDepartmentRestriction);
    CreationRequest request;
    for (const EmployeeListEntry& e : listed)  // in list order, whatever order they were given in
        if (o.slots.empty() || std::find(o.slots.begin(), o.slots.end(), e.slot) != o.slots.end())
            request.slots.push_back(e.slot);
    // Every given slot must be among the listed employees. The first one that is not refuses the
    // whole run, while a slot given twice is harmless.
    for (int slot : o.slots)
        if (std::find(request.slots.begin(), request.slots.end(), slot) == request.slots.end())
            return refuse(fmt::format("--employee {}: no such employee in the list (in use and not hidden)", slot));
    request.periods = periods;
    request.projects = projects;

    // As the creation window does when it opens.
    recomputeFloatingHolidays(s, today.year, settings.dates.code);
    FixedAnswer answer(o.onConflict);
    SilentPrompter quiet;  // in-use cards are named from the report
    // The settings passed here are the copy whose floating holidays were just recomputed for
    // today's year.
    const CreationReport report = CreateCards2(folder, store, s, request, settings.dates, answer, quiet);

    CardCreateResult r;
    Json out = Json::object();
    out["created"] = pathList(folder, report.created);
    out["skipped"] = pathList(folder, report.skipped);
    out["deleted"] = pathList(folder, report.deleted);
    out["pieces"] = pathList(folder, report.pieces);
    // The JSON is produced even when some cards failed, so stdout names what was done alongside
    // the stderr problems.
    r.json = out.dump(2);
    for (const std::string& p : report.inUse) {
        r.problems.push_back(relative(folder, p) +
                             ": in use at a station (or unreadable); the new card with its dates was not created");
        r.status = kProblems;
    }
    for (const std::string& p : report.noLocks) {
        r.problems.push_back(relative(folder, p) + ": " + lock_text::NoLocksLine +
                             "; the new card with its dates was not created");
        r.status = kProblems;
    }
    // A failed write outranks the other problems: this loop runs last, so one failed card leaves
    // status kUsage even after in-use or lock problems set kProblems.
    for (const std::string& p : report.failed) {
        r.problems.push_back(relative(folder, p) + ": cannot write the new card; existing cards were left as they were");
        r.status = kUsage;
    }
    return r;
}

}  // namespace qvl::cli
