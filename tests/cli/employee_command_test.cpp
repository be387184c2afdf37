// qvl employee list / employee import.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "cli/employee_import.h"
#include "store/employee.h"
#include "store/employee_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// Adds the paths of the employee record file and of its index file, both in the fixture's folder.
class EmployeeCommand : public QvlFixture {
protected:
    std::string employeeFile() const { return dir.file("QVLEmployeeV6.dat"); }
    // Index entries are two-byte values at offset slot * 2, read with getI16 in the tests below.
    std::string indexFile() const { return dir.file("ERecs.dat"); }
};

// Lists the employees, imports that list back and expects both files byte for byte as before,
// including a freed slot left in its coded form.
TEST_F(EmployeeCommand, ListThenImportWritesTheSameBytes) {
    ASSERT_EQ(run({"demo", "--employees", "7", "--weeks", "1"}).status, 0);
    // A slot freed by a deletion keeps its old (coded) bytes; they must
    // survive too.
    std::string file = readBytes(employeeFile());
    // Records start at (slot - 1) * kEmployeeRecordLength, so offset 2 * length is slot 3; writing
    // 0 into its first two bytes clears the InUse flag.
    putI16(file, 2 * kEmployeeRecordLength, 0);  // slot 3 freed
    writeBytes(employeeFile(), file);
    const std::string index = readBytes(indexFile());

    const CommandResult listed = run({"employee", "list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const json list = json::parse(listed.out);
    // Seven demo employees minus the freed slot leaves six entries, and the third listed is
    // therefore slot 4.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[2]["slot"], 4);
    EXPECT_EQ(list[0]["RecordVersion"], 6.01);
    // An in-use record carries InUse -1; the import cases below refuse 1.
    EXPECT_EQ(list[0]["InUse"], -1);
    EXPECT_EQ(list[0]["PIN"].get<std::string>().size(), 4u);  // plain, not coded

    writeBytes(path("list.json"), listed.out);
    const CommandResult imported = run({"employee", "import", "list.json"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(readBytes(employeeFile()), file);
    // Only the imported slots are written; slot 3 is not among them, and a
    // flag left on a free slot is harmless (the indexed load finds it free).
    EXPECT_EQ(readBytes(indexFile()), index);
}

// The import reads all records first and writes later; this checks that only the imported slot is
// written, so a clock-in saved by a second store in between is kept.
TEST_F(EmployeeCommand, ImportLeavesWhatAnotherStationPunchedMeanwhile) {
    ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "1"}).status, 0);
    SilentPrompter silent;
    const ProgramFolder folder = dir.folder();
    EmployeeStore importing(folder, silent);
    importing.LoadEmployeeList(LoadMode::Full);
    // Between the import's read and its write a station punches slot 2 in.
    EmployeeStore station(folder, silent);
    station.LoadEmployeeList(LoadMode::Full);
    // A status save returning 0 is success; slot 2 is not part of the import below.
    ASSERT_EQ(station.SaveEmployeeStatus(2, "IN", "08:00", "12/14/2026", "General"), 0);

    // Takes slot 1 as the import's store read it, before the punch, and changes one field.
    cli::ImportedEmployee e{1, importing.slots[1]};
    e.record.Department = "Kitchen";
    // An empty string is the success result of writeImportedEmployees.
    ASSERT_EQ(cli::writeImportedEmployees(folder, {e}, importing), "");

    EmployeeStore after(folder, silent);
    // An indexed load reads only slots flagged in the index, so both slots must be flagged for
    // these checks to see them.
    after.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_EQ(after.slots[1].Department, "Kitchen");
    EXPECT_EQ(after.slots[2].StatusCode, "IN");
}

// A slot with no record before the import must also get its index flag, otherwise an indexed load
// would skip it.
TEST_F(EmployeeCommand, ANewEmployeeIsIndexedSoOtherStationsListThem) {
    ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0);
    writeBytes(path("new.json"),
               R"([{"slot": 5, "InUse": -1, "LastName": "Nguyen", "FirstName": "An", "PIN": "5555",
                    "EmployeeNumber": "55"}])");
    ASSERT_EQ(run({"employee", "import", "new.json"}).status, 0);
    // Slot 5's flag sits at byte offset 10 of the index file.
    EXPECT_EQ(getI16(readBytes(indexFile()), 5 * 2), 1);
    SilentPrompter silent;
    EmployeeStore store(dir.folder(), silent);
    store.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_EQ(store.slots[5].LastName, "Nguyen");
}

