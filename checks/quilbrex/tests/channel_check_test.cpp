// Check 137's two pages in their sheet over a recording frame on the manual clock, the selective
// voltmeter answered by a line the test describes (its level by the tuning and the band, its
// second channel by a level of its own): the noise page's wide-band reading at the band's
// centre, its sweep of the band kept in the two arrays and the strongest point of it, a stop
// part way, a band beyond the instrument's; the control signal page's level, attenuation and
// margin, its tuning by the carrier's side, its refusals. Pictures of both pages after a run.
#include "PageProv72.h"
#include "PageProv73.h"

#include "QuilbrexPageTestKit.h"

#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using pagetest::Sent;
using quilbrex::CPageProv72;
using quilbrex::CPageProv73;

constexpr double kFloor25 = 5e-5, kWideLevel = 0.0006, kTone = 0.002, kToneAt = 101234;
const std::string kSweepEnd = CPageProv72::kNotMeasured;

// The volts of a level in dBm into 75 Ω.
double VoltsOf(double dbm) { return std::sqrt(std::pow(10.0, dbm / 10.0) * 0.075); }

std::string Fixed(const char* format, double value) { return plat::Format(format, value); }

class ChannelCheckTest : public QuilbrexPageTest {
protected:
    void SetUp() override
    {
        QuilbrexPageTest::SetUp();
        Header(11, "104");
        Header(16, "100");
        Header(17, "3060");
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.m_setup.m_dHFreqMin = 20000.0;
        m_frame.m_setup.m_dHFreqMax = 1000000.0;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    // The sheet with both pages, the page shown.
    template <class Page>
    Page& Show(Page& page)
    {
        if (!m_sheet.GetSafeHwnd()) {
            m_sheet.AddPage(&Noise());
            m_sheet.AddPage(&Level());
            EXPECT_TRUE(m_sheet.CreateModeless("CSheetProv7"));
            m_sheet.resize(m_sheet.sizeHint());
        }
        EXPECT_TRUE(m_sheet.SetActivePage(&page));
        // A sheet that is no check's hands its pages no frame: the test gives them one.
        page.m_pFrame = &m_frame;
        m_frame.Take();
        return page;
    }
    // Made once the set-up holds the instrument's band, which the noise page takes.
    CPageProv72& Noise()
    {
        if (!m_noise) {
            m_noise = std::make_unique<CPageProv72>(&m_frame.m_host);
            m_noise->Attach(m_app->PageContext(137));
        }
        return *m_noise;
    }
    CPageProv73& Level()
    {
        if (!m_level) {
            m_level = std::make_unique<CPageProv73>(&m_frame.m_host);
            m_level->Attach(m_app->PageContext(137));
        }
        return *m_level;
    }
    void Tick(CPageProv& page) { page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0); }
    // Ticks until the page stops or `until` holds (at most `limit`).
    void RunWhile(CPageProv& page, const std::function<bool()>& until = {}, int limit = 2000)
    {
        for (int ticks = 0; page.IsRunning() && ticks < limit && !(until && until()); ++ticks)
            Tick(page);
    }
    // The noise page's run from Start, the prompt answered, to its end (or `until`).
    void RunNoise(const std::function<bool()>& until = {})
    {
        Show(Noise());
        Expect(CPageProv72::kTransmitterOff);
        Noise().SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(Noise().IsRunning());
        RunWhile(Noise(), until);
    }
    std::vector<double> Retuned() const
    {
        std::vector<double> tuned;
        for (const Sent& s : m_sent)
            if (s.message == UM_SELV && s.code == CMD_SET_FREQ_HF)
                tuned.push_back(double(s.value) / 100.0);
        return tuned;
    }
    std::string Cell(CPageProv& page, int cell) const { return page.m_strCell[size_t(cell)]; }
    bool Picture(const std::string& name)
    {
        QApplication::processEvents();
        return zemiltest::SavePicture(m_sheet, name);
    }

