// Checks 152 and 153 run end to end: Gorlimb's pages against the real host on the emulator's
// DODO-DUVU receiver, the user's actions at the receiver answering the pages' prompts, and the
// protocol's cells matching what the profile puts on the LF multimeter.
#include "GorlimbOnHostSetup.h"

#include "PageProv222.h"
#include "PageProv232.h"
#include "TestPicture.h"

#include <cstdlib>

namespace lf_pages_on_host_test {

constexpr int kFilterStep = 20;
constexpr int kDiscriminatorStep = 21;
const char* const kSockets16 = "Подключитесь к гнездам 1_6 дискриминатора";
const char* const kSockets12 = "Подключитесь к гнездам 1_2 дискриминатора";
const char* const kPolarity = "Измените полярность на входе НЧ вольтметра";
const char* const kSwap = "Выводы НЧ вольтметра наоборот";
const double kDiscriminatorHz[] = {3000, 3030, 3060, 3120, 3180, 3220, 3240};

class GorlimbLfPages : public GorlimbOnHost {
protected:
    // Started on `com`, the user at the discriminator: the sockets the page asks for, the leads
    // swapped (and back) whenever it asks, each box expected in the order given; the point of
    // each swap in m_swapsAt.
    void StartAtTheDiscriminator(const std::string& com, std::initializer_list<const char*> boxes)
    {
        RunFaster(20);  // twenty times as fast as real time, the host too
        StartOn(com);
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.text == kPolarity) {
                m_swapsAt.push_back(m_pRunning ? m_pRunning->m_nPoint : 0);
                m_bSwapped = !m_bSwapped;
                Select(m_bSwapped ? kSwap : std::string("-") + kSwap);
            } else if (box.text == kSockets16) {
                Select("Гнезда 1-6");
            } else if (box.text == kSockets12) {
                Select("Гнезда 1-2");
            }
        });
        for (const char* box : boxes)
            AnswerBox(box);
    }
    // Cell i of the discriminator's step against the profile, its sign as the sockets give it.
    void ExpectDiscriminatorCell(int i)
    {
        const double expected = LfReading({i < 7 ? "Гнезда 1-6" : "Гнезда 1-2"}, 1.4, kDiscriminatorHz[i % 7]);
        EXPECT_NEAR(std::atof(Cell(kDiscriminatorStep, i).c_str()), expected, 0.001) << i << ": " << Cell(kDiscriminatorStep, i);
        EXPECT_EQ(Cell(kDiscriminatorStep, i).front() == '-', expected < 0) << i << ": " << Cell(kDiscriminatorStep, i);
    }

    const second_line::CPageProv232* m_pRunning = nullptr;
    std::vector<int> m_swapsAt;
    bool m_bSwapped = false;
};

// The probe on the filter's output: nine points, each within 0.1 dB of the profile's response;
// 1 V at the pass band's centre is "0.0" and 0.05 V 180 Hz off it "26.0".
TEST_F(GorlimbLfPages, Check152MeasuresTheFiltersResponse)
{
    RunFaster(20);  // twenty times as fast as real time, the host too
    StartOn("COM282");
    ASSERT_TRUE(Select("Ф 3,12"));
    const double frequencies[] = {2900, 2940, 2980, 3060, 3120, 3180, 3260, 3300, 3340};
    RunCheck<second_line::CPageProv222>(152, [&](second_line::CPageProv222& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_EQ(page.m_graph.GetCountPoints(), 9);
        EXPECT_EQ(page.Norms(), std::vector<int>(9, 1));
        QApplication::processEvents();  // the graph redraws once per turn of the event loop
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check152.png"));
    });
    for (int i = 0; i < 9; ++i) {
        const double expected = CFilterResponsePage::Attenuation(2.0, LfReading({"Ф 3,12"}, 2.0, frequencies[i]));
        EXPECT_NEAR(std::atof(Cell(kFilterStep, i).c_str()), expected, 0.1)
            << frequencies[i] << " Hz: " << Cell(kFilterStep, i);
    }
    EXPECT_EQ(Cell(kFilterStep, 4), "0.0");
    EXPECT_EQ(Cell(kFilterStep, 1), "26.0");
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"CCheckSheet"});
}

// Both pairs of sockets: the first negative reading (3000 Hz on the sockets 1-2, -0.5 V) asks
// for the leads to be swapped, and the 0.5 V read after the swap is stored "-0.500"; the output
// turns positive at 3120 Hz, where the leads go back.
TEST_F(GorlimbLfPages, Check153KeepsTheSignAcrossTheLeadSwaps)
{
    StartAtTheDiscriminator("COM283", {kSockets16, kSockets12, kPolarity, kPolarity});
    RunCheck<second_line::CPageProv232>(153, [&](second_line::CPageProv232& page, plat::CPropertySheet& sheet) {
        m_pRunning = &page;
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check153.png"));
        m_pRunning = nullptr;
    });
    EXPECT_EQ(m_swapsAt, (std::vector<int>{8, 11})) << "3000 Hz and 3120 Hz of the second row";
    EXPECT_EQ(Cell(kDiscriminatorStep, 7), "-0.500");
    for (int i = 0; i < 14; ++i)
        ExpectDiscriminatorCell(i);
    EXPECT_EQ(m_answerer.Texts(),
              (std::vector<std::string>{"CCheckSheet", kSockets16, kSockets12, kPolarity, kPolarity}));
}

// Only "U 1-2, В" ticked: the run starts at cell 7 on direct voltage with the prompt for the
// sockets 1_2, and stops after cell 13; the first row keeps what it held.
TEST_F(GorlimbLfPages, Check153WithTheSecondRowOnlyStartsAtCellSeven)
{
    StartAtTheDiscriminator("COM284", {kSockets12, kPolarity, kPolarity});
    RunCheck<second_line::CPageProv232>(153, [&](second_line::CPageProv232& page, plat::CPropertySheet&) {
        m_pRunning = &page;
        page.CheckDlgButton(CDiscriminatorPage::IDC_FIRST_ROW, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        m_pRunning = nullptr;
    });
    EXPECT_EQ(m_swapsAt, (std::vector<int>{8, 11}));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Cell(kDiscriminatorStep, i), "T" + std::to_string(i + 1)) << i;
    for (int i = 7; i < 14; ++i)
        ExpectDiscriminatorCell(i);
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSockets12, kPolarity, kPolarity}));
}

}  // namespace lf_pages_on_host_test
