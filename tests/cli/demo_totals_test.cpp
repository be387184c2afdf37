// qvl demo and qvl card totals: the demo folder holds what the program
// meets in real use, and the totals command reports for every demo card
// what the time computation gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "admin/security_file.h"
#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "timecalc/entry.h"
#include "timecalc/money.h"
#include "timecalc/totals.h"

namespace qvl::test {
namespace {

using nlohmann::json;

class DemoTotals : public QvlFixture {};

void expectSameTotals(const json& got, const CardTotals& t, const Card& card) {
    // ASSERT ends the helper here, so the loop below never indexes past the end of got["days"];
    // DayDates is indexed d + 1 because day d of the card is DayDates[d + 1].
    ASSERT_EQ(got["days"].size(), static_cast<size_t>(t.dayCount));
    for (int d = 0; d < t.dayCount; ++d) {
        SCOPED_TRACE(d);
        const json& day = got["days"][static_cast<size_t>(d)];
        const DayTotals& want = t.days[static_cast<size_t>(d)];
        EXPECT_EQ(day["date"], card.header().DayDates[static_cast<size_t>(d + 1)]);
        EXPECT_EQ(day["regular"], want.regular);
        EXPECT_EQ(day["overtime"], want.overtime);
        EXPECT_EQ(day["worked"], want.worked);
        EXPECT_EQ(day["adjusted"], want.shiftAdjusted);
        // The JSON marker is "+" exactly when the computed day continues on the next card, and an
        // empty string otherwise.
        EXPECT_EQ(day["marker"], want.continuesOnNextCard ? "+" : "");
    }
    EXPECT_EQ(got["regular"], t.regular);
    EXPECT_EQ(got["overtime"], t.overtime);
    EXPECT_EQ(got["overtime_a"], t.overtimeA);
    EXPECT_EQ(got["overtime_b"], t.overtimeB);
    // Every code in kCompCodes is compared under its text key, and the object must hold exactly
    // nine keys, so an extra key fails even when every listed one matches.
    for (CompCode c : kCompCodes) EXPECT_EQ(got["compensation"][compCodeText(c)], t.comp[c]) << compCodeText(c);
    EXPECT_EQ(got["compensation"].size(), 9u);
    // Miles are fractional, so they are compared as doubles within a few units of rounding instead
    // of as exact JSON values.
    EXPECT_DOUBLE_EQ(got["miles"].get<double>(), t.miles);
    EXPECT_EQ(got["rate_adjust1"], t.rateAdjust1Minutes);
}

TEST_F(DemoTotals, EveryDemoCardTotalsAsTheTimeComputationDoes) {
    ASSERT_EQ(run({"demo", "--employees", "6", "--weeks", "4", "--seed", "7"}).status, 0);
    const auto cards = cardFiles(dir.path());
    // 6 employees times 4 weeks gives one card per employee per week, 24 in all.
    ASSERT_EQ(cards.size(), 24u);
    Settings settings;
    bool sawCarriedIntoNextCard = false;
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]);
        const Card card = *readCard(path(cards[i])).card;
        // The next card of the same employee: the week after this one.
        const DateFormats f = DateFormats::forCode('1');
        const Date first = *parseDate(card.header().DayDates[1], f.card);
        const std::string nextRel =
            cards[i].substr(0, cards[i].rfind('/') + 1) + cardFileName(first.addDays(7), first.addDays(13), f);
        std::optional<Card> next;
        if (fileExists(path(nextRel))) next = *readCard(path(nextRel)).card;
        std::vector<std::pair<std::string, int>> views{{"1", 0}};
        // Cards with more than one project are also checked for project 2 (index 1) and for all
        // projects together; single-project cards only for project 1.
        if (card.projectCount() > 1) views.insert(views.end(), {{"2", 1}, {"all", kAllProjects}});
        for (const auto& [arg, project] : views) {
            SCOPED_TRACE(arg);
            const CommandResult r = run({"card", "totals", cards[i], "--project", arg});
            ASSERT_EQ(r.status, 0) << r.err;
            // The next card, or null for an employee's latest week, lets the computation carry a
            // shift over the card's last day; the CLI must do the same to match.
            const CardTotals t = ComputeCardTotals(card, project, next ? &*next : nullptr, settings);
            expectSameTotals(json::parse(r.out), t, card);
            for (const DayTotals& d : t.days) sawCarriedIntoNextCard |= d.continuesOnNextCard;
        }
    }
    // At least one day across all demo cards must run on into the next card, so the carried path
    // above is really exercised.
    EXPECT_TRUE(sawCarriedIntoNextCard);
}

