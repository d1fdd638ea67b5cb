// Quilbrex's receiver checks opened as UM_OPENCHECK opens them, against the real host on the
// emulator with the ROR-O receiver's profile, the answerer playing the user: the sheet's page
// started with the profile's section of the check selected, run to its end, OK. Check 147: every
// attenuation, both edges, the centre and the stop-band cells are those the profile's response
// gives; check 144: the rows follow the profile's gains and limits, each meter's range moved once;
// the same amplitude body built from the АКА receivers' rule and header, on the same receiver.
#include "QuilbrexOnHostSetup.h"

#include "AkaReceiverProfile.h"
#include "AkaReceiverRules.h"
#include "BandEdgeSearch.h"
#include "PageProv142.h"
#include "PageProv172.h"
#include "PageProv192.h"
#include "TestPicture.h"
#include "tagSetup.h"

#include <cmath>
#include <cstdlib>

namespace receiver_checks_on_host_test {

double Number(const std::string& text) { return std::atof(text.c_str()); }

// The gain of a response line's table at f: linear on log f, held beyond its ends.
double ResponseGain(const std::vector<std::pair<double, double>>& table, double f)
{
    if (f <= table.front().first)
        return table.front().second;
    for (size_t i = 1; i < table.size(); ++i)
        if (f <= table[i].first) {
            const double t = std::log(f / table[i - 1].first) / std::log(table[i].first / table[i - 1].first);
            return table[i - 1].second + t * (table[i].second - table[i - 1].second);
        }
    return table.back().second;
}

// Five times as fast as real time, the host too: the meters measure for 100 ms.
class ReceiverChecksOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        RunFaster(5);
        ASSERT_NO_FATAL_FAILURE(StartOn("COM74", [](ProtocolData& table) { SetProtocolValue(table, 2, 10, "100"); }));
        // The meters' metering time of 100 ms, as the user may set it.
        for (int meter : {1, 2, 3})
            m_app.m_pSetup->m_nTizm[meter] = 2344;
    }
    // The check's page of that class inside its sheet, with the profile's section of the check
    // selected: `before` fills its fields, Start, `during` plays the run, the run to its end, OK.
    template <class Page>
    void RunCheck(unsigned checkId, const std::string& section, std::function<void(Page&)> before,
                  std::function<void(Page&)> during = {})
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
                Page* page = nullptr;
                for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
                    if ((page = dynamic_cast<Page*>(sheet.GetPage(i))))
                        sheet.SetActivePage(page);
                ASSERT_NE(page, nullptr);
                ASSERT_TRUE(m_emulator.Model().SelectSection(section));
                before(*page);
                page->SendCommand(CPageProv::IDC_START_STOP);
                if (during) {
                    during(*page);
                } else {
                    ASSERT_TRUE(WaitWithEvents([&] { return Generator() > 0.0; }));
                    m_dGenLevel = Generator();
                }
                ASSERT_TRUE(WaitWithEvents([&] { return !page->IsRunning(); }, 120000));
                QApplication::processEvents();  // the graphs' queued redraws
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check" + std::to_string(checkId) + "_on_host.png"));
            })
            .End(plat::IDOK);
        plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, checkId, 0);
    }
    double Generator() { return m_emulator.Model().SourceLevel(CWiring::hfGen); }
    // The stages of the section's line to that meter input.
    std::vector<device::Stage> Stages(const std::string& section, const std::string& target) const
    {
        for (const device::Line& line : m_device.Section(section)->lines)
            if (const auto* path = std::get_if<device::Path>(&line.kind); path && line.target == target)
                return path->stages;
        return {};
    }
    // A level through the stages.
    static double Through(const std::vector<device::Stage>& stages, double level, double f)
    {
        for (const device::Stage& stage : stages)
            level = stage.kind == device::Stage::gain       ? level * stage.value
                    : stage.kind == device::Stage::response ? level * ResponseGain(stage.points, f)
                                                            : std::min(level, stage.value);
        return level;
    }

    double m_dGenLevel = 0.0;
};

