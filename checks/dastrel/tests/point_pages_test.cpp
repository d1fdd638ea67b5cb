// Dastrel's point pages in a sheet over the recording frame: the supply block's 16 points with
// their captions and the LF multimeter's one range, the ripple page's reset cells, the generator
// block's frequencies on the HF multimeter alone, and the transmitter's page whose ranges follow
// its readings; pictures of each during a run.
#include "PageOnSheetTest.h"
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PageProv61.h"
#include "PageProv71.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace point_pages_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class DastrelPointPages : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    template <class Page>
    TickedPage<Page>& OpenPage()
    {
        return Open(std::make_unique<TickedPage<Page>>(&m_frame.m_host));
    }
    // The meters' readings, and the ranges they are set to.
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            p.m_LMult.m_dU = m_dLf;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = m_dHfU;
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            p.m_HMult.m_dI = m_dHfI;
        if (s.message == UM_HFMULT && s.code == CMD_READ_F_U) {
            p.m_HMult.m_dFreqU = m_dHfF;
            m_frequencyRanges.push_back(p.m_HMult.m_nRangeU.Get());
        }
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            p.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
            p.m_HMult.m_nRangeI = int(s.value);
    }
    static size_t Count(const std::vector<Sent>& sent, plat::UINT message, int code)
    {
        return size_t(std::count_if(sent.begin(), sent.end(),
                                    [&](const Sent& s) { return s.message == message && int(s.code) == code; }));
    }

    double m_dLf = 5.013, m_dHfU = 20.0, m_dHfI = 0.25, m_dHfF = 100000.04;
    std::vector<int> m_frequencyRanges;
};

