// Creating cards over an employee's existing cards, on real files: the
// conflict question, Delete, Transfer with its pieces, Cancel, a card
// another station holds, and the employee's own 1-day card.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cards/card_creation.h"
#include "cards/card_swap.h"
#include "store/crash_point.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Every create call and card read below uses this format, which names cards month first as
// kWeekName shows; DateFormats code '2' would put the day first and code '3' the year first.
const DateFormats kF = DateFormats::forCode('1');
// kMonday opens the week that kWeekName names, and kWednesday is the third day of that week, day
// index 2 in the timeSlot and punch terms used below.
const Date kMonday{2026, 3, 2};
const Date kWednesday{2026, 3, 4};
// The whole cards made here end in ".Crd", while the pieces a transfer writes end in ".crd";
// listMatching with "*.crd" returns both kinds, as the crash test's untouched list shows.
const char* const kWeekName = "Mar 02 2026 - Mar 08 2026.Crd";
const char* const kWednesdayName = "Mar 04 2026 - Mar 04 2026.Crd";

// Hands out the scripted answers in order and records every question it is asked; once the answers
// run out, each further question gets Skip. With answers {Transfer}, the first question gets
// Transfer and any second one gets Skip.
struct ScriptedConflicts final : ConflictQuestions {
    std::vector<ConflictAnswer> answers;
    std::vector<ConflictQuestion> asked;
    ConflictAnswer askConflict(const ConflictQuestion& q) override {
        asked.push_back(q);
        // The push comes first, so asked.size() is the 1-based number of this question and
        // asked.size() - 1 indexes its answer.
        return asked.size() <= answers.size() ? answers[asked.size() - 1] : ConflictAnswer::Skip;
    }
};

// The IN and OUT of line 0 of a card day, as a punch leaves them.
std::string inText(int day) { return "08:0" + std::to_string(day) + " am"; }
// The day digit in both texts shows which original day a slot came from after a transfer renumbers
// the days; day 2 gives "08:02 am" and "04:02 pm".
std::string outText(int day) { return "04:0" + std::to_string(day) + " pm"; }

// Each test gets a fresh temporary program folder whose store holds Ann, Bob and Cy in slots 1 to
// 3.
class CardConflicts : public ::testing::Test {
protected:
    TempFolder t;
    // Members initialise in declaration order, so t must come before folder and folder before
    // store, which is built from it.
    ProgramFolder folder = t.folder();
    // The store gets a silent prompter; prompter is the one the creation run shows its messages
    // through, and the tests read those messages from prompter.shown.
    SilentPrompter quiet;
    EmployeeStore store{folder, quiet};
    ScriptedPrompter prompter;
    ScriptedConflicts questions;
    CardCreationSettings settings;

    CardConflicts() {
        store.slots[1] = person("Smith", "Ann", "7");
        store.slots[2] = person("Jones", "Bob", "8");
        store.slots[3] = person("Brown", "Cy", "9");
    }

    // Clears the previous run's questions so that asked holds only this run's, then requests sets
    // consecutive periods of the given kind from start for the listed slots, which default to Ann
    // alone.
    CreationReport create(PayPeriodKind kind, Date start, std::vector<int> slots = {1}, int sets = 1,
                          std::vector<ConflictAnswer> answers = {}) {
        questions.answers = std::move(answers);
        questions.asked.clear();
        CreationRequest r;
        r.slots = std::move(slots);
        r.periods.kind = kind;
        r.periods.start = start;
        r.periods.sets = sets;
        return CreateCards2(folder, store, settings, r, kF, questions, prompter);
    }

    // The employee's card folder inside the program folder; for Ann in slot 1 this is
    // QVLCards/AnnQSmith7.
    std::string dir(int slot = 1) const { return folder.path(cardFolderName(store.slots[static_cast<size_t>(slot)])); }
    std::string path(const std::string& name, int slot = 1) const { return dir(slot) + "/" + name; }
    // Every file of the card folder, lock files and pieces included.
    std::vector<std::string> files(int slot = 1) const { return listMatching(dir(slot), "*"); }

