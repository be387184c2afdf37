// The project list's rules on a real "Tasks.rsc": what is listed, the
// 100-name limit, the lowest free entry, edit, delete and a second writer.
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/project_list_rules.h"
#include "store/files.h"
#include "store/projects.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

namespace t = project_text;

class ProjectListRules : public ::testing::Test {
protected:
    TempFolder dir;
    ProgramFolder folder = dir.folder();
    ScriptedPrompter prompter;

    // Entries given as {entry, name}, each marked in use.
    void store(std::initializer_list<std::pair<int, const char*>> entries) {
        ProjectList list;
        for (const auto& [e, name] : entries) {
            list.names[static_cast<size_t>(e)] = name;
            list.flags[static_cast<size_t>(e)] = kProjectInUse;
        }
        ASSERT_EQ(writeProjects(folder, list), 0);
    }
    void storeFull(int names) {
        ProjectList list;
        for (int e = 1; e <= names; ++e) {
            list.names[static_cast<size_t>(e)] = "P" + std::to_string(1000 + e);
            list.flags[static_cast<size_t>(e)] = kProjectInUse;
        }
        ASSERT_EQ(writeProjects(folder, list), 0);
    }
    // The name and flag of entry `e` as the file's bytes hold them.
    std::pair<std::string, int16_t> onDisk(int e) const {
        const std::string bytes = readBytes(dir.file("Tasks.rsc"));
        EXPECT_EQ(bytes.size(), kProjectListLength);
        const auto at = static_cast<size_t>(e);
        const auto flag = static_cast<int16_t>(static_cast<uint8_t>(bytes[2020 + 2 * at]) |
                                               (static_cast<uint8_t>(bytes[2021 + 2 * at]) << 8));
        return {bytes.substr(20 * at, 20), flag};
    }
};

TEST_F(ProjectListRules, ListsNonBlankNamesTrimmedAlphabeticallyWithTheirEntries) {
    ProjectList list;
    list.names[3] = "  roofing";
    list.names[1] = "Dock ";
    list.names[2] = "    ";  // blank: not listed even when in use
    list.flags[2] = kProjectInUse;
    list.names[9] = "Annex";  // listed whatever its flag says
    list.names[100] = "Zinc";
    EXPECT_EQ(listedProjects(list), (std::vector<ProjectLine>{{"Annex", 9}, {"Dock", 1}, {"roofing", 3}, {"Zinc", 100}}));

    EXPECT_EQ(pickerLines(list, " Shipping "),
              (std::vector<ProjectLine>{{"Shipping", 0}, {"General Purpose", 0}, {"Annex", 9}, {"Dock", 1},
                                        {"roofing", 3}, {"Zinc", 100}}));
    EXPECT_EQ(pickerLines(ProjectList{}, "   "), (std::vector<ProjectLine>{{"General Purpose", 0}}));
}

TEST_F(ProjectListRules, NewNameTakesTheLowestEntryNotInUseAndIsWrittenInPlace) {
    // 3 is free although 6 and up are free too; 2 holds a blank name saved
    // earlier and stays taken.
    ProjectList list;
    for (int e : {1, 2, 4, 5}) list.flags[static_cast<size_t>(e)] = kProjectInUse;
    list.names[1] = "Dock";
    list.names[4] = "Roofing";
    list.names[5] = "Annex";
    list.flags[3] = 3;  // anything but 5 is free
    ASSERT_EQ(writeProjects(folder, list), 0);

    ProjectListForm form(folder, prompter);
    ASSERT_EQ(form.count(), 3);
    ASSERT_TRUE(form.startNew());
    EXPECT_EQ(form.lines().front(), ProjectLine{});
    EXPECT_EQ(form.count(), 3);  // the line being typed is not counted yet
    EXPECT_EQ(form.save("Concrete"), 1);  // Annex, Concrete, Dock, Roofing
    EXPECT_EQ(form.editing(), ProjectEditing::None);
    EXPECT_EQ(form.lines()[1], (ProjectLine{"Concrete", 3}));
    EXPECT_EQ(form.count(), 4);
    EXPECT_EQ(onDisk(3), (std::pair<std::string, int16_t>{"Concrete            ", kProjectInUse}));

    ASSERT_TRUE(form.startNew());
    EXPECT_EQ(form.save("Zoning"), 4);
    EXPECT_EQ(onDisk(6).first, "Zoning              ");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ProjectListRules, EditKeepsTheEntryAndCancelLeavesTheListAsItWas) {
    store({{7, "Dock"}, {2, "Roofing"}});
    ProjectListForm form(folder, prompter);
    ASSERT_TRUE(form.startEdit(0));  // Dock, entry 7
    EXPECT_EQ(form.save("Wharf"), 1);
    EXPECT_EQ(form.lines(), (std::vector<ProjectLine>{{"Roofing", 2}, {"Wharf", 7}}));
    EXPECT_EQ(onDisk(7), (std::pair<std::string, int16_t>{"Wharf               ", kProjectInUse}));

    const std::string before = readBytes(dir.file("Tasks.rsc"));
    ASSERT_TRUE(form.startNew());
    form.cancelEdit();
    ASSERT_TRUE(form.startEdit(1));
    form.cancelEdit();
    EXPECT_EQ(form.lines(), (std::vector<ProjectLine>{{"Roofing", 2}, {"Wharf", 7}}));
    EXPECT_EQ(readBytes(dir.file("Tasks.rsc")), before);

    // A name saved blank keeps its entry taken but is no longer listed.
    ASSERT_TRUE(form.startEdit(0));
    EXPECT_EQ(form.save(""), -1);
    EXPECT_EQ(form.lines(), (std::vector<ProjectLine>{{"Wharf", 7}}));
    EXPECT_EQ(onDisk(2).second, kProjectInUse);
}

