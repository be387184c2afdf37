// A creation run: the new cards of every employee and card range, each
// after the employee's existing cards with the same dates are settled.
#include <map>

#include "cards/card_creation.h"
#include "cards/card_folder_dates.h"
#include "cards/card_swap.h"
#include "cards/card_transfer.h"
#include "cards/holidays.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

// The lock of an existing card, held from finding it among the conflicts
// until it is settled, so that no station opens it half-way.
class HeldCard {
public:
    static std::optional<HeldCard> take(const std::string& folder, const std::string& name, CardLockError& why) {
        HeldCard h;
        h.name_ = name;
        h.path_ = folder + "/" + name;
        h.hadLockFile_ = fileExists(cardLockPath(h.path_));
        auto lock = CardLock::acquire(h.path_, &why);
        if (!lock) return std::nullopt;
        h.lock_ = std::move(*lock);
        return h;
    }
    HeldCard(HeldCard&&) noexcept = default;
    HeldCard& operator=(HeldCard&&) noexcept = default;
    ~HeldCard() {
        if (!lock_.held()) return;
        lock_.release();
        // A lock file this run made, or one left by a card now deleted, is
        // stale; one another station holds stays.
        if (!hadLockFile_ || deleted_) deleteStaleLock(cardLockPath(path_));
    }

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    void markDeleted() { deleted_ = true; }

private:
    HeldCard() = default;
    std::string name_, path_;
    CardLock lock_;
    bool hadLockFile_ = false;
    bool deleted_ = false;
};

// What the conflicts of one new card came to.
struct Settlement {
    enum class Outcome { Create, Skip, Stop } outcome = Outcome::Create;
    ConflictAnswer answer = ConflictAnswer::Skip;  // for Create with held cards: Delete or Transfer
    std::vector<HeldCard> held;
};

class CreationRun {
public:
    // `first` .. `last`: the days of all the run's new cards.
    CreationRun(const ProgramFolder& folder, const DateFormats& f, const Date& first, const Date& last,
                ConflictQuestions& questions, Prompter& prompter, CreationReport& report)
        : folder_(folder), f_(f), first_(first), last_(last), questions_(questions), prompter_(prompter),
          report_(report) {}

    // One new card; false when the run ends (cancelled).
    bool create(const EmployeeRecord& e, const CardRange& range, const std::vector<std::string>& projects,
                const CardCreationSettings& settings) {
        const std::string cardFolder = folder_.path(cardFolderName(e));
        CardFolderDates& dates = datesOf(cardFolder);
        const std::string name = cardFileName(range.first, range.last, f_);
        Settlement s = settle(e, dates, range, name);
        if (s.outcome == Settlement::Outcome::Stop) return false;
        const std::string path = cardFolder + "/" + name;
        if (s.outcome == Settlement::Outcome::Skip) {
            report_.skipped.push_back(path);
            return true;
        }
        Card card = newCard(e, range, projects, settings, f_);
        std::vector<CardPiece> pieces;
        if (s.answer == ConflictAnswer::Transfer && !transfer(s.held, card, pieces)) {
            report_.failed.push_back(path);
            return true;
        }
        commit(dates, name, card, pieces, s.held);
        return true;
    }

private:
    const ProgramFolder& folder_;
    const DateFormats f_;
    const Date first_, last_;
    ConflictQuestions& questions_;
    Prompter& prompter_;
    CreationReport& report_;
    std::map<std::string, CardFolderDates> folders_;  // each card folder read once a run

    CardFolderDates& datesOf(const std::string& cardFolder) {
        auto it = folders_.find(cardFolder);
        if (it == folders_.end()) {
            createFolder(cardFolder);  // with "QVLCards" when missing
            it = folders_.emplace(cardFolder, CardFolderDates(cardFolder, f_, first_, last_)).first;
        }
        return it->second;
    }

    // Takes the locks of the existing cards sharing a date with the new
    // card, in listing order, and asks what to do with them. A card another
    // station holds, or one that cannot be read, ends the search: the new
    // card is made only when the cards found before it are deleted or
    // transferred.
    Settlement settle(const EmployeeRecord& e, const CardFolderDates& dates, const CardRange& range,
                      const std::string& name) {
        std::vector<std::string> newDates;
        for (int d = 0; d < range.days(); ++d) newDates.push_back(formatDate(range.first.addDays(d), f_.card));
        Settlement s;
        bool blocked = false;
        for (const CardFolderDates::Found& found : dates.meeting(newDates, name)) {
            std::optional<HeldCard> held;
            CardLockError why = CardLockError::None;
            if (found.readable) held = HeldCard::take(dates.folder(), found.name, why);
            if (!held && why == CardLockError::NoLocks) {
                // Not "in use": no card can be locked in this folder.
                prompter_.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
                report_.noLocks.push_back(dates.folder() + "/" + found.name);
                blocked = true;
                break;
            }
            if (!held) {
                prompter_.notify({creation_text::inUse(creation_text::employeeName(e)), creation_text::InUseTitle,
                                  Icon::Information});
                report_.inUse.push_back(dates.folder() + "/" + found.name);
                blocked = true;
                break;
            }
            s.held.push_back(std::move(*held));
        }
        if (s.held.empty()) {
            if (blocked) s.outcome = Settlement::Outcome::Skip;
            return s;
        }
        ConflictQuestion q;
        q.employee = creation_text::employeeNameAndNumber(e);
        q.newCard = name;
        for (const HeldCard& h : s.held) q.existing.push_back(h.path());
        s.answer = questions_.askConflict(q);
        if (s.answer == ConflictAnswer::Cancel) {
            report_.cancelled = true;
            s.outcome = Settlement::Outcome::Stop;
        } else if (s.answer == ConflictAnswer::Skip) {
            s.outcome = Settlement::Outcome::Skip;
        }
        return s;
    }