    // A card that cannot be read fails the test with its path and yields an empty Card, so the
    // rest of the test still runs.
    static Card read(const std::string& p) {
        CardReadResult r = readCard(p);
        EXPECT_TRUE(r.card) << p;
        return r.card ? *r.card : Card{};
    }

    // The existing week of Ann, with a shift on every day, leave on
    // Thursday, tips on Friday and miles on Tuesday.
    void punchedWeek() {
        // The week is made through create so it has a real file under kWeekName, then it is edited
        // and written back; ASSERT here only leaves the helper.
        ASSERT_TRUE(create(PayPeriodKind::OneWeek, kMonday).created.size() == 1);
        Card c = read(path(kWeekName));
        // DayDates is indexed from 1, so day d of the card (0 for Monday up to 6 for Sunday) takes
        // its date from DayDates[d + 1].
        for (int d = 0; d < 7; ++d) punch(c.header(), c.header().DayDates[static_cast<size_t>(d + 1)], d);
        // Compensation slots come in pairs, one pair per day, so kFirstCompSlot + 6 is the first
        // slot of day 3, Thursday 5 March, which matches its entry date.
        c.header().Entries[kFirstCompSlot + 6] = "PVT 08:00";
        c.header().EntryDates[kFirstCompSlot + 6] = "Mar 05 2026";
        // DayTips and DayMiles are indexed like DayDates, so index 5 is Friday 6 March and index 1
        // is Monday.
        c.header().DayTips[5] = "12.00";
        c.header().DayMiles[1] = "42";
        // writeCard returns 0 on success.
        ASSERT_EQ(writeCard(path(kWeekName), c), 0);
    }

    static void punch(CardRecord& r, const std::string& date, int day) {
        for (int k : {0, 1}) {
            const auto s = static_cast<size_t>(timeSlot(0, day, k));
            r.Entries[s] = k == 0 ? inText(day) : outText(day);
            r.EntryDates[s] = date;
        }
    }
};

TEST_F(CardConflicts, CardsWithoutCommonDatesAreWrittenWithoutAQuestion) {
    // Two consecutive weeks for Bob and Ann; neither has any card yet, so nothing is asked.
    const CreationReport first = create(PayPeriodKind::OneWeek, kMonday, {2, 1}, 2);
    EXPECT_TRUE(questions.asked.empty());
    // Range by range, and within a range the employees in list order.
    EXPECT_EQ(first.created, (std::vector<std::string>{path(kWeekName, 2), path(kWeekName, 1),
                                                       path("Mar 09 2026 - Mar 15 2026.Crd", 2),
                                                       path("Mar 09 2026 - Mar 15 2026.Crd", 1)}));
    // The card folder is made by the run itself.
    EXPECT_TRUE(folderExists(t.file("QVLCards/AnnQSmith7")));
    const CreationReport next = create(PayPeriodKind::OneWeek, Date{2026, 3, 16});
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(next.created.size(), 1u);
    // The two weeks of the first run plus the third, with no lock file left beside them.
    EXPECT_EQ(files(1).size(), 3u);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CardConflicts, TheSameWeekAgainIsSettledByTheAnswer) {
    // One case per answer, covering what the week's card holds afterwards and what the report
    // lists.
    struct Case {
        ConflictAnswer answer;
        bool oldTimes;  // the card of the week afterwards carries the punched times
        bool created;
    } cases[] = {
        {ConflictAnswer::Skip, true, false},
        {ConflictAnswer::Delete, false, true},
        {ConflictAnswer::Transfer, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.answer));
        // The card folder is removed before each case, so the create inside punchedWeek meets no
        // earlier card.
        std::filesystem::remove_all(t.file("QVLCards"));
        punchedWeek();
        const CreationReport r = create(PayPeriodKind::OneWeek, kMonday, {1}, 1, {k.answer});
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0].employee, "Ann Q Smith 7");
        EXPECT_EQ(questions.asked[0].newCard, kWeekName);
        // The question gives the new card's bare file name, but the full paths of the existing
        // cards.
        EXPECT_EQ(questions.asked[0].existing, std::vector<std::string>{path(kWeekName)});
        // One card, no piece, no lock file left behind.
        EXPECT_EQ(files(), std::vector<std::string>{kWeekName});
        const Card c = read(path(kWeekName));
        // Slot timeSlot(0, 2, 0) is Wednesday's IN; Skip keeps the old card and Transfer carries
        // its times into the new week, while Delete leaves a blank new card.
        EXPECT_EQ(c.header().Entries[static_cast<size_t>(timeSlot(0, 2, 0))], k.oldTimes ? inText(2) : "");
        EXPECT_EQ(c.header().Entries[kFirstCompSlot + 6], k.oldTimes ? "PVT 08:00" : "");
        EXPECT_EQ(r.created.size(), k.created ? 1u : 0u);
        EXPECT_EQ(r.skipped.size(), k.created ? 0u : 1u);
        // Delete and Transfer both count the old card as deleted, because a new card now stands in
        // its place.
        EXPECT_EQ(r.deleted.size(), k.created ? 1u : 0u);
        EXPECT_TRUE(r.pieces.empty());
    }
}

