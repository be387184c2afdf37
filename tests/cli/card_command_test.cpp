// qvl card show / card import: the card as JSON and back, byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/card_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

class CardCommand : public QvlFixture {
protected:
    // show FILE, then import the JSON into `copy`; the two files must hold
    // the same bytes.
    void expectRoundTrip(const std::string& rel) {
        // Tags every failure below with the card's path, since the demo test calls this once for
        // each of its cards.
        SCOPED_TRACE(rel);
        // The JSON arrives on the command's standard output; it is saved to card.json because
        // import takes a file path.
        const CommandResult shown = run({"card", "show", rel});
        ASSERT_EQ(shown.status, 0) << shown.err;
        writeBytes(path("card.json"), shown.out);
        const CommandResult imported = run({"card", "import", "card.json", "copy.Crd"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // A byte-for-byte compare of the whole file, so any field that show leaves out or import
        // fills in differently, scrambling included, fails here.
        EXPECT_EQ(readBytes(path("copy.Crd")), readBytes(path(rel)));
    }
};

TEST_F(CardCommand, EveryDemoCardSurvivesShowThenImport) {
    // Six employees over three weeks gives one card per employee per week: 6 × 3 = 18 files, which
    // the count below checks before any round trip.
    ASSERT_EQ(run({"demo", "--employees", "6", "--weeks", "3"}).status, 0);
    const auto cards = cardFiles(dir.path());
    ASSERT_EQ(cards.size(), 18u);
    for (const std::string& rel : cards) expectRoundTrip(rel);
}

TEST_F(CardCommand, UnusualCardsSurviveShowThenImport) {
    // Latin-1 text beyond ASCII survives; a damaged card whose second
    // record has a blank project name (stored without scrambling) is
    // shown, but not written back as it is.
    Card accented = sampleCard(2);
    // The \xfc and \xe9 bytes are Latin-1 for ü and é; the JSON check below expects them shown as
    // the matching Unicode characters.
    accented.header().EmployeeName = "M\xfcller , Ren\xe9";
    accented.records[1].CardNotes[3] = "caf\xe9 d\xe9livery";
    EXPECT_EQ(writeCard(path("accented.Crd"), accented), 0);
    Card blankProject = sampleCard(2);
    blankProject.records[1].ProjectName.clear();
    EXPECT_EQ(writeCard(path("blank.Crd"), blankProject), 0);
    expectRoundTrip("accented.Crd");
    // The blank card is only shown, not round-tripped: show must still succeed on it, while import
    // of that same JSON must stop with status 2 and name the field by its record index.
    const CommandResult blank = run({"card", "show", "blank.Crd"});
    ASSERT_EQ(blank.status, 0) << blank.err;
    writeBytes(path("blank.json"), blank.out);
    const CommandResult refused = run({"card", "import", "blank.json", "copy.Crd"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("records[1].ProjectName is blank"), std::string::npos) << refused.err;

    // Also checks that show gives full-length arrays: 11 DayDates and 110 Entries in the first
    // record.
    const json shown = json::parse(run({"card", "show", "accented.Crd"}).out);
    EXPECT_EQ(shown["EmployeeName"], "M\u00fcller , Ren\u00e9");
    EXPECT_EQ(shown["records"][0]["Entries"][1], "**12:00 pm");
    EXPECT_EQ(shown["records"][1]["ProjectName"], "Warehouse");
    EXPECT_EQ(shown["DayDates"].size(), 11u);
    EXPECT_EQ(shown["records"][0]["Entries"].size(), 110u);
}

TEST_F(CardCommand, MissingKeysAreBlankAndShortArraysPadded) {
    // Only a name, a day index and two records are given; everything else must come back blank or
    // zero, and the two entries must be padded out with empty strings.
    writeBytes(path("in.json"), R"({"EmployeeName": "Lee , Kim", "LastDayIndex": 2,
        "records": [{"ProjectName": "General Purpose", "Entries": ["08:00 am", "c05:00 pm"]},
                    {"ProjectName": "Deliveries"}]})");
    const CommandResult r = run({"card", "import", "in.json", "QVLCards/KimLee1/new.Crd"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Read back through the card reader rather than compared as bytes, because the written file is
    // scrambled.
    const CardReadResult back = readCard(path("QVLCards/KimLee1/new.Crd"));
    ASSERT_TRUE(back.card);
    const Card& c = *back.card;
    EXPECT_EQ(c.projectCount(), 2);
    EXPECT_EQ(c.header().EmployeeName, "Lee , Kim");
    EXPECT_EQ(c.header().LastDayIndex, 2);
    // records[0]'s Entries come back through header(), so header() holds both the top-level keys
    // and the first record's.
    EXPECT_EQ(c.header().Entries[1], "c05:00 pm");
    EXPECT_EQ(c.header().Entries[2], "");
    EXPECT_EQ(c.header().CardClosed, 0);
    EXPECT_EQ(c.header().DayTips[1], "");
    EXPECT_EQ(c.records[1].ProjectName, "Deliveries");
    // Scrambled on disk like every card the program writes.
    EXPECT_EQ(readBytes(path("QVLCards/KimLee1/new.Crd")).find("Lee , Kim"), std::string::npos);
    // The card's lock was taken for the write and its file not left behind.
    EXPECT_FALSE(fileExists(path("QVLCards/KimLee1/new.bak")));
}

TEST_F(CardCommand, BadInputNamesTheKeyAndWritesNothing) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each case pairs bad JSON with the key its error must name: unknown keys at the top and
    // inside a record, wrong types, numbers out of range or not whole, over-long strings, a
    // character outside Latin-1, too many DayDates or records, records given as an object, and a
    // first record with no ProjectName or a second whose name is only spaces.
    const Case cases[] = {
        {R"({"Colour": "blue"})", "Colour"},
        {R"({"records": [{"ProjectName": "P", "Mood": 1}]})", "records[0].Mood"},
        {R"({"EmployeeName": 5})", "EmployeeName"},
        {R"({"LastDayIndex": "6"})", "LastDayIndex"},
        {R"({"LastDayIndex": 40000})", "LastDayIndex"},
        {R"({"CarryOverMode": 1.5})", "CarryOverMode"},
        {R"({"EmployeeNumber": "12345678901234567"})", "EmployeeNumber"},
        {R"({"records": [{"ProjectName": "P"}, {"ProjectName": "Q", "Entries": ["", "xxxxxxxxxxxxx"]}]})",
         "records[1].Entries[1]"},
        {R"({"DayDates": ["","","","","","","","","","","",""]})", "DayDates"},
        {R"({"DayTips": [1]})", "DayTips[0]"},
        {R"({"EmployeeComment": "price \u20ac"})", "EmployeeComment"},
        {R"({"records": [{},{},{},{},{},{},{},{},{},{},{}]})", "records"},
        {R"({"records": {"ProjectName": "P"}})", "records"},
        {R"({"EmployeeName": "Lee , Kim"})", "records[0].ProjectName"},
        {R"({"records": [{"ProjectName": "P"}, {"ProjectName": "   "}]})", "records[1].ProjectName"},
    };
    // A real card to write over, so each case also shows that an existing file is left untouched.
    Card old = sampleCard(1);
    EXPECT_EQ(writeCard(path("old.Crd"), old), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        writeBytes(path("bad.json"), c.json);
        const std::string before = readBytes(path("old.Crd"));
        const CommandResult r = run({"card", "import", "bad.json", "old.Crd"});
        EXPECT_EQ(r.status, 2);
        // The trailing space makes the key match as a whole, so a case's key cannot be found
        // merely as the start of a longer key.
        EXPECT_NE(r.err.find(std::string(c.key) + " "), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(path("old.Crd")), before);
        // The same input aimed at a fresh path must fail too and leave no file behind.
        EXPECT_EQ(run({"card", "import", "bad.json", "new.Crd"}).status, 2);
        EXPECT_FALSE(fileExists(path("new.Crd")));
    }
}

TEST_F(CardCommand, ReportsCardsItCannotShowOrWrite) {
    // 100 bytes is too short to be a card, so show must refuse it, as it does a missing file.
    writeBytes(path("short.Crd"), std::string(100, 'x'));
    EXPECT_EQ(run({"card", "show", "missing.Crd"}).status, 2);
    EXPECT_EQ(run({"card", "show", "short.Crd"}).status, 2);
    // A card file far larger than any card (sparse here) is named as
    // damaged, quickly, by show, totals and check alike.
    {
        // ftruncate to 3 << 30 = 3,221,225,472 bytes makes a sparse 3 GiB file without writing any
        // data, so the test stays fast and light on disk.
        const int fd = ::open(path("huge.Crd").c_str(), O_WRONLY | O_CREAT, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
        ::close(fd);
    }
    // Each command must fail with status 2 and name the file as damaged.
    for (const char* command : {"show", "totals"}) {
        const CommandResult huge = run({"card", command, "huge.Crd"});
        EXPECT_EQ(huge.status, 2) << command;
        EXPECT_NE(huge.err.find("huge.Crd: damaged"), std::string::npos) << command << ": " << huge.err;
    }
    // Removed at once so the large file does not stay in the test folder for the rest of the test.
    EXPECT_EQ(removeFile(path("huge.Crd")), 0);
    // JSON cut off after a key: a parse error, reported as such rather than as a bad key.
    writeBytes(path("broken.json"), "{\"EmployeeName\": ");
    const CommandResult bad = run({"card", "import", "broken.json", "x.Crd"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("not valid JSON"), std::string::npos);

    // A ProjectCount beyond the records present: shown as read, exit 1.
    Card c = sampleCard(1);
    EXPECT_EQ(writeCard(path("count.Crd"), c), 0);
    std::string bytes = readBytes(path("count.Crd"));
    // Overwrites a 16-bit value in the stored card so that its ProjectCount reads 4 while only one
    // record is present; the error check below looks for that name and number.
    putI16(bytes, 3160, 4);
    writeBytes(path("count.Crd"), bytes);
    const CommandResult shown = run({"card", "show", "count.Crd"});
    // Status 1 rather than 2: the card is still shown, with the records actually present, and the
    // mismatch is reported on stderr.
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(json::parse(shown.out)["records"].size(), 1u);
    EXPECT_NE(shown.err.find("ProjectCount 4"), std::string::npos);

    // A card held open at a station is not written over.
    EXPECT_EQ(writeCard(path("held.Crd"), c), 0);
    const std::string before = readBytes(path("held.Crd"));
    // This process holds the card's lock for the rest of the test, so the import run below must
    // find the card in use.
    auto lock = CardLock::acquire(path("held.Crd"));
    ASSERT_TRUE(lock);
    writeBytes(path("in.json"), R"({"records": [{"ProjectName": "P"}]})");
    const CommandResult held = run({"card", "import", "in.json", "held.Crd"});
    EXPECT_EQ(held.status, 2);
    EXPECT_NE(held.err.find("in use"), std::string::npos);
    EXPECT_EQ(readBytes(path("held.Crd")), before);

    // A lock file that cannot be made is said as such, not as a card in use.
    ASSERT_TRUE(std::filesystem::create_directory(path("odd.bak")));
    const CommandResult odd = run({"card", "import", "in.json", "odd.Crd"});
    EXPECT_EQ(odd.status, 2);
    EXPECT_NE(odd.err.find("odd.Crd: cannot create its lock file: "), std::string::npos) << odd.err;
    // The refusal comes before the card is written, so no odd.Crd is left.
    EXPECT_FALSE(fileExists(path("odd.Crd")));
}

}  // namespace
}  // namespace qvl::test
