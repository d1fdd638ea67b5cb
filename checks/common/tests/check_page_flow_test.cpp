// The check page skeleton's two flows, the first line's and the second line's, on a recording
// frame: what a Start, a refused Start, a Stop and a Stop or a close inside a tick's wait do,
// in order, to the page's steps, its data exchange, its state and the instruments. The
// sequences are those the first line's and the second line's page bases gave before they
// became one skeleton; the one change is a close inside a tick's wait on the first line, whose
// tick used to go on and set the generator after everything was switched off.
#include "CheckPage.h"

#include "RecordingPageFrame.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace check_page_flow_test {

using Log = std::vector<std::string>;

constexpr int kSetupEdit = 1150;

std::string Sent(const pagetest::Sent& s)
{
    static const std::map<plat::UINT, std::string> kInstruments = {
        {UM_HFGEN, "HF generator"}, {UM_HFMULT, "HF multimeter"}, {UM_RELAYS, "relays"},
        {UM_SELV, "selective voltmeter"}};
    static const std::map<plat::WPARAM, std::string> kCodes = {
        {CMD_ON, "on"}, {CMD_OFF, "off"}, {CMD_READ_U, "read"}, {CMD_SET_LEVEL_HF, "level"}};
    return kInstruments.at(s.message) + " " + kCodes.at(s.code) + " " + std::to_string(s.value);
}

// A page that logs its steps; each tick reads the HF multimeter, waits and sets the generator.
class CFlowPage : public CCheckPage {
public:
    CFlowPage(CCheckPageRule rule, CHostConnection* host, Log& log)
        : CCheckPage(300, 3, std::move(rule), 50, host), m_log(log)
    {
    }

    std::string State() const
    {
        return "state running=" + std::to_string(m_bRunning) + " busy=" + std::to_string(m_bBusy) +
               " timer=" + std::to_string(m_nTimerId != 0) +
               " button=" + GetDlgItemText(m_rule.ids.nStartStop).toStdString() + " point=" + std::to_string(m_nPoint);
    }
    void Tick() { SendMessage(plat::WM_TIMER, m_nTimerId, 0); }
    int StartStopId() const { return m_rule.ids.nStartStop; }

    bool m_bAccept = true;
    bool m_bRequestsReading = false;  // each tick asks for the multimeter's reading instead
    // Runs inside the tick's wait (a click on "Стоп", the sheet closed).
    std::function<void()> duringWait;

protected:
    void BuildTemplate() override
    {
        const CCheckPageIds& ids = m_rule.ids;
        plat::DialogTemplate dialog{350, 230, {{plat::DialogControl::group, ids.nFrame, {4, 7, 342, 216}, ""},
                                               {plat::DialogControl::label, ids.nSpin, {260, 192, 20, 10}, ""},
                                               {plat::DialogControl::edit, kSetupEdit, {100, 30, 60, 12}, ""}}};
        for (int i = 0; i < m_nCells; ++i)
            dialog.items.push_back({plat::DialogControl::edit, ids.Cell(i), {20, 30 + 20 * i, 60, 12}, ""});
        if (ids.nMeasured)
            dialog.items.push_back({plat::DialogControl::edit, ids.nMeasured, {100, 50, 60, 12}, ""});
        int x = 20;
        for (int id : {ids.nStartStop, ids.nBack, ids.nNext, ids.nRecord})
            if (id) {
                const char* text = id == ids.nStartStop ? "Старт" : "";
                dialog.items.push_back({plat::DialogControl::button, id, {x, 190, 50, 14}, text});
                x += 60;
            }
        plat::BuildDialogTemplate(*this, dialog);
    }
    void DoDataExchange(plat::CDataExchange* pDX) override
    {
        m_log.push_back(pDX->m_bSaveAndValidate ? "exchange save" : "exchange show");
        CCheckPage::DoDataExchange(pDX);
    }
    bool ValidateStart() override
    {
        m_log.push_back("validate " + State());
        return m_bAccept;
    }
    void ResetResults() override { m_log.push_back("reset"); }
    void PrepareRun() override { m_log.push_back("prepare"); }
    void SwitchOnInstruments() override
    {
        m_log.push_back("switch on");
        SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
    }
    void AfterStartWait() override { m_log.push_back("after wait"); }
    void OnStopRun() override { m_log.push_back("stop run " + State()); }
    void SetCurrentPoint(int point) override
    {
        m_log.push_back("point " + std::to_string(point));
        CCheckPage::SetCurrentPoint(point);
    }
    void OnTick() override
    {
        m_log.push_back("tick");
        if (m_bRequestsReading) {
            if (RequestReadingSettled(UM_HFMULT, 0.2, 2344))
                m_bBusy = 0;
            return;
        }
        SendMessageToFrame(UM_HFMULT, CMD_READ_U, 2344);
        if (duringWait)
            std::exchange(duringWait, nullptr)();
        if (!WaitStillBusy(0.2)) {
            m_log.push_back("tick ends in its wait");
            return;
        }
        m_log.push_back("tick goes on");
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, 5);
        m_bBusy = 0;
    }