// A 1-day card inside a punched week: the week is split, Wednesday moves into the new card, and
// the days on either side of it become pieces.
TEST_F(CardConflicts, TransferToADayOfAWeekLeavesTheRestAsTwoPieces) {
    punchedWeek();
    const CreationReport r = create(PayPeriodKind::OneDay, kWednesday, {1}, 1, {ConflictAnswer::Transfer});
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].newCard, kWednesdayName);
    const std::string before = "Mar 02 2026 - Mar 03 2026.crd", after = "Mar 05 2026 - Mar 08 2026.crd";
    // The listing is sorted by name, which here is also date order.
    EXPECT_EQ(files(), (std::vector<std::string>{before, kWednesdayName, after}));
    EXPECT_EQ(r.created, std::vector<std::string>{path(kWednesdayName)});
    EXPECT_EQ(r.pieces, (std::vector<std::string>{path(before), path(after)}));
    EXPECT_EQ(r.deleted, std::vector<std::string>{path(kWeekName)});

    const Card day = read(path(kWednesdayName));
    // Day 2 of the week becomes day 0 of the 1-day card, and the entry keeps its real date.
    EXPECT_EQ(day.header().Entries[static_cast<size_t>(timeSlot(0, 0, 0))], inText(2));
    EXPECT_EQ(day.header().Entries[static_cast<size_t>(timeSlot(0, 0, 1))], outText(2));
    EXPECT_EQ(day.header().EntryDates[static_cast<size_t>(timeSlot(0, 0, 0))], "Mar 04 2026");

    // Monday and Tuesday, renumbered from day 0, miles along.
    const Card early = read(path(before));
    // LastDayIndex is the number of days minus one, so two days give 1.
    EXPECT_EQ(early.header().LastDayIndex, 1);
    EXPECT_EQ(early.header().DayDates[1], "Mar 02 2026");
    EXPECT_EQ(early.header().DayDates[2], "Mar 03 2026");
    EXPECT_EQ(early.header().DayDates[3], "");
    // PeriodKey is the start date and the end date, each as yyyymmdd, run together.
    EXPECT_EQ(early.header().PeriodKey, "2026030220260303");
    // Tuesday keeps day 1; day 2 lies beyond this two-day piece and is blank.
    EXPECT_EQ(early.header().Entries[static_cast<size_t>(timeSlot(0, 1, 1))], outText(1));
    EXPECT_EQ(early.header().Entries[static_cast<size_t>(timeSlot(0, 2, 0))], "");
    EXPECT_EQ(early.header().DayMiles[1], "42");
    EXPECT_EQ(early.header().EmployeeName, "Smith , Ann Q");

    // Thursday to Sunday, with Thursday's leave and Friday's tips.
    const Card late = read(path(after));
    // Four days, Thursday to Sunday, give a LastDayIndex of 3.
    EXPECT_EQ(late.header().LastDayIndex, 3);
    EXPECT_EQ(late.header().DayDates[1], "Mar 05 2026");
    EXPECT_EQ(late.header().DayDates[4], "Mar 08 2026");
    // Old day 3 (Thursday) is now day 0, and old day 6 (Sunday) is now day 3.
    EXPECT_EQ(late.header().Entries[static_cast<size_t>(timeSlot(0, 0, 0))], inText(3));
    EXPECT_EQ(late.header().Entries[static_cast<size_t>(timeSlot(0, 3, 1))], outText(6));
    // Thursday's leave moves from kFirstCompSlot + 6 to day 0's first slot.
    EXPECT_EQ(late.header().Entries[kFirstCompSlot], "PVT 08:00");
    EXPECT_EQ(late.header().DayTips[2], "12.00");
    // Monday's miles belong to the early piece, so none appear here.
    EXPECT_EQ(late.header().DayMiles[1], "");
}