// Output by output through the switch's four positions; range 3 only from Start.
TEST_F(DastrelPointPages, TheSupplyPageCaptionsEveryPointAndKeepsTheMetersRange)
{
    auto& page = OpenPage<CPageProv51>();
    Click(kIds.nStartStop);
    std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(sent, (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                       {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                       {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                       {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                       {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    EXPECT_EQ(Text(CPageProv51::IDC_HINT), "Измерение \"+ 5\" - \"176 В\"");
    for (int point = 1; point <= 16; ++point) {
        m_dLf = point == 9 ? -11.781 : 5.0 + point;
        page.Tick();
        Click(kIds.nRecord);
        if (point == 6) {
            EXPECT_EQ(Text(CPageProv51::IDC_HINT), "Измерение \"+ 12\" - \"220 В\"");
        }
        if (point == 16) {
            EXPECT_FALSE(Enabled(kIds.nNext));
        } else {
            Click(kIds.nNext);
        }
        if (point == 8) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page51_running.png"));
        }
    }
    EXPECT_EQ(Count(m_frame.Take(), UM_LFMULT, CMD_SET_RANGE_U), 0u);
    EXPECT_EQ(page.m_strCell[0], "6.000");
    EXPECT_EQ(page.m_strCell[8], "не изм.");  // no value: the meter reads no negative voltage
    EXPECT_EQ(page.m_strCell[15], "21.000");
    EXPECT_EQ(Text(1031), "21.000");
    // Reversed polarity: the warning, the shown value kept.
    m_dLf = -9000.0;
    page.Tick();
    EXPECT_FALSE(page.GetDlgItem(CPageProv51::IDC_POLARITY)->isHidden());
    EXPECT_EQ(Text(CPageProv51::IDC_MEASURED), "21.000");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page51_warning.png"));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
}

// Each threshold's caption with its norm; the remarks typed only while no point is current.
TEST_F(DastrelPointPages, TheThresholdsPageCaptionsEachThresholdAndTakesTheRemarksWhileStopped)
{
    OpenPage<CPageProv52>();
    const int remarks = kIds.Cell(CPageProv52::kRemarksCell);
    EXPECT_TRUE(Enabled(remarks));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take()[1], (Sent{UM_LFMULT, CMD_SET_RANGE_U, 4}));
    EXPECT_FALSE(Enabled(remarks));
    EXPECT_EQ(Text(CPageProv52::IDC_HINT), "порог откл. при снижении напряжения Uоткл, норма = 132 ... 154 В, В");
    Click(kIds.nNext);
    EXPECT_EQ(Text(CPageProv52::IDC_HINT), "порог вкл. при повышении напряжения Uвкл, норма = не более 165 В, В");
    EXPECT_FALSE(Enabled(kIds.nNext));
    Click(kIds.nStartStop);
    EXPECT_TRUE(Enabled(remarks));
}

// Start writes "не изм." into the ripple's cells and the outside instrument's, hidden ones too;
// the name stays; "Дальше" sends no range; the outside reading is typed at its point only.
TEST_F(DastrelPointPages, TheRipplePageResetsItsTenCellsAndOpensTheOutsideEditOfThePoint)
{
    auto& page = OpenPage<CPageProv53>();
    for (int cell = 0; cell <= CPageProv53::kNameCell; ++cell)
        page.m_strCell[size_t(cell)] = "old";
    page.UpdateData(plat::FALSE);
    Click(kIds.nStartStop);
    m_frame.Take();
    for (int cell = 0; cell < CPageProv53::kNameCell; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    EXPECT_EQ(page.m_strCell[CPageProv53::kNameCell], "old");
    EXPECT_FALSE(Enabled(kIds.Cell(CPageProv53::kNameCell)));
    EXPECT_TRUE(Enabled(1005));
    EXPECT_FALSE(Enabled(1006));
    m_dHfU = 0.0123;
    page.GetDlgItem(kIds.nStartStop)->setFocus();
    page.Tick();
    EXPECT_EQ(Text(CPageProv53::IDC_MEASURED), "12.300");
    for (int next = 0; next < 3; ++next)
        Click(kIds.nNext);
    EXPECT_FALSE(Enabled(kIds.nNext));
    EXPECT_TRUE(Enabled(1008));
    EXPECT_FALSE(Enabled(1005));
    EXPECT_FALSE(Enabled(1009));
    EXPECT_EQ(Count(m_frame.Take(), UM_LFMULT, CMD_SET_RANGE_U), 0u);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page53_running.png"));
    Click(kIds.nStartStop);
    EXPECT_TRUE(Enabled(kIds.Cell(CPageProv53::kNameCell)));
    EXPECT_FALSE(Enabled(1008));
}

TEST_F(DastrelPointPages, TheGeneratorPageReadsTheThreePlacesOnTheHfMultimeterAlone)
{
    auto& page = OpenPage<CPageProv61>();
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    const char* places[] = {"НЕС", "Г1", "Г2"};
    const char* shown[] = {"100000.0", "100000.0", "100000.040"};
    for (int point = 1; point <= 3; ++point) {
        EXPECT_EQ(Text(CPageProv61::IDC_HINT), std::string("Место измерения \"") + places[point - 1] + "\"");
        EXPECT_EQ(Text(CPageProv61::IDC_METER), "Измерено ВЧ Мультиметром");
        page.Tick();
        EXPECT_EQ(Text(CPageProv61::IDC_FREQUENCY), shown[point - 1]);
        Click(kIds.nRecord);
        EXPECT_EQ(page.m_strCell[size_t(point - 1)], "100000.040");
        if (point < 3)
            Click(kIds.nNext);
    }
    EXPECT_FALSE(Enabled(kIds.nNext));
    EXPECT_EQ(m_frame.Take()[0], (Sent{UM_HFMULT, CMD_READ_U, 2344}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page61_running.png"));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}}));
}

// 15 V on range 3: range 4 and the tick ends, range 5 and the tick ends, then the third tick
// measures with the frequency counted on range 4. The current range 2 goes down to 1 for 0.05 A.
TEST_F(DastrelPointPages, TheTransmitterPagesRangesFollowItsReadings)
{
    auto& page = OpenPage<CPageProv71>();
    Click(kIds.nStartStop);
    m_frame.Take();
    m_frame.m_pribor.m_HMult.m_nRangeU = 3;
    m_frame.m_pribor.m_HMult.m_nRangeI = 1;
    m_dHfU = 15.0;
    page.Tick();
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeU.Get(), 4);
    EXPECT_TRUE(m_frequencyRanges.empty());
    page.Tick();
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeU.Get(), 5);
    EXPECT_TRUE(m_frequencyRanges.empty());
    page.Tick();
    EXPECT_EQ(m_frequencyRanges, std::vector<int>{4});
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeU.Get(), 5);
    EXPECT_EQ(Text(kIds.nMeasured), "15.000");
    EXPECT_EQ(Text(CPageProv71::IDC_CURRENT), "0.250");

    m_frame.m_pribor.m_HMult.m_nRangeI = 2;
    m_dHfI = 0.05;
    page.Tick();  // the current of the last count: 0.25 A holds range 2
    page.Tick();
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeI.Get(), 1);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page71_running.png"));
}

// Nine ticks without a reading end silently; the tenth goes on with what it read.
TEST_F(DastrelPointPages, TheTransmitterPageGoesOnAtTheTenthTickWithoutAReading)
{
    auto& page = OpenPage<CPageProv71>();
    Click(kIds.nStartStop);
    m_frame.m_pribor.m_HMult.m_nRangeU = 2;
    m_frame.m_pribor.m_HMult.m_nRangeI = 1;
    m_dHfU = -1.0;
    for (int tick = 1; tick <= 9; ++tick)
        page.Tick();
    m_frame.Take();
    EXPECT_TRUE(m_frequencyRanges.empty());
    page.Tick();
    EXPECT_EQ(m_frequencyRanges.size(), 1u);
    EXPECT_EQ(Text(kIds.nMeasured), "-1.000");
    // A negative voltage is no value: "Записать" writes "не изм." and no power; the frequency
    // is that of the last count, none yet.
    Click(kIds.nRecord);
    EXPECT_EQ((std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6)),
              (std::vector<std::string>{"0.000", "0.250", "", "не изм.", "не опр.", "не опр."}));
}

}  // namespace point_pages_test
