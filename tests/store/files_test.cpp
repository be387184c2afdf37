#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/files.h"
#include "store/program_folder.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(Files, NamesMatchWithoutRegardToCase) {
    TempFolder t;
    createFolder(t.file("QVLCards/AnnBSmith7"));
    test::writeBytes(t.file("QVLEmployeeV6.dat"), "x");
    test::writeBytes(t.file("QVLCards/AnnBSmith7/x.crd"), "y");
    EXPECT_EQ(resolveCase(t.file("QVLEMPLOYEEV6.dat")), t.file("QVLEmployeeV6.dat"));
    EXPECT_EQ(resolveCase(t.file("qvlcards/ANNBSMITH7/X.CRD")), t.file("QVLCards/AnnBSmith7/x.crd"));
    // Nothing matches: the name stays as given, under the parts that do.
    EXPECT_EQ(resolveCase(t.file("qvlcards/New/a.Crd")), t.file("QVLCards/New/a.Crd"));
    EXPECT_TRUE(fileExists(t.file("qvlemployeev6.DAT")));
    EXPECT_FALSE(fileExists(t.file("QVLCards")));
    EXPECT_TRUE(folderExists(t.file("QVLCARDS")));
}

TEST(Files, WildcardListingIgnoresCaseAndFolders) {
    TempFolder t;
    for (const char* n : {"b.Crd", "a.crd", "c.CRD.bak", "d.bak", "e.Crd"}) test::writeBytes(t.file(n), "z");
    createFolder(t.file("f.Crd"));
    EXPECT_EQ(listMatching(t.path(), "*.Crd"), (std::vector<std::string>{"a.crd", "b.Crd", "e.Crd"}));
    EXPECT_EQ(listMatching(t.path(), "*.crd", true), (std::vector<std::string>{"f.Crd"}));
    EXPECT_TRUE(wildcardMatch("*FRIDAY  EDB.dat", "2026-12-04    FRIDAY  EDB.dat"));
    EXPECT_FALSE(wildcardMatch("*FRIDAY  EDB.dat", "2026-12-04    FRIDAY  IADB.dat"));
    EXPECT_TRUE(wildcardMatch("?.crd", "a.CRD"));
}

TEST(Files, ReadOnlyFilesAreRewritten) {
    TempFolder t;
    const std::string p = t.file("ProgSet.rsc");
    test::writeBytes(p, "old");
    ::chmod(p.c_str(), 0444);
    ASSERT_EQ(writeFileAtomic(p, "new contents"), 0);
    EXPECT_EQ(test::readBytes(p), "new contents");
    ::chmod(p.c_str(), 0444);
    ResetFileAttributes(p);
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    // No temporary file is left behind.
    EXPECT_EQ(listMatching(t.path(), "*").size(), 1u);
}

// The program folder is writable by every station's users: a planted link
// or special file must not turn a save into a write elsewhere, and reads
// must not hang or run without end.
TEST(Files, LinksAndSpecialFilesAreRefused) {
    TempFolder t;
    TempFolder outside;
    const std::string secret = outside.file("secret");
    test::writeBytes(secret, "keep me");
    ::chmod(secret.c_str(), 0400);
    const std::string card = t.file("card.Crd");
    ASSERT_EQ(::symlink(secret.c_str(), card.c_str()), 0);

    EXPECT_EQ(writeFileAtomic(card, "overwritten"), ELOOP);
    EXPECT_NE(writeRecordInPlace(card, 4, 1, "xxxx"), 0);
    ResetFileAttributes(card);
    EXPECT_FALSE(readWholeFile(card));
    EXPECT_FALSE(readRecord(card, 4, 1));
    EXPECT_EQ(test::readBytes(secret), "keep me");
    struct stat st {};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0400u);  // not made writable through the link
    struct stat link {};
    ASSERT_EQ(::lstat(card.c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));  // still the planted link, not a card

    // A FIFO is refused at once instead of blocking; a folder is refused.
    const std::string fifo = t.file("QVLEmployeeV6.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_FALSE(readWholeFile(fifo));
    EXPECT_FALSE(readRecord(fifo, 692, 1));
    EXPECT_NE(writeRecordInPlace(fifo, 4, 1, "xxxx"), 0);
    createFolder(t.file("AC.dat"));
    EXPECT_EQ(writeFileAtomic(t.file("AC.dat"), "x"), EINVAL);
}

