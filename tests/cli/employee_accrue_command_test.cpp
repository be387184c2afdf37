// qvl employee accrue: the leave update of every employee or one, saved
// into the records, and its refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace qvl::test {
namespace {

using json = nlohmann::json;

// Shares every helper of QvlFixture unchanged; each test starts from the folder the fixture
// provides, filled by the demo command.
class EmployeeAccrue : public QvlFixture {};

// Accrues the demo's four employees over a span crossing a year end, then re-reads the saved
// records through `employee list` to check that what was printed is what was stored.
TEST_F(EmployeeAccrue, SavesEachEmployeesUpdateAndPrintsWhatWasSaved) {
    ASSERT_EQ(run({"demo", "--employees", "4", "--weeks", "3"}).status, 0);
    const CommandResult r = run({"employee", "accrue", "--all", "--from", "2026-12-14", "--to", "2027-01-07"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json accrued = json::parse(r.out);
    // One printed entry per in-use employee: four from the demo.
    ASSERT_EQ(accrued.size(), 4u);

    // The printed array and the listed records are compared by position, so both must come out in
    // the same order; the slot check below fails first if they do not.
    const json listed = json::parse(run({"employee", "list"}).out);
    int used = 0;
    for (size_t i = 0; i < accrued.size(); ++i) {
        const json& a = accrued[i];
        const json& e = listed[i];
        ASSERT_EQ(a["slot"], e["slot"]);
        EXPECT_EQ(a["sick"]["earned"], e["SickEarned"]);
        EXPECT_EQ(a["sick"]["used"], e["SickUsed"]);
        EXPECT_EQ(a["sick"]["other"], e["SickUsedOther"]);
        EXPECT_EQ(a["vacation"]["earned"], e["VacationEarned"]);
        EXPECT_EQ(a["vacation"]["other"], e["VacationUsedOther"]);
        EXPECT_EQ(a["personal"]["used"], e["PersonalUsed"]);
        const bool sickPaid = a["sick"]["paid"];
        // The printed sick balance is compared with the paid or the unpaid balance field, chosen
        // by the entry's own "paid" flag.
        EXPECT_EQ(a["sick"]["balance"], sickPaid ? e["SickBalance"] : e["SickBalanceUnpaid"]);
        EXPECT_EQ(a["comp"]["balance"], e["CompBalance"]);
        EXPECT_EQ(a["comp"]["adjustment"], e["CompAdjustment"]);
        // The ISO dates given on the command line are stored as MM/DD/YYYY, for example 2026-12-14
        // becomes "12/14/2026".
        EXPECT_EQ(e["AccrualFrom"], "12/14/2026");
        EXPECT_EQ(e["AccrualTo"], "01/07/2027");
        EXPECT_EQ(e["AccrualUpdated"], "01/07/2027");
        // Without --overtime the stored method is "no"; the single-employee run below shows it
        // becomes empty with --overtime.
        EXPECT_EQ(e["AccrualRegularOnly"], "no");
        // Sums the days used of every kind over all employees, so that the check below fails if
        // the demo's leave entries were ignored.
        for (const char* kind : {"sick", "vacation", "personal"}) used += a[kind]["used"].get<int>();
        used += a["comp"]["used"].get<int>();
    }
    EXPECT_GT(used, 0) << "the demo's leave entries are counted";

    // With overtime, one employee: never less earned, the method stored.
    const int slot = accrued[0]["slot"];
    const CommandResult o = run({"employee", "accrue", "--employee", std::to_string(slot), "--from", "2026-12-14",
                                 "--to", "2027-01-07", "--overtime"});
    ASSERT_EQ(o.status, 0) << o.err;
    const json one = json::parse(o.out);
    ASSERT_EQ(one.size(), 1u);
    // Only "at least as much" is asserted for sick leave earned with overtime: a span without
    // overtime may earn the same.
    EXPECT_GE(one[0]["sick"]["earned"].get<int>(), accrued[0]["sick"]["earned"].get<int>());
    // Index 0 of the list is the same employee as accrued[0], by the slot match checked above.
    EXPECT_EQ(json::parse(run({"employee", "list"}).out)[0]["AccrualRegularOnly"], "");
}

// Each refused command line must exit with status 2, print nothing on standard output and explain
// itself on standard error.
TEST_F(EmployeeAccrue, RefusesWhatItCannotDo) {
    ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0);
    // In order: neither --all nor --employee; both at once; no --to; --from after --to; slot 9
    // when the demo made only two employees; a date not in ISO form.
    const std::vector<std::vector<std::string>> refused = {
        {"employee", "accrue", "--from", "2027-01-01", "--to", "2027-01-07"},
        {"employee", "accrue", "--all", "--employee", "1", "--from", "2027-01-01", "--to", "2027-01-07"},
        {"employee", "accrue", "--all", "--from", "2027-01-01"},
        {"employee", "accrue", "--all", "--from", "2027-01-08", "--to", "2027-01-07"},
        {"employee", "accrue", "--employee", "9", "--from", "2027-01-01", "--to", "2027-01-07"},
        {"employee", "accrue", "--all", "--from", "01/01/2027", "--to", "2027-01-07"},
    };
    for (const auto& args : refused) {
        const CommandResult r = run(args);
        // args[2] and args[3] are the first two options, enough to tell the cases apart in a
        // failure message.
        EXPECT_EQ(r.status, 2) << args[2] << " " << args[3];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    // --help is not a refusal: it succeeds with status 0.
    EXPECT_EQ(run({"employee", "accrue", "--help"}).status, 0);
}

}  // namespace
}  // namespace qvl::test