TEST_F(DemoTotals, TheDemoHoldsWhatTheProgramMeetsInRealUse) {
    const CommandResult made = run({"demo", "--employees", "6", "--weeks", "5"});
    ASSERT_EQ(made.status, 0) << made.err;
    // 5 weeks back from Thursday 7 January 2027: Monday 7 December to Sunday 10 January.
    const auto cards = cardFiles(dir.path());
    // The five weeks are those starting Dec 7, 14, 21, 28 and Jan 4; six employees give 30 cards,
    // and the sorted list starts with the first employee's Dec 7 card.
    ASSERT_EQ(cards.size(), 30u);
    EXPECT_EQ(cards.front().substr(cards.front().rfind('/') + 1), "Dec 07 2026 - Dec 13 2026.Crd");

    std::set<std::string> seen;
    int tips = 0;
    for (const std::string& rel : cards) {
        const Card card = *readCard(path(rel)).card;
        const json t = json::parse(run({"card", "totals", rel, "--project", "all"}).out);
        if (t["overtime"] > 0) seen.insert("overtime");
        if (t["miles"] > 0) seen.insert("miles");
        // Tips arrive as money text, so any value other than "0.00" counts as a week with tips.
        if (t["tips"] != "0.00") ++tips;
        if (t["rate_adjust1"] > 0) seen.insert("rate adjustment");
        for (const auto& [code, minutes] : t["compensation"].items())
            if (minutes > 0) seen.insert(code);
        for (const json& d : t["days"])
            if (d["marker"] == "+") seen.insert("carried into the next card");
        if (card.projectCount() > 1) seen.insert("two projects");
        for (const CardRecord& r : card.records)
            for (int s = 0; s < kCardTimeSlots; ++s) {
                const std::string& e = r.Entries[static_cast<size_t>(s)];
                if (e.empty()) continue;
                const EntryParts p = readEntry(e);
                if (p.carried) seen.insert("carried");
                if (p.breakMark) seen.insert("break");
                if (p.mark == EditMark::AutoClockOut) seen.insert("auto clock-out");
                // Every entry reads, and nothing is punched after now.
                const auto when = entryDateTime(r.EntryDates[static_cast<size_t>(s)], e, DateFormats::forCode('1'));
                ASSERT_TRUE(when) << e;
                EXPECT_TRUE(*when <= clock.now()) << e << " " << r.EntryDates[static_cast<size_t>(s)];
            }
    }
    // PHT: Christmas and New Year fall on weekdays of these weeks.
    for (const char* what : {"overtime", "miles", "rate adjustment", "PHT", "PVT", "carried", "break",
                             "carried into the next card", "two projects"})
        EXPECT_TRUE(seen.count(what)) << what;
    // Tips are counted apart from the seen set and checked here as at least one week with tips.
    EXPECT_GT(tips, 0);

    const json list = json::parse(run({"employee", "list"}).out);
    ASSERT_EQ(list.size(), 6u);
    std::set<std::string> pins, departments;
    for (const json& e : list) {
        pins.insert(e["PIN"].get<std::string>());
        departments.insert(e["Department"].get<std::string>());
        EXPECT_FALSE(e["HourlyRate"].get<std::string>().empty());
        EXPECT_FALSE(e["SickEarnAmount"].get<std::string>().empty());
    }
    EXPECT_EQ(pins.size(), 6u);
    EXPECT_GE(departments.size(), 3u);
    EXPECT_EQ(list[0]["AccessAll"], "Y");

    // The master password printed is the one the security file holds.
    const std::string marker = "Master password: ";
    const size_t at = made.out.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The password runs from just after the marker to the next line break: with the marker at 0
    // (17 characters) and the break at 20, the length is 20 - 0 - 17 = 3.
    const std::string password = made.out.substr(at + marker.size(), made.out.find('\n', at) - at - marker.size());
    const auto sec = readHostSecurity(dir.folder());
    ASSERT_TRUE(sec);
    EXPECT_TRUE(checkMasterPassword(sec->MasterPassword, password));
    EXPECT_EQ(sec->AllowManagement, -1);
    EXPECT_EQ(run({"check"}).status, 0);
}

// Both folders stand on the same fixed clock, so the same seed must give the same card paths and
// byte-identical cards and employee file.
TEST_F(DemoTotals, TheSameSeedAndDayGiveTheSameFolder) {
    QvlFolder other;
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "2", "--seed", "5"}).status, 0);
    ASSERT_EQ(other.run({"demo", "--employees", "3", "--weeks", "2", "--seed", "5"}).status, 0);
    const auto cards = cardFiles(dir.path());
    ASSERT_EQ(cards, cardFiles(other.dir.path()));
    for (const std::string& rel : cards) EXPECT_EQ(readBytes(path(rel)), readBytes(other.path(rel))) << rel;
    EXPECT_EQ(readBytes(path("QVLEmployeeV6.dat")), readBytes(other.path("QVLEmployeeV6.dat")));
}

