/*
 * Builds the time sheet's result. RunTimesheet makes one SheetRun, which holds references to the
 * caller's folder, options, settings and callbacks, plus the growing result. It then runs one of
 * two passes. NormalDisplay sums whole cards in sheet order. ShowWeeklyBasis rebuilds each
 * employee's days into week cards and sums those. Both passes poll cancelled before each card,
 * record unreadable cards, and hand each completed section to finish. take then returns the
 * result, or an empty cancelled one.
 */
#include "reports/timesheet.h"

#include <memory>

#include "reports/week_card.h"
#include "store/card_batch.h"
#include "store/text.h"

namespace qvl {

namespace {

std::string readProblem(const CardReadResult& r) {
    switch (r.error) {
    case CardReadError::Refused: return refusedFileWhy(r.refusal) + ", refused";
    case CardReadError::Missing: return "no such card file";
    case CardReadError::TooShort: return "not a card (shorter than one record)";
    case CardReadError::TooLarge: return "damaged (far larger than a card)";
    // A bad project count, no error at all and any other value share the generic wording.
    case CardReadError::BadProjectCount:
    case CardReadError::None: break;
    }
    return "cannot be read";
}

std::string identityOf(const Card& card) {
    // Name and number are joined and upper-cased, so cards that differ only in letter case or
    // padding count as one employee.
    return upper(trim(card.header().EmployeeName) + trim(card.header().EmployeeNumber));
}

// Every field is overwritten on each call, so the last card described names the section.
void describe(EmployeeSection& s, const Card& card) {
    const CardRecord& h = card.header();
    s.name = trim(h.EmployeeName);
    s.number = trim(h.EmployeeNumber);
    s.ssn = trim(h.SSN);
    s.exemptions = trim(h.Exemptions);
    s.filingStatus = trim(h.FilingStatus);
}

class SheetRun {
public:
    SheetRun(const ProgramFolder& folder, const TimesheetOptions& o, const Settings& s, const CancelCheck& cancel,
             const ReviewingNote& reviewing)
        : folder_(folder), o_(o), s_(s), cancel_(cancel), reviewing_(reviewing) {
        result_.weeklyBasis = o.weeklyBasis();
    }

    // The reviewing note fires only when the name changes, once per run of one employee's cards.
    // Once cancel_ has said yes it is not polled again, and every later call returns true.
    bool cancelled(const std::string& reviewing) {
        if (reviewing_ && reviewing != lastReviewed_) {
            lastReviewed_ = reviewing;
            reviewing_(reviewing);
        }
        if (!result_.cancelled && cancel_ && cancel_()) result_.cancelled = true;
        return result_.cancelled;
    }

    // Named once, also when the prior days of a weekly basis meet it again.
    void unreadable(const std::string& path, const CardReadResult& r) {
        // A linear scan by path; the prior-days pass can read a card the main pass already failed
        // on.
        for (const UnreadCard& u : result_.unreadable)
            if (u.path == path) return;
        result_.unreadable.push_back({path, readProblem(r)});
    }

    // Step 6.10: the section is listed when Empty Cards is on or it has
    // hours or leave, and on the mileage sheet only with miles.
    void finish(EmployeeSection& s) {
        // Navigation, totals and project tallies take every finished section, also those not
        // listed.
        result_.navigation.push_back(s.name);
        result_.totals += s.figures;
        result_.projects.add(s.projects);
        const SheetFigures& f = s.figures;
        bool listed = o_.emptyCards || f.regular > 0 || f.overtimeA > 0 || f.overtimeB > 0 || f.anyLeave();
        // On the mileage sheet a section without miles is dropped even with Empty Cards on.
        if (o_.kind == SheetKind::Mileage && f.miles <= 0) listed = false;
        if (listed) result_.sections.push_back(std::move(s));
    }

    TimesheetResult take() {
        // A cancelled run returns nothing it gathered, only its flags. Otherwise result_ is moved
        // out, so take is called once, at the end.
        if (result_.cancelled) {
            TimesheetResult r;
            r.cancelled = true;
            r.weeklyBasis = result_.weeklyBasis;
            return r;
        }
        return std::move(result_);
    }