// The week has two projects and Deliveries has its own punch; the new 1-day card is made by
// create, yet after the transfer it ends up with both records.
TEST_F(CardConflicts, TransferKeepsTheTimesOfAProjectTheNewCardLacks) {
    Card week = newCard(store.slots[1], {kMonday, kMonday.addDays(6)}, {"General Purpose", "Deliveries"}, settings, kF);
    punch(week.records[0], "Mar 04 2026", 2);
    punch(week.records[1], "Mar 04 2026", 2);
    week.records[1].Entries[static_cast<size_t>(timeSlot(1, 2, 0))] = "05:00 pm";
    week.records[1].CardNotes[4] = "late delivery";  // Wednesday
    createFolder(dir());
    ASSERT_EQ(writeCard(path(kWeekName), week), 0);

    create(PayPeriodKind::OneDay, kWednesday, {1}, 1, {ConflictAnswer::Transfer});
    const Card day = read(path(kWednesdayName));
    ASSERT_EQ(day.projectCount(), 2);
    EXPECT_EQ(day.records[1].ProjectName, "Deliveries");
    EXPECT_EQ(day.records[0].Entries[static_cast<size_t>(timeSlot(0, 0, 0))], inText(2));
    EXPECT_EQ(day.records[1].Entries[static_cast<size_t>(timeSlot(1, 0, 0))], "05:00 pm");
    // The note keeps index 4 in the 1-day card, unlike the times, which were renumbered to day 0.
    EXPECT_EQ(day.records[1].CardNotes[4], "late delivery");
    // The pieces keep both project records too.
    EXPECT_EQ(read(path("Mar 02 2026 - Mar 03 2026.crd")).projectCount(), 2);
}

// transferTimes on its own: it fills the given card from the week file, writes the pieces and
// returns true, and the week file stays for its caller to deal with.
TEST_F(CardConflicts, TransferTimesWritesThePiecesAndLeavesTheExistingCardToTheCaller) {
    punchedWeek();
    Card day = newCard(store.slots[1], {kWednesday, kWednesday}, {kGeneralPurpose}, settings, kF);
    std::vector<std::string> pieces;
    ASSERT_TRUE(transferTimes(path(kWeekName), day, kF, pieces));
    EXPECT_EQ(day.header().Entries[static_cast<size_t>(timeSlot(0, 0, 0))], inText(2));
    // The pieces are appended to the vector the caller passes in.
    EXPECT_EQ(pieces, (std::vector<std::string>{path("Mar 02 2026 - Mar 03 2026.crd"),
                                                path("Mar 05 2026 - Mar 08 2026.crd")}));
    EXPECT_TRUE(fileExists(path(kWeekName)));

    // Again: the pieces are there now and are never replaced; nothing changes.
    Card again = newCard(store.slots[1], {kWednesday, kWednesday}, {kGeneralPurpose}, settings, kF);
    // The piece files already exist, so the call fails, leaves the new card blank and adds no
    // path.
    EXPECT_FALSE(transferTimes(path(kWeekName), again, kF, pieces));
    EXPECT_EQ(again.header().Entries[static_cast<size_t>(timeSlot(0, 0, 0))], "");
    EXPECT_EQ(pieces.size(), 2u);
    // A path with no file behind it also gives false.
    EXPECT_FALSE(transferTimes(path("Jan 05 2026 - Jan 11 2026.Crd"), again, kF, pieces));
}

