// The second line's selectivity and amplitude bodies built from the rules of another family of
// receivers, the АКА receivers: their header map (the command count in cell 0, the band's edges
// in cells 1 and 2, kHz), their dialogs and their record button's texts, in a sheet over a
// recording frame on the manual clock. F0 comes from the map's cell, the norms and the tuning
// follow it, the record button names the edge being tuned, and the dialogs are pictured.
#include "AkaReceiverRules.h"

#include "CommandValue.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace aka_receiver_pages_test {

using pagetest::Sent;
using secondlinetest::AkaAmplitude;
using secondlinetest::AkaProfile;
using secondlinetest::AkaSelectivity;

constexpr int kHeader = CPageProtocolView::kHeaderType;

class AkaReceiverPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 2344;  // 100 ms
        Band("24");
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    // The band's lower edge as the header's sheet holds it, kHz.
    void Band(const std::string& kHz) { ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 1, kHz)); }
    void Open(CPageProv& page)
    {
        page.Attach({m_frame.m_host, m_view});
        m_sheet.AddPage(&page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_sheet.resize(m_sheet.sizeHint());
        page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    void Expect(unsigned stringId) { m_answerer.Answer(plat::IDOK, plat::LoadString(stringId)); }
    bool Picture(const std::string& name)
    {
        QApplication::processEvents();
        return zemiltest::SavePicture(m_sheet, name);
    }
    static std::string Text(CPageProv& page, int id) { return page.GetDlgItemText(id).toStdString(); }

    const CCheckProfile m_profile = AkaProfile();
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка"), &m_frame};
};

class SelectivityPage : public CSelectivityPage {
public:
    explicit SelectivityPage(CHostConnection* host) : CSelectivityPage(AkaSelectivity(), host) {}
    using CCheckPageKit::m_nTimerId;

    // The user moves the frequency by `delta` Hz; the next tick sends it.
    void TuneBy(int delta)
    {
        OnDeltaPos(IDC_UPDOWN, delta);
        SendMessage(plat::WM_TIMER, m_nTimerId, 0);
    }
};

// F0 = 24000 Hz from cell 1: the lower edge sought from 24000 Hz, the upper from 28000 Hz; each
// cell the absolute frequency judged on its offset from F0; "Записать Fв" while the upper edge
// is tuned, "Записать Fн" again after the stop.
TEST_F(AkaReceiverPagesTest, SelectivityTunedFromTheBandInCellOne)
{
    SelectivityPage page(&m_frame.m_host);
    page.m_strCell = {"T1", "T2"};
    Open(page);
    EXPECT_EQ(page.windowTitle(), "Проверка избирательности приемника");
    EXPECT_EQ(page.m_bNorm, (std::array<int, 2>{1, 1})) << "placeholders are not judged";
    Expect(32856);
    page.SendCommand(SelectivityPage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_LEVEL_HF, 2500},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 2400000}}));
    EXPECT_EQ(Text(page, SelectivityPage::IDC_NEXT), "Записать Fн");
    page.TuneBy(650);
    Expect(32857);
    page.SendCommand(SelectivityPage::IDC_NEXT);
    EXPECT_EQ(page.m_strCell[0], "24650");
    EXPECT_EQ(page.m_bNorm[0], 0) << "650 Hz above F0";
    EXPECT_EQ(Text(page, SelectivityPage::IDC_NEXT), "Записать Fв");
    m_frame.Take();
    page.TuneBy(-550);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_SET_FREQ_HF, 2745000}}));
    page.SendCommand(SelectivityPage::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[1], "27450");
    EXPECT_EQ(page.m_bNorm[1], 1) << "3450 Hz above F0";
    EXPECT_EQ(Text(page, SelectivityPage::IDC_NEXT), "Записать Fн");
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_TRUE(Picture("aka_selectivity_after_run.png"));
}

// Only the upper edge: the run starts at F0 + 4000 Hz and ends after one record; a band edge
// below the lowest channel starts nothing.
TEST_F(AkaReceiverPagesTest, SelectivityUpperEdgeAloneAndAnUnfilledBand)
{
    SelectivityPage page(&m_frame.m_host);
    Open(page);
    page.CheckDlgButton(SelectivityPage::IDC_LOWER, 0);
    Expect(32857);
    page.SendCommand(SelectivityPage::IDC_START_STOP);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 2800000}));
    page.TuneBy(-600);
    page.SendCommand(SelectivityPage::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[1], "27400");
    EXPECT_EQ(page.m_bNorm[1], 1) << "exactly 3400 Hz above F0";
    Band("20.9");
    m_frame.Take();
    Expect(32862);
    page.SendCommand(SelectivityPage::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
}

class AmplitudePage : public CAmplitudePage {
public:
    explicit AmplitudePage(CHostConnection* host) : CAmplitudePage(AkaAmplitude(), host) {}
    using CCheckPageKit::m_nTimerId;
};

// F0 = 24000 Hz: the generator and the selective voltmeter at 27060 Hz, 50.000 mV shown at the
// first point and 1000.000 mV at the last; every point recorded from the three meters (none
// past its threshold) and drawn.
TEST_F(AkaReceiverPagesTest, AmplitudeAtTheFirstControlFrequencyAboveCellOne)
{
    double level = 0.0;
    std::vector<std::string> levelsShown;
    AmplitudePage page(&m_frame.m_host);
    m_frame.onMessage = [&](const Sent& s) {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            level = LevelOfParam(s.value);
        if (s.code != CMD_READ_U)
            return;
        if (s.message == UM_HFMULT) {
            p.m_HMult.m_dU = 0.1 * level;
            levelsShown.push_back(Text(page, AmplitudePage::IDC_GEN_LEVEL));
        }
        if (s.message == UM_SELV)
            p.m_SelV.m_dU = 0.05 * level;
        if (s.message == UM_LFMULT)
            p.m_LMult.m_dU = 3.0 * level;
    };
    Open(page);
    EXPECT_EQ(page.windowTitle(), "Амплитудная характеристика");
    page.SendCommand(AmplitudePage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(page.m_dFreq, 27060.0);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 27060.0);
    for (int tick = 0; tick < 50 && page.IsRunning(); ++tick)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(levelsShown.size(), 11u);
    EXPECT_EQ(levelsShown.front(), "50.000");
    EXPECT_EQ(levelsShown.back(), "1000.000");
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < AmplitudePage::kPoints; ++p) {
        EXPECT_EQ(page.m_strCell[size_t(p)], plat::Format("%0.3f", 100.0 * levels[p])) << p;
        EXPECT_EQ(page.m_strCell[size_t(11 + p)], plat::Format("%0.3f", 50.0 * levels[p])) << p;
        EXPECT_EQ(page.m_strCell[size_t(22 + p)], plat::Format("%0.3f", 3.0 * levels[p])) << p;
    }
    EXPECT_FALSE(page.m_bRangeLf || page.m_bRangeHf || page.m_bRangeSel);
    EXPECT_GE(page.m_graphLf.GetCountPoints(), 11);
    EXPECT_TRUE(Picture("aka_amplitude_after_run.png"));
}

}  // namespace aka_receiver_pages_test
