// The self-tests started from the mode tree of a host on the emulator with ideal meter records
// and unit generator curves: every source-against-meter test ends with every cell green and no
// red protocol row; a known error of the LF generator at 2500 Hz turns red exactly the cells
// whose tolerance it exceeds on each LF model, and the protocol's red rows are those cells;
// the relays against the binary inputs give "Ok" on the rows the wiring lets follow.
#include "FrameOnEmulator.h"

#include "Digitalstep3.h"
#include "SelfTestRunStep.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "FasterClock.h"
#include "views/LeftView.h"
#include "platform/profile.h"

#include <cmath>
#include <set>

namespace {

using calibframe::CSelfTestRunStep;

constexpr double kRawPerVolt = 4000.0;  // emulator millivolts times the host's meter factor 4
constexpr int kSchemeId = 1301, kRunId = 1302, kStartId = 1102;

struct SelfTest {
    unsigned mode;          // the tree item (or the test's number)
    int absoluteRadioId;    // "в абсолютных величинах"
    int protocolButtonId;
    unsigned protocolId;    // the protocol's template
    const char* name;       // of the pictures
};

const SelfTest kSolvethic = {32804, 1141, 1142, 1143, "solvethic"};
const SelfTest kTrennavel = {32803, 1141, 1142, 1143, "trennavel"};
const SelfTest kVendrosk = {32802, 1131, 1136, 1132, "vendrosk"};
const SelfTest kCindrafel = {32805, 1141, 1142, 1143, "cindrafel"};

struct RunSeen {
    std::vector<std::pair<int, int>> red;  // (i, j) of the cells out of tolerance
    int measured = 0;
    std::vector<std::vector<std::string>> redRows;
    int rows = 0;
};

class SelfTestsInHost : public FrameOnEmulator {
protected:
    void Start(const char* com, const std::vector<std::string>& model = {})
    {
        StartOnEmulator(com, model);
        IdealMeters();
        for (int slot = 1; slot <= 3; ++slot)
            m_app->m_pSetup->m_nTizm[slot] = 782;  // 33 ms
    }
    // Each meter's records read the emulator's level in volts.
    void IdealMeters()
    {
        auto straight = [](halvorsk::tagCALIBR& c, double fs) {
            const double part[5] = {0, 0.1, 0.2, 0.5, 1};
            for (int k = 0; k < 5; ++k)
                c.m_dPoint[k] = kRawPerVolt * fs * part[k];
        };
        const double lf[6] = {0.3, 3, 30, 300, 0.1, 1};
        for (int e = 0; e < 6; ++e)
            straight(m_app->m_LMult.m_Calibr[e], lf[e]);
        StraightMeterCurves();
        for (int range = 0; range < 5; ++range)
            for (halvorsk::tagUBRENNOL_F& band : m_app->m_SelV.m_Range[range].m_Band)
                for (halvorsk::tagCALIBR& curve : band.m_Calibr)
                    straight(curve, 0.01 * std::pow(10.0, range));
    }
    // Runs the test from the tree: the scheme, the run to its end in both display modes, the
    // protocol; what the run showed.
    RunSeen Run(const SelfTest& test, const std::string& picture)
    {
        // The settling waits fifty times as fast as real time. The emulated meter follows a
        // level at once, and a reading out of tolerance is taken again, as the run does up to
        // ten times: one the meter took before the level was set is not what a cell keeps.
        FasterClock clock(50.0);
        RunSeen seen;
        m_answerer.Dialog(kSchemeId).End(plat::IDOK, picture + "_scheme.png");
        plat::DialogScript& run = m_answerer.Dialog(kRunId);
        run.Click(kStartId).Call([](plat::CDialog& d) {
            while (static_cast<CSelfTestRunStep&>(d).Kit().m_bRunning)
                halvorsk::Wait(0.02);
        });
        run.Picture(picture + "_run_percent.png").Click(test.absoluteRadioId).Picture(picture + "_run_absolute.png");
        run.Call([&seen](plat::CDialog& d) {
            auto& step = static_cast<CSelfTestRunStep&>(d);
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    if (step.IsCellValid(i, j)) {
                        seen.measured += step.CellState(i, j) > calibframe::cellMeasuring;
                        if (step.CellState(i, j) == calibframe::cellFailed)
                            seen.red.emplace_back(i, j);
                    }
        });
        run.Click(test.protocolButtonId).End(plat::IDCANCEL);
        m_answerer.Dialog(test.protocolId)
            .Call([&seen](plat::CDialog& d) {
                auto& protocol = static_cast<calibframe::CProtocol&>(d);
                seen.rows = protocol.m_pList->GetItemCount();
                for (int r = 0; r < seen.rows; ++r) {
                    if (protocol.m_pList->GetItemData(r) != calibframe::PROTOCOL_ROW_ABNORMAL)
                        continue;
                    std::vector<std::string> texts;
                    for (int c = 0; c < protocol.m_pList->GetColumnCount(); ++c)
                        texts.push_back(protocol.m_pList->GetItemText(r, c).trimmed().toStdString());
                    seen.redRows.push_back(texts);
                }
            })
            .End(plat::IDCANCEL, picture + "_protocol.png");
        if (test.mode == kCindrafel.mode)  // no tree item: sent as an item would send it
            plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_TEST, test.mode, 0);
        else
            m_frame->LeftView()->SendTreeCommand(test.mode);
        return seen;
    }
    // A perfect instrument: every cell measured and green, no red protocol row.
    void ExpectAllGreen(const SelfTest& test, int cells)
    {
        const RunSeen seen = Run(test, std::string("host_") + test.name);
        EXPECT_EQ(seen.measured, cells);
        EXPECT_TRUE(seen.red.empty()) << seen.red.size();
        EXPECT_EQ(seen.rows, cells);
        EXPECT_TRUE(seen.redRows.empty());
    }
    // The LF generator 1.2 times too high at 2500 Hz: the red cells and the red protocol rows.
    void ExpectRedAt2500Hz(const std::vector<std::pair<int, int>>& red, const std::set<std::string>& redLevels,
                           const std::string& picture)
    {
        Wire({"error lf 1.2 2500"});
        const RunSeen seen = Run(kSolvethic, picture);
        EXPECT_EQ(seen.red, red);
        std::set<std::string> levels;
        for (const std::vector<std::string>& row : seen.redRows) {
            EXPECT_EQ(row[0], "2500.000");
            levels.insert(row[1]);
        }
        EXPECT_EQ(seen.redRows.size(), red.size());
        EXPECT_EQ(levels, redLevels);
    }
    // Zorquaint's run to its end with the wiring; the rows' results.
    std::vector<std::string> RelayResults(const std::vector<std::string>& wiring, const std::string& picture)
    {
        Wire(wiring);
        std::vector<std::string> results;
        m_answerer.Dialog(kSchemeId).End(plat::IDOK, picture + "_scheme.png");
        m_answerer.Dialog(kRunId)
            .Click(kStartId)
            .Call([&results](plat::CDialog& d) {
                while (static_cast<zorquaint::CDigitalstep3&>(d).Kit().m_bRunning)
                    halvorsk::Wait(0.02);
                for (int r = 0; r < 4; ++r)
                    results.push_back(d.GetDlgItemText(1148 + r).toStdString());
            })
            .End(plat::IDCANCEL, picture + "_run.png");
        m_frame->LeftView()->SendTreeCommand(32806);
        return results;
    }
    void Wire(const std::vector<std::string>& lines)
    {
        CWiring wiring;
        for (const std::string& line : lines)
            ASSERT_TRUE(wiring.Parse(line)) << line;
        m_emulator.Model().SetWiring(wiring);
    }
};