// Bob already has the week; Ann's week is written before Bob's conflict is met, and Cancel stops
// the run, so Cy gets no card and no second week is made.
TEST_F(CardConflicts, CancelEndsTheRunAndKeepsTheCardsWrittenBefore) {
    create(PayPeriodKind::OneWeek, kMonday, {2});
    const std::string bobs = readBytes(path(kWeekName, 2));
    const CreationReport r = create(PayPeriodKind::OneWeek, kMonday, {1, 2, 3}, 2, {ConflictAnswer::Cancel});
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(r.created, std::vector<std::string>{path(kWeekName, 1)});
    EXPECT_TRUE(fileExists(path(kWeekName, 1)));
    EXPECT_EQ(readBytes(path(kWeekName, 2)), bobs);
    // Bob's folder still holds only his old week, with no lock file beside it.
    EXPECT_EQ(files(2), std::vector<std::string>{kWeekName});
    EXPECT_TRUE(files(3).empty());
}

TEST_F(CardConflicts, ACardAnotherStationHoldsIsReportedAndNotTouched) {
    punchedWeek();
    const std::string held = path(kWeekName);
    const std::string bytes = readBytes(held);
    // A second station holds the lock on the week card; waiting for its "LOCKED" line makes sure
    // the hold is in place before the run looks at the card.
    Station other("BACKOFFICE", "hold-lock|" + held);
    ASSERT_EQ(other.readLine(), "LOCKED");

    // A Delete answer is scripted, but a held card is reported instead of being asked about.
    const CreationReport r = create(PayPeriodKind::OneDay, kWednesday, {1}, 1, {ConflictAnswer::Delete});
    EXPECT_TRUE(questions.asked.empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The message names the employee without the number.
    EXPECT_EQ(prompter.shown[0].text, creation_text::inUse("Ann Q Smith"));
    EXPECT_EQ(prompter.shown[0].title, "Card Cannot Be Created");
    EXPECT_EQ(prompter.shown[0].icon, Icon::Information);
    // The held card goes under inUse, and the new card, never written, goes under skipped.
    EXPECT_EQ(r.inUse, std::vector<std::string>{held});
    EXPECT_EQ(r.skipped, std::vector<std::string>{path(kWednesdayName)});
    EXPECT_TRUE(r.created.empty());
    EXPECT_EQ(readBytes(held), bytes);

    // A held card that shares no date with the new card does not matter.
    prompter.shown.clear();
    // The following week shares no date with the held card, so it is made without any message.
    EXPECT_EQ(create(PayPeriodKind::OneWeek, kMonday.addDays(7)).created.size(), 1u);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CardConflicts, CardsFoundBeforeAHeldOneMaySettleIt) {
    // The week (free) and a 1-day card of its Wednesday (held): the new
    // week meets both; the week comes first by name.
    punchedWeek();
    // The Wednesday card sorts after the week by name, so the week is met first.
    Card wednesday = newCard(store.slots[1], {kWednesday, kWednesday}, {kGeneralPurpose}, settings, kF);
    ASSERT_EQ(writeCard(path(kWednesdayName), wednesday), 0);
    const std::string bytes = readBytes(path(kWednesdayName));
    Station other("BACKOFFICE", "hold-lock|" + path(kWednesdayName));
    ASSERT_EQ(other.readLine(), "LOCKED");

    const CreationReport r = create(PayPeriodKind::OneWeek, kMonday, {1}, 1, {ConflictAnswer::Delete});
    // The held Wednesday card brings one message, and the free week brings the one question.
    EXPECT_EQ(prompter.shown.size(), 1u);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].existing, std::vector<std::string>{path(kWeekName)});
    // The new week is still written, because the Delete answer settled the free week it replaces.
    EXPECT_EQ(r.created, std::vector<std::string>{path(kWeekName)});
    EXPECT_EQ(r.inUse, std::vector<std::string>{path(kWednesdayName)});
    // A blank first slot shows that the punched week was replaced rather than transferred.
    EXPECT_EQ(read(path(kWeekName)).header().Entries[0], "");  // the new, blank week
    EXPECT_EQ(readBytes(path(kWednesdayName)), bytes);
}