TEST_F(ProjectListRules, HundredNamesRefuseNewUntilOneIsDeleted) {
    storeFull(100);
    ProjectListForm form(folder, prompter);
    ASSERT_EQ(form.count(), 100);
    EXPECT_FALSE(form.startNew());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "You have reached the Project List limit of 100 entries.    ");
    EXPECT_EQ(prompter.shown[0].title, " Project List Full");
    EXPECT_EQ(form.editing(), ProjectEditing::None);

    // Delete asks first; No changes nothing.
    prompter.answers = {false, true};
    EXPECT_FALSE(form.remove(41));
    EXPECT_EQ(form.count(), 100);
    ASSERT_TRUE(form.remove(41));  // "P1042", entry 42
    EXPECT_EQ(prompter.shown[1].text, "Are you sure want to delete this PROJECT ?");
    EXPECT_EQ(prompter.shown[1].title, " Delete Project");
    EXPECT_EQ(prompter.shown[1].icon, Icon::Critical);
    EXPECT_EQ(onDisk(42), (std::pair<std::string, int16_t>{std::string(20, ' '), 0}));
    EXPECT_EQ(form.count(), 99);

    ASSERT_TRUE(form.startNew());
    form.save("Back Again");
    EXPECT_EQ(onDisk(42).first, "Back Again          ");
    EXPECT_EQ(form.count(), 100);
    EXPECT_FALSE(form.startNew());
}

TEST_F(ProjectListRules, EditAndDeleteNeedASelectedName) {
    store({{1, "Dock"}});
    ProjectListForm form(folder, prompter);
    EXPECT_FALSE(form.startEdit(-1));
    EXPECT_FALSE(form.remove(-1));
    EXPECT_FALSE(form.remove(1));
    ASSERT_EQ(prompter.shown.size(), 3u);
    EXPECT_EQ(prompter.shown[0].text, "Select a project name to edit.     ");
    EXPECT_EQ(prompter.shown[1].text, "Select a project name to delete.     ");
    for (const Notice& n : prompter.shown) EXPECT_EQ(n.title, " Project Not Selected");
    EXPECT_EQ(form.count(), 1);
}

TEST_F(ProjectListRules, SaveKeepsWhatAnotherStationSavedMeanwhile) {
    store({{1, "Dock"}});
    ProjectListForm form(folder, prompter);
    ASSERT_TRUE(form.startNew());
    store({{1, "Dock"}, {2, "Roofing"}});  // another station's save
    EXPECT_EQ(form.save("Annex"), 0);
    EXPECT_EQ(form.lines(), (std::vector<ProjectLine>{{"Annex", 3}, {"Dock", 1}, {"Roofing", 2}}));
    EXPECT_EQ(onDisk(2).first, "Roofing             ");
}

TEST_F(ProjectListRules, NoFreeEntryLeftByBlankNamesIsRefusedNotOverwritten) {
    // 99 names listed, the 100th entry held by a blank name: New opens the
    // line, but Save finds no entry and must not take a used one.
    storeFull(100);
    ProjectList list = readProjects(folder);
    list.names[50] = "";
    ASSERT_EQ(writeProjects(folder, list), 0);
    const std::string before = readBytes(dir.file("Tasks.rsc"));
    ProjectListForm form(folder, prompter);
    ASSERT_TRUE(form.startNew());
    EXPECT_EQ(form.save("One Too Many"), -1);
    EXPECT_EQ(form.editing(), ProjectEditing::None);
    EXPECT_EQ(form.count(), 99);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, " Project List Full");
    EXPECT_EQ(readBytes(dir.file("Tasks.rsc")), before);
}

TEST_F(ProjectListRules, AFileThatCannotBeWrittenIsReportedAndTheLineStaysOpen) {
    std::filesystem::create_directory(dir.file("Tasks.rsc"));
    ProjectListForm form(folder, prompter);
    ASSERT_TRUE(form.startNew());
    EXPECT_EQ(form.save("Dock"), -1);
    EXPECT_EQ(form.editing(), ProjectEditing::NewLine);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, t::NotSavedTitle);
}

}  // namespace
}  // namespace qvl::test
