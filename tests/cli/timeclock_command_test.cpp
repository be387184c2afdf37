// qvl export timeclock: ledger reads the file, and its hours are the
// worked minutes the card totals give for the same cards; the selection
// and the refusals of the command.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

#include "cli/cli_fixture.h"
#include "reports/timeclock_export.h"
#include "store/card.h"
#include "store/files.h"
#include "store/neighbour_cards.h"
#include "timecalc/totals.h"

namespace qvl::test {
namespace {

class TimeclockCommand : public QvlFixture {};

// Seconds per account as `ledger balance` totals them, for each leaf
// account ("Employee:Project").
std::map<std::string, int64_t> ledgerSeconds(const std::string& file) {
    const std::string text =
        commandOutput("ledger -f '" + file + "' balance --flat --no-total --format '%(account)|%(display_total)\\n'");
    std::map<std::string, int64_t> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t bar = line.rfind('|');
        EXPECT_NE(bar, std::string::npos) << line;
        // After a failed check, the line is skipped so std::stoll is not handed the account text.
        if (bar == std::string::npos) continue;
        EXPECT_EQ(line.back(), 's') << line;  // time totals come in seconds
        out[line.substr(0, bar)] += std::stoll(line.substr(bar + 1));
    }
    return out;
}

TEST_F(TimeclockCommand, LedgerTotalsTheWorkedMinutesOfTheCards) {
    ASSERT_EQ(run({"demo", "--employees", "6", "--weeks", "4", "--seed", "7"}).status, 0);
    // The range starts well before the demo's cards so that every card falls inside it. With
    // --output, nothing may go to stdout.
    const CommandResult r =
        run({"export", "timeclock", "--from", "2026-01-01", "--to", "2027-01-07", "--output", "hours.timeclock"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    // What the time computation counts, card by card and record by record:
    // the days' worked minutes, before paid breaks and shift adjustments.
    Settings settings;
    const DateRange range{Date{2026, 1, 1}, Date{2027, 1, 7}};
    std::map<std::string, int64_t> perEmployee;
    int64_t total = 0;
    for (const std::string& rel : cardFiles(dir.path())) {
        const Card card = *readCard(path(rel)).card;
        // The following card, when one is found, is passed to both the totals and the pair
        // computation, so the two see the same records.
        const std::optional<LoadedCard> next = findNextCard(path(rel), card, settings.dates);
        const std::string name = timeclockAccountPart(card.header().EmployeeName, kTimeclockNoName);
        for (int p = 0; p < card.projectCount(); ++p) {
            const CardTotals t = ComputeCardTotals(card, p, next ? &next->card : nullptr, settings, {range});
            for (const DayTotals& d : t.days) {
                perEmployee[name] += d.worked;
                total += d.worked;
            }
            // The pairs the file is written from, day by day.
            std::array<int64_t, 7> paired{};
            for (const WorkedPair& w : recordWorkedPairs(card, p, next ? &next->card : nullptr, settings, range).pairs)
                paired[static_cast<size_t>(w.day)] += (w.out.stamp() - w.in.stamp()) / 60;
            // The pairs the export is written from must add up, day by day, to the worked minutes
            // the card totals give.
            for (size_t d = 0; d < paired.size(); ++d) EXPECT_EQ(paired[d], t.days[d].worked) << rel << " day " << d;
        }
    }
    // Guards against passing vacuously: there must be worked time, and all six demo employees must
    // have accounts.
    ASSERT_GT(total, 0);
    ASSERT_EQ(perEmployee.size(), 6u);

    // The check is placed after the card-side comparison, so the pairs-against-totals check still
    // runs when ledger is missing.
    if (commandOutput("command -v ledger").empty()) GTEST_SKIP() << "ledger is not installed: the file is not totalled";
    std::map<std::string, int64_t> got;
    int64_t gotTotal = 0;
    for (const auto& [account, seconds] : ledgerSeconds(path("hours.timeclock"))) {
        // Cuts "Employee:Project" at the first colon, summing each employee's projects together.
        got[account.substr(0, account.find(':'))] += seconds;
        gotTotal += seconds;
    }
    EXPECT_EQ(gotTotal, total * 60);
    // Turns the expected minutes into seconds in place, to compare with ledger's totals.
    for (auto& [name, minutes] : perEmployee) minutes *= 60;
    EXPECT_EQ(got, perEmployee);
}

TEST_F(TimeclockCommand, OneEmployeeToStandardOutputOrAFile) {
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "2", "--seed", "3"}).status, 0);
    const std::vector<std::string> args{"export", "timeclock", "--employee", "2", "--from", "2026-12-20", "--to",
                                        "2027-01-07"};
    const CommandResult shown = run(args);
    ASSERT_EQ(shown.status, 0) << shown.err;
    ASSERT_FALSE(shown.out.empty());
    // "i YYYY/MM/DD HH:MM:SS Employee:Project" and "o YYYY/MM/DD HH:MM:SS"
    // by turns, all of one employee.
    const std::string employee = shown.out.substr(22, shown.out.find(':', 22) - 22);
    std::istringstream lines(shown.out);
    char expected = 'i';
    // Lines must alternate between "i" and "o", starting with "i"; the third clause of the for
    // loop flips the expected letter after each line.
    for (std::string line; std::getline(lines, line); expected = expected == 'i' ? 'o' : 'i') {
        ASSERT_EQ(line[0], expected) << line;
        if (expected == 'i')
            EXPECT_EQ(line.substr(21, employee.size() + 2), " " + employee + ":") << line;
        else
            EXPECT_EQ(line.size(), 21u) << line;
    }

    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), {"--output", path("out.timeclock")});
    const CommandResult written = run(toFile);
    ASSERT_EQ(written.status, 0) << written.err;
    // Adding --output must write exactly the bytes shown on stdout.
    EXPECT_EQ(readBytes(path("out.timeclock")), shown.out);

    // A path into a missing folder makes the write fail, giving status 2 and a "cannot write"
    // message.
    toFile.back() = path("no such folder/out.timeclock");
    const CommandResult failed = run(toFile);
    EXPECT_EQ(failed.status, 2);
    EXPECT_NE(failed.err.find("cannot write"), std::string::npos) << failed.err;
}

TEST_F(TimeclockCommand, RefusesWhatItCannotDo) {
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "1"}).status, 0);
    // Covers a missing or unknown export kind, an extra argument, an unknown option, a missing or
    // invalid date, a reversed range, an employee of 0 or one that does not exist, and a repeated
    // --to.
    const std::vector<std::vector<std::string>> refused = {
        {"export"},
        {"export", "csv"},
        {"export", "timeclock", "extra"},
        {"export", "timeclock", "--project", "Night"},
        {"export", "timeclock", "--from"},
        {"export", "timeclock", "--from", "2027-02-30"},
        {"export", "timeclock", "--from", "2027-01-08", "--to", "2027-01-01"},
        {"export", "timeclock", "--employee", "0"},
        {"export", "timeclock", "--employee", "150"},  // no such employee
        {"export", "timeclock", "--to", "2027-01-07", "--to", "2027-01-06"},
    };
    for (const auto& args : refused) {
        const CommandResult r = run(args);
        // Each refusal must be a usage error (status 2), leave stdout empty and carry a "qvl: "
        // message on stderr.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err.find("qvl: "), std::string::npos) << args.back();
    }
    const CommandResult help = run({"export", "timeclock", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: qvl export timeclock"), std::string::npos);
}

}  // namespace
}  // namespace qvl::test
