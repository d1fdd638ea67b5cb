// Check 145 against the real host on the emulated instrument with the DUVU receiver: the user
// types both nominals and moves the HF multimeter's probe to each socket pair of the НЕС board as
// the page asks; "Дальше" stores the level and frequency the board gives there (the profile's
// 96 mV at 128000 Hz and 104 mV at 132001 Hz), and the meter is off after.
#include "GorlimbOnHostSetup.h"

#include "PageProv152.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace carrier_on_host_test {

using gorlimb::CPageProv152;

class GorlimbCarrier : public GorlimbOnHost {
protected:
    void SetUp() override
    {
        StartOn("COM5145");
        WhileBoxShows([this](const std::string& text) {
            for (const char* pair : {"3-4", "6-7"})
                if (text.ends_with(pair))
                    Select(std::string("Гнезда ") + pair);
        });
    }
};

TEST_F(GorlimbCarrier, BothPairsAreStoredFromTheBoardAndTheMeterIsOffAfter)
{
    RunCheck<CPageProv152>(145, [&](CPageProv152& page, plat::CPropertySheet& sheet) {
        page.SetDlgItemText(1000, "128000");
        page.SetDlgItemText(1001, "132000");
        AnswerBoxes(2);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        const char* const expected[2][2] = {{"96.0", "128000"}, {"104.0", "132001"}};
        for (int pair = 0; pair < 2; ++pair) {
            SCOPED_TRACE(pair);
            ASSERT_TRUE(Shows(page, 1006, expected[pair][0]));
            ASSERT_TRUE(Shows(page, 1007, expected[pair][1]));
            if (pair == 1) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check145_on_host.png"));
            }
            page.SendCommand(CPageProv152::IDC_NEXT);
        }
        EXPECT_FALSE(page.IsRunning());
        for (int cell = 2; cell < 6; ++cell)
            EXPECT_TRUE(page.NormOk(cell)) << cell;
    });
    EXPECT_EQ(Cells(13), (std::vector<std::string>{"128000", "132000", "96.0", "104.0", "128000", "132001"}));
    std::vector<std::string> prompts = Boxes();
    std::erase_if(prompts, [](const std::string& text) { return text.rfind("Подключите", 0) != 0; });
    EXPECT_EQ(prompts, (std::vector<std::string>{"Подключите ВЧ мультиметр к плате НЕС 3-4",
                                                 "Подключите ВЧ мультиметр к плате НЕС 6-7"}));
    EXPECT_TRUE(RunUntilOff(Pribor().m_HMult));
}

}  // namespace carrier_on_host_test