    const ProgramFolder& folder_;
    const TimesheetOptions& o_;
    const Settings& s_;
    const CancelCheck& cancel_;
    const ReviewingNote& reviewing_;
    std::string lastReviewed_;
    TimesheetResult result_;
};

// ---- Card by card -------------------------------------------------------

void NormalDisplay(SheetRun& run, const std::vector<SheetEmployee>& employees) {
    const TimesheetOptions& o = run.o_;
    const DateRange range{o.start, o.end};
    CardBatchReader reader(run.s_.dates);
    const std::vector<SheetCard> cards = FindEmp(run.folder_, employees, o.start, o.end, run.s_.dates, &reader);
    std::optional<EmployeeSection> current;
    std::string currentId;
    for (const SheetCard& sc : cards) {
        if (run.cancelled(sc.sortName)) return;
        const CardReadResult r = reader.read(sc.path);
        if (!r.card) {
            run.unreadable(sc.path, r);
            continue;
        }
        const std::vector<int> records = recordsInRange(*r.card, o);
        // A skipped card neither opens nor closes a section.
        if (records.empty()) continue;  // the card does not carry the chosen project
        const std::string id = identityOf(*r.card);
        // A section breaks whenever a card's identity differs from the previous readable card, so
        // one employee's cards must come in a row.
        if (current && id != currentId) {
            run.finish(*current);
            current.reset();
        }
        if (!current) {
            current.emplace();
            currentId = id;
        }
        describe(*current, *r.card);
        // reader.next() lends the following card for a shift carried past this card's end; the 0
        // passes no prior minutes.
        current->figures += cardFigures(*r.card, reader.next(), records, o, run.s_, range, 0, current->projects);
    }
    if (current) run.finish(*current);
}

// ---- Week by week -------------------------------------------------------

// Regular minutes worked on the prior days, from the employee's cards that
// cover them.
int64_t previousHours(SheetRun& run, const SheetEmployee& e, const std::vector<Date>& prior) {
    // Reads through FindPrevHrs with a reader of its own, not the main pass's listing, and does
    // not poll for cancellation.
    if (prior.empty()) return 0;
    // The range runs from the first to the last prior day, so `prior` is taken to be in date
    // order.
    const DateRange range{prior.front(), prior.back()};
    CardBatchReader reader(run.s_.dates);
    int64_t minutes = 0;
    for (const std::string& path : FindPrevHrs(run.folder_, e.cardFolder, range.first, range.last, run.s_.dates)) {
        const CardReadResult r = reader.read(path);
        if (!r.card) {
            run.unreadable(path, r);
            continue;
        }
        minutes += regularMinutesIn(*r.card, reader.next(), recordsInRange(*r.card, run.o_), run.o_, run.s_, range);
    }
    return minutes;
}

void ShowWeeklyBasis(SheetRun& run, const std::vector<SheetEmployee>& employees) {
    const TimesheetOptions& o = run.o_;
    const DateFormats& f = run.s_.dates;
    const BasisWeeks basis = WeeklyBasisFindDates(o.start, o.end, o.basisDay);
    for (const SheetEmployee& e : employees) {
        // The employee's cards: those taken, then the card after the last
        // one (it only lends the day after the sheet its entries; the day
        // after any earlier week lies on a card taken).
        std::vector<std::unique_ptr<Card>> taken;
        std::unique_ptr<Card> after;
        CardBatchReader reader(f);
        for (const SheetCard& sc : FindEmp(run.folder_, {e}, o.start, o.end, f, &reader)) {
            if (run.cancelled(sc.sortName)) return;
            CardReadResult r = reader.read(sc.path);
            if (!r.card) {
                run.unreadable(sc.path, r);
                continue;
            }
            // Reset on every readable card before the project test, so it ends as the next card of
            // the last readable one.
            after = reader.next() ? std::make_unique<Card>(*reader.next()) : nullptr;
            if (recordsInRange(*r.card, o).empty()) continue;
            // Each card is copied onto the heap so that dated keeps pointing at objects that stay
            // put.
            taken.push_back(std::make_unique<Card>(std::move(*r.card)));
        }
        if (taken.empty()) continue;
        CardDays dated;
        for (const auto& c : taken) dated.add(*c, f);
        if (after) dated.add(*after, f);

        EmployeeSection section;
        describe(section, *taken.back());
        // Counted once per employee with at least one taken card, whether or not a week later has
        // records.
        const int64_t previous = previousHours(run, e, basis.priorDays());
        for (int w = 1; w <= basis.weeks; ++w) {
            const std::vector<Date> days = basis.daysOfWeek(w);
            const std::optional<Card> week = buildWeekCard(dated, days, f);
            if (!week) continue;
            const std::vector<int> records = recordsInRange(*week, o);
            if (records.empty()) continue;
            // A one-day card of the day after the week, from the same days, plays the next card
            // for shifts carried past the week.
            const std::optional<Card> next = buildWeekCard(dated, {days.back().addDays(1)}, f);
            // Only week 1 receives the prior days' minutes, negated; later weeks pass 0.
            section.figures += cardFigures(*week, next ? &*next : nullptr, records, o, run.s_,
                                           DateRange{days.front(), days.back()}, w == 1 ? -previous : 0,
                                           section.projects);
        }
        run.finish(section);
    }
}

}  // namespace

TimesheetResult RunTimesheet(const ProgramFolder& folder, const std::vector<SheetEmployee>& employees,
                             const TimesheetOptions& o, const Settings& settings, const CancelCheck& cancel,
                             const ReviewingNote& reviewing) {
    SheetRun run(folder, o, settings, cancel, reviewing);
    // A range that ends before it starts gives an empty result, not a cancelled one, with
    // weeklyBasis still set.
    if (o.end < o.start) return run.take();
    if (o.weeklyBasis())
        ShowWeeklyBasis(run, employees);
    else
        NormalDisplay(run, employees);
    return run.take();
}

}  // namespace qvl
