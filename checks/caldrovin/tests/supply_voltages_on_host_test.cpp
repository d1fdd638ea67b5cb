// Check 135 opened from the tree against the real host on the emulator with the АКА-32
// receiver's profile, the answerer playing the user: the LF multimeter reads each supply the
// user probes, "Дальше" records it, the reversed -12 V supply is stored with its sign inverted,
// a negative reading asks for the polarity to be changed.
#include "CaldrovinOnHostSetup.h"

#include "AkaPageProv52.h"
#include "TestPicture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace supply_voltages_on_host_test {

using aka::CPageProv52;

std::string Text(CPageProv52& page, int id) { return page.Item<QLineEdit>(id)->text().toStdString(); }

// Only "+ (12В±0,6)" and "+ (24В±1,2)" ticked: the run starts at cell 1 and ends after cell 3,
// cells 0 and 2 keep their texts.
TEST_F(CaldrovinOnHost, TickedSourcesOnlyWithTheProfilesReadings)
{
    StartOn("COM87", [](ProtocolData& table) {
        SetProtocolValue(table, 5, 0, "4.00");
        SetProtocolValue(table, 5, 2, "T3");
    });
    ASSERT_TRUE(Select("Источник +12 В"));
    RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<CPageProv52*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->Norms()[0], 0) << "a stored 4.00 is out of its band";
        page->CheckDlgButton(CPageProv52::IDC_FIRST_SUPPLY, 0);
        page->CheckDlgButton(CPageProv52::IDC_FIRST_SUPPLY + 2, 0);
        page->SendCommand(CPageProv52::IDC_START_STOP);
        ASSERT_TRUE(page->IsRunning());
        EXPECT_EQ(page->m_nPoint, 2) << "source 2, cell 1";
        ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == "12.05"; }));
        page->OnNext();
        EXPECT_EQ(page->m_nPoint, 4);
        ASSERT_TRUE(Select("Источник +24 В"));
        ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == "24.10"; }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_135_running.png"));
        page->OnNext();
        EXPECT_FALSE(page->IsRunning()) << "the last ticked source ends the run";
        EXPECT_EQ(page->Norms(), (std::vector<int>{0, 1, 1, 1}));
    });
    EXPECT_EQ(Cell(5, 0), "4.00");
    EXPECT_EQ(Cell(5, 1), "12.05");
    EXPECT_EQ(Cell(5, 2), "T3");
    EXPECT_EQ(Cell(5, 3), "24.10");
}

// The -12 V supply read 12.10 with the leads reversed is stored "-12.10" and passes; read the
// normal way it shows the warning and dashes, and recorded it fails.
TEST_F(CaldrovinOnHost, TheMinusTwelveVoltSupplyIsProbedReversed)
{
    StartOn("COM88");
    ASSERT_TRUE(Select("Источник -12 В"));
    RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<CPageProv52*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        for (int box : {0, 1, 3})
            page->CheckDlgButton(CPageProv52::IDC_FIRST_SUPPLY + box, 0);
        page->SendCommand(CPageProv52::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == "12.10"; }));
        EXPECT_FALSE(page->GetDlgItem(CPageProv52::IDC_POLARITY)->isVisible());
        page->OnNext();
        EXPECT_EQ(page->m_strCell[2], "-12.10");
        EXPECT_EQ(page->Norms()[2], 1);
        EXPECT_FALSE(page->IsRunning());
        page->SendCommand(CPageProv52::IDC_START_STOP);
        ASSERT_TRUE(Select("Источник -12 В, прямая полярность"));
        // Read the normal way the multimeter has no reading of the supply, which is negative too.
        ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == "-----------"; }));
        EXPECT_LT(page->Reading(), 0.0);
        EXPECT_TRUE(page->GetDlgItem(CPageProv52::IDC_POLARITY)->isVisible());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_135_polarity.png"));
        page->OnNext();
        EXPECT_EQ(page->m_strCell[2], "-----------") << "no value is recorded as one";
        EXPECT_EQ(page->Norms()[2], 0);
        EXPECT_FALSE(page->GetDlgItem(CPageProv52::IDC_POLARITY)->isVisible()) << "hidden at the stop";
        page->CheckNorm(0, 0, 5.15);
        EXPECT_EQ(page->Norms()[0], 1) << "5.15 is within";
        page->CheckNorm(0, 0, 5.16);
        EXPECT_EQ(page->Norms()[0], 0) << "5.16 is not";
        page->CheckNorm(0, 3, 22.8);
        EXPECT_EQ(page->Norms()[3], 1);
    });
    EXPECT_EQ(Cell(5, 2), "-----------") << "the negative reading recorded fails";
}

}  // namespace supply_voltages_on_host_test
