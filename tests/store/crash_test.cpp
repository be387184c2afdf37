// Writers killed at random moments: a whole card write, a whole employee
// file save, a single-record write (the punch status) and a punch that
// closes a pair on a card, each run as another process and killed with
// SIGKILL hundreds of times. After every kill each file must be whole and
// hold a version the writer wrote: the last one it finished or the one it
// was writing, never a torn, mixed or older one; after a punch, `qvl check
// --repair` leaves nothing for a person. The temporary files the
// killed writers leave are reported by the folder check and removed by the
// clean-up the clock runs at start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cli/check.h"
#include "cli/check_repair.h"
#include "clock/punch.h"
#include "store/card.h"
#include "store/auto_clock_table.h"
#include "store/card_fixture.h"
#include "store/employee.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "store/stale_temp.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

const DateFormats kDates = DateFormats::forCode('1');
constexpr int kEmployees = 20;

// The generation in a text written as a letter and a number ("g12"); -1
// when the text is not one.
long generationOf(const std::string& text, char letter) {
    if (text.size() < 2 || text[0] != letter) return -1;
    try {
        size_t used = 0;
        const long n = std::stol(text.substr(1), &used);
        return used + 1 == text.size() ? n : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// What a check finds on disk: the generation, or a description of the fault.
struct Seen {
    long generation = -1;
    std::string fault;
};
Seen fault(std::string what) { return {-1, std::move(what)}; }

// A folder with twenty employees (every status "G0"), Ann
// Adams's card of 4 to 10 March 2026 in her card folder with the pair of
// 5 March closed (comment "g0") and a two-project card beside it whose
// first entries read "g0".
class Crash : public ::testing::Test {
protected:
    TempFolder t;
    ProgramFolder folder = t.folder("FRONTDESK");
    std::string punchCard, plainCard;

    void SetUp() override {
        SilentPrompter p;
        EmployeeStore store(folder, p);
        for (int n = 1; n <= kEmployees; ++n) {
            store.slots[size_t(n)] = test::person("Worker", "A", std::to_string(n).c_str());
            store.slots[size_t(n)].StatusText = "G0";
        }
        store.slots[1].LastName = "Adams";
        store.slots[1].AccessLimited = "5";  // any hour
        ASSERT_EQ(store.SaveEmployeeFile(), 0);
        const std::string dir = folder.path(cardFolderName(store.slots[1]));
        createFolder(dir);

        punchCard = dir + "/" + cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, kDates);
        Card c = test::sampleCard(1);
        c.header().Entries.fill("");
        c.header().EntryDates.fill("");
        c.header().ClockRounding = 0;
        c.header().Entries[size_t(daySlot(1, 0))] = "08:00 am";
        c.header().Entries[size_t(daySlot(1, 1))] = "05:00 pm";
        c.header().EntryDates[size_t(daySlot(1, 0))] = c.header().EntryDates[size_t(daySlot(1, 1))] = "Mar 05 2026";
        c.header().EmployeeComment = "g0";
        ASSERT_EQ(writeCard(punchCard, c), 0);

        plainCard = dir + "/" + cardFileName(Date{2026, 3, 11}, Date{2026, 3, 17}, kDates);
        Card two = test::sampleCard(2);
        for (auto& r : two.records) r.Entries[0] = "g0";
        ASSERT_EQ(writeCard(plainCard, two), 0);
    }

    // The employee file read whole: 200 records, each decoded; a fault
    // when it is not whole or the untouched employees changed.
    std::optional<std::vector<EmployeeRecord>> employeeFile(std::string& why) const {
        const auto bytes = readWholeFile(folder.path(names::EmployeeFile));
        if (!bytes || bytes->size() != kEmployeeFileBytes) {
            why = "the employee file is " + std::to_string(bytes ? bytes->size() : 0) + " bytes";
            return std::nullopt;
        }
        std::vector<EmployeeRecord> out(1);  // by slot, 1 to 200
        for (int n = 1; n <= kEmployeeSlots; ++n) {
            EmployeeRecord r = EmployeeRecord::fromBytes(
                std::string_view(*bytes).substr(size_t(n - 1) * kEmployeeRecordLength, kEmployeeRecordLength));
            codeEmployeeRecord(r, false);
            const bool shouldBeInUse = n <= kEmployees;
            if (r.inUse() != shouldBeInUse || (shouldBeInUse && (r.EmployeeNumber != std::to_string(n) ||
                                                                  r.PIN != "1234"))) {
                why = "slot " + std::to_string(n) + " is damaged";
                return std::nullopt;
            }
            out.push_back(std::move(r));
        }
        return out;
    }

    Seen cardOnDisk() const {
        const auto read = readCard(plainCard);
        if (!read.card || read.card->projectCount() != 2) return fault("the card does not read as two projects");
        const long g = generationOf(read.card->records[0].Entries[0], 'g');
        if (g < 0 || read.card->records[1].Entries[0] != read.card->records[0].Entries[0])
            return fault("the card's records are mixed: " + read.card->records[0].Entries[0] + " and " +
                         read.card->records[1].Entries[0]);
        if (read.card->header().EmployeeName != "Smith , Ann B" || read.card->records[1].ProjectName != "Warehouse")
            return fault("the card's other fields changed");
        return {g, ""};
    }

    Seen employeeFileOnDisk() const {
        std::string why;
        const auto records = employeeFile(why);
        if (!records) return fault(why);
        const long g = generationOf((*records)[1].StatusText, 'G');
        for (int n = 1; n <= kEmployees; ++n)
            if ((*records)[size_t(n)].StatusText != (*records)[1].StatusText)
                return fault("statuses are mixed: " + (*records)[1].StatusText + " and " +
                             (*records)[size_t(n)].StatusText);
        return g < 0 ? fault("status " + (*records)[1].StatusText) : Seen{g, ""};
    }

    Seen recordOnDisk() const {
        std::string why;
        const auto records = employeeFile(why);
        if (!records) return fault(why);
        for (int n = 1; n <= kEmployees; ++n)
            if (n != 2 && (*records)[size_t(n)].StatusText != "G0")
                return fault("slot " + std::to_string(n) + " changed beside the written one");
        const long g = generationOf((*records)[2].StatusText, 'G');
        return g < 0 ? fault("status " + (*records)[2].StatusText) : Seen{g, ""};
    }

    // The comment's generation, and whether the pair is closed.
    Seen punchOnDisk(bool& closed) const {
        const auto read = readCard(punchCard);
        if (!read.card || read.card->projectCount() != 1) return fault("the punched card does not read");
        const CardRecord& h = read.card->header();
        const std::string in = h.Entries[size_t(daySlot(1, 0))], out = h.Entries[size_t(daySlot(1, 1))];
        if (in != "08:00 am") return fault("the IN reads \"" + in + "\"");
        if (!out.empty() && !out.ends_with("05:00 pm")) return fault("the OUT reads \"" + out + "\"");
        closed = !out.empty();
        std::string why;
        if (!employeeFile(why)) return fault(why);
        const auto stamps = readWholeFile(folder.path(names::AutoClockOut));
        if (stamps && stamps->size() % kAutoClockRecordLength != 0)
            return fault("the clock-in stamps are " + std::to_string(stamps->size()) + " bytes");
        const long g = generationOf(h.EmployeeComment, 'g');
        return g < 0 ? fault("comment " + h.EmployeeComment) : Seen{g, ""};
    }

    // Every hidden temporary file under the folder, relative to it.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(t.path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(".") && name.ends_with(".tmp"))
                out.push_back(std::filesystem::relative(e.path(), t.path()).string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    struct Tally {
        int kills = 0;
        int newerThanSaid = 0;  // the version on disk was finished but not yet said
        long writes = 0;
    };

    // Starts the writer `kills` times, kills it after a random delay of up
    // to `maxDelayUs` microseconds from its first write, and checks the disk
    // after each kill.
    Tally killRepeatedly(const std::string& kind, const std::string& path, int kills, int maxDelayUs) {
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> delay(0, maxDelayUs);
        long next = 1;      // the generation the next writer starts with
        long complete = 0;  // the last generation a writer said it finished
        Tally tally;
        for (int k = 0; k < kills; ++k) {
            const int us = delay(random);
            SCOPED_TRACE(kind + " kill " + std::to_string(k) + " after " + std::to_string(us) + " us");
            Station writer("FRONTDESK", "crash-write|" + kind + "|" + path + "|" + std::to_string(next));
            if (writer.readLine() != "READY") {
                ADD_FAILURE() << "the writer did not start";
                return tally;
            }
            ::usleep(static_cast<useconds_t>(us));
            writer.kill();
            long last = next - 1;  // the last version finished, by this writer or before it
            for (std::string line = writer.readLine(); !line.empty(); line = writer.readLine()) {
                if (line.starts_with("W ")) {
                    last = std::stol(line.substr(2));
                    complete = last;
                } else {
                    ADD_FAILURE() << "the writer said " << line;
                }
            }
            writer.wait();
            tally.writes += last - (next - 1);
            ++tally.kills;

            bool closed = true;
            const Seen seen = kind == "card"     ? cardOnDisk()
                              : kind == "file"   ? employeeFileOnDisk()
                              : kind == "record" ? recordOnDisk()
                                                 : punchOnDisk(closed);
            if (!seen.fault.empty()) {
                ADD_FAILURE() << seen.fault;
                return tally;
            }
            // The last version finished, or the one being written when killed.
            if (seen.generation != last && seen.generation != last + 1) {
                ADD_FAILURE() << "generation " << seen.generation << " on disk, " << last << " finished";
                return tally;
            }
            if (seen.generation <= complete && !closed) {
                ADD_FAILURE() << "the finished punch of generation " << seen.generation << " was lost";
                return tally;
            }
            if (seen.generation == last + 1) ++tally.newerThanSaid;
            next = seen.generation + 1;
            // A punch stopped anywhere: what --repair cannot put right
            // would need a person, and nothing may.
            if (kind == "punch" && !repairedAndClean()) return tally;
        }
        return tally;
    }

    // `qvl check --repair` puts right what the kill left, and the check
    // then finds nothing.
    bool repairedAndClean() {
        Settings settings;
        settings.dates = kDates;
        const DateTime evening = DateTime::make(Date{2026, 3, 5}, 17, 30);
        const cli::RepairReport repaired = cli::repairFolder(folder, settings, evening);
        EXPECT_TRUE(repaired.failed.empty()) << repaired.failed.front();
        // The other card's entries are generations, not times: named, and
        // not this test's concern.
        const std::string other = plainCard.substr(folder.root().size());
        for (const std::string& problem : cli::checkFolder(folder, settings, evening).problems)
            if (!problem.starts_with(other)) ADD_FAILURE() << problem;
        return !::testing::Test::HasFailure();
    }

    // What the killed writers left is reported by the check and removed
    // by the start-up clean-up, all of it.
    void leftoversAreReportedAndRemoved(const char* kind, const Tally& tally) {
        const std::vector<std::string> left = temporaries();
        EXPECT_EQ(findStaleTemporaries(folder), left);
        Settings settings;
        settings.dates = kDates;
        const cli::CheckReport report = cli::checkFolder(folder, settings, DateTime::make(Date{2026, 3, 5}, 12, 0));
        for (const std::string& rel : left)
            EXPECT_NE(std::find_if(report.problems.begin(), report.problems.end(),
                                   [&](const std::string& p) { return p.starts_with(rel + ": temporary file"); }),
                      report.problems.end())
                << rel << " is not reported";
        EXPECT_EQ(removeStaleTemporaries(folder), static_cast<int>(left.size()));
        EXPECT_TRUE(temporaries().empty());
        std::printf("[ crash    ] %s: %d kills, %ld writes finished, %d newer on disk than said, %zu "
                    "temporary files left\n",
                    kind, tally.kills, tally.writes, tally.newerThanSaid, left.size());
    }

    void run(const char* kind, const std::string& path, int kills, int maxDelayUs) {
        const Tally tally = killRepeatedly(kind, path, kills, maxDelayUs);
        if (HasFailure()) return;
        EXPECT_EQ(tally.kills, kills);
        EXPECT_GT(tally.writes, 0);
        leftoversAreReportedAndRemoved(kind, tally);
    }
};

TEST_F(Crash, AKilledCardWriteLeavesTheOldOrTheNewCard) { run("card", plainCard, 120, 20000); }

TEST_F(Crash, AKilledEmployeeFileSaveLeavesTheOldOrTheNewFile) { run("file", t.path(), 120, 20000); }

TEST_F(Crash, AKilledStatusWriteLeavesTheOldOrTheNewRecordAndItsNeighbours) { run("record", t.path(), 120, 5000); }

TEST_F(Crash, AKilledPunchLeavesTheCardWholeWithItsPairOpenOrClosed) { run("punch", t.path(), 120, 30000); }

}  // namespace