// A file whose name carries dates but whose content is not a card is treated like a held card.
TEST_F(CardConflicts, ADamagedCardWithTheDatesInItsNameCountsAsInUse) {
    createFolder(dir());
    writeBytes(path(kWeekName), "not a card");
    // The April card shares no date with Wednesday 4 March, so it plays no part.
    writeBytes(path("Apr 06 2026 - Apr 12 2026.Crd"), "not a card either");
    const CreationReport r = create(PayPeriodKind::OneDay, kWednesday);
    EXPECT_EQ(r.inUse, std::vector<std::string>{path(kWeekName)});
    EXPECT_TRUE(r.created.empty());
    EXPECT_EQ(readBytes(path(kWeekName)), "not a card");
    // Eleven March overlaps neither damaged file, so a card is made.
    EXPECT_EQ(create(PayPeriodKind::OneDay, kWednesday.addDays(7)).created.size(), 1u);
}

// A transfer stopped at any step shows no day on two cards; what it left
// is finished (or, before its journal, undone) by the repair, into what an
// uninterrupted run makes.
TEST_F(CardConflicts, ATransferStoppedAtAnyStepNeverDoublesADayAndIsFinishedByTheRepair) {
    // The two pieces an uninterrupted transfer leaves around Wednesday.
    const std::string before = "Mar 02 2026 - Mar 03 2026.crd", after = "Mar 05 2026 - Mar 08 2026.crd";
    // The crash points are listed in the order the swap passes them.
    for (const char* point :
         {"card-swap.staged", "card-swap.journal-written", "card-swap.outgoing-hidden", "card-swap.incoming-placed"}) {
        SCOPED_TRACE(point);
        std::filesystem::remove_all(dir());
        punchedWeek();
        // EXPECT_EXIT runs this in a child process: the comma operator arms the point first, then
        // the transfer exits with kExitCode when it reaches that step, and the files left behind
        // are examined here.
        EXPECT_EXIT((crash_point::arm(point),
                     (void)create(PayPeriodKind::OneDay, kWednesday, {1}, 1, {ConflictAnswer::Transfer})),
                    ::testing::ExitedWithCode(crash_point::kExitCode), "");
        // Every pair of visible cards must have disjoint date ranges: one must end before the
        // other starts.
        const std::vector<std::string> shown = listMatching(dir(), "*.crd");
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const auto a = cardNameDates(shown[i], kF), b = cardNameDates(shown[j], kF);
                ASSERT_TRUE(a && b);
                EXPECT_TRUE(a->second < b->first || b->second < a->first) << shown[i] << " and " << shown[j];
            }
        // Each stopping point leaves an unfinished swap that the repair can find.
        EXPECT_FALSE(unfinishedCardSwaps(dir()).empty());
        std::vector<std::string> failed;
        (void)finishCardSwaps(dir(), failed);
        EXPECT_TRUE(failed.empty());
        EXPECT_TRUE(unfinishedCardSwaps(dir()).empty());
        // A stop at "staged" falls before the journal, so the repair undoes it back to the week
        // alone; a stop at any later point is carried on to the three cards.
        const bool began = std::string(point) != "card-swap.staged";
        const std::vector<std::string> finished{before, kWednesdayName, after}, untouched{kWeekName};
        EXPECT_EQ(listMatching(dir(), "*.crd"), began ? finished : untouched);
    }
}

