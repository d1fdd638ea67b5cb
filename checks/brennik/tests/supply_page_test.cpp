// Brennik's supply page in a sheet over the recording frame: 36 points row by row, the point's
// display edit open for typing, the LF multimeter's range by row and its reading recorded into
// the second group of cells, the polarity warning; a picture during a run.
#include "PageOnSheetTest.h"
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace supply_page_test {

using brennik::CPageProv51;
using brennik::CPageProv52;
using brennik::CPageProv53;
using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class SupplyPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_LFMULT && s.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dLf;
            if (s.message == UM_HFMULT && s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_dLf;
        };
    }
    double m_dLf = 0.0;
};

TEST_F(SupplyPage, EveryPointOpensItsDisplayEditAndRecordsTheMeterBesideIt)
{
    auto& page = Open(std::make_unique<TickedPage<CPageProv51>>(&m_frame.m_host));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    // Point → its caption, and the range "Дальше" sends on landing there.
    struct Landing {
        int point;
        const char* caption;
        int range;
    };
    const std::vector<Landing> landings = {
        {2, "Измерение \"Бат\" - \"220 В\"", 4},     {5, "Измерение \"100\" - \"176 В\"", 4},
        {8, "Измерение \"100\" - \"242 В\"", 4},     {9, "Измерение \"24\" - \"176 В\"", 3},
        {15, "Измерение \"Пит УМ\" - \"U бат\"", 3}, {36, "Измерение \"- 15\" - \"242 В\"", 3},
    };
    EXPECT_EQ(Text(CPageProv51::IDC_HINT), "Измерение \"Бат\" - \"176 В\"");
    size_t next = 0;
    for (int point = 1; point <= CPageProv51::kPoints; ++point) {
        EXPECT_TRUE(Enabled(CPageProv51::IDC_DISPLAY + point - 1)) << point;
        EXPECT_FALSE(Enabled(CPageProv51::IDC_DISPLAY + point % CPageProv51::kPoints)) << point;
        m_dLf = point == 20 ? -9999.0 : 0.5 * point;
        if (point == 1) {
            // The panel's display typed at its point stays as typed through a tick.
            QFocusEvent focusIn(QEvent::FocusIn);
            QCoreApplication::sendEvent(page.GetDlgItem(CPageProv51::IDC_DISPLAY), &focusIn);
            page.SetDlgItemText(CPageProv51::IDC_DISPLAY, QStringLiteral("221"));
            page.Tick();
            EXPECT_EQ(Text(CPageProv51::IDC_DISPLAY), "221");
            page.SendCommand(plat::UINT(CPageProv51::IDC_DISPLAY), plat::EN_KILLFOCUS);
        }
        page.Tick();
        Click(kIds.nRecord);
        if (point == 15) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page51_running.png"));
        }
        if (point == CPageProv51::kPoints) {
            EXPECT_FALSE(Enabled(kIds.nNext));
            break;
        }
        Click(kIds.nNext);
        const std::vector<Sent> sent = m_frame.Take();
        if (next < landings.size() && landings[next].point == point + 1) {
            EXPECT_EQ(Text(CPageProv51::IDC_HINT), landings[next].caption);
            EXPECT_EQ(sent.back(), (Sent{UM_LFMULT, CMD_SET_RANGE_U, landings[next].range}));
            ++next;
        }
    }
    EXPECT_EQ(next, landings.size());
    // The display cells are the user's; the meter's readings fill the second group.
    EXPECT_EQ(page.m_strCell[0], "221");
    EXPECT_EQ(page.m_strCell[1], "");
    EXPECT_EQ(page.m_strCell[36], "0.500");
    EXPECT_EQ(page.m_strCell[36 + 19], "не изм.");
    EXPECT_EQ(page.m_strCell[71], "18.000");
    EXPECT_EQ(Text(CPageProv51::IDC_RECORDED + 35), "18.000");
    // Reversed polarity: the warning, the shown value kept.
    m_dLf = -9999.0;
    page.Tick();
    EXPECT_FALSE(page.GetDlgItem(CPageProv51::IDC_POLARITY)->isHidden());
    EXPECT_EQ(Text(CPageProv51::IDC_MEASURED), "18.000");
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_FALSE(Enabled(CPageProv51::IDC_DISPLAY + 35));
}

// Each threshold's caption with its norm; the remarks typed only while no point is current.
TEST_F(SupplyPage, TheThresholdsAreCaptionedWithTheirNormsAndTheRemarksTypedWhileStopped)
{
    auto& page = Open(std::make_unique<TickedPage<CPageProv52>>(&m_frame.m_host));
    const int remarks = kIds.Cell(CPageProv52::kRemarksCell);
    EXPECT_TRUE(Enabled(remarks));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    EXPECT_FALSE(Enabled(remarks));
    EXPECT_EQ(Text(CPageProv52::IDC_HINT), "порог откл. при снижении напряжения Uоткл , норма = 132 ... 154 В, В");
    m_dLf = 141.25;
    page.Tick();
    Click(kIds.nRecord);
    Click(kIds.nNext);
    EXPECT_EQ(Text(CPageProv52::IDC_HINT), "порог вкл. при повышении напряжения Uвкл , норма = не более 165 В, В");
    EXPECT_FALSE(Enabled(kIds.nNext));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page52_running.png"));
    EXPECT_EQ(page.m_strCell[0], "141.250");
    Click(kIds.nStartStop);
    EXPECT_TRUE(Enabled(remarks));
}

// Start writes "не изм." into the five readings and the five outside ones, the name stays;
// the ripple in millivolts; "Дальше" sends no range; the outside reading typed at its socket.
TEST_F(SupplyPage, TheRippleResetsTenCellsAndOpensTheOutsideEditOfTheSocket)
{
    auto& page = Open(std::make_unique<TickedPage<CPageProv53>>(&m_frame.m_host));
    for (int cell = 0; cell <= CPageProv53::kNameCell; ++cell)
        page.m_strCell[size_t(cell)] = "old";
    page.UpdateData(plat::FALSE);
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    for (int cell = 0; cell < CPageProv53::kNameCell; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    EXPECT_EQ(page.m_strCell[CPageProv53::kNameCell], "old");
    EXPECT_FALSE(Enabled(kIds.Cell(CPageProv53::kNameCell)));
    EXPECT_TRUE(Enabled(kIds.Cell(CPageProv53::kOutsideCell)));
    m_dLf = 0.0123;
    page.GetDlgItem(kIds.nStartStop)->setFocus();
    page.Tick();
    EXPECT_EQ(Text(CPageProv53::IDC_MEASURED), "12.300");
    for (int next = 1; next < CPageProv53::kSockets; ++next)
        Click(kIds.nNext);
    EXPECT_FALSE(Enabled(kIds.nNext));
    EXPECT_TRUE(Enabled(kIds.Cell(CPageProv53::kOutsideCell + 4)));
    EXPECT_FALSE(Enabled(kIds.Cell(CPageProv53::kOutsideCell)));
    for (const Sent& s : m_frame.Take())
        EXPECT_NE(s.code, plat::UINT(CMD_SET_RANGE_U));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page53_running.png"));
    Click(kIds.nStartStop);
    EXPECT_TRUE(Enabled(kIds.Cell(CPageProv53::kNameCell)));
    EXPECT_FALSE(Enabled(kIds.Cell(CPageProv53::kOutsideCell + 4)));
}

}  // namespace supply_page_test
