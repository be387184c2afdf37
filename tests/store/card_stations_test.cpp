// Two stations on one program folder: the card lock and whole-card writes.
#include <gtest/gtest.h>

#include "store/card.h"
#include "store/card_fixture.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

TEST(CardStations, ALockHeldByAnotherStationExcludesThisOneUntilItDies) {
    TempFolder t;
    const std::string card = t.file("Mar 04 2026 - Mar 10 2026.Crd");
    Station other("BACKOFFICE", "hold-lock|" + card);
    ASSERT_EQ(other.readLine(), "LOCKED");
    EXPECT_FALSE(CardLock::acquire(card));
    EXPECT_TRUE(cardInUse(card));
    EXPECT_FALSE(deleteStaleLock(cardLockPath(card)));

    other.kill();  // a station that dies lets go of its cards
    other.wait();
    auto mine = CardLock::acquire(card);
    ASSERT_TRUE(mine);
    Station third("WAREHOUSE", "try-lock|" + card);
    EXPECT_EQ(third.readLine(), "BUSY");
}

TEST(CardStations, ReadersNeverSeeAHalfWrittenCard) {
    TempFolder t;
    const std::string path = t.file("c.Crd");
    Card c = test::sampleCard(2);
    c.records[1].Entries[0] = c.records[0].Entries[0];  // every write keeps the two alike
    ASSERT_EQ(writeCard(path, c), 0);
    Station writer("FRONTDESK", "write-card|" + path + "|400");
    Station reader("BACKOFFICE", "read-card|" + path + "|400");
    EXPECT_EQ(reader.readLine(), "OK");
    EXPECT_EQ(writer.readLine(), "DONE");
    EXPECT_EQ(reader.wait(), 0);
    EXPECT_EQ(writer.wait(), 0);
}

}  // namespace
