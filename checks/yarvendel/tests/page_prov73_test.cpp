// The control signal power page on the recording frame: both warnings before anything is
// switched on, the selective voltmeter's request tuned to the header's control signal, the
// first valid pair of readings as the one result, the zero reading accepted, and the run's end
// after a cancelled warning or ten readings without a value.
#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "PageProv73.h"
#include "ProtocolData.h"
#include "YarvendelProfile.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace page_prov73_test {

using pagetest::Sent;
using yarvendel::CPageProv73;

// The frame plays both instruments from m_dVolts and m_dAmperes. Tests open the page on a header,
// start it with scripted answers to the two warnings, then compare the commands sent with the
// cells and captions shown.
class PowerPage : public PageOnSheetTest {
protected:
    // The page on the band 24-40 kHz with its carrier at `carrier` and the offset 3650 Hz; the
    // selective voltmeter reads `volts`, the ammeter `amperes`.
    TickedPage<CPageProv73>& OpenOn(const char* carrier, double volts, double amperes)
    {
        // Kept in members because the handler reads them at each request, so a test can change the
        // readings of a page that is already open.
        m_dVolts = volts;
        m_dAmperes = amperes;
        // Type 2 is the header. The band edges and the carrier are in kHz but the offset is in Hz,
        // so the tuning has to bring them to one unit.
        for (const auto& [cell, text] : {std::pair{10, "24"}, {11, "40"}, {16, carrier}, {17, "3650"}})
            SetProtocolValue(m_table, 2, cell, text);
        auto page = std::make_unique<TickedPage<CPageProv73>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_SELV && s.code == CMD_READ_U)
                m_frame.m_pribor.m_SelV.m_dU = m_dVolts;
            if (s.message == UM_HFMULT && s.code == CMD_READ_I)
                m_frame.m_pribor.m_HMult.m_dI = m_dAmperes;
        };
        return Open(std::move(page));
    }
    // Ticks until the page stops by itself (at most 40).
    static void RunToEnd(TickedPage<CPageProv73>& page)
    {
        // The limit only ends the loop; the tests check IsRunning() afterwards to tell a page that
        // stopped from one that was cut off.
        for (int ticks = 0; page.IsRunning() && ticks < 40; ++ticks)
            page.Tick();
    }
    // The four results in cell order: power in W, level in dBm, current in mA, voltage in V.
    static std::vector<std::string> Cells(const CPageProv73& page)
    {
        return {page.m_strCell.begin(), page.m_strCell.begin() + 4};
    }
    // Looks for both commands anywhere in the record, so neither their order nor other messages
    // between them matter.
    static bool SwitchedBothOff(const std::vector<Sent>& sent)
    {
        auto off = [&](plat::UINT meter) {
            return std::find(sent.begin(), sent.end(), Sent{meter, CMD_OFF, CMD_OFF}) != sent.end();
        };
        return off(UM_HFMULT) && off(UM_SELV);
    }

    // The start of a tuned page, both warnings confirmed: the commands it sends.
    std::vector<Sent> StartTuned(const char* carrier)
    {
        // Must exist before the click, because the warnings are asked while the start is being
        // handled.
        plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
        OpenOn(carrier, 0.5, 0.02);
        // Two different numbers, so that a mix-up shows: 7 must arrive with the multimeter's
        // CMD_ON and 9 in the voltmeter's request.
        m_frame.m_setup.m_nTizm[2] = 7;
        m_frame.m_setup.m_nTizm[3] = 9;
        Click(CPageProv73::IDC_START_STOP);
        EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{plat::LoadString(CPageProv73::kLinePrompt),
                                                              plat::LoadString(CPageProv73::kTestSignalPrompt)}));
        return m_frame.Take();
    }

    double m_dVolts = 0.0, m_dAmperes = 0.0;
    ProtocolData m_table{yarvendel::YarvendelProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(PowerPage, TheVoltmeterIsTunedToTheControlSignalAboveACarrierOnTheLowerEdge)
{
    // The whole list is compared, so an extra command or another order fails too. The voltmeter's
    // CMD_ON carries the address of the frame's request, whose fields are checked below.
    EXPECT_EQ(StartTuned("24"), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 7},
                                                    {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                                    {UM_HFMULT, CMD_ON, PART_AMMETER},
                                                    {UM_SELV, CMD_ON, plat::LPARAM(&m_frame.m_selv)}}));
    // 24 kHz + 3650 Hz = 27650 Hz: shown in kHz, but written to the request in Hz.
    EXPECT_EQ(Text(CPageProv73::IDC_TUNING), "27.650");
    EXPECT_EQ(Cells(dynamic_cast<CPageProv73&>(*m_pPage)), std::vector<std::string>(4, "не изм."));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 2);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 27650.0);
    EXPECT_EQ(m_frame.m_selv.m_nAux4.Get(), 9);
    Click(CPageProv73::IDC_START_STOP);
    EXPECT_EQ(Text(CPageProv73::IDC_TUNING), "") << "the stop clears the tuning";
}

