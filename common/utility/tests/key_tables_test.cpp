// Key tables and the owning array of key tables with its fixed first table.
#include "ArrayCfgKeys.h"
#include "ConfigKeys.h"

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

TEST(ConfigKeys, DefaultTableAndLookup)
{
    CConfigKeys keys;
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys[9].wID, 0);
    EXPECT_EQ(keys.IsPresentID(0, 1), 1);
    EXPECT_EQ(keys.IsPresentID(0, 0), 0);
    // bExtra holds one byte, so only the low byte 0x34 of 0x1234 is kept.
    keys[4] = SSKey(1, 2, 0x1234, 3);
    EXPECT_EQ(keys[4].bKind, 1);
    EXPECT_EQ(keys[4].wID, 2);
    EXPECT_EQ(keys[4].bExtra, 0x34);
    EXPECT_EQ(keys[4].wCode, 3);
    EXPECT_EQ(keys.IsPresentID(2, 0xFF), 1);
    // With 0 as the second argument nothing is found, even though the id is in the table.
    EXPECT_EQ(keys.IsPresentID(2, 0), 0);
    EXPECT_EQ(keys.IsPresentID(3, 1), 0);
    EXPECT_EQ(CConfigKeys(0).IsPresentID(0, 1), 0);
}

TEST(ArrayCfgKeys, FixedFirstTableSurvivesClearAndRemoval)
{
    CArrayCfgKeys tables;
    // Fixing does not stop the first filling: slot 0 is still empty, so the next call may create
    // its table. Once filled, it can be neither replaced, updated nor removed.
    tables.FixingOfZeroUnit(1);
    CConfigKeys* first = tables.SetAtCK(0, 2);
    ASSERT_NE(first, nullptr);
    tables.SetAtCK(1, 3);
    tables.SetAtCK(2, 4);
    // Slots 1 and 2 go and slot 0 stays, with the same pointer and its 2 entries.
    tables.Clear();
    ASSERT_EQ(tables.GetSize(), 1);
    EXPECT_EQ(tables.GetAtCK(0), first);
    EXPECT_EQ(tables.SetAtCK(0, 5), nullptr);
    EXPECT_EQ(tables.UpdateAtCK(0, 5), nullptr);
    tables.RemoveAtCK(0);
    EXPECT_EQ(tables.GetAtCK(0), first);
    EXPECT_EQ(first->size(), 2u);

    tables.FixingOfZeroUnit(0);
    // The array owns its tables, so `first` must not be used after this.
    tables.Clear();
    EXPECT_EQ(tables.GetSize(), 0);
}

TEST(ArrayCfgKeys, SlotsGrowRemoveAndUpdate)
{
    CArrayCfgKeys tables;
    // Setting slot 3 of an empty array makes four slots, the first three null, so callers must
    // expect null from a valid index.
    CConfigKeys* fourth = tables.SetAtCK(3, 4);
    ASSERT_EQ(tables.GetSize(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tables.GetAtCK(i), nullptr);
    EXPECT_EQ(tables.GetAtCK(3), fourth);
    EXPECT_EQ(fourth->size(), 4u);
    EXPECT_EQ(tables.GetAtCK(-1), nullptr);
    EXPECT_EQ(tables.GetAtCK(4), nullptr);
    EXPECT_EQ(tables.SetAtCK(-1, 1), nullptr);

    tables.RemoveAtCK(1);  // an empty slot goes, the later ones move down
    EXPECT_EQ(tables.GetSize(), 3);
    // The table itself is not moved or copied; only its index changes from 3 to 2.
    EXPECT_EQ(tables.GetAtCK(2), fourth);
    // An index past the end is ignored.
    tables.RemoveAtCK(7);
    EXPECT_EQ(tables.GetSize(), 3);

    // Updating a middle slot leaves the slots after it alone.
    CConfigKeys* second = tables.UpdateAtCK(1, 6);
    // Slot 1 was empty, so the update fills it in place instead of inserting a new slot.
    EXPECT_EQ(tables.GetSize(), 3);
    EXPECT_EQ(tables.GetAtCK(1), second);
    EXPECT_EQ(second->size(), 6u);
    EXPECT_EQ(tables.GetAtCK(2), fourth);
}

}  // namespace
}  // namespace tessaprim