// A replaced file keeps its mode (made writable by its owner), and the
// temporary file it was written to has a name nobody can guess.
TEST(Files, AReplacedFileKeepsItsModeAndTheTemporaryNameIsUnpredictable) {
    TempFolder t;
    const std::string path = t.file("ProgSet.rsc");
    test::writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(writeFileAtomic(path, "new"), 0);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(test::readBytes(path), "new");

    // Links planted under every name the old scheme would have used change nothing.
    for (int i = 0; i < 4; ++i) {
        const std::string guess = t.file(".ProgSet.rsc." + std::to_string(::getpid()) + "." + std::to_string(i) + ".tmp");
        ASSERT_EQ(::symlink(t.file("elsewhere").c_str(), guess.c_str()), 0);
    }
    ASSERT_EQ(writeFileAtomic(path, "newer"), 0);
    EXPECT_FALSE(fileExists(t.file("elsewhere")));
    EXPECT_EQ(test::readBytes(path), "newer");
}

TEST(Files, AWholeReadStopsAtItsCap) {
    TempFolder t;
    test::writeBytes(t.file("a.dat"), std::string(100, 'x'));
    EXPECT_EQ(readWholeFile(t.file("a.dat"), 100).value_or("").size(), 100u);
    errno = 0;
    EXPECT_FALSE(readWholeFile(t.file("a.dat"), 99));
    EXPECT_EQ(errno, EFBIG);
    // A sparse 3 GiB file costs no disk; it is refused from its size, not read.
    const int fd = ::open(t.file("huge.dat").c_str(), O_WRONLY | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
    ::close(fd);
    errno = 0;
    EXPECT_FALSE(readWholeFile(t.file("huge.dat"), 50760));
    EXPECT_EQ(errno, EFBIG);
}

TEST(Files, RecordsAreReadWholeAndWrittenInPlace) {
    TempFolder t;
    const std::string p = t.file("r.dat");
    ASSERT_EQ(writeRecordInPlace(p, 4, 3, "CCCC"), 0);  // records 1 and 2 become zeros
    ASSERT_EQ(writeRecordInPlace(p, 4, 1, "AAAA"), 0);
    EXPECT_EQ(test::readBytes(p), std::string("AAAA") + std::string(4, '\0') + "CCCC");
    EXPECT_EQ(readRecord(p, 4, 3), "CCCC");
    EXPECT_FALSE(readRecord(p, 4, 4).has_value());
    test::writeBytes(p, "AAAAB");
    EXPECT_FALSE(readRecord(p, 4, 2).has_value());  // a part of a record is not a record
    EXPECT_FALSE(readRecord(t.file("missing"), 4, 1).has_value());
}

TEST(Files, NumbersAreLittleEndianAndTextsBlankPadded) {
    std::string b(16, '\0');
    putI16(b, 0, -2);
    putI32(b, 2, 1031585);
    putF32(b, 6, 6.01f);
    putText(b, 10, 4, "abcdef");
    EXPECT_EQ(b.substr(0, 2), std::string("\xFE\xFF", 2));
    EXPECT_EQ(getI32(b, 2), 1031585);
    EXPECT_EQ(static_cast<unsigned char>(b[2]), 0xA1);  // 1031585 = 0x000FBDA1
    EXPECT_FLOAT_EQ(getF32(b, 6), 6.01f);
    EXPECT_EQ(b.substr(10, 4), "abcd");
    putText(b, 10, 4, "x");
    EXPECT_EQ(b.substr(10, 4), "x   ");
    EXPECT_EQ(getText(b, 10, 4), "x");
    EXPECT_EQ(getI16(b, 15), 0);  // past the end reads as zero
}

TEST(ProgramFolderPaths, PerComputerFilesFollowTheComputerFolderName) {
    TempFolder t;
    const ProgramFolder f = t.folder("FRONTDESK");
    f.ensureComputerFolder();
    EXPECT_EQ(f.computerFile("Inf.txt"), t.path() + "/8LVQ/FRONTDESKInf.txt");
    EXPECT_TRUE(folderExists(t.file("8LVQ/FRONTDESK")));
    // A computer name cannot lead outside the program folder.
    const ProgramFolder odd = t.folder("../../etc");
    EXPECT_EQ(odd.computerFolder().rfind(t.path() + "/8LVQ/", 0), 0u);
    EXPECT_EQ(odd.computerFolder().find("/../"), std::string::npos);
    EXPECT_EQ(safeComponent(".."), "_");
}

}  // namespace