// Many cards in one run give each card's own object with its path: with
// --all every card in date order, with several FILEs the ones named.
TEST_F(DemoTotals, ManyCardsInOneRunGiveEachCardsOwnTotals) {
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "4", "--seed", "7"}).status, 0);
    const auto cards = cardFiles(dir.path());
    for (const char* project : {"1", "all"}) {
        SCOPED_TRACE(project);
        const CommandResult all = run({"card", "totals", "--all", "--project", project});
        ASSERT_EQ(all.status, 0) << all.err;
        const json list = json::parse(all.out);
        ASSERT_EQ(list.size(), cards.size());
        std::set<std::string> seen;
        // Each object is taken by value, so erasing its "path" leaves the list untouched; what
        // remains must equal the single-card output exactly.
        for (json one : list) {
            const std::string rel = one["path"];
            seen.insert(rel);
            one.erase("path");
            const CommandResult single = run({"card", "totals", rel, "--project", project});
            ASSERT_EQ(single.status, 0) << single.err;
            EXPECT_EQ(one, json::parse(single.out)) << rel;
        }
        // --all must cover every card of the folder, each path once.
        EXPECT_EQ(seen, std::set<std::string>(cards.begin(), cards.end()));
    }

    // Several FILEs, one of them not a card: the others are given, the
    // missing one is named and the run reports a problem.
    const CommandResult some = run({"card", "totals", cards[1], "nowhere.Crd", cards[0]});
    // A missing FILE makes the run report a problem with status 1, while the cards found are still
    // given, in the order their FILEs were named.
    EXPECT_EQ(some.status, 1);
    EXPECT_NE(some.err.find("nowhere.Crd: no such card file"), std::string::npos);
    const json two = json::parse(some.out);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]["path"], cards[1]);
    EXPECT_EQ(two[1]["path"], cards[0]);

    // A range keeps the cards that meet it and counts only its days, tips
    // included (tips of other days of the card are not the range's).
    Card first = *readCard(path(cards[0])).card;
    first.header().DayTips[1] = "5.00";
    // DayTips is indexed like DayDates, so 2.50 falls on the day chosen as the range below and
    // 5.00 on the card's first day, outside it.
    first.header().DayTips[3] = "2.50";
    ASSERT_EQ(writeCard(path(cards[0]), first), 0);
    const Date day = *parseDate(first.header().DayDates[3], DateFormats::forCode('1').card);
    const std::string iso = formatDate(day, "yyyy-mm-dd");
    // --from and --to on the same ISO date make a range of one day.
    const CommandResult one = run({"card", "totals", "--all", "--from", iso, "--to", iso});
    ASSERT_EQ(one.status, 0) << one.err;
    const json oneDay = json::parse(one.out);
    // Three employees were made, so exactly three cards hold that date.
    EXPECT_EQ(oneDay.size(), 3u);  // each employee's card of that week
    // Nothing after that day is counted (a night shift started on it may
    // be credited to the day before, where its shift began).
    for (const json& c : oneDay)
        for (const json& d : c["days"]) {
            const auto date = parseDate(d["date"].get<std::string>(), DateFormats::forCode('1').card);
            ASSERT_TRUE(date);
            // Only days after the range day are checked for zero worked time; earlier days of the
            // card may still be credited with a night shift started on the range day.
            if (day < *date) {
                EXPECT_EQ(d["worked"], 0) << c["path"] << " " << d["date"];
            }
        }
    for (const json& c : oneDay)
        if (c["path"] == cards[0]) EXPECT_EQ(c["tips"], moneyText(250));
    // A --from without --to, and --all together with a FILE, are refused as wrong arguments with
    // status 2.
    EXPECT_EQ(run({"card", "totals", "--all", "--from", iso}).status, 2);
    EXPECT_EQ(run({"card", "totals", "--all", cards[0]}).status, 2);
}

TEST_F(DemoTotals, TotalsOfAMissingProjectOrCardAreRefused) {
    ASSERT_EQ(run({"demo", "--employees", "1", "--weeks", "1"}).status, 0);
    const std::string card = cardFiles(dir.path()).at(0);
    // Refused arguments end with status 2, apart from the status 1 that reports problems found;
    // --hr-format 1 below shows the option itself is accepted.
    EXPECT_EQ(run({"card", "totals", card, "--project", "2"}).status, 2);
    EXPECT_EQ(run({"card", "totals", card, "--project", "none"}).status, 2);
    EXPECT_EQ(run({"card", "totals", card, "--hr-format", "2"}).status, 2);
    EXPECT_EQ(run({"card", "totals", "nowhere.Crd"}).status, 2);
    EXPECT_EQ(run({"card", "totals", card, "--hr-format", "1"}).status, 0);
}

}  // namespace
}  // namespace qvl::test