    // The line at the voltmeter: the noise in its band at the tuning and one tone; a reading
    // set by the test stands in for it.
    void Answer(const Sent& s)
    {
        m_sent.push_back(s);
        halvorsk::tagSELV_W& live = m_frame.m_pribor.m_SelV;
        if (s.message != UM_SELV)
            return;
        if (s.code == CMD_ON) {
            m_dTuned = m_frame.m_selv.m_dFreq.Get();
            m_nBand = m_frame.m_selv.m_nAux1.Get();
            live.m_nRange = m_frame.m_selv.m_nRange.Get();
        } else if (s.code == CMD_SET_FREQ_HF) {
            m_dTuned = double(s.value) / 100.0;
        } else if (s.code == CMD_SET_RANGE_U) {
            live.m_nRange = int(s.value);
        } else if (s.code == CMD_READ_U) {
            live.m_dU = m_readings.empty() ? LineLevel() : m_readings.front();
            if (!m_readings.empty())
                m_readings.erase(m_readings.begin());
        } else if (s.code == CMD_POLL) {
            live.m_dAux2 = m_dWide;
        }
    }
    double LineLevel() const
    {
        if (m_nBand == CSelVChannelPage::wideBand)
            return kWideLevel;
        return std::fabs(m_dTuned - kToneAt) <= 12.5 ? std::hypot(kFloor25, kTone) : kFloor25;
    }

    std::unique_ptr<CPageProv72> m_noise;
    std::unique_ptr<CPageProv73> m_level;
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка работы в канале"), &m_frame};
    std::vector<Sent> m_sent;
    std::vector<double> m_readings;  // the voltmeter's next readings, before the line's
    double m_dTuned = 0.0, m_dWide = 0.001;
    int m_nBand = -1;
};

// Band 100-104 kHz: the noise at 102 kHz in the 3.1 kHz band, then 201 points from 100.000 to
// 104.000 kHz in the 25 Hz band, the tone found on the point 6 Hz from it; the sweep kept point
// by point, the rest of the arrays "-9999"; the voltmeter ranged by its second channel.
TEST_F(ChannelCheckTest, NoisePageSweepsTheBandAndFindsTheTone)
{
    RunNoise();
    EXPECT_FALSE(Noise().IsRunning());
    EXPECT_EQ(Cell(Noise(), 3), "100.00");
    EXPECT_EQ(Cell(Noise(), 4), "104.00");
    EXPECT_EQ(Cell(Noise(), 0), Fixed("%0.3f", CSelVChannelPage::Dbm(kWideLevel)));
    EXPECT_EQ(Cell(Noise(), 1), "101.240");
    EXPECT_EQ(Cell(Noise(), 2), Fixed("%0.2f", CSelVChannelPage::Dbm(std::hypot(kFloor25, kTone))));
    const std::vector<double> tuned = Retuned();
    ASSERT_EQ(tuned.size(), 201u);
    for (size_t k = 0; k < tuned.size(); ++k)
        EXPECT_EQ(tuned[k], 100000.0 + 20.0 * double(k)) << k;
    EXPECT_EQ(Noise().m_graph.GetCountPoints(), 201);
    EXPECT_EQ(Noise().SweepFreq()[0], "100000.0000000000");
    EXPECT_EQ(Noise().SweepFreq()[200], "104000.0000000000");
    EXPECT_EQ(Noise().SweepLevel()[62], Fixed("%0.10f", std::hypot(kFloor25, kTone))) << "101 240 Hz";
    EXPECT_EQ(Noise().SweepLevel()[0], "0.0000500000");
    EXPECT_EQ(Noise().SweepFreq()[201], kSweepEnd);
    EXPECT_EQ(Noise().SweepLevel()[299], kSweepEnd);
    // Started at range 3 in the wide band at the centre, switched on again at range 3 below the
    // band in the narrow one; each time the second channel's 1 mV brought the range down to 1.
    std::vector<Sent> ranges;
    for (const Sent& s : m_sent)
        if (s.code == CMD_SET_RANGE_U || s.code == CMD_OUTPUT_ON || s.code == CMD_OUTPUT_OFF || s.code == CMD_OFF)
            ranges.push_back(s);
    const std::vector<Sent> rangedDown = {{UM_SELV, CMD_SET_RANGE_U, 2}, {UM_SELV, CMD_SET_RANGE_U, 1}};
    std::vector<Sent> expected = {{UM_SELV, CMD_OUTPUT_ON, 0}};
    expected.insert(expected.end(), rangedDown.begin(), rangedDown.end());
    expected.insert(expected.end(), {{UM_SELV, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OUTPUT_ON, 0}});
    expected.insert(expected.end(), rangedDown.begin(), rangedDown.end());
    expected.insert(expected.end(), {{UM_SELV, CMD_OUTPUT_OFF, 0}, {UM_SELV, CMD_OFF, CMD_OFF}});
    EXPECT_EQ(ranges, expected);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), CSelVChannelPage::narrowBand);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 99980.0);
    EXPECT_EQ(Noise().GetDlgItemText(CSelVChannelPage::IDC_LEVEL_V), "");
    EXPECT_EQ(m_answerer.Texts().size(), 1u) << "the prompt once";
    EXPECT_TRUE(Picture("quilbrex_check137_noise.png"));
}

