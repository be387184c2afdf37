// The picker's changes to a card buffer: one more project record up to ten,
// and the shown record's project replaced.
#include <gtest/gtest.h>

#include "cards/card_projects.h"
#include "store/card_fixture.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

TEST(CardProjects, AddUpToTenRecordsThenOnlyReplace) {
    TempFolder dir;
    ScriptedPrompter prompter;
    Card card = sampleCard(9);

    const auto added = addCardProject(card, "  Roofing ", prompter);
    ASSERT_EQ(added, 9);
    EXPECT_EQ(card.projectCount(), 10);
    EXPECT_EQ(card.header().ProjectCount, 10);
    EXPECT_TRUE(prompter.shown.empty());
    // The new record starts as card creation starts the records after the
    // first: its project, nothing else.
    CardRecord expected;
    expected.ProjectName = "Roofing";
    EXPECT_EQ(card.records[9].toBytes(), expected.toBytes());

    // It goes to disk with the card, scrambled like the others.
    const std::string path = dir.file("card.Crd");
    ASSERT_EQ(writeCard(path, card), 0);
    const CardReadResult back = readCard(path);
    ASSERT_TRUE(back.card);
    ASSERT_EQ(back.card->projectCount(), 10);
    EXPECT_EQ(back.card->records[9].ProjectName, "Roofing");
    EXPECT_EQ(back.card->header().EmployeeName, "Smith , Ann B");

    EXPECT_FALSE(addCardProject(card, "Dock", prompter));
    EXPECT_EQ(card.projectCount(), 10);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "This card already contains the maximum of 10 projects.     \n"
              "You need to delete a project before adding a new one.");
    EXPECT_EQ(prompter.shown[0].title, " Maximum Projects");

    EXPECT_TRUE(replaceCardProject(card, 4, " Dock"));
    EXPECT_EQ(card.records[4].ProjectName, "Dock");
    EXPECT_EQ(card.records[4].Entries[4], "c07:30 am");  // the times stay with the record
}

TEST(CardProjects, BlankNamesAndMissingRecordsChangeNothing) {
    ScriptedPrompter prompter;
    Card card = sampleCard(2);
    EXPECT_FALSE(addCardProject(card, "   ", prompter));
    EXPECT_FALSE(replaceCardProject(card, 1, ""));
    EXPECT_FALSE(replaceCardProject(card, 2, "Dock"));
    EXPECT_FALSE(replaceCardProject(card, -1, "Dock"));
    EXPECT_EQ(card.projectCount(), 2);
    EXPECT_EQ(card.records[1].ProjectName, "Warehouse");
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace qvl::test
