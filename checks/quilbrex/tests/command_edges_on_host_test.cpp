// Check 141 opened in Quilbrex against the real host on the emulator with the ROR-O receiver's
// profile, its command outputs wired to D1: the counterpart "8 - ROR-O " gives ten rows, each
// ticked command's edges are found where the profile's band ends, unticked rows keep their
// cells, and the control rows take the user's up-down steps and "Дальше". And the second
// line's body built from the АКА receivers' rule, on a protocol whose header follows the АКА
// map, in a check sheet on Quilbrex's main frame: the first command's edges where its band ends.
#include "QuilbrexOnHostSetup.h"

#include "AkaReceiverRules.h"
#include "CheckSheet.h"
#include "CommandList.h"
#include "PageProtocolView.h"
#include "PageProv112.h"
#include "PageRow.h"
#include "TestPicture.h"
#include "platform/clock.h"
#include "platform/resources.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace command_edges_on_host_test {

using quilbrex::CPageProv112;

constexpr double kF0 = 100000;
constexpr char kCommandsOnD1[] = "команды на D1";

// The band of each command output in the profile's section, in its order.
std::vector<std::pair<double, double>> CommandBands()
{
    CDeviceProfile profile;
    std::string error;
    std::vector<std::pair<double, double>> bands;
    if (!profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error) || !profile.Section(kCommandsOnD1))
        return bands;
    for (const device::Line& line : profile.Section(kCommandsOnD1)->lines)
        if (const auto* contact = std::get_if<device::Contact>(&line.kind))
            bands.emplace_back(contact->low, contact->high);
    return bands;
}

std::string Hertz(double value)
{
    return std::to_string(int(std::lround(value)));
}

class CommandEdgesOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        // The host as fast; faster, its answers to the program's search for it come too late.
        RunFaster(20);
        ASSERT_EQ(StartEmulator("COM141"), "");
        ASSERT_TRUE(m_emulator.Model().SelectSection(kCommandsOnD1));
        WriteRecentProtocol();
        StartHost();
        ASSERT_EQ(StartProgram(), "");
        Header(10, "100");
        Header(26, "8 - ROR-O ");
    }
    static bool RunUntil(const std::function<bool()>& condition) { return WaitWithEvents(condition, 120000); }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, index, text)); }
    std::string Cell(int index) const
    {
        std::string text;
        GetProtocolValue(m_app.m_protocol, 11, index, text);
        return text;
    }
    double GeneratorOffset() { return m_emulator.Model().SourceFrequency(CWiring::hfGen) - kF0; }
    void Expect(unsigned stringId) { m_answerer.Answer(plat::IDOK, plat::LoadString(stringId)); }

    // The user turns the up-down `steps` times (down for a negative count), the generator
    // follows on the next tick, and "Дальше" takes the edge.
    void TuneAndTake(CPageProv112& page, int steps)
    {
        const double target = page.m_dFreq - kF0 + steps;
        for (QToolButton* arrow : page.GetDlgItem(CPageProv112::IDC_UPDOWN)->findChildren<QToolButton*>())
            if ((arrow->arrowType() == Qt::UpArrow) == (steps > 0))
                for (int i = 0; i < std::abs(steps); ++i)
                    arrow->click();
        EXPECT_TRUE(RunUntil([&] { return std::fabs(GeneratorOffset() - target) < 0.5; })) << GeneratorOffset();
        page.SendCommand(CPageProv112::IDC_NEXT);
    }
};