// Stopped before the first sweep point: the noise kept, the interference cells and the arrays
// untouched by the search; stopped part way: the strongest point so far, the rest "-9999". A
// reading without a value is passed over nine times.
TEST_F(ChannelCheckTest, NoisePageStoppedBeforeAndDuringTheSweep)
{
    RunNoise([&] { return Noise().m_nStep == 3; });
    Noise().SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_EQ(Cell(Noise(), 0), Fixed("%0.3f", CSelVChannelPage::Dbm(kWideLevel)));
    EXPECT_EQ(Cell(Noise(), 1), "не изм.");
    EXPECT_EQ(Cell(Noise(), 2), "не изм.");
    EXPECT_EQ(Noise().SweepFreq()[0], kSweepEnd);

    m_sent.clear();
    m_readings.assign(9, -9999.0);
    RunNoise([&] { return Noise().m_nStep == 3 + 70; });
    Noise().SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_EQ(Cell(Noise(), 1), "101.240");
    EXPECT_EQ(Noise().SweepFreq()[69], "101380.0000000000");
    EXPECT_EQ(Noise().SweepFreq()[70], kSweepEnd);
    EXPECT_TRUE(m_readings.empty());
}

// A band beyond the instrument's HF range: the box with the range, the run stopped.
TEST_F(ChannelCheckTest, NoisePageStopsAtTheInstrumentsBand)
{
    m_frame.m_setup.m_dHFreqMax = 100100.0;
    Show(Noise());
    Expect(CPageProv72::kTransmitterOff);
    m_answerer.Answer(plat::IDOK, "Частота на выходе вышла за границы рабочего диапазона (20000.0...100100.0 Гц), \n"
                                  "проверьте правильность подключения");
    Noise().SendCommand(CPageProv::IDC_START_STOP);
    RunWhile(Noise());
    EXPECT_FALSE(Noise().IsRunning());
    EXPECT_EQ(Retuned().back(), 100100.0);
    EXPECT_EQ(Cell(Noise(), 1), "100.000") << "the first of equal points";
    EXPECT_EQ(Noise().m_graph.GetCountPoints(), 6);
}

// Shown again, the page draws the kept sweep within the instrument's band and measures nothing.
TEST_F(ChannelCheckTest, NoisePageDrawsTheKeptSweep)
{
    const std::pair<const char*, const char*> kept[] = {
        {"100000.0000000000", "0.0001"}, {"100020.0000000000", "0.0002"}, {"5000.0000000000", "0.5"}, {"-9999", "-9999"}};
    for (size_t k = 0; k < std::size(kept); ++k) {
        Noise().SweepFreq()[k] = kept[k].first;
        Noise().SweepLevel()[k] = kept[k].second;
    }
    Show(Noise());
    EXPECT_EQ(Noise().m_graph.GetCountPoints(), 2);
    EXPECT_EQ(Noise().m_graph.GetMinX(), 100000.0);
    EXPECT_EQ(Noise().m_graph.GetMaxX(), 100020.0);
    EXPECT_TRUE(m_sent.empty());
}