private:
    Log& m_log;
};

CCheckPageRule FirstLineRule()
{
    CCheckPageRule rule;
    rule.timer = CPageTimerRule::Fixed(20);
    rule.instruments = {UM_HFGEN, UM_RELAYS};
    rule.closingInstruments = {UM_SELV};
    rule.setupControls = {kSetupEdit};
    return rule;
}

// As the second line's pages have it.
CCheckPageRule SecondLineRule()
{
    CCheckPageRule rule;
    rule.ids = CCheckPageIds::SecondLine();
    rule.flow = CPageFlow::SecondLine();
    rule.timer = CPageTimerRule::Fixed(20);
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.dStartWaitTimes = 0.0;
    rule.instruments = {UM_HFGEN, UM_RELAYS};
    rule.noValue = {10, CNoValueRule::Then::goOn};
    return rule;
}

// A page of the flow in a sheet on the recording frame; what it logs for a play, with its state
// after.
class CheckPageFlowTest : public testing::Test {
protected:
    void Open(const CCheckPageRule& rule)
    {
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.onMessage = [this](const pagetest::Sent& s) { m_log.push_back(Sent(s)); };
        m_pPage = std::make_unique<CFlowPage>(rule, &m_frame.m_host, m_log);
        m_sheet.AddPage(m_pPage.get());
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_log.clear();
    }
    Log Played(const std::function<void()>& play)
    {
        m_log.clear();
        play();
        m_log.push_back("after " + m_pPage->State());
        return m_log;
    }
    void Click() { m_pPage->SendCommand(plat::UINT(m_pPage->StartStopId())); }
    // Started, the multimeter without a reading at every tick but the `good` one: the ticks
    // until the run stopped by itself (0: it still runs after 30), and the boxes shown.
    std::pair<int, std::vector<std::string>> TicksWithoutReading(int good = 0)
    {
        plat::TestAnswerer answerer({plat::IDOK});
        m_pPage->m_bRequestsReading = true;
        Click();
        for (int tick = 1; tick <= 30; ++tick) {
            m_frame.m_pribor.m_HMult.m_dU.Set(tick == good ? 0.5 : -1.0);
            m_pPage->Tick();
            if (m_pPage->State() == kStoppedState)
                return {tick, answerer.Texts()};
        }
        return {0, answerer.Texts()};
    }
    static constexpr char kStoppedState[] = "state running=0 busy=0 timer=0 button=Старт point=0";
    // Start, then a tick inside whose wait `step` runs.
    void TickDuring(std::function<void()> step)
    {
        Click();
        m_pPage->duringWait = [this, step] { QTimer::singleShot(0, m_pPage.get(), step); };
        m_pPage->Tick();
    }

    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{"Лист", &m_frame};
    Log m_log;
    std::unique_ptr<CFlowPage> m_pPage;
};

const std::string kRunning = "state running=1 busy=0 timer=1 button=Стоп point=0";
const std::string kStopped = "state running=0 busy=0 timer=0 button=Старт point=0";

// The fields saved, the results reset and "Стоп" shown before the start is validated; the cells
// and the buttons are laid out at the start's end and at the stop's.
const Log kFirstLineStart = {
    "exchange save", "reset", "exchange show",
    "validate state running=1 busy=0 timer=0 button=Стоп point=0",
    "prepare", "switch on", "HF generator on 0", "after wait", "exchange show", "point 0",
};
const Log kFirstLineStop = {
    "stop run state running=0 busy=0 timer=0 button=Стоп point=0",
    "HF generator off 1129", "relays off 0", "exchange show", "point 0",
};
// Validated first. The second line's pages have no steps of their own before the timer and
// after the start (prepare, after wait): the skeleton's places for them are shown.
const Log kSecondLineStart = {
    "validate state running=1 busy=0 timer=0 button=Старт point=0",
    "reset", "exchange show", "prepare", "switch on", "HF generator on 0", "after wait", "exchange show",
};
const Log kSecondLineStop = {
    "stop run state running=0 busy=1 timer=1 button=Стоп point=0",
    "HF generator off 1129", "relays off 0", "exchange show",
};