// Cuts the file to three whole records plus 100 bytes; the import must refuse it with status 2,
// point to the restore, and leave the damaged bytes as they were.
TEST_F(EmployeeCommand, ADamagedEmployeeFileIsNotWrittenOver) {
    ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0);
    const std::string cut = readBytes(employeeFile()).substr(0, 3 * kEmployeeRecordLength + 100);
    writeBytes(employeeFile(), cut);
    writeBytes(path("one.json"), R"([{"slot": 4, "InUse": -1, "LastName": "Ames", "PIN": "4444"}])");
    const CommandResult r = run({"employee", "import", "one.json"});
    EXPECT_EQ(r.status, 2);
    // The message gives the record length in bytes, so a change of kEmployeeRecordLength also
    // changes this text.
    EXPECT_NE(r.err.find("not a whole number of 692-byte records"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Restore Employee Database"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(employeeFile()), cut);
}

// Imports into a folder with no employee file: the file is created at full size for every slot,
// names are not stored in plain text, and only the imported slots are flagged in the index.
TEST_F(EmployeeCommand, ImportCodesTheRecordsAndIndexesThem) {
    json people = json::array();
    for (auto [slot, last, pin] : {std::tuple{1, "Baker", "4321"}, std::tuple{3, "Cruz", "98765"}}) {
        json e = {{"slot", slot}, {"InUse", -1}, {"LastName", last}, {"FirstName", "Jo"}, {"PIN", pin},
                  {"EmployeeNumber", std::to_string(slot)}, {"Department", "Caf\u00e9"}};
        people.push_back(e);
    }
    writeBytes(path("people.json"), people.dump());
    ASSERT_EQ(run({"employee", "import", "people.json"}).status, 0);

    const std::string file = readBytes(employeeFile());
    // The file is written out to every slot even though only slots 1 and 3 were given.
    EXPECT_EQ(file.size(), kEmployeeSlots * kEmployeeRecordLength);
    // A plain-text search for the name finds nothing because the stored fields are coded.
    EXPECT_EQ(file.find("Baker"), std::string::npos);  // coded on disk
    const std::string index = readBytes(indexFile());
    EXPECT_EQ(getI16(index, 1 * 2), 1);
    // Slot 2 was not imported and stays unflagged.
    EXPECT_EQ(getI16(index, 2 * 2), 0);
    EXPECT_EQ(getI16(index, 3 * 2), 1);

    SilentPrompter silent;
    const ProgramFolder folder = dir.folder();
    EmployeeStore store(folder, silent);
    store.LoadEmployeeList(LoadMode::Indexed);
    EXPECT_EQ(store.slots[3].LastName, "Cruz");
    // A five-digit PIN is accepted; the bad-input cases refuse three digits and seventeen
    // characters.
    EXPECT_EQ(store.slots[3].PIN, "98765");
    EXPECT_EQ(store.slots[3].Department, "Caf\xe9");
    EXPECT_EQ(store.slots[3].DateStarted, 0);  // missing keys are zero

    const json list = json::parse(run({"employee", "list"}).out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["Department"], "Caf\u00e9");
}

// Every case must exit with status 2, name the offending key path and leave both files untouched;
// the whole input is checked before anything is written.
TEST_F(EmployeeCommand, BadInputNamesTheKeyAndWritesNothing) {
    ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0);
    const std::string before = readBytes(employeeFile());
    const std::string indexBefore = readBytes(indexFile());
    struct Case {
        const char* json;
        const char* key;
    };
    // Covers an unknown key, a missing or out-of-range slot, a slot given twice, over-long or
    // malformed values, wrong array lengths, a value past the 16-bit range, a wrong type, an InUse
    // other than -1, a short PIN, a control character, a duplicate employee number, names giving
    // the same card folder, and text that would not survive the file's trimming.
    const Case cases[] = {
        {R"([{"slot": 1, "Nickname": "Jo"}])", "[0].Nickname"},
        {R"([{"InUse": -1, "LastName": "Nobody"}])", "[0].slot"},
        {R"([{"slot": 201}])", "[0].slot"},
        {R"([{"slot": 0}])", "[0].slot"},
        {R"([{"slot": 21, "InUse": -1}])", "[0].slot"},
        {R"([{"slot": 2}, {"slot": 2}])", "[1].slot"},
        {R"([{"slot": 1}, {"slot": 2, "PIN": "12345678901234567"}])", "[1].PIN"},
        {R"([{"slot": 1, "DateStarted": "03/15/85"}])", "[0].DateStarted"},
        {R"([{"slot": 1, "Pra1Holidays": [1, 256]}])", "[0].Pra1Holidays[1]"},
        {R"([{"slot": 1, "Pra2Holidays": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}])", "[0].Pra2Holidays"},
        {R"([{"slot": 1, "AccessStart": 32768}])", "[0].AccessStart"},
        {R"([{"slot": 1, "RecordVersion": "6.01"}])", "[0].RecordVersion"},
        {R"([{"slot": 1, "InUse": 1}])", "[0].InUse"},
        {R"([{"slot": 1, "InUse": -1, "LastName": "Ames", "PIN": "123"}])", "[0].PIN"},
        {R"([{"slot": 1, "InUse": -1, "LastName": "Am\u0007es", "PIN": "1234"}])", "[0].LastName"},
        {R"([{"slot": 1, "InUse": -1, "PIN": "1234", "EmployeeNumber": "77"},
            {"slot": 3, "InUse": -1, "PIN": "4321", "EmployeeNumber": "77"}])", "[1].EmployeeNumber"},
        // Both names clean to the card folder "_".
        {R"([{"slot": 1, "InUse": -1, "PIN": "1234", "LastName": "."},
            {"slot": 3, "InUse": -1, "PIN": "4321", "LastName": ".."}])", "[1].LastName"},
        // The file keeps coded texts trimmed: " H" would come back as "H".
        {R"([{"slot": 1, "InUse": -1, "LastName": "Ames", "PIN": "1234", "FilingStatus": " H"}])", "[0].FilingStatus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        writeBytes(path("bad.json"), c.json);
        const CommandResult r = run({"employee", "import", "bad.json"});
        EXPECT_EQ(r.status, 2);
        // The key must be followed by a space, so that "[0].Pra2Holidays" does not match a message
        // about "[0].Pra2Holidays[3]".
        EXPECT_NE(r.err.find(std::string(c.key) + " "), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(employeeFile()), before);
        EXPECT_EQ(readBytes(indexFile()), indexBefore);
    }
    // A single object instead of an array is refused as well.
    writeBytes(path("object.json"), R"({"slot": 1})");
    EXPECT_EQ(run({"employee", "import", "object.json"}).status, 2);
}

}  // namespace
}  // namespace qvl::test
