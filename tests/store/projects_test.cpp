// The project list file "Tasks.rsc": read and written whole, with the bytes
// no field names kept.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "store/files.h"
#include "store/projects.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

TEST(Projects, RoundTripKeepsEveryByte) {
    TempFolder t;
    std::string bytes(kProjectListLength, ' ');
    putText(bytes, 20 * 1, 20, "Roof");
    putI16(bytes, 2020 + 2 * 1, kProjectInUse);
    putText(bytes, 20 * 100, 20, "Twenty characters!!!");
    putI16(bytes, 2020 + 2 * 100, kProjectInUse);
    putI16(bytes, 2020 + 2 * 7, 3);              // a free entry with an odd flag
    bytes[2222] = 'Z';                           // unused bytes
    bytes[3837] = '\x01';
    writeBytes(t.file("Tasks.rsc"), bytes);
    ASSERT_EQ(::chmod(t.file("Tasks.rsc").c_str(), 0444), 0);

    const ProjectList list = readProjects(t.folder());
    EXPECT_EQ(list.names[1], "Roof");
    EXPECT_EQ(list.flags[1], kProjectInUse);
    EXPECT_EQ(list.names[100], "Twenty characters!!!");
    EXPECT_EQ(list.flags[7], 3);
    EXPECT_EQ(list.names[2], "");
    ASSERT_EQ(writeProjects(t.folder(), list), 0);
    EXPECT_EQ(readBytes(t.file("Tasks.rsc")), bytes);
}

TEST(Projects, AMissingOrShortFileIsAnEmptyList) {
    TempFolder t;
    const ProjectList fresh = readProjects(t.folder());
    for (int n = 0; n <= kMaxProjectNames; ++n) {
        EXPECT_EQ(fresh.names[static_cast<size_t>(n)], "");
        EXPECT_NE(fresh.flags[static_cast<size_t>(n)], kProjectInUse);
    }
    std::string bytes(kProjectListLength - 1, ' ');
    putText(bytes, 20, 20, "Roof");
    writeBytes(t.file("Tasks.rsc"), bytes);
    EXPECT_EQ(readProjects(t.folder()).names[1], "");

    // The first save creates the file: names blank, flags 0, the rest blank.
    ProjectList one;
    one.names[2] = "Dock";
    one.flags[2] = kProjectInUse;
    ASSERT_EQ(writeProjects(t.folder(), one), 0);
    const std::string written = readBytes(t.file("Tasks.rsc"));
    std::string expected(kProjectListLength, ' ');
    for (size_t i = 2020; i < 2222; ++i) expected[i] = '\0';
    putText(expected, 40, 20, "Dock");
    putI16(expected, 2024, kProjectInUse);
    EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace qvl::test
