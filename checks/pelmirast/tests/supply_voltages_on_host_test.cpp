// Pelmirast started against the real host on the emulator with the АКА-16 receiver's profile:
// check 135 opened from the tree reads the four supplies the user probes, the -12 V supply
// probed the normal way first (the polarity hint and dashes), then reversed and stored with its
// sign inverted, and OK saves them.
#include "PelmirastOnHostSetup.h"

#include "AkaPageProv52.h"
#include "ProtocolFileBytes.h"
#include "TestPicture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace supply_voltages_on_host_test {

using aka::CPageProv52;

std::string Text(CPageProv52& page, int id) { return page.Item<QLineEdit>(id)->text().toStdString(); }

TEST_F(PelmirastOnHost, TheFourSuppliesAreTheProfilesReadings)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM89"));
    EXPECT_EQ(Cell(2, 0), "16");
    ASSERT_TRUE(Select("Источник +5 В"));
    RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<CPageProv52*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        page->SendCommand(CPageProv52::IDC_START_STOP);
        ASSERT_TRUE(page->IsRunning());
        const struct {
            const char* section;
            const char* reading;
        } supplies[] = {{"Источник +5 В", "5.02"},
                        {"Источник +12 В", "12.05"},
                        {"Источник -12 В", "12.05"},
                        {"Источник +24 В", "24.10"}};
        QWidget* hint = page->GetDlgItem(CPageProv52::IDC_POLARITY);
        for (const auto& supply : supplies) {
            SCOPED_TRACE(supply.section);
            if (supply.section == std::string("Источник -12 В")) {
                ASSERT_TRUE(Select("Источник -12 В, прямая полярность"));
                ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == "-----------"; }));
                EXPECT_TRUE(hint->isVisible());
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_135_polarity.png"));
            }
            ASSERT_TRUE(Select(supply.section));
            ASSERT_TRUE(RunUntil([&] { return Text(*page, CPageProv52::IDC_READING) == supply.reading; }));
            EXPECT_FALSE(hint->isVisible());
            page->OnNext();
        }
        EXPECT_FALSE(page->IsRunning());
        EXPECT_EQ(page->Norms(), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_135_after_run.png"));
    });
    EXPECT_EQ(Cell(5, 0), "5.02");
    EXPECT_EQ(Cell(5, 1), "12.05");
    EXPECT_EQ(Cell(5, 2), "-12.05");
    EXPECT_EQ(Cell(5, 3), "24.10");
    const protocolbytes::Bytes saved = protocolbytes::ReadFile(m_world.Path("frame.aka_PRM"));
    const std::string text(saved.begin(), saved.end());
    EXPECT_NE(text.find("\x05" "12.05\x06-12.05\x05" "24.10"), std::string::npos) << "OK saved the readings";
}

}  // namespace supply_voltages_on_host_test
