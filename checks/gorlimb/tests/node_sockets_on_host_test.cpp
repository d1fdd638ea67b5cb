// Check 142 against the real host on the emulated instrument with the DODO-DUVU receiver: the
// user holds the LF multimeter's probe on each socket the page asks for and answers "Да"; the
// reading "Дальше" stores is the profile's socket (with the test signal, the LF generator's
// 1.4 V at 3120 Hz through the board; in the working circuit, the socket's own level), the
// power unit's divisions are typed, and the meter and the generator are off after the run.
#include "GorlimbOnHostSetup.h"

#include "PageProv122.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace node_sockets_on_host_test {

using gorlimb::CPageProv122;
using P = CPageProv122;

constexpr int kStep = 11;
constexpr const char* kProbe = "Подключите НЧ вольметр к плате ";
// The LF multimeter reads the socket to within this (V): its range's resolution and the
// generator's level as the instrument sets it.
constexpr double kTolerance = 0.003;

class GorlimbNodeSockets : public GorlimbOnHost {
protected:
    // The user at the receiver: the socket each prompt names probed in the run's mode.
    void StartAtTheBoards(const std::string& com, const std::string& mode)
    {
        RunFaster(20);  // twenty times as fast as real time, the host too
        StartOn(com);
        WhileBoxShows([this, mode](const std::string& text) {
            m_generatorAtPrompts.push_back(SourceLevel(CWiring::lfGen));
            // The power unit's prompt names no socket: its own meter is read.
            if (text.rfind(kProbe, 0) != 0) {
                m_sections.emplace_back();
                return;
            }
            const size_t from = std::string(kProbe).size();
            m_sections.push_back(text.substr(from, text.find('\n') - from) + ", " + mode);
            Select(m_sections.back());
        });
    }
    static std::string Prompt(int socket) { return plat::LoadString(P::kFirstPrompt + unsigned(socket)); }
    // The sockets of the boards in their order, each answered "Да"; at each "Дальше" once the
    // live reading is what the profile puts there, the power unit's divisions typed.
    void PlaySockets(CPageProv122& page, const std::vector<int>& sockets, double level)
    {
        for (int socket : sockets)
            m_answerer.Answer(plat::IDYES, Prompt(socket));
        page.SendCommand(CCheckPageIds::SecondLine().nStartStop);
        for (int socket : sockets) {
            SCOPED_TRACE(socket);
            ASSERT_TRUE(RunUntil([&] { return page.Socket() == socket && m_sections.size() >= m_answered + 1; }));
            if (socket == P::kSockets) {
                page.SetDlgItemText(1000 + page.ModeBase() + socket - 1, "30");
            } else {
                const double expected = Expected(m_sections[m_answered], level);
                ASSERT_TRUE(RunUntil([&] {
                    const QString shown = page.GetDlgItemText(P::IDC_READING);
                    return !shown.isEmpty() && std::fabs(shown.toDouble() - expected) <= kTolerance;
                })) << m_sections[m_answered] << ": " << page.GetDlgItemText(P::IDC_READING).toStdString();
                m_expected.push_back(expected);
            }
            ++m_answered;
            page.SendCommand(P::IDC_NEXT);
        }
        EXPECT_FALSE(page.IsRunning());
    }
    // What the LF multimeter reads on the socket's section with the LF generator at `level`.
    double Expected(const std::string& section, double level) const { return LfReading({section}, level, 3120.0); }
    // Cell i of the step within the meter's tolerance of the profile.
    void ExpectCell(int cell, double expected)
    {
        EXPECT_NEAR(std::atof(Cell(kStep, cell).c_str()), expected, kTolerance) << cell << ": " << Cell(kStep, cell);
    }
    // The LF multimeter and the LF generator switched off.
    bool SourcesOff()
    {
        return RunUntilOff(Pribor().m_LMult) && RunUntil([&] { return SourceLevel(CWiring::lfGen) == 0.0; });
    }

    std::vector<std::string> m_sections;  // selected at the prompts, in order
    std::vector<double> m_generatorAtPrompts;  // the LF generator's level as each prompt shows
    std::vector<double> m_expected;
    size_t m_answered = 0;
};

// With the test signal on every board: the 21 sockets in order, each cell the profile's socket.
TEST_F(GorlimbNodeSockets, WithTheTestSignalEverySocketIsTheProfiles)
{
    StartAtTheBoards("COM5142", "Uвх=1,4 В");
    std::vector<int> sockets;
    for (int socket = 1; socket <= P::kSockets; ++socket)
        sockets.push_back(socket);
    RunCheck<CPageProv122>(142, [&](CPageProv122& page, plat::CPropertySheet& sheet) {
        PlaySockets(page, sockets, 1.4);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check142_on_host.png"));
    });
    ASSERT_EQ(m_expected.size(), size_t(P::kSockets - 1));
    for (int cell = 0; cell < P::kSockets - 1; ++cell)
        ExpectCell(cell, m_expected[size_t(cell)]);
    EXPECT_EQ(Cell(kStep, 20), "30");
    EXPECT_EQ(Cell(kStep, 21), "T22") << "the working circuit's column untouched";
    EXPECT_NEAR(m_expected[0], 3.5, 1e-9) << "the limiter's sockets 1-3: 1.4 V × 2.5";
    EXPECT_NEAR(m_expected[4], 0.238, 1e-9) << "behind the Ф3.12 filter: 1.4 V × 0.17";
    EXPECT_TRUE(SourcesOff());
}

// In the working circuit on the limiter, the last output filter, the discriminator and the power
// unit: cells 21 on, the generator never on.
TEST_F(GorlimbNodeSockets, InTheWorkingCircuitTheSocketsFillTheSecondColumn)
{
    StartAtTheBoards("COM5143", "в реальной схеме");
    RunCheck<CPageProv122>(142, [&](CPageProv122& page, plat::CPropertySheet&) {
        page.CheckDlgButton(P::IDC_IN_CIRCUIT, 1);
        for (int node = 0; node < P::kNodes; ++node)
            page.CheckDlgButton(P::IDC_FIRST_NODE + node, node == 0 || node >= 8 ? 1 : 0);
        PlaySockets(page, {1, 2, 3, 18, 19, 20, 21}, 0.0);
    });
    const int cells[] = {21, 22, 23, 38, 39, 40};
    ASSERT_EQ(m_expected.size(), std::size(cells));
    for (size_t i = 0; i < std::size(cells); ++i)
        ExpectCell(cells[i], m_expected[i]);
    EXPECT_EQ(Cell(kStep, 41), "30");
    EXPECT_EQ(Cell(kStep, 24), "T25");
    EXPECT_EQ(Cell(kStep, 0), "T1");
    for (double level : m_generatorAtPrompts)
        EXPECT_EQ(level, 0.0);
    EXPECT_TRUE(SourcesOff());
}

}  // namespace node_sockets_on_host_test