TEST_F(ReceiverChecksOnHost, InputFilterCellsAreTheProfilesResponse)
{
    RunCheck<second_line::CPageProv172>(147, "Фвх", [](second_line::CPageProv172& page) {
        page.SetDlgItemText(CBandFilterPage::IDC_WORK_LOW, "400");
        page.SetDlgItemText(CBandFilterPage::IDC_WORK_HIGH, "440");
    });
    const auto stages = Stages("Фвх", "selv");
    // The voltmeter's samples are whole millivolts.
    const auto attenuation = [&](double f) {
        const double u = std::round(Through(stages, m_dGenLevel, f) * 1000.0) / 1000.0;
        return std::clamp(20.0 * std::log10(5.0 / (2.0 * u)), 0.0, 70.0);
    };
    std::vector<std::pair<double, double>> sweep;
    double minAtt = 99999.0;
    for (int k = -5; k <= 5; ++k) {
        const double f = 420000.0 + 3000.0 * k;
        sweep.push_back({f, attenuation(f)});
        minAtt = std::min(minAtt, sweep.back().second);
    }
    const CBandEdges edges = FindAttenuationEdges(sweep, minAtt);
    ASSERT_TRUE(edges.Found());
    const double centre = (edges.dLower + edges.dUpper) / 2.0;
    const std::pair<int, double> frequencies[] = {{0, edges.dLower - 208000}, {1, edges.dLower - 100000},
                                                  {2, edges.dLower},          {3, centre},
                                                  {4, edges.dUpper},          {5, edges.dUpper + 100000},
                                                  {6, edges.dUpper + 208000}};
    for (const auto& [cell, f] : frequencies)
        EXPECT_NEAR(Number(Cell(17, cell)), f / 1000.0, 0.1 + 1e-9) << cell;
    const std::pair<int, double> attenuations[] = {
        {7, attenuation(edges.dLower - 208000)}, {8, attenuation(edges.dLower - 100000)}, {9, minAtt + 3},
        {10, ValueBetweenPoints(sweep, centre)}, {11, minAtt + 3},                        {12, attenuation(edges.dUpper + 100000)},
        {13, attenuation(edges.dUpper + 208000)}};
    for (const auto& [cell, a] : attenuations)
        EXPECT_NEAR(Number(Cell(17, cell)), a, 0.1 + 1e-9) << cell;
    EXPECT_EQ(Cell(17, 14), "400");
    EXPECT_EQ(Cell(17, 15), "440");
}

// Uлф and Uвч are the receiver's input Uвх through the profile's gains and limits; each meter was
// moved to its next range in the run.
TEST_F(ReceiverChecksOnHost, AmplitudeCharacteristicFollowsTheProfilesGains)
{
    bool ranged[3] = {};
    RunCheck<quilbrex::CPageProv142>(144, "Амплитудная характеристика", [](quilbrex::CPageProv142&) {},
                                     [&](quilbrex::CPageProv142& page) {
                                         WaitWithEvents([&] {
                                             ranged[0] |= page.m_bRangeLf;
                                             ranged[1] |= page.m_bRangeHf;
                                             ranged[2] |= page.m_bRangeSel;
                                             return !page.IsRunning();
                                         }, 120000);
                                     });
    EXPECT_TRUE(ranged[0] && ranged[1] && ranged[2]);
    const auto lf = Stages("Амплитудная характеристика", "selv"), hf = Stages("Амплитудная характеристика", "lf-u");
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < quilbrex::CPageProv142::kPoints; ++p) {
        const double input = Number(Cell(14, p)) / 1000.0;
        EXPECT_NEAR(input, levels[p], 0.01) << p;
        EXPECT_NEAR(Number(Cell(14, 11 + p)), Through(lf, input, 103060.0) * 1000.0, 1.0) << p;
        EXPECT_NEAR(Number(Cell(14, 22 + p)), Through(hf, input, 103060.0), 0.01) << p;
    }
}

