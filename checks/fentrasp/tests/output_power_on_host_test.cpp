// Checks 149 and 153 against the real host on the emulated instrument with the transmitter: the
// LF generator walks the 19 frequencies at 0.775 V into the command input, the HF multimeter reads
// the output into the 75 Ω load, and the page stores U, I and P as the profile gives them; the
// generator and the meter are off after. Check 153 opens on its empty scheme and leaves step 0 as
// it was.
#include "FentraspOnHostSetup.h"

#include "PageProv192.h"
#include "PageProv232.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace output_power_on_host_test {

using fentrasp::CPageProv192;

class FentraspOutputPower : public FentraspOnHost {};

// The profile's output with the generator at 0.775 V: 15 V at 500 and 4000 Hz, 30 V at 1000 and
// 3500 Hz, 37.5 V between, in proportion to the level the instrument puts out; the current U / 75
// and the power U²/75.
std::vector<std::string> ExpectedCells(double generatorVolts)
{
    std::vector<std::string> cells;
    for (int point = 1; point <= CPageProv192::kPoints; ++point) {
        const double hertz = CPageProv192::Frequency(point);
        const double nominal = hertz == 500.0 || hertz == 4000.0 ? 15.0 : hertz == 1000.0 || hertz == 3500.0 ? 30.0 : 37.5;
        const double volts = nominal * generatorVolts / 0.775;
        cells.push_back(plat::Format("%0.1f", volts));
        cells.push_back(plat::Format("%0.3f", volts / 75.0));
        cells.push_back(plat::Format("%0.3f", volts * volts / 75.0));
    }
    return cells;
}

TEST_F(FentraspOutputPower, TheNineteenPointsAreStoredFromTheDevice)
{
    RunFaster(20);
    StartOn("COM7702");
    ASSERT_TRUE(Select("Выходная мощность"));
    double generator = 0.0;
    RunFromTree(149, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv192>(sheet);
        ASSERT_NE(page, nullptr);
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        ASSERT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) > 0.7; }));
        generator = SourceLevel(CWiring::lfGen);
        EXPECT_NEAR(generator, 0.775, 0.005);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 240000));
        QCoreApplication::processEvents();  // the graph redraws once a turn of the event loop
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_192_done.png"));
    });
    // U and I to their shown digits; P, the product of the meter's two readings, within what their
    // resolution leaves (10 mW).
    const std::vector<std::string> cells = Cells(16), expected = ExpectedCells(generator);
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 3 == 2) {
            EXPECT_NEAR(std::atof(cells[i].c_str()), std::atof(expected[i].c_str()), 0.01);
        } else {
            EXPECT_EQ(cells[i], expected[i]);
        }
    }
    EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) == 0.0 && !Pribor().m_HMult.m_bScan[0].Get() &&
                                      !Pribor().m_HMult.m_bScan[1].Get(); }));
}

TEST_F(FentraspOutputPower, CheckFiftyThreeOpensItsEmptySchemeAndLeavesStepZero)
{
    StartOn("COM7703");
    const std::vector<std::string> before = Cells(0), device = Cells(1);
    RunCheck(153, [&](plat::CPropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_NE(dynamic_cast<CPageProvShema*>(sheet.GetPage(0)), nullptr);
        auto* page = ShowPage<fentrasp::CPageProv232>(sheet);
        ASSERT_NE(page, nullptr);
        page->m_strCell[0] = "12.5";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_232.png"));
    });
    EXPECT_EQ(Cells(0), before);
    EXPECT_EQ(Cells(1), device);
}

}  // namespace output_power_on_host_test