TEST_F(CardConflicts, ANewCardThatCannotBeWrittenLeavesTheOldCardWhole) {
    punchedWeek();
    const std::string bytes = readBytes(path(kWeekName));
    // A folder that has the new card's name makes writing the new card fail.
    std::filesystem::create_directory(path(kWednesdayName));  // no file can take its place
    const CreationReport r = create(PayPeriodKind::OneDay, kWednesday, {1}, 1, {ConflictAnswer::Transfer});
    // The failure comes before the old card is touched, so nothing is deleted and no pieces are
    // made.
    EXPECT_EQ(r.failed, std::vector<std::string>{path(kWednesdayName)});
    EXPECT_TRUE(r.created.empty());
    EXPECT_TRUE(r.deleted.empty());
    EXPECT_TRUE(r.pieces.empty());
    EXPECT_EQ(readBytes(path(kWeekName)), bytes);
    EXPECT_EQ(files(), std::vector<std::string>{kWeekName});  // no piece and no lock file left
}

// ---- The employee's own card

TEST_F(CardConflicts, OneDayCardForTodayWithTheFolderSettings) {
    // Entry 5 credits Wednesday 4 March with 8 hours, and rounding 1 stamps ClockRounding 15.
    CardCreationSettings s = CardCreationSettings::defaults();
    s.holidays[5].name = "Founders";
    s.holidays[5].text = "03/04  -  8 Hrs.";
    s.holidays[5].checked = 1;
    s.rounding = 1;
    s.carryOver = 0;  // the employee's card allows carry-over all the same
    // createOneDayCard reads its settings from the folder, not from the fixture's settings member.
    ASSERT_EQ(writeCardCreationSettings(folder, s), 0);
    // Without eligibility, no holiday credit would be given.
    store.slots[1].HolidayPayEligible = 1;

    const OneDayResult r = createOneDayCard(folder, store, 1, kWednesday, kF);
    EXPECT_EQ(r.outcome, OneDayOutcome::Created);
    EXPECT_EQ(r.path, path(kWednesdayName));
    const Card c = read(r.path);
    EXPECT_EQ(c.header().LastDayIndex, 0);
    EXPECT_EQ(c.header().CarryOverMode, 0);
    EXPECT_EQ(c.header().ClockRounding, 15);
    EXPECT_EQ(c.header().ProjectName, kGeneralPurpose);
    // The holiday lands in the first compensation slot of day 0.
    EXPECT_EQ(c.header().Entries[kFirstCompSlot], "PHT 08:00");

    // A second one for the same day meets the first: nothing is made.
    const std::string bytes = readBytes(r.path);
    // The existing card for the same day counts as a conflict, and no question is asked.
    EXPECT_EQ(createOneDayCard(folder, store, 1, kWednesday, kF).outcome, OneDayOutcome::Conflict);
    EXPECT_EQ(readBytes(r.path), bytes);
}

TEST_F(CardConflicts, OneDayCardIsNotMadeOverAClosedCardOfToday) {
    punchedWeek();
    Card week = read(path(kWeekName));
    // The week covers Wednesday and is now closed.
    week.header().CardClosed = -1;
    ASSERT_EQ(writeCard(path(kWeekName), week), 0);
    const std::string bytes = readBytes(path(kWeekName));

    const OneDayResult r = createOneDayCard(folder, store, 1, kWednesday, kF);
    // The closed week blocks the 1-day card, and no file is added.
    EXPECT_EQ(r.outcome, OneDayOutcome::Conflict);
    EXPECT_EQ(files(), std::vector<std::string>{kWeekName});
    EXPECT_EQ(readBytes(path(kWeekName)), bytes);
    // Slot 9 holds no employee, so the outcome is Failed rather than Conflict.
    EXPECT_EQ(createOneDayCard(folder, store, 9, kWednesday, kF).outcome, OneDayOutcome::Failed);  // no employee
}

}  // namespace
}  // namespace qvl::test
