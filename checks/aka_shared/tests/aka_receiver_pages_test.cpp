// The second line's selectivity and amplitude bodies built from the rules of another family of
// receivers, the АКА receivers: their header map (the command count in cell 0, the band's edges
// in cells 1 and 2, kHz), their dialogs and their record button's texts, in a sheet over a
// recording frame on the manual clock. F0 comes from the map's cell, the norms and the tuning
// follow it, the record button names the edge being tuned, and the dialogs are pictured.
#include "AkaReceiverProfile.h"
#include "AkaPageProv102.h"
#include "AkaPageProv142.h"
#include "AkaPageProv511.h"
#include "AkaPageProv52.h"
#include "AkaReceiverRules.h"

#include "CommandValue.h"
#include "ImpedanceInput.h"
#include "PageProtocolView.h"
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

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aka_receiver_pages_test {

using pagetest::Sent;
using aka::AkaAmplitude;
using aka::AkaSelectivity;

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
    void Open(CCheckPage& page)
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
    static std::string Text(CCheckPage& page, int id) { return page.GetDlgItemText(id).toStdString(); }

    const CCheckProfile m_profile = aka::AkaReceiverProfile();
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

// The norms on F0 = 24000 Hz: the lower edge passes up to 600 Hz above F0, the upper from 3400 Hz.
TEST_F(AkaReceiverPagesTest, SelectivityNormsAboveF0)
{
    SelectivityPage page(&m_frame.m_host);
    struct Case {
        int index;
        double frequency;
        int norm;
    };
    for (const Case& c : {Case{0, 24450, 1}, Case{0, 24600, 1}, Case{0, 24650, 0}, Case{1, 27450, 1},
                          Case{1, 27400, 1}, Case{1, 27350, 0}}) {
        page.CheckNorm(c.index, c.frequency - 24000.0);
        EXPECT_EQ(page.m_bNorm[size_t(c.index)], c.norm) << c.frequency;
    }
}

class AmplitudePage : public aka::CPageProv142 {
public:
    using CPageProv142::CPageProv142;
    using CCheckPageKit::m_nTimerId;

    void RunTicks(int ticks)
    {
        for (int tick = 0; tick < ticks && IsRunning(); ++tick)
            SendMessage(plat::WM_TIMER, m_nTimerId, 0);
    }
};

// The meters read in proportion to the generator's level, each range the page sets kept.
class AmplitudeRun {
public:
    explicit AmplitudeRun(pagetest::RecordingPageFrame& frame) : m_frame(frame)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        p.m_SelV.m_nRange = 2;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = LevelOfParam(s.value);
        if (s.code == CMD_SET_RANGE_U) {
            ranges.push_back(s);
            if (s.message == UM_SELV)
                p.m_SelV.m_nRange = int(s.value);
            if (s.message == UM_HFMULT)
                p.m_HMult.m_nRangeU = int(s.value);
            if (s.message == UM_LFMULT)
                p.m_LMult.m_nRangeU = int(s.value);
        }
        if (s.code != CMD_READ_U)
            return;
        if (s.message == UM_HFMULT)
            p.m_HMult.m_dU = 0.1 * m_dLevel;
        if (s.message == UM_SELV)
            p.m_SelV.m_dU = 0.05 * m_dLevel;
        if (s.message == UM_LFMULT)
            p.m_LMult.m_dU = lfWithoutValue ? -9999.0 : 3.0 * m_dLevel;
    }

    std::vector<Sent> ranges;
    bool lfWithoutValue = false;

private:
    pagetest::RecordingPageFrame& m_frame;
    double m_dLevel = 0.0;
};