    // The times of the held cards into `card`, and their pieces. False when
    // one of them cannot be read or its projects do not fit.
    bool transfer(const std::vector<HeldCard>& held, Card& card, std::vector<CardPiece>& pieces) {
        for (const HeldCard& h : held) {
            const CardReadResult read = readCard(h.path());
            if (!read.card) {
                if (!fileExists(h.path())) continue;  // gone already: nothing to take
                return false;
            }
            auto cut = takeTimes(*read.card, h.path(), card, f_);
            if (!cut) return false;
            for (CardPiece& p : *cut) pieces.push_back(std::move(p));
        }
        return true;
    }

    // Moves the days in one swap: the new card and the pieces come, the held
    // cards go, so that an interruption can neither double nor lose a day
    // (cards/card_swap.h); when it fails early the folder stays as it was.
    void commit(CardFolderDates& dates, const std::string& name, Card& card, std::vector<CardPiece>& pieces,
                std::vector<HeldCard>& held) {
        // The file the new card replaces when one of that name (in any
        // case) is there: its name is in the run's days, so it is known.
        const std::string folder = dates.folder();
        const std::string path = folder + "/" + dates.named(name).value_or(name);
        CardSwap swap;
        for (const HeldCard& h : held)
            if (fileExists(h.path())) swap.outgoing.push_back(h.name());
        swap.incoming.emplace_back(path.substr(folder.size() + 1), card);
        for (const CardPiece& piece : pieces) {
            if (fileExists(piece.path)) {  // a piece never replaces a card
                report_.failed.push_back(path);
                return;
            }
            swap.incoming.emplace_back(piece.path.substr(folder.size() + 1), piece.card);
        }
        if (swapCards(folder, swap) != 0) {
            report_.failed.push_back(path);
            return;
        }
        for (HeldCard& h : held) {
            report_.deleted.push_back(h.path());
            if (h.path() == path) continue;  // replaced by the new card
            h.markDeleted();
            dates.remove(h.name());
        }
        report_.created.push_back(path);
        dates.add(path.substr(dates.folder().size() + 1), card);
        for (const CardPiece& piece : pieces) {
            report_.pieces.push_back(piece.path);
            dates.add(piece.path.substr(dates.folder().size() + 1), piece.card);
        }
    }
};

}  // namespace

CreationReport CreateCards2(const ProgramFolder& folder, const EmployeeStore& employees,
                            const CardCreationSettings& settings, const CreationRequest& request,
                            const DateFormats& f, ConflictQuestions& questions, Prompter& prompter) {
    CreationReport report;
    const std::vector<CardRange> ranges = cutPeriods(request.periods);
    if (ranges.empty()) return report;
    CreationRun run(folder, f, ranges.front().first, ranges.back().last, questions, prompter, report);
    const std::vector<std::string> projects =
        request.projects.empty() ? std::vector<std::string>{kGeneralPurpose} : request.projects;
    for (const CardRange& range : ranges) {
        for (int slot : request.slots) {
            if (slot < 1 || slot > kEmployeeSlots) continue;
            const EmployeeRecord& e = employees.slots[static_cast<size_t>(slot)];
            if (!e.inUse()) continue;
            if (!run.create(e, range, projects, settings)) return report;
        }
    }
    return report;
}

namespace {

// The employee's own card settles nothing: any card with today's date stays
// as it is for management to settle.
struct NeverSettle final : ConflictQuestions {
    ConflictAnswer askConflict(const ConflictQuestion&) override { return ConflictAnswer::Skip; }
};

}  // namespace

OneDayResult createOneDayCard(const ProgramFolder& folder, const EmployeeStore& employees, int slot,
                              const Date& today, const DateFormats& f) {
    OneDayResult result;
    if (slot < 1 || slot > kEmployeeSlots) return result;
    const EmployeeRecord& e = employees.slots[static_cast<size_t>(slot)];
    if (!e.inUse()) return result;
    CardCreationSettings settings = readCardCreationSettings(folder, f.code);
    // As the creation window does on opening.
    recomputeFloatingHolidays(settings, today.year, f.code);
    settings.kind = static_cast<int16_t>(PayPeriodKind::OneDay);
    settings.carryOver = 1;
    const CardRange range{today, today};
    result.path = newCardPath(folder, e, range, f);

    CreationReport report;
    NeverSettle never;
    SilentPrompter silent;  // an in-use card is a conflict like any other here
    CreationRun run(folder, f, today, today, never, silent, report);
    run.create(e, range, {kGeneralPurpose}, settings);
    if (!report.created.empty()) {
        result.outcome = OneDayOutcome::Created;
        result.path = report.created.front();
    } else if (!report.failed.empty()) {
        result.outcome = OneDayOutcome::Failed;
    } else {
        result.outcome = OneDayOutcome::Conflict;
    }
    return result;
}

}  // namespace qvl