TEST_F(PowerPage, TheVoltmeterIsTunedBelowACarrierOnTheUpperEdge)
{
    StartTuned("40");
    // 40 kHz - 3650 Hz = 36350 Hz. The offset is subtracted at the upper edge, which keeps the
    // signal inside the band of 24-40 kHz.
    EXPECT_EQ(Text(CPageProv73::IDC_TUNING), "36.350");
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 36350.0);
}

TEST_F(PowerPage, TheFirstValidPairGivesThePowerInWattsAndDbm)
{
    // 0.5 V × 0.02 A = 0.010 W, that is 10 mW or 10 dBm. A zero voltage or current is a valid
    // reading: the power is 0, but it has no logarithm, so the level reads "не опр.".
    const struct {
        double volts, amperes;
        std::vector<std::string> cells;  // P, dBm, I, U
    } cases[] = {
        {0.5, 0.02, {"0.010", "10.000", "20.000", "0.500"}},
        {0.0, 0.02, {"0.000", "не опр.", "20.000", "0.000"}},
        {2.0, 0.0, {"0.000", "не опр.", "0.000", "2.000"}},
    };
    auto& page = OpenOn("24", 0.0, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volts);
        m_dVolts = c.volts;
        m_dAmperes = c.amperes;
        // Made anew for each case, since each start asks both warnings again.
        plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
        Click(CPageProv73::IDC_START_STOP);
        // Drops the start's commands, so that the next Take() shows what the first tick alone
        // sent.
        m_frame.Take();
        page.Tick();
        EXPECT_TRUE(m_frame.Take().empty()) << "the first tick is idle";
        RunToEnd(page);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cells(page), c.cells);
        const auto sent = m_frame.Take();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_SELV, CMD_READ_U, 0}), 1) << "one pair, one result";
        EXPECT_TRUE(SwitchedBothOff(sent));
        EXPECT_EQ(Text(CPageProv73::IDC_START_STOP), "Старт");
    }
}

TEST_F(PowerPage, ACancelledWarningSwitchesBothInstrumentsOffAndMeasuresNothing)
{
    // These readings would give 0.010 W, so cells left at "не изм." prove that no measurement was
    // made.
    auto& page = OpenOn("24", 0.5, 0.02);
    // A cancel at the first warning must also suppress the second: the number of texts asked has
    // to equal the number of answers given.
    for (const auto& answers : {std::vector<int>{plat::IDCANCEL}, std::vector<int>{plat::IDOK, plat::IDCANCEL}}) {
        SCOPED_TRACE(answers.size());
        plat::TestAnswerer answerer(answers);
        Click(CPageProv73::IDC_START_STOP);
        EXPECT_EQ(answerer.Texts().size(), answers.size());
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cells(page), std::vector<std::string>(4, "не изм."));
        const auto sent = m_frame.Take();
        // Both get CMD_OFF although the voltmeter was not switched on, as the zero count below
        // shows.
        EXPECT_TRUE(SwitchedBothOff(sent));
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_SELV, CMD_ON, plat::LPARAM(&m_frame.m_selv)}), 0);
        EXPECT_EQ(Text(CPageProv73::IDC_START_STOP), "Старт");
        EXPECT_EQ(Text(CPageProv73::IDC_TUNING), "");
    }
}

TEST_F(PowerPage, TenReadingsWithoutAValueStopThePage)
{
    plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
    // Only the voltage lacks a value; the ammeter keeps reading 0.02 A, which is why cell 2 still
    // fills with 20.000 mA.
    auto& page = OpenOn("24", -1.0, 0.02);
    Click(CPageProv73::IDC_START_STOP);
    m_frame.Take();
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    const auto sent = m_frame.Take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_SELV, CMD_READ_U, 0}), 10);
    EXPECT_EQ(Cells(page), (std::vector<std::string>{"не изм.", "не изм.", "20.000", "не изм."}))
        << "the current shows, nothing is computed";
}

}  // namespace page_prov73_test
