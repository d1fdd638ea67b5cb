// The transmitters' check 145 over a recording frame that answers the HF multimeter's reads: the
// start's commands and timer, the pairs the boxes choose with their prompts, the readings into the
// pair's cells held to 90-110 mV and 1 Hz of the nominal, and stored results judged on opening.
#include "AkaTransmitterStrings.h"
#include "AkaTxPageProv152.h"

#include "MeasurementHelpers.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

ZEMIL_RESOURCES(carrier_frequency_test, plat::ModuleKind::library) { aka::AddTransmitterStrings(resources); }

namespace carrier_frequency_test {

using aka::tx::CPageProv152;
using pagetest::Sent;
using Page = TickedPage<CPageProv152>;

constexpr int kPairBox = CPageProv152::IDC_FIRST_PAIR;
constexpr int kNext = CPageProv152::IDC_NEXT;
constexpr int kStart = CPageProv::IDC_START_STOP;
constexpr int kReadCode = 2344;

// The nominals typed into a fresh protocol's cells.
const std::vector<std::string> kFresh = {"108000", "208000", "T3", "T4", "T5", "T6"};

std::string Prompt(const char* sockets) { return std::string("Подключите ВЧ мультиметр к плате НЕС ") + sockets; }

class CarrierFrequencies : public PageOnSheetTest {
protected:
    // The page with its cells as `cells` give them before it first shows.
    Page& OpenWith(const std::vector<std::string>& cells)
    {
        m_frame.m_setup.m_nTizm[2] = kReadCode;
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_dVolts;
            else if (sent.message == UM_HFMULT && sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_HMult.m_dFreqU = m_dHertz;
        };
        auto page = std::make_unique<Page>(&m_frame.m_host);
        for (size_t i = 0; i < cells.size(); ++i)
            page->m_strCell[i] = cells[i];
        return Open(std::move(page));
    }
    // The meter reading `volts` and `hertz`, the page ticked twice (one tick asks, the next
    // shows), then "Дальше".
    void Measure(Page& page, double volts, double hertz)
    {
        m_dVolts = volts;
        m_dHertz = hertz;
        page.Tick();
        page.Tick();
        Click(kNext);
    }
    bool IsRed(int cell) const
    {
        return m_pPage->GetDlgItem(CPageProv::IDC_FIRST_CELL + cell)->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }

    plat::TestAnswerer m_answerer;
    double m_dVolts = 0.0, m_dHertz = 0.0;
};

// The meter on the code 46875, its voltmeter on range 2 and its frequency meter on the
// voltage's input, a tick every 1000 ms (half that code's 2000 ms); the first pair's prompt.
TEST_F(CarrierFrequencies, StartSwitchesOnTheMultimeterAndAsksForTheFirstPair)
{
    Page& page = OpenWith(kFresh);
    EXPECT_EQ(page.TimerMs(), 1000u);
    m_answerer.Answer(plat::IDOK, Prompt("3-4"));
    Click(kStart);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 46875},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_HFMULT, CMD_SET_FREQ_SOURCE, 0}}));
    EXPECT_EQ(page.SocketPair(), 1);
    EXPECT_TRUE(Enabled(kNext));
    EXPECT_FALSE(Enabled(kPairBox));
    m_dVolts = 0.1012;
    m_dHertz = 108000.0;
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_U, kReadCode}, {UM_HFMULT, CMD_READ_F_U, kReadCode}}));
    page.Tick();
    EXPECT_EQ(Text(CPageProv152::IDC_LIVE_LEVEL), "101.2");
    EXPECT_EQ(Text(CPageProv152::IDC_LIVE_FREQUENCY), "108000");
    m_sheet.resize(m_sheet.sizeHint());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_page_152_running.png"));
}

// The level within 90 … 110 mV, the frequency within 1 Hz of the typed nominal, each bound inside;
// a failing cell is red.
TEST_F(CarrierFrequencies, TheLevelAndFrequencyNormsHoldTheirBounds)
{
    struct Case {
        double volts, hertz;
        const char* level;
        bool levelInside, frequencyInside;
    };
    const Case cases[] = {
        {0.1104, 108000.0, "110.4", false, true}, {0.1100, 108001.0, "110.0", true, true},
        {0.0900, 107999.0, "90.0", true, true},   {0.0899, 108002.0, "89.9", false, false},
        {0.1000, 107998.0, "100.0", true, false},
    };
    Page& page = OpenWith(kFresh);
    page.CheckDlgButton(kPairBox + 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        m_answerer.Answer(plat::IDOK, Prompt("3-4"));
        Click(kStart);
        Measure(page, c.volts, c.hertz);
        ASSERT_FALSE(page.IsRunning());
        EXPECT_EQ(page.m_strCell[2], c.level);
        EXPECT_EQ(page.NormOk(2), c.levelInside);
        EXPECT_EQ(page.NormOk(4), c.frequencyInside);
        EXPECT_EQ(IsRed(2), !c.levelInside);
        EXPECT_EQ(IsRed(4), !c.frequencyInside);
    }
}

// Only "Гнезда 6-7": its prompt and one "Дальше" end the run, the meter off after; neither box:
// "Старт" stays enabled and starts nothing.
TEST_F(CarrierFrequencies, TheBoxesChooseThePairs)
{
    Page& page = OpenWith(kFresh);
    page.CheckDlgButton(kPairBox, 0);
    page.CheckDlgButton(kPairBox + 1, 0);
    Click(kPairBox + 1);
    EXPECT_TRUE(Enabled(kStart));
    Click(kStart);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    page.CheckDlgButton(kPairBox + 1, 1);
    m_answerer.Answer(plat::IDOK, Prompt("6-7"));
    Click(kStart);
    EXPECT_EQ(page.SocketPair(), 2);
    Measure(page, 0.0986, 208001.0);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{Prompt("6-7")});
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6),
              (std::vector<std::string>{"108000", "208000", "T3", "98.6", "T5", "208001"}));
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(Text(kStart), "Старт");
    EXPECT_FALSE(Enabled(kNext));
}

// Results stored outside their norms are red when the check is opened again.
TEST_F(CarrierFrequencies, StoredResultsOutsideTheNormsAreRedOnOpening)
{
    OpenWith({"108000", "208000", "110.4", "100.0", "108000", "208002"});
    EXPECT_TRUE(IsRed(2));
    EXPECT_FALSE(IsRed(3));
    EXPECT_FALSE(IsRed(4));
    EXPECT_TRUE(IsRed(5));
    m_sheet.resize(m_sheet.sizeHint());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_page_152_stored.png"));
}

}  // namespace carrier_frequency_test