// F0 = 24000 Hz: the generator and the selective voltmeter at 27060 Hz, every cell "---" at the
// start, 50.000 mV shown at the first point and 1000.000 mV at the last. At the first point the
// selective voltmeter and the LF multimeter are both out of range: the selective voltmeter is
// moved first, alone, then the LF multimeter down a range a tick, the point measured again
// after each; every point is then recorded from the three meters and drawn.
TEST_F(AkaReceiverPagesTest, AmplitudeRangesOneMeterATickAndMeasuresThePointAgain)
{
    AmplitudeRun run(m_frame);
    AmplitudePage page(&m_frame.m_host);
    Open(page);
    EXPECT_EQ(page.windowTitle(), "Амплитудная характеристика");
    page.SendCommand(AmplitudePage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(page.m_dFreq, 27060.0);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 27060.0);
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 33),
              std::vector<std::string>(33, "---"));
    EXPECT_EQ(Text(page, AmplitudePage::IDC_GEN_LEVEL), "50.000");
    EXPECT_EQ(run.ranges, (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 3}, {UM_HFMULT, CMD_SET_RANGE_U, 2}}));
    run.ranges.clear();
    page.RunTicks(1);
    EXPECT_EQ(run.ranges, (std::vector<Sent>{{UM_SELV, CMD_SET_RANGE_U, 1}})) << "the first change only";
    page.RunTicks(2);
    EXPECT_EQ(run.ranges.size(), 3u);
    EXPECT_EQ(page.m_nPoint, 0);
    EXPECT_EQ(page.m_strCell[0], "---") << "the point is measured again";
    page.RunTicks(1);
    EXPECT_EQ(page.m_nPoint, 1);
    EXPECT_EQ(run.ranges, (std::vector<Sent>{{UM_SELV, CMD_SET_RANGE_U, 1}, {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                             {UM_LFMULT, CMD_SET_RANGE_U, 1}}));
    EXPECT_EQ(Text(page, AmplitudePage::IDC_GEN_LEVEL), "100.000");
    page.RunTicks(9 * AmplitudePage::kPoints);
    EXPECT_FALSE(page.IsRunning());
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < AmplitudePage::kPoints; ++p) {
        EXPECT_EQ(page.m_strCell[size_t(p)], plat::Format("%0.3f", 100.0 * levels[p])) << p;
        EXPECT_EQ(page.m_strCell[size_t(11 + p)], plat::Format("%0.3f", 50.0 * levels[p])) << p;
        EXPECT_EQ(page.m_strCell[size_t(22 + p)], plat::Format("%0.3f", 3.0 * levels[p])) << p;
    }
    EXPECT_EQ(page.m_graphLf.GetCountPoints(), 11);
    EXPECT_EQ(page.m_graphHf.GetCountPoints(), 11);
    EXPECT_TRUE(Picture("aka_amplitude_after_run.png"));
}

// An LF multimeter without a value: each point is read ten times, then recorded without it, its
// cells left "---" and no point drawn against it.
TEST_F(AkaReceiverPagesTest, AmplitudeWithoutAnLfValueLeavesItsCellsUnmeasured)
{
    AmplitudeRun run(m_frame);
    run.lfWithoutValue = true;
    m_frame.m_pribor.m_SelV.m_nRange = 1;
    AmplitudePage page(&m_frame.m_host);
    Open(page);
    page.SendCommand(AmplitudePage::IDC_START_STOP);
    page.RunTicks(9);
    EXPECT_EQ(page.m_nPoint, 0);
    page.RunTicks(1);
    EXPECT_EQ(page.m_nPoint, 1);
    EXPECT_EQ(page.m_strCell[0], "5.000");
    EXPECT_EQ(page.m_strCell[11], "2.500");
    EXPECT_EQ(page.m_strCell[22], "---");
    EXPECT_EQ(page.m_graphLf.GetCountPoints(), 1);
    EXPECT_EQ(page.m_graphHf.GetCountPoints(), 0);
}

// The test frequency is the band's lower edge + 3060 Hz: 21 kHz gives 24060 Hz and the run
// starts; 20.9 kHz gives 23960 Hz: message 32862 and nothing sent.
TEST_F(AkaReceiverPagesTest, SensitivityTestFrequencyAboveTheBandsLowerEdge)
{
    using Page = aka::CPageProv102;
    Page page(&m_frame.m_host);
    Band("20.9");
    Open(page);
    EXPECT_EQ(page.windowTitle(), "Проверка напряжений чувствительности и предупреждения");
    Expect(32862);
    page.SendCommand(Page::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    Band("21");
    page.SendCommand(Page::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_HFGEN, CMD_SET_FREQ_HF, 2406000}), sent.end());
    EXPECT_EQ(Text(page, Page::IDC_FREQUENCY), "24060");
    EXPECT_TRUE(Picture("aka_sensitivity_running.png"));
    page.SendCommand(Page::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
}

class ResistancePage : public aka::CPageProv511 {
public:
    using CPageProv511::CPageProv511;
    using CCheckPageKit::m_nTimerId;

