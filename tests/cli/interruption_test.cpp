// The tools stopped at random moments: card close and re-open, transport
// in, backup restore and message send, each run as the qvl program and
// killed with SIGKILL, a few hundred times in all. After every kill
// `qvl check --repair` leaves nothing for a person, every week of every
// employee stands on exactly one card (none doubled, none lost), and no
// "Sent" copy stands without the message it copies.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "cards/card_check.h"
#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/files.h"
#include "store/folder_entries.h"

namespace qvl::test {
namespace {

namespace fs = std::filesystem;

class Interruptions : public QvlFixture {
protected:
    TempFolder drive;
    std::mt19937 random{std::random_device{}()};
    std::map<std::string, std::multiset<std::string>> weeks;  // card folder -> the start dates of its cards

    void SetUp() override {
        ASSERT_EQ(run({"demo", "--employees", "3", "--weeks", "3"}).status, 0);
        weeks = weeksOnDisk();
    }

    // Every card folder with the first date of each of its cards.
    std::map<std::string, std::multiset<std::string>> weeksOnDisk() const {
        std::map<std::string, std::multiset<std::string>> out;
        for (const FolderEntry& f : entriesOf(path("QVLCards")))
            for (const FolderEntry& c : entriesOf(path("QVLCards/" + f.name)))
                if (endsWithNoCase(c.name, ".crd")) out[f.name].insert(c.name.substr(0, 11));
        return out;
    }

    // Runs qvl with `args` on the folder and kills it after up to
    // `maxDelayUs` microseconds (or lets it finish).
    void killSomewhere(const std::vector<std::string>& args, int maxDelayUs) {
        std::vector<std::string> all{QVL_PROGRAM, "--folder", dir.path()};
        all.insert(all.end(), args.begin(), args.end());
        killProgram(all, maxDelayUs);
    }

    // Runs the program `all` (its path first) and kills it after up to
    // `maxDelayUs` microseconds (or lets it finish).
    void killProgram(std::vector<std::string> all, int maxDelayUs) {
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, maxDelayUs)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    // After a kill: the repair leaves nothing for a person and every week
    // is on one card.
    bool whole(const std::string& what, int round) {
        const CommandResult r = run({"check", "--repair"});
        EXPECT_EQ(r.status, 0) << what << " kill " << round << "\n" << r.out << r.err;
        EXPECT_EQ(weeksOnDisk(), weeks) << what << " kill " << round;
        for (const FolderEntry& e : entriesOf(path("Messages/Management"))) {
            if (!e.name.ends_with(" Sent.txt")) continue;
            const std::string stem = e.name.substr(0, e.name.size() - std::string(" Sent.txt").size());
            bool delivered = false;
            for (const FolderEntry& box : entriesOf(path("Messages")))
                delivered = delivered || fileExists(path("Messages/" + box.name + "/" + stem + " New.txt")) ||
                            fileExists(path("Messages/" + box.name + "/" + stem + " Read.txt"));
            EXPECT_TRUE(delivered) << e.name << " is a copy of a message nobody received";
        }
        return !::testing::Test::HasFailure();
    }

    std::vector<std::string> cards() const {
        std::vector<std::string> out;
        for (const std::string& rel : cardFiles(dir.path())) out.push_back(rel);
        return out;
    }
};

// The cards of earlier weeks: a clock-in stamp names today's card by its
// open name, and closing the card of a shift still open is for a person.
TEST_F(Interruptions, AStoppedCloseOrReopenLeavesEveryWeekOnOneCard) {
    const DateFormats f = DateFormats::forCode('1');
    for (int round = 0; round < 80; ++round) {
        std::vector<std::string> args{round % 2 == 0 ? "close" : "reopen"};
        args.insert(args.begin(), "card");
        for (const std::string& rel : cards()) {
            const auto dates = parseCardFileName(rel.substr(rel.find_last_of('/') + 1), f);
            if (dates && dates->end < clock.now().date) args.push_back(rel);
        }
        ASSERT_GT(args.size(), 2u);
        killSomewhere(args, 30000);
        if (!whole("close/reopen", round)) return;
    }
}

// Into a second folder whose employee file is emptied before each run, so
// that every run adds the employees again.
TEST_F(Interruptions, AStoppedTransportInHidesNobodyAndDoublesNoCard) {
    ASSERT_EQ(run({"transport", "out", "Week", "--drive", drive.path()}).status, 0);
    const std::string source = drive.file("QVL Transport/Week TSP");
    TempFolder site;
    for (int round = 0; round < 60; ++round) {
        std::error_code ec;
        fs::remove(site.file("QVLEmployeeV6.dat"), ec);
        fs::remove(site.file("ERecs.dat"), ec);
        std::vector<std::string> all{QVL_PROGRAM, "--folder", site.path(), "transport", "in", source};
        killProgram(all, 30000);
        const CommandResult r = runProgram({"--folder", site.path(), "check", "--repair"});
        EXPECT_EQ(r.status, 0) << "kill " << round << "\n" << r.out << r.err;
        // Each week at most once: a card not yet copied is still on the device.
        for (const FolderEntry& f : entriesOf(site.file("QVLCards"))) {
            std::set<std::string> starts;
            for (const FolderEntry& c : entriesOf(site.file("QVLCards/" + f.name)))
                if (endsWithNoCase(c.name, ".crd")) EXPECT_TRUE(starts.insert(c.name.substr(0, 11)).second) << c.name;
        }
        if (HasFailure()) return;
    }
}

// Each round changes every card first, so that the restore replaces them.
TEST_F(Interruptions, AStoppedRestoreLeavesEveryWeekOnOneCard) {
    const CommandResult made = run({"backup", "create", "--drive", drive.path()});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string backup = made.out.substr(0, made.out.size() - 1);
    for (int round = 0; round < 60; ++round) {
        for (const std::string& rel : cards()) {
            CardReadResult read = readCard(path(rel));
            ASSERT_TRUE(read.card) << rel;
            read.card->header().EmployeeComment = "round " + std::to_string(round);
            ASSERT_EQ(writeCard(path(rel), *read.card), 0);
        }
        killSomewhere({"backup", "restore", backup}, 40000);
        if (!whole("backup restore", round)) return;
    }
    EXPECT_LE(listMatching(path("QVL Restore Undo"), "*", true).size(), 3u);
}

TEST_F(Interruptions, AStoppedSendLeavesNoCopyWithoutItsMessage) {
    for (int round = 0; round < 60; ++round) {
        killSomewhere({"message", "send", "--sender", "Management", "--recipient", "Smith , Liam G", "--recipient",
                       "Nguyen , Tara H", "Round " + std::to_string(round)},
                      20000);
        if (!whole("message send", round)) return;
    }
}

}  // namespace
}  // namespace qvl::test
