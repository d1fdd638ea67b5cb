// The second line's command edges body built from the АКА receivers' rule, on a protocol whose
// header follows the АКА map (16 commands in cell 0, F0 100 kHz in cell 1), in a check sheet on
// Quilbrex's main frame against the real host on the emulator with the ROR-O receiver's
// profile, its command outputs wired to D1: the first command's edges are found where the
// profile's band for it ends.
#include "QuilbrexOnHostSetup.h"

#include "AkaCommandEdges.h"
#include "CheckSheet.h"
#include "PageProtocolView.h"
#include "PageRow.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <cmath>

namespace body_from_rule_on_host_test {

constexpr double kF0 = 100000;
constexpr char kCommandsOnD1[] = "команды на D1";

std::string Hertz(double value)
{
    return std::to_string(int(std::lround(value)));
}

class BodyFromRuleOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        // The host as fast; faster, its answers to the program's search for it come too late.
        RunFaster(20);
        ASSERT_EQ(StartEmulator("COM1141"), "");
        ASSERT_TRUE(m_emulator.Model().SelectSection(kCommandsOnD1));
        WriteRecentProtocol();
        StartHost();
        ASSERT_EQ(StartProgram(), "");
    }
    // The band the profile's section gives the first command output.
    std::pair<double, double> FirstCommandBand()
    {
        for (const device::Line& line : m_device.Section(kCommandsOnD1)->lines)
            if (const auto* contact = std::get_if<device::Contact>(&line.kind))
                return {contact->low, contact->high};
        return {};
    }
};

TEST_F(BodyFromRuleOnHost, TheFirstCommandsEdgesWhereItsBandEnds)
{
    CCheckProfile profile = m_app.Profile();
    profile.m_header = secondlinetest::AkaHeaderMap();
    ProtocolData protocol(profile);
    ASSERT_TRUE(SetProtocolValue(protocol, 2, 0, "16"));
    ASSERT_TRUE(SetProtocolValue(protocol, 2, 1, "100"));
    const CPageProtocolView view(protocol, {});
    CSheetRow row{.nCheckId = 141, .bScheme = false};
    row.pages.push_back({.make = [](const CPageContext& context) {
        return pagerow::Made<CCommandEdgesPage>(context, secondlinetest::AkaCommandEdges());
    }});
    CCheckSheet sheet(row, {}, m_app.MainFrame(), false, {m_app, view});

    int rows = 0;
    std::vector<std::string> cells;
    m_answerer.Dialog("CCheckSheet")
        .Call([&](plat::CDialog&) {
            auto* page = dynamic_cast<CCommandEdgesPage*>(sheet.Pages().front().get());
            ASSERT_TRUE(page);
            rows = page->List()->GetItemCount();
            for (int other = 1; other < rows; ++other)
                page->List()->SetCheck(other, plat::FALSE);
            AnswerBox(plat::LoadString(32854));
            page->SendCommand(CCommandEdgesPage::IDC_START_STOP);
            EXPECT_TRUE(WaitWithEvents([&] { return !page->IsRunning(); }, 120000));
            for (int cell : {0, 1, 2, 102, 3})
                cells.push_back(page->m_strCell[size_t(cell)]);
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_aka_command_edges_on_host.png"));
        })
        .End(plat::IDOK);
    sheet.DoModal();

    EXPECT_EQ(rows, 18);
    const auto [low, high] = FirstCommandBand();
    // Stepped a whole hertz from the nominal, the output switches at the first frequency
    // outside the band.
    const double lower = std::floor(low) - kF0;
    const double upper = std::ceil(high) - kF0;
    EXPECT_EQ(cells, (std::vector<std::string>{Hertz(lower), Hertz((lower + upper) / 2), Hertz(upper), "46", ""}));
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

}  // namespace body_from_rule_on_host_test
