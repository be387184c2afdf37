// Data files that are not regular files (a link, a FIFO, a folder, a link
// to a device) are refused by every read with one wording, and qvl check
// names them; nothing hangs and nothing reads as an empty file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "cli/cli_fixture.h"
#include "store/card.h"
#include "store/files.h"

namespace qvl::test {
namespace {

enum class Kind { LinkToCopy, Fifo, Folder, LinkToDevice };

const char* kindName(Kind k) {
    switch (k) {
    case Kind::LinkToCopy: return "a link to a copy";
    case Kind::Fifo: return "a FIFO";
    case Kind::Folder: return "a folder";
    case Kind::LinkToDevice: return "a link to /dev/zero";
    }
    return "?";
}

bool isLink(Kind k) { return k == Kind::LinkToCopy || k == Kind::LinkToDevice; }

class RefusedFiles : public QvlFixture {
protected:
    void SetUp() override { ASSERT_EQ(run({"demo", "--employees", "2", "--weeks", "1"}).status, 0); }

    // Puts `kind` in place of the file `rel`; a link to a copy points at
    // the file's own bytes, which a read through the link would have taken.
    void replace(const std::string& rel, Kind kind) {
        const std::string p = path(rel);
        const std::string copy = dir.file("elsewhere-" + std::to_string(copies_++));
        ASSERT_EQ(::rename(p.c_str(), copy.c_str()), 0) << rel;
        switch (kind) {
        case Kind::LinkToCopy: ASSERT_EQ(::symlink(copy.c_str(), p.c_str()), 0); break;
        case Kind::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); break;
        case Kind::Folder: ASSERT_EQ(::mkdir(p.c_str(), 0777), 0); break;
        case Kind::LinkToDevice: ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); break;
        }
    }

    void restore(const std::string& rel) {
        std::filesystem::remove_all(path(rel));
        const std::string copy = dir.file("elsewhere-" + std::to_string(copies_ - 1));
        ASSERT_EQ(::rename(copy.c_str(), path(rel).c_str()), 0);
    }

    static std::string refusal(const std::string& shown, Kind k) {
        return refusedFileText(shown, isLink(k) ? ELOOP : EINVAL);
    }

    void expectChecked(const std::string& rel, Kind k) {
        const CommandResult r = run({"check"});
        EXPECT_EQ(r.status, 1) << kindName(k);
        EXPECT_NE(r.out.find(refusal(rel, k) + "\n"), std::string::npos) << kindName(k) << "\n" << r.out;
    }

    int copies_ = 0;
};

const Kind kKinds[] = {Kind::LinkToCopy, Kind::Fifo, Kind::Folder, Kind::LinkToDevice};

TEST_F(RefusedFiles, TheEmployeeFileIsRefusedByListStatusAndCheck) {
    const std::string name = "QVLEmployeeV6.dat";
    writeBytes(path("in.json"), run({"employee", "list"}).out);
    for (const Kind k : kKinds) {
        replace(name, k);
        const CommandResult list = run({"employee", "list"});
        EXPECT_EQ(list.status, 2) << kindName(k) << list.out;
        EXPECT_EQ(list.err, "qvl: " + refusal(name, k) + "\n") << kindName(k);
        // The table a station loads (here for the status board).
        const CommandResult status = run({"status"});
        EXPECT_EQ(status.status, 2) << kindName(k) << status.out;
        EXPECT_EQ(status.err, "qvl: " + refusal(name, k) + "\n") << kindName(k);
        // Nothing is written through it or over it.
        const CommandResult import = run({"employee", "import", "in.json"});
        EXPECT_EQ(import.status, 2) << kindName(k);
        EXPECT_EQ(import.err, "qvl: " + refusal(name, k) + "\n") << kindName(k);
        expectChecked(name, k);
        restore(name);
    }
    EXPECT_EQ(run({"check"}).status, 0);
}

TEST_F(RefusedFiles, ACardIsRefusedByShowTotalsAndCheck) {
    const std::string card = cardFiles(dir.path()).at(0);
    for (const Kind k : kKinds) {
        replace(card, k);
        for (const char* sub : {"show", "totals"}) {
            const CommandResult r = run({"card", sub, card});
            EXPECT_EQ(r.status, 2) << sub << " " << kindName(k);
            EXPECT_EQ(r.err, "qvl: " + refusal(card, k) + "\n") << sub << " " << kindName(k);
        }
        expectChecked(card, k);
        restore(card);
    }
}

TEST_F(RefusedFiles, ARecordFileIsRefusedByItsReadsAndByCheck) {
    const std::string name = "ProgSet.rsc";
    for (const Kind k : kKinds) {
        replace(name, k);
        errno = 0;
        EXPECT_FALSE(readRecord(path(name), 123, 1)) << kindName(k);
        EXPECT_EQ(errno, isLink(k) ? ELOOP : EINVAL) << kindName(k);
        EXPECT_EQ(refusedFileError(path(name)), isLink(k) ? ELOOP : EINVAL) << kindName(k);
        expectChecked(name, k);
        restore(name);
    }
    // A short record is no refusal.
    writeBytes(path("Short.dat"), "abc");
    EXPECT_FALSE(readRecord(path("Short.dat"), 123, 1));
    EXPECT_FALSE(isRefusedFileError(errno));
    EXPECT_EQ(refusedFileError(path("Short.dat")), 0);
    EXPECT_EQ(refusedFileError(path("Missing.dat")), 0);
}

TEST(RefusedFileText, OneWordingForEachKind) {
    EXPECT_EQ(refusedFileText("AC.dat", ELOOP), "AC.dat is a symbolic link, not a regular file; refused");
    EXPECT_EQ(refusedFileText("AC.dat", EINVAL), "AC.dat is not a regular file; refused");
    EXPECT_EQ(refusedFileText("AC.dat", ENOENT), "");
}

}  // namespace
}  // namespace qvl::test
