// The command transmission check end to end: Sabrintel against the real host on the emulator's
// АКА-32 transmitter, twenty times as fast as real time, the operator putting the transmitter's
// test mode on the signal of the highlighted row. The band begins at 100 kHz; КЧ2 sends 9.72 V at
// 100 550 Hz, command k 48.7 V at 100 800 + 100 (k − 1) Hz, the service command ПА31 among them.
#include "SabrintelOnHostSetup.h"

#include "AkaTxPageProv102.h"
#include "CommandList.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace signals_on_host_test {

using aka::tx::CSignalRunPage;

// The HF multimeter counts the frequency against its own reference, about 10 ppm low here.
constexpr double kFrequencyWithin = 2.0;  // Hz

class SabrintelSignalsOnHost : public SabrintelOnHost {
protected:
    void SetUp() override { RunFaster(20); }
    static double Hz(int row) { return row < 2 ? 100300.0 + 250.0 * row : 100800.0 + 100.0 * (row - 2); }
    // The emulator's test mode of a row: its signal's name without the row's remark.
    static std::string TestMode(int row) { return row < 2 ? plat::Format("КЧ%d", row + 1) : plat::Format("ПА%d", row - 1); }
    void PlayRows(aka::tx::CPageProv102& page)
    {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        while (page.IsRunning()) {
            const int row = page.m_nRow;
            ASSERT_TRUE(Select(TestMode(row))) << TestMode(row);
            ASSERT_TRUE(RunUntil([&] {
                return page.m_nState[0] == CSignalRunPage::stable && page.m_nState[1] == CSignalRunPage::stable
                       && page.m_bShown && std::abs(page.m_dFreq - Hz(row)) < kFrequencyWithin;
            })) << page.RowLabel(row) << " " << page.m_dFreq << " Hz " << page.m_dLevel << " V";
            page.SendCommand(CSignalRunPage::IDC_NEXT);
        }
    }
    double Number(int type, int cell) { return std::atof(Cell(type, cell).c_str()); }
};

TEST_F(SabrintelSignalsOnHost, ControlFrequencyServiceCommandAndLastCommand)
{
    StartOn("COM140", [](ProtocolData& table) {
        SetProtocolValue(table, 2, 1, "100");
        SetProtocolValue(table, 2, 2, "104");
    });
    RunFromTree(140, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::tx::CPageProv102*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        ASSERT_EQ(page->m_nRows, 34);
        for (int row = 0; row < page->m_nRows; ++row)
            page->List()->SetCheck(row, row == 1 || row == 32 || row == 33);
        PlayRows(*page);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "sabrintel_sheet_140_run.png"));
    });
    for (int row : {1, 32, 33}) {
        SCOPED_TRACE(row);
        const double level = row < 2 ? 9.72 : 48.7;
        EXPECT_NEAR(Number(10, 3 * row), Hz(row) - 100000.0, kFrequencyWithin);
        EXPECT_NEAR(Number(10, 3 * row + 1), level, 0.002);
        EXPECT_NEAR(Number(10, 3 * row + 2), 20.0 * std::log10(level / 0.775), 0.002);
    }
    EXPECT_EQ(Cell(10, 0), "не изм.") << "КЧ1 not ticked";
    EXPECT_EQ(Cell(10, 102), "_inline_") << "the marker past the page";
}

}  // namespace signals_on_host_test