// The second line's amplitude body with another family's rule and protocol: F0 from cell 1 of an
// АКА receiver's header, its own dialog, the ROR-O receiver's answer on the real host.
TEST_F(ReceiverChecksOnHost, AmplitudeBodyOfTheAkaRuleFollowsTheProfilesGains)
{
    const CCheckProfile profile = aka::AkaReceiverProfile();
    ProtocolData protocol(profile);
    ASSERT_TRUE(SetProtocolValue(protocol, CPageProtocolView::kHeaderType, 1, "100"));
    const CPageProtocolView view(protocol, {});
    CAmplitudePage page(aka::AkaAmplitude(), &m_app);
    page.Attach({m_app, view});
    plat::CPropertySheet sheet(QStringLiteral("Амплитудная характеристика"), m_app.MainFrame());
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.CreateModeless("#32770"));
    ASSERT_TRUE(m_emulator.Model().SelectSection("Амплитудная характеристика"));
    page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), 103060.0, 0.01);
    ASSERT_TRUE(WaitWithEvents([&] { return !page.IsRunning(); }, 120000));
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(sheet, "aka_amplitude_on_host.png"));
    const auto lf = Stages("Амплитудная характеристика", "selv"), hf = Stages("Амплитудная характеристика", "lf-u");
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < CAmplitudePage::kPoints; ++p) {
        const double input = Number(page.m_strCell[size_t(p)]) / 1000.0;
        EXPECT_NEAR(input, levels[p], 0.01) << p;
        EXPECT_NEAR(Number(page.m_strCell[size_t(11 + p)]), Through(lf, input, 103060.0) * 1000.0, 1.0) << p;
        EXPECT_NEAR(Number(page.m_strCell[size_t(22 + p)]), Through(hf, input, 103060.0), 0.01) << p;
    }
    sheet.DestroyWindow();
}

// With Fкан.в empty the points lie above Fкан.н; at each the level is regulated until the HF
// multimeter reads half the limiting reading within 0.1 V, and the LF output is the profile's
// path at that level.
TEST_F(ReceiverChecksOnHost, ReceivePathRegulatesToHalfTheLimitingReading)
{
    m_answerer.Answer(plat::IDOK);  // the instruction to raise the level
    // 200 ms for the HF multimeter: the page's waits after a new frequency, which follow its
    // metering time, then leave the LF multimeter time for a reading at that frequency.
    m_app.m_pSetup->m_nTizm[2] = 4688;
    double target = 0.0;
    RunCheck<second_line::CPageProv192>(
        149, "Тракт приема",
        [](second_line::CPageProv192& page) {
            page.SetDlgItemText(1015, "100");
            page.SetDlgItemText(1016, "");
        },
        [&](second_line::CPageProv192& page) {
            for (int i = 0; i < 100; ++i)
                static_cast<plat::CDialog&>(page).OnDeltaPos(CReceivePathPage::IDC_UPDOWN, 1);
            ASSERT_TRUE(WaitWithEvents([&] { return page.GetDlgItemText(1000).toDouble() > 0.9; }, 30000));
            page.SendCommand(CPageProv::IDC_START_STOP);
            target = page.Target();
        });
    EXPECT_NEAR(target, 0.5, 0.01);
    EXPECT_NEAR(Number(Cell(19, 0)), 2.0 * target, 0.002);
    const auto input = Stages("Тракт приема", "hf-u"), output = Stages("Тракт приема", "lf-u");
    const double offsets[] = {24, 300, 400, 800, 1000, 1400, 1600, 2000, 2400, 3000, 3200, 3400, 3700};
    // The level is regulated until the HF multimeter reads the target within 0.1 V: the LF output
    // is the profile's path at an input level within that window (the generator's own level
    // differs a little from the one asked for).
    for (int i = 0; i < 13; ++i) {
        const double f = 100000.0 + offsets[i];
        const double perVolt = Through(input, 1.0, f);
        const double low = Through(output, (target - 0.1) / perVolt, f) * 1000.0;
        const double high = Through(output, (target + 0.1) / perVolt, f) * 1000.0;
        const double cell = Number(Cell(19, 2 + i));
        EXPECT_GE(cell, low - 2.0) << offsets[i] << " Hz";
        EXPECT_LE(cell, high + 2.0) << offsets[i] << " Hz";
    }
}

}  // namespace receiver_checks_on_host_test
