// The protocol table and its file follow the program's profile: cell counts per array, the
// type map, what a type without an array gives, the cell defaults and the file's version; and
// what a check's pages can read of it.
#include "CellTableCodec.h"
#include "HeaderRescale.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

namespace {

// A table whose arrays 15 and 16 hold 150 and 50 cells, a type map of two entries and a
// file of version 101, as a panel check program keeps them.
CCheckProfile PanelProfile()
{
    CCheckProfile profile;
    profile.m_nCells.assign(23, 100);
    profile.m_nCells[15] = 150;
    profile.m_nCells[16] = 50;
    profile.m_typeArrays = {{2, 0}, {15, 15}};
    profile.m_missingType = CCheckProfile::MissingType::unchanged;
    profile.m_nVersion = 101;
    return profile;
}

std::vector<uint8_t> Store(const ProtocolData& table, int version)
{
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, version, table);
    return ar.Bytes();
}

TEST(ProtocolProfile, CellCountsAndDefaultsComeFromTheProfile)
{
    const CCheckProfile profile = PanelProfile();
    const ProtocolData table(profile);
    ASSERT_EQ(table.m_arrays.size(), 23u);
    EXPECT_EQ(table.m_arrays[15].nCells, 150);
    EXPECT_EQ(table.m_arrays[15].cells.back(), "T150");
    EXPECT_EQ(table.m_arrays[16].cells.back(), "T50");

    CCheckProfile dashed = profile;
    dashed.m_strCellDefault = "-";
    EXPECT_EQ(ProtocolData(dashed).m_arrays[3].cells[7], "-");
}

TEST(ProtocolProfile, TypeWithoutArrayGivesWhatTheProfileSays)
{
    CCheckProfile profile = PanelProfile();
    std::string text = "kept";
    EXPECT_EQ(GetProtocolValue(ProtocolData(profile), 3, 0, text), 0);
    EXPECT_EQ(text, "kept");
    profile.m_missingType = CCheckProfile::MissingType::blank;
    EXPECT_EQ(GetProtocolValue(ProtocolData(profile), 3, 0, text), 0);
    EXPECT_EQ(text, " ");

    ProtocolData table(profile);
    EXPECT_EQ(SetProtocolValue(table, 15, 149, "last"), 1);
    EXPECT_EQ(SetProtocolValue(table, 15, 150, "beyond"), 0);
}

TEST(ProtocolProfile, FileCarriesTheProfilesVersionAndEveryCell)
{
    const CCheckProfile profile = PanelProfile();
    ProtocolData table(profile);
    SetProtocolValue(table, 15, 149, "last");
    const std::vector<uint8_t> bytes = Store(table, profile.m_nVersion);
    EXPECT_EQ(bytes.size(), 9069u);  // 4 + 2400 prefixes + the cells' characters
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{101, 0, 0, 0}));

    struct Case {
        int fileVersion;
        CProtocolCodec::Result result;
    } cases[] = {{101, CProtocolCodec::Result::ok}, {203, CProtocolCodec::Result::otherVersion}};
    for (const Case& c : cases) {
        plat::Archive ar(Store(table, c.fileVersion));
        ProtocolData read(profile);
        int found = 0;
        EXPECT_EQ(CCellTableCodec::Instance().Read(ar, profile.m_nVersion, read, found), c.result);
        EXPECT_EQ(found, c.fileVersion);
        if (c.result == CProtocolCodec::Result::ok) {
            EXPECT_EQ(read.m_arrays, table.m_arrays);
        }
    }
}

TEST(HeaderRescale, HertzAboveTheBandBecomeKilohertz)
{
    const struct {
        const char* cell;
        double hFreqMax;
        const char* after;
    } cases[] = {
        {"455000", 630000, "455.000"}, {"455", 630000, "455"},  {"T10", 630000, "T10"},
        {"2400000", 2500000, "2400.000"}, {"2400", 2500000, "2400"}, {"455000 Гц", 630000, "455.000"},
    };
    for (const auto& c : cases) {
        ProtocolData table(PanelProfile());
        table.m_arrays[0].cells[9] = c.cell;
        table.m_arrays[0].cells[8] = c.cell;
        RescaleHeaderFrequencies(table, c.hFreqMax);
        EXPECT_EQ(table.m_arrays[0].cells[9], c.after) << c.cell;
        EXPECT_EQ(table.m_arrays[0].cells[8], c.after) << c.cell;
    }
}

// A page reads the header and the types its row lends, as they are when it reads them, and
// nothing else.
TEST(PageProtocolView, TheHeaderAndTheLentTypesOnly)
{
    const CCheckProfile profile = PanelProfile();
    ProtocolData table(profile);
    const CPageProtocolView view(table, {15});
    SetProtocolValue(table, 2, 10, "100");
    SetProtocolValue(table, 15, 149, "-10.5");
    EXPECT_EQ(view.HeaderCell(10), "100");
    EXPECT_EQ(view.HeaderCell(99), "T100");
    EXPECT_EQ(view.HeaderCell(100), "");
    EXPECT_EQ(view.Cell(15, 149), "-10.5");
    EXPECT_EQ(view.Cell(15, 150), "");
    EXPECT_EQ(view.Cell(16, 0), "") << "a type the row does not lend";
    EXPECT_EQ(CPageProtocolView().HeaderCell(0), "");
}

// Another program's file of the same version may hold more cells: where the profile asks for
// whole files only, anything after the table's cells makes the file damaged.
TEST(ProtocolProfile, BytesAfterTheCellsRefuseTheFileWhereTheProfileAsksForWholeFiles)
{
    CCheckProfile profile = PanelProfile();
    std::vector<uint8_t> longer = Store(ProtocolData(profile), profile.m_nVersion);
    longer.insert(longer.end(), {0x02, 'T', '1'});
    for (bool wholeOnly : {false, true}) {
        profile.m_bWholeFileOnly = wholeOnly;
        plat::Archive ar(longer);
        ProtocolData read(profile);
        int found = 0;
        EXPECT_EQ(CCellTableCodec::Instance().Read(ar, profile.m_nVersion, read, found),
                  wholeOnly ? CProtocolCodec::Result::damaged : CProtocolCodec::Result::ok);
    }
}

}  // namespace