TEST_F(CommandEdgesOnHost, EachCommandsEdgesWhereItsBandEnds)
{
    const std::vector<std::pair<double, double>> bands = CommandBands();
    ASSERT_EQ(bands.size(), 8u);
    ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 11, 3, "не тронуть"));
    ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 11, 102 + 5, "нет"));
    const std::vector<int> kUnticked = {1, 2, 4, 5, 6};
    // The control rows' spins: down to the lower edge, then up from the nominal to the upper.
    const int kSpins[2][2] = {{-78, 80}, {-80, 80}};
    int rows = 0;
    m_answerer.Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            CPageProv112* page = nullptr;
            for (const auto& member : sheet.Pages())
                if (auto* found = dynamic_cast<CPageProv112*>(member.get()))
                    page = found;
            ASSERT_TRUE(page);
            sheet.SetActivePage(page);
            rows = page->List()->GetItemCount();
            for (int row : kUnticked)
                page->List()->SetCheck(row, plat::FALSE);
            Expect(32854);
            for (int k = 0; k < 2; ++k) {
                Expect(32858);
                Expect(32859);
            }
            page->SendCommand(CPageProv112::IDC_START_STOP);
            for (int k = 0; k < 2; ++k) {
                ASSERT_TRUE(RunUntil([&] { return page->m_nRow == 8 + k || !page->IsRunning(); }))
                    << "row " << page->m_nRow << " edge " << page->m_nEdge << " at " << page->m_dFreq - kF0 << " Hz";
                ASSERT_TRUE(page->IsRunning());
                TuneAndTake(*page, kSpins[k][0]);
                TuneAndTake(*page, kSpins[k][1]);
            }
            EXPECT_FALSE(page->IsRunning());
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check141_after_run.png"));
        })
        .End(plat::IDOK);
    plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, 141, 0);

    EXPECT_EQ(rows, 10);
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        if (std::count(kUnticked.begin(), kUnticked.end(), t))
            continue;
        // Stepped a whole hertz from the nominal, the output switches at the first frequency
        // outside the band.
        const double lower = std::floor(bands[size_t(t)].first) - kF0;
        const double upper = std::ceil(bands[size_t(t)].second) - kF0;
        EXPECT_EQ(Cell(3 * t), Hertz(lower));
        EXPECT_EQ(Cell(3 * t + 1), Hertz((lower + upper) / 2));
        EXPECT_EQ(Cell(3 * t + 2), Hertz(upper));
        EXPECT_EQ(Cell(102 + t), "46");
        EXPECT_EQ(Cell(3 * t + 1), Hertz(CPageProv112::TableOffset(t)));
    }
    EXPECT_EQ(Cell(3), "не тронуть");
    EXPECT_EQ(Cell(102 + 5), "нет");
    const std::vector<std::string> control = {Cell(96), Cell(97), Cell(98), Cell(134),
                                              Cell(99), Cell(100), Cell(101), Cell(135)};
    EXPECT_EQ(control, (std::vector<std::string>{"2982", "3061", "3140", "158", "3100", "3180", "3260", "160"}));
    const std::vector<std::string> shown = m_answerer.Texts();
    ASSERT_EQ(shown.size(), 6u) << "the sheet and its five boxes";
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

// 16 commands in header cell 0 and F0 100 kHz in cell 1, as the АКА programs keep them.
TEST_F(CommandEdgesOnHost, TheAkaRulesBodyFindsTheFirstCommandsEdgesWhereItsBandEnds)
{
    CCheckProfile profile = m_app.Profile();
    profile.m_header = aka::AkaReceiverHeaderMap();
    ProtocolData protocol(profile);
    ASSERT_TRUE(SetProtocolValue(protocol, 2, 0, "16"));
    ASSERT_TRUE(SetProtocolValue(protocol, 2, 1, "100"));
    const CPageProtocolView view(protocol, {});
    CSheetRow row{.nCheckId = 141, .bScheme = false};
    row.pages.push_back({.make = [](const CPageContext& context) {
        return pagerow::Made<CCommandEdgesPage>(context, aka::AkaCommandEdges());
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
            Expect(32854);
            page->SendCommand(CCommandEdgesPage::IDC_START_STOP);
            EXPECT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
            for (int cell : {0, 1, 2, 102})
                cells.push_back(page->m_strCell[size_t(cell)]);
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_aka_command_edges_on_host.png"));
        })
        .End(plat::IDOK);
    sheet.DoModal();

    EXPECT_EQ(rows, 18);
    const std::vector<std::pair<double, double>> bands = CommandBands();
    ASSERT_FALSE(bands.empty());
    const double lower = std::floor(bands[0].first) - kF0;
    const double upper = std::ceil(bands[0].second) - kF0;
    EXPECT_EQ(cells, (std::vector<std::string>{Hertz(lower), Hertz((lower + upper) / 2), Hertz(upper), "46"}));
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

}  // namespace command_edges_on_host_test