// Pвых.прд 40 dBm, -10.5 dBm received, a sensitivity of -30 dBm: -10.500, 50.500 and 19.500;
// tuned 3060 Hz above a carrier on the band's lower edge in the 25 Hz band, below one on the
// upper; a sensitivity never measured leaves the margin unmeasured.
TEST_F(ChannelCheckTest, ControlSignalLevelAttenuationAndMargin)
{
    const struct {
        const char* bandLow;
        const char* sensitivity;
        double tuned;
        const char* margin;
    } kCases[] = {{"100", "-30", 103060, "19.500"}, {"96", "-30.000", 96940, "19.500"},
                  {"100", "T162", 103060, "не изм."}, {"100", "не изм.", 103060, "не изм."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sensitivity);
        Header(10, c.bandLow);
        SetProtocolValue(m_app->m_protocol, 5, 161, c.sensitivity);
        Show(Level());
        Level().SetDlgItemText(CPageProv73::IDC_TX_POWER, "40");
        // read at range 3 first, then again at range 2
        m_readings = {VoltsOf(-10.5), VoltsOf(-10.5)};
        Expect(CPageProv73::kTransmitterOn);
        Level().SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_FALSE(Level().GetDlgItem(CPageProv73::IDC_TX_POWER)->isEnabled());
        EXPECT_EQ(Cell(Level(), 0), "не изм.");
        EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), c.tuned);
        EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), CSelVChannelPage::narrowBand);
        RunWhile(Level());
        EXPECT_FALSE(Level().IsRunning());
        EXPECT_EQ(Cell(Level(), 0), "-10.500");
        EXPECT_EQ(Cell(Level(), 1), "50.500");
        EXPECT_EQ(Cell(Level(), 2), c.margin);
        EXPECT_EQ(Cell(Level(), CPageProv73::kTxPowerCell), "40");
        EXPECT_TRUE(Level().GetDlgItem(CPageProv73::IDC_TX_POWER)->isEnabled());
        EXPECT_EQ(m_frame.Take().back(), (Sent{UM_SELV, CMD_OFF, CMD_OFF}));
    }
    EXPECT_TRUE(Picture("quilbrex_check137_control_signal.png"));
}

// Opened again, the page shows the power kept in its cell and measures with it.
TEST_F(ChannelCheckTest, ControlSignalTakesTheKeptPower)
{
    SetProtocolValue(m_app->m_protocol, 5, 161, "-30");
    Level().m_strCell[CPageProv73::kTxPowerCell] = "37.5";
    Show(Level());
    EXPECT_EQ(Level().GetDlgItemText(CPageProv73::IDC_TX_POWER), "37.5");
    m_readings = {VoltsOf(-10.5), VoltsOf(-10.5)};
    Expect(CPageProv73::kTransmitterOn);
    Level().SendCommand(CPageProv::IDC_START_STOP);
    RunWhile(Level());
    EXPECT_EQ(Cell(Level(), 1), "48.000");
}

// The range follows the reading before it is used; nine readings without a value are passed
// over and the tenth is taken as it is; a power that is no number starts nothing.
TEST_F(ChannelCheckTest, ControlSignalRangedAndItsRefusals)
{
    SetProtocolValue(m_app->m_protocol, 5, 161, "-30");
    Show(Level());
    Level().SetDlgItemText(CPageProv73::IDC_TX_POWER, "сорок");
    m_answerer.Answer(plat::IDOK, "Введите число.");
    Level().SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(Level().IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());

    Level().SetDlgItemText(CPageProv73::IDC_TX_POWER, "40");
    // The first no-value reading still moves the range down, to its bottom; the next ten count.
    m_readings.assign(12, -9999.0);
    m_readings.front() = 0.0817;
    Expect(CPageProv73::kTransmitterOn);
    Level().SendCommand(CPageProv::IDC_START_STOP);
    RunWhile(Level());
    EXPECT_TRUE(m_readings.empty());
    std::vector<int> ranges;
    for (const Sent& s : m_frame.Take())
        if (s.code == CMD_SET_RANGE_U)
            ranges.push_back(int(s.value));
    EXPECT_EQ(ranges, (std::vector<int>{2, 1})) << "0.0817 V below a tenth of range 3";
    EXPECT_EQ(Cell(Level(), 0), Fixed("%0.3f", CSelVChannelPage::Dbm(-9999.0)));
}

}  // namespace