TEST_F(SelfTestsInHost, LfGeneratorAgainstLfMultimeterIsGreenOnAPerfectInstrument)
{
    Start("COM74");
    ExpectAllGreen(kSolvethic, 25);
}

TEST_F(SelfTestsInHost, HfGeneratorAgainstHfMultimeterIsGreenOnAPerfectInstrument)
{
    Start("COM75");
    ExpectAllGreen(kTrennavel, 25);
}

TEST_F(SelfTestsInHost, HfGeneratorAgainstSelectiveVoltmeterIsGreenOnAPerfectInstrument)
{
    Start("COM76", {"--model", "old-hf"});
    ExpectAllGreen(kVendrosk, 15);
}

// The 2 V cell among them: below the DC source's first calibration point.
TEST_F(SelfTestsInHost, OperatingCurrentSourceAgainstLfMultimeterIsGreenOnAPerfectInstrument)
{
    Start("COM77");
    ExpectAllGreen(kCindrafel, 5);
}

// On the 75 V model only 2 V and 3 V exceed their 19 and 15 %.
TEST_F(SelfTestsInHost, AnLfErrorAt2500HzIsRedOnTheWideModelOnlyAboveItsTolerances)
{
    Start("COM78");
    ExpectRedAt2500Hz({{3, 2}, {4, 2}}, {"2.000", "3.000"}, "host_solvethic_75V_error");
}

// On the 5 V model (the one with the 15 V DC source, known to the host from its last start)
// every level of the column exceeds its 13, 6, 7, 9, 5.5 %.
TEST_F(SelfTestsInHost, AnLfErrorAt2500HzIsRedOnTheNarrowModelInTheWholeColumn)
{
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    plat::SetProfileName("Hollcarn");
    plat::WriteProfileInt("Settings", "Pribor_NEW_200", 1);
    Start("COM79", {"--dc", "15"});
    ExpectRedAt2500Hz({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, {"0.300", "0.600", "1.000", "2.000", "3.000"},
                      "host_solvethic_5V_error");
}

// K1 wired to D1 and K2 to D2, each contact closed while its relay is on: all four rows follow.
TEST_F(SelfTestsInHost, RelaysWiredStraightToTheInputsFollowOnEveryRow)
{
    Start("COM80");
    EXPECT_EQ(RelayResults({"relay 0 0 20", "relay 1 1 20"}, "host_zorquaint_straight"),
              (std::vector<std::string>{"Ok", "Ok", "Ok", "Ok"}));
}

// Crossed, only the rows where both relays are alike follow.
TEST_F(SelfTestsInHost, RelaysWiredCrossedFollowOnlyWhereBothAreAlike)
{
    Start("COM81");
    EXPECT_EQ(RelayResults({"relay 0 1 20", "relay 1 0 20"}, "host_zorquaint_crossed"),
              (std::vector<std::string>{"Ok", "Ok", "", ""}));
}

}  // namespace
