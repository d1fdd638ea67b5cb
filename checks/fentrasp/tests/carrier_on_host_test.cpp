// Check 145 against the real host on the emulated instrument with the transmitter: the operator
// types both nominals, moves the HF multimeter's probe to each socket pair as the page asks, and
// "Дальше" stores the level and frequency the carrier board gives there; the meter is off after.
#include "FentraspOnHostSetup.h"

#include "PageProv152.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace carrier_on_host_test {

class FentraspCarrier : public FentraspOnHost {
protected:
    void SetUp() override
    {
        StartOn("COM7701");
        WhileBoxShows([this](const std::string& text) {
            for (const char* pair : {"3-4", "6-7"})
                if (text.ends_with(pair))
                    Select(std::string("Гнезда ") + pair);
        });
    }
};

// The carrier board's generators: 3-4 at 112 mV and 108000 Hz, 6-7 at 108 mV and 112001 Hz
// (the profile's points); both inside the norms of the nominals 108000 and 112000.
TEST_F(FentraspCarrier, BothPairsAreStoredFromTheDevice)
{
    RunFromTree(145, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<fentrasp::CPageProv152>(sheet);
        ASSERT_NE(page, nullptr);
        page->SetDlgItemText(1000, "108000");
        page->SetDlgItemText(1001, "112000");
        AnswerBoxes(2);
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        ASSERT_TRUE(page->IsRunning());
        const char* const expected[2][2] = {{"112.0", "108000"}, {"108.0", "112001"}};
        for (int pair = 0; pair < 2; ++pair) {
            SCOPED_TRACE(pair);
            ASSERT_TRUE(Shows(*page, 1006, expected[pair][0]));
            ASSERT_TRUE(Shows(*page, 1007, expected[pair][1]));
            if (pair == 0) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_152_on_host.png"));
            }
            page->SendCommand(1166);
        }
        EXPECT_FALSE(page->IsRunning());
        for (int cell = 2; cell < 6; ++cell)
            EXPECT_TRUE(page->NormOk(cell)) << cell;
    });
    EXPECT_EQ(Cells(12), (std::vector<std::string>{"108000", "112000", "112.0", "108.0", "108000", "112001"}));
    std::vector<std::string> prompts = Boxes();
    std::erase_if(prompts, [](const std::string& text) { return text.rfind("Подключите", 0) != 0; });
    EXPECT_EQ(prompts, (std::vector<std::string>{"Подключите ВЧ мультиметр к плате НЕС 3-4",
                                                 "Подключите ВЧ мультиметр к плате НЕС 6-7"}));
    EXPECT_TRUE(RunUntilOff(Pribor().m_HMult));
}

}  // namespace carrier_on_host_test
