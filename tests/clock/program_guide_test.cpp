// Where "Program Guide" finds the guide, and what it says when it cannot
// show it.
#include "clock/program_guide.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

using namespace qvl;

namespace {

// Records every path it is asked to open and reports `starts` as whether a viewer started.
struct RecordingViewer : DocumentViewer {
    bool starts = true;
    std::vector<std::string> opened;
    bool open(const std::string& path) override {
        opened.push_back(path);
        return starts;
    }
};

struct GuideFolders {
    test::TempFolder t;
    // These rely on `t` being declared first, since members are initialised in declaration order.
    std::string program = t.file("program"), data = t.file("data"), build = t.file("build");
    GuideFolders() {
        for (const std::string& d : {program, data, build}) ::mkdir(d.c_str(), 0755);
    }
    std::vector<std::string> places() const { return guidePlaces(program, data, build); }
    // Writes a small file under the guide's name; only its presence matters to the search.
    void put(const std::string& dir) const { test::writeBytes(dir + "/" + kGuideFileName, "%PDF-1.4\n"); }
};

}  // namespace

// The first place holding the guide wins. In the case {true, false, true}, the program folder
// beats the build tree even when the data folder has none.
TEST(ProgramGuide, theProgramFolderComesFirstThenTheInstalledGuideThenTheBuildTree) {
    struct Case {
        bool inProgram, inData, inBuild;
        int expected;  // 0 program, 1 data, 2 build, -1 none
    };
    const Case cases[] = {
        {true, true, true, 0}, {false, true, true, 1}, {false, false, true, 2},
        {true, false, true, 0}, {false, false, false, -1},
    };
    for (const Case& c : cases) {
        GuideFolders g;
        if (c.inProgram) g.put(g.program);
        if (c.inData) g.put(g.data);
        if (c.inBuild) g.put(g.build);
        const std::vector<std::string> places = g.places();
        ASSERT_EQ(places.size(), 3u);
        const std::optional<std::string> found = findGuide(places);
        if (c.expected < 0) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, places[static_cast<size_t>(c.expected)]);
        }
    }
}

TEST(ProgramGuide, placesAreJoinedOnceAndEmptyDirectoriesLeftOut) {
    // A trailing slash is not doubled and the empty data directory is left out, leaving two
    // places.
    EXPECT_EQ(guidePlaces("/srv/qvl/", "", "/b"),
              (std::vector<std::string>{"/srv/qvl/QVLBasicGuide.pdf", "/b/QVLBasicGuide.pdf"}));
    // The program's own list starts with the program folder.
    EXPECT_EQ(guidePlaces("/srv/qvl").front(), "/srv/qvl/QVLBasicGuide.pdf");
}

// A directory with the guide's name is passed over, so the search falls through to the build tree.
TEST(ProgramGuide, aFolderOfTheGuidesNameIsPassedOver) {
    GuideFolders g;
    ::mkdir((g.program + "/" + kGuideFileName).c_str(), 0755);
    g.put(g.build);
    EXPECT_EQ(findGuide(g.places()), g.places()[2]);
}

// showGuide returns a notice only when the guide is missing or no viewer starts; it returns
// nullopt once the guide is shown.
TEST(ProgramGuide, showingOpensTheFoundGuideOrSaysWhatWentWrong) {
    GuideFolders g;
    RecordingViewer viewer;

    // Nowhere: nothing is started and the notice names every place looked in.
    std::optional<Notice> trouble = showGuide(g.places(), viewer);
    ASSERT_TRUE(trouble);
    EXPECT_TRUE(viewer.opened.empty());
    EXPECT_EQ(trouble->title, "Program Guide");
    for (const std::string& place : g.places()) EXPECT_NE(trouble->text.find(place), std::string::npos) << place;

    // Found and shown: no notice.
    g.put(g.data);
    EXPECT_FALSE(showGuide(g.places(), viewer));
    // The data copy is opened because the program folder holds none.
    EXPECT_EQ(viewer.opened, (std::vector<std::string>{g.data + "/QVLBasicGuide.pdf"}));

    // Found, but no viewer starts: the notice says where the guide is.
    viewer.starts = false;
    trouble = showGuide(g.places(), viewer);
    ASSERT_TRUE(trouble);
    EXPECT_NE(trouble->text.find(g.data + "/QVLBasicGuide.pdf"), std::string::npos);
}
