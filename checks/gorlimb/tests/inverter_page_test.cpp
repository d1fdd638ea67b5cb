// Check 135's page in its sheet on a recording frame that answers the LF multimeter: the walk
// forward through the ticked supplies and the ticked sub-steps with the supply and load prompts,
// the meter's ranges and direct voltage for the stabiliser, "Записать" against the norms of the
// oscillator and the stabiliser, and the messages of a start with nothing to walk.
#include "GorlimbSheetOnFrame.h"

#include "PageProv51.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <algorithm>

namespace inverter_page_test {

using gorlimb::CPageProv51;
using pagetest::Sent;
using P = CPageProv51;

constexpr int kStart = 1179;
const char* const k176 = "Установите напряжение 0,8Uпит=176В\n";
const char* const k242 = "Установите напряжение 1,1Uпит=242В\n";
const char* const kBothOff = "DODO - выключить, DUVU - выключить";
const char* const kStabiliser = "Подключите НЧ вольтметр к гнездам \"ВЫХ\"";

class Inverter : public GorlimbSheetOnFrame<CPageProv51> {
protected:
    Inverter()
    {
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message != UM_LFMULT)
                return;
            if (sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dVolts;
            else if (sent.code == CMD_READ_I)
                m_frame.m_pribor.m_LMult.m_dI = 0.25;
            else if (sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_LMult.m_dFreqU = 50.0;
        };
        m_frame.m_pribor.m_LMult.m_nRangeU = 3;
        for (int i = 0; i < 60; ++i)
            m_answerer.Answer(plat::IDOK);
    }
    // The supply boxes 176, 220 and 242 V and the sub-steps' boxes ticked as given.
    void TickBoxes(std::vector<bool> supplies, std::vector<bool> parameters)
    {
        for (size_t i = 0; i < supplies.size(); ++i)
            m_pPage->CheckDlgButton(P::IDC_FIRST_SUPPLY + int(i), supplies[i] ? 1 : 0);
        for (size_t i = 0; i < parameters.size(); ++i)
            m_pPage->CheckDlgButton(P::IDC_FIRST_PARAMETER + int(i), parameters[i] ? 1 : 0);
    }
    // The positions the walk shows from the start on, "Дальше" pressed while it is enabled.
    std::vector<int> Walk()
    {
        Click(kStart);
        std::vector<int> shown;
        while (m_pPage->IsRunning() && shown.size() < 40) {
            shown.push_back(m_pPage->Position());
            if (!Enabled(P::IDC_NEXT))
                break;
            Click(P::IDC_NEXT);
        }
        return shown;
    }

    double m_dVolts = 8.0;
};

// Everything ticked: all 36 positions in order, the first boxes the supply and then the supply
// with the load state, the first typed cell of column 0 ready; "Дальше" at the end changes
// nothing.
TEST_F(Inverter, EverythingTickedWalksThirtySixSteps)
{
    CPageProv51& page = Open(135);
    std::vector<int> all(36);
    for (int i = 0; i < 36; ++i)
        all[size_t(i)] = i + 1;
    EXPECT_EQ(Walk(), all);
    const std::vector<std::string> texts = m_answerer.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], k176);
    EXPECT_EQ(texts[1], std::string(k176) + kBothOff);
    EXPECT_TRUE(page.IsRunning());
    EXPECT_FALSE(Enabled(P::IDC_NEXT));
    const size_t shown = m_answerer.Texts().size();
    page.Forward();
    EXPECT_EQ(page.Position(), 36);
    EXPECT_EQ(m_answerer.Texts().size(), shown);
    EXPECT_FALSE(page.GetDlgItem(P::IDC_BACK)->isVisible());
    Click(kStart);
    EXPECT_FALSE(page.IsRunning());
}

// Only the stabiliser at 176 and 242 V: positions 4, 8, 12, 28, 32 and 36, the 242 V supply
// asked before 28, and the direct voltage on the 30 V range at each.
TEST_F(Inverter, OnlyTheStabiliserAt176And242VWalksSixSteps)
{
    Open(135);
    TickBoxes({true, false, true}, {false, false, false, true});
    m_frame.Take();
    EXPECT_EQ(Walk(), (std::vector<int>{4, 8, 12, 28, 32, 36}));
    const std::vector<std::string> texts = m_answerer.Texts();
    const auto at242 = std::find(texts.begin(), texts.end(), k242);
    ASSERT_NE(at242, texts.end());
    EXPECT_EQ(*(at242 + 1), std::string(k242) + kBothOff);
    EXPECT_EQ(*(at242 + 2), kStabiliser);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kStabiliser)), 6);
    const std::vector<Sent> sent = SentTo(UM_LFMULT);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_LFMULT, CMD_RESTART_FREQ, 1}), 6);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_LFMULT, CMD_SET_RANGE_U, 3}), 6);
}

// The oscillator's voltage within 6 … 12 V and the stabiliser's within 10 … 13 V, both bounds
// inside; a value out of its norm red once the sub-step has moved on.
TEST_F(Inverter, RecordJudgesTheOscillatorAndTheStabiliser)
{
    CPageProv51& page = Open(135);
    TickBoxes({true, false, false}, {false, false, true, true});
    Click(kStart);
    ASSERT_EQ(page.Position(), 3);
    for (const auto& [volts, passes] : {std::pair{12.0, true}, std::pair{12.01, false}, std::pair{6.0, true},
                                        std::pair{5.99, false}}) {
        m_dVolts = volts;
        Tick();
        Click(P::IDC_RECORD);
        EXPECT_EQ(page.Norms()[4], passes) << volts;
    }
    EXPECT_EQ(page.m_strCell[4], "5.99");
    EXPECT_EQ(page.m_strCell[5], "50.0");
    Click(P::IDC_NEXT);
    ASSERT_EQ(page.Position(), 4);
    EXPECT_TRUE(Red(1000 + 4));
    m_dVolts = 13.0;
    Tick();
    Click(P::IDC_RECORD);
    EXPECT_EQ(page.m_strCell[6], "13.00");
    EXPECT_TRUE(page.Norms()[6]);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "gorlimb_page_51_running.png"));
}

TEST_F(Inverter, AStartWithNothingToWalkSaysWhatToChoose)
{
    CPageProv51& page = Open(135);
    TickBoxes({false, false, false}, {true, true, true, true});
    Click(kStart);
    TickBoxes({true, true, true}, {false, false, false, false});
    Click(kStart);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"Выберите предел", "Выберите проверяемый(е) параметр(ы)"}));
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace inverter_page_test