    bool Red(int cell) { return GetDlgItem(IDC_FIRST_CELL + cell)->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    std::vector<std::string> Cells(int first, int count) const
    {
        return {m_strCell.begin() + first, m_strCell.begin() + first + count};
    }
};

// Band 100 .. 104 kHz and a protocol never filled: the points 96 .. 108 kHz unmeasured, the pass
// band widened to 99 250 .. 104 750 Hz. A run at 6 V writes each resistance to three figures
// (six decimals from 1000 Ω) and holds the in-band points to 60 .. 90 Ω, both included.
TEST_F(AkaReceiverPagesTest, InputResistanceInTheWidenedPassBand)
{
    // The line filter's input: the resistance by kHz, 75 Ω where none is given.
    const std::map<int, double> ohms = {{96, 5.5},  {97, 1234.5},   {99, 30.0},  {100, 59.9},
                                        {101, 60.0}, {102, 75.1234}, {103, 90.0}, {104, 90.1}};
    pagetest::ImpedanceInput input;
    input.ohms = [&ohms](int kHz) { return ohms.count(kHz) ? ohms.at(kHz) : 75.0; };
    input.Attach(m_frame);
    Band("100");
    ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 2, "104"));
    ResistancePage page(&m_frame.m_host);
    for (int i = 0; i < 26; ++i)
        page.m_strCell[size_t(i)] = plat::Format("T%d", i + 1);
    Open(page);
    EXPECT_EQ(page.windowTitle(), "Измерение входного сопротивления");
    EXPECT_EQ(page.Cells(0, 13), (std::vector<std::string>{"96", "97", "98", "99", "100", "101", "102", "103", "104",
                                                            "105", "106", "107", "108"}));
    EXPECT_EQ(page.Cells(13, 13), std::vector<std::string>(13, "---"));
    EXPECT_EQ(page.m_dPassLow, 99250.0);
    EXPECT_EQ(page.m_dPassHigh, 104750.0);
    page.SendCommand(ResistancePage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(Text(page, ResistancePage::IDC_LEVEL), "6");
    const std::vector<Sent> start = m_frame.Take();
    EXPECT_NE(std::find(start.begin(), start.end(), Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 6000}), start.end());
    for (int tick = 0; tick < 100 && page.IsRunning(); ++tick)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.Cells(13, 8), (std::vector<std::string>{"5.50", "1234.500000", "75.0", "30.0", "59.9", "60.0",
                                                            "75.1", "90.0"}));
    std::vector<int> red;
    for (int cell = 13; cell < 26; ++cell)
        if (page.Red(cell))
            red.push_back(cell);
    EXPECT_EQ(red, (std::vector<int>{13 + 4, 13 + 8})) << "30 Ω at 99 kHz lies below the pass band";
    EXPECT_TRUE(Picture("aka_input_resistance_after_run.png"));
}

// A level that is no number: one message, and the level's text back; a frequency left as it
// was keeps the results, a changed one clears all thirteen.
TEST_F(AkaReceiverPagesTest, InputResistanceEditsAreCheckedAsTheyLoseTheFocus)
{
    ResistancePage page(&m_frame.m_host);
    for (int i = 0; i < 13; ++i) {
        page.m_strCell[size_t(i)] = std::to_string(96 + i);
        page.m_strCell[size_t(13 + i)] = "75.0";
    }
    Open(page);
    page.SetDlgItemText(ResistancePage::IDC_LEVEL, "abc");
    m_answerer.Answer(plat::IDOK, "Введите число.");
    page.SendCommand(ResistancePage::IDC_LEVEL, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_EQ(Text(page, ResistancePage::IDC_LEVEL), "6");
    page.SendCommand(ResistancePage::IDC_FIRST_CELL, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.Cells(13, 13), std::vector<std::string>(13, "75.0"));
    page.SetDlgItemText(ResistancePage::IDC_FIRST_CELL + 4, "99.5");
    page.SendCommand(ResistancePage::IDC_FIRST_CELL + 4, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[4], "99.5");
    EXPECT_EQ(page.Cells(13, 13), std::vector<std::string>(13, "---"));
    EXPECT_EQ(Text(page, ResistancePage::IDC_FIRST_CELL + 13), "---");
}

// Check 135's -12 V supply recorded from each kind of reading: 12.10 with the leads reversed is
// "-12.10" and passes; a real negative -12.10 (the normal polarity) shows the dashes and the
// warning, and recorded is "12.10", failing; only the host's no value (-9999) is recorded as the
// dashes it shows, failing too.
TEST_F(AkaReceiverPagesTest, TheMinusTwelveVoltSupplyIsRecordedAsRead)
{
    using aka::CPageProv52;
    struct Case {
        double reading;
        const char* shown;
        const char* recorded;
        int norm;
    };
    double reading = 0.0;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = reading;
    };
    CPageProv52 page(&m_frame.m_host);
    Open(page);
    for (int box : {0, 1, 3})
        page.CheckDlgButton(CPageProv52::IDC_FIRST_SUPPLY + box, 0);
    for (const Case& c : {Case{12.10, "12.10", "-12.10", 1}, Case{-12.10, "-----------", "12.10", 0},
                          Case{-9999.0, "-----------", "-----------", 0}}) {
        SCOPED_TRACE(c.reading);
        reading = c.reading;
        page.SendCommand(CPageProv52::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        EXPECT_EQ(Text(page, CPageProv52::IDC_READING), c.shown);
        EXPECT_EQ(page.GetDlgItem(CPageProv52::IDC_POLARITY)->isVisibleTo(&page), c.reading < 0.0);
        page.OnNext();
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(page.m_strCell[2], c.recorded);
        EXPECT_EQ(page.Norms()[2], c.norm);
    }
}

}  // namespace aka_receiver_pages_test