Log Then(Log log, const Log& more)
{
    log.insert(log.end(), more.begin(), more.end());
    return log;
}

TEST_F(CheckPageFlowTest, FirstLineFlow)
{
    Open(FirstLineRule());
    EXPECT_EQ(m_pPage->Instruments(), (std::vector<plat::UINT>{UM_HFGEN, UM_RELAYS, UM_SELV}));
    EXPECT_EQ(Played([&] { Click(); }), Then(kFirstLineStart, {"after " + kRunning}));
    EXPECT_EQ(Played([&] { Click(); }), Then(kFirstLineStop, {"after " + kStopped}));

    // A refusal stops the page.
    m_pPage->m_bAccept = false;
    const Log refused = {"exchange save", "reset", "exchange show",
                         "validate state running=1 busy=0 timer=0 button=Стоп point=0"};
    EXPECT_EQ(Played([&] { Click(); }), Then(Then(refused, kFirstLineStop), {"after " + kStopped}));
    m_pPage->m_bAccept = true;

    // A stop inside a tick's wait: the tick ends there.
    EXPECT_EQ(Played([&] { TickDuring([&] { Click(); }); }),
              Then(Then(Then(kFirstLineStart, {"tick", "HF multimeter read 2344"}), kFirstLineStop),
                   {"tick ends in its wait", "after " + kStopped}));

    // The sheet closed inside a tick's wait: the closing instruments go off too, and the tick
    // ends in its wait rather than set the generator after everything went off.
    EXPECT_EQ(Played([&] { TickDuring([&] { m_sheet.DestroyWindow(); }); }),
              Then(kFirstLineStart, {"tick", "HF multimeter read 2344", "HF generator off 1129", "relays off 0",
                                     "selective voltmeter off 1129", "tick ends in its wait",
                                     "after state running=0 busy=0 timer=0 button=Стоп point=0"}));
}

TEST_F(CheckPageFlowTest, SecondLineFlow)
{
    Open(SecondLineRule());
    EXPECT_EQ(Played([&] { Click(); }), Then(kSecondLineStart, {"after " + kRunning}));
    EXPECT_EQ(Played([&] { Click(); }), Then(kSecondLineStop, {"after " + kStopped}));

    // A refusal leaves the page as it was.
    m_pPage->m_bAccept = false;
    EXPECT_EQ(Played([&] { Click(); }), (Log{"validate state running=1 busy=0 timer=0 button=Старт point=0",
                                             "after " + kStopped}));
    m_pPage->m_bAccept = true;

    EXPECT_EQ(Played([&] { TickDuring([&] { Click(); }); }),
              Then(Then(Then(kSecondLineStart, {"tick", "HF multimeter read 2344"}), kSecondLineStop),
                   {"tick ends in its wait", "after " + kStopped}));

    EXPECT_EQ(Played([&] { TickDuring([&] { m_sheet.DestroyWindow(); }); }),
              Then(kSecondLineStart, {"tick", "HF multimeter read 2344", "HF generator off 1129", "relays off 0",
                                      "tick ends in its wait",
                                      "after state running=0 busy=0 timer=0 button=Стоп point=0"}));
}

// A multimeter without a reading tick after tick (the device off its sockets): the run takes the
// misses the page's rule takes and five more, then stops as Stop does and says why; a reading
// between starts the count again.
const std::vector<std::string> kNoReading = {
    "Измеритель не дает показаний: прибор не подключен к гнездам или оборван провод. Проверка остановлена."};

TEST_F(CheckPageFlowTest, AMeterWithoutAReadingStopsTheFirstLinePage)
{
    Open(FirstLineRule());
    EXPECT_EQ(TicksWithoutReading(), std::make_pair(10, kNoReading));
    EXPECT_EQ(TicksWithoutReading(4), std::make_pair(14, kNoReading));
}

TEST_F(CheckPageFlowTest, AMeterWithoutAReadingStopsTheSecondLinePageAfterItsOwnMisses)
{
    Open(SecondLineRule());
    EXPECT_EQ(TicksWithoutReading(), std::make_pair(15, kNoReading));
}

}  // namespace check_page_flow_test
