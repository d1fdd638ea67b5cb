// The binary inputs and outputs window: the update codes, the commands it posts when it opens,
// switches, polls, switches an output and closes, and a picture of the window.
#include "DigInOut.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>


namespace dolvarest {
namespace {

using instrtest::Posted;

using instrtest::MouseAtCentre;

class DigInOutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wnd = std::make_unique<CDigInOut>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        ASSERT_EQ(m_wnd->Create(), 1);
        m_opened = m_frame.Take();
    }
    void TearDown() override
    {
        if (m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
    }
    void Update(int code, long value) { m_wnd->SendMessage(UM_DIGIO_UPDATE, code, value); }
    std::vector<short> Inputs() const
    {
        std::vector<short> states;
        for (const contact::CContact& c : m_wnd->m_Inputs)
            states.push_back(c.GetOnOffContact());
        return states;
    }
    static Posted P(long w, long l) { return {UM_RELAYS, w, l}; }

    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
    std::unique_ptr<CDigInOut> m_wnd;
    std::vector<Posted> m_opened;
};

TEST_F(DigInOutTest, UpdateCodes)
{
    // Opening leaves every input unlit and both outputs off.
    EXPECT_EQ(m_opened, (std::vector<Posted>{P(CMD_OUTPUT_OFF, 0), P(CMD_OUTPUT_OFF, 1)}));
    EXPECT_EQ(Inputs(), std::vector<short>(16, -1));
    EXPECT_EQ(m_wnd->m_Outputs[0].GetOnOffContact(), 1);
    EXPECT_EQ(m_wnd->m_Outputs[1].GetNumber(), 18);

    std::vector<short> d1d3(16, 0);
    d1d3[0] = d1d3[2] = 1;
    struct Case {
        unsigned message;
        int code;
        long lParam;
        uint32_t inputs;  // written into m_dwInputs before the message
        int on;
        std::vector<short> shown;
    };
    const Case cases[] = {
        {UM_DIGIO_UPDATE, CMD_NEW_INPUTS, 0, 0x0005, 0, std::vector<short>(16, -1)},  // off: unlit
        {UM_DIGIO_UPDATE, CMD_ON, 0, 0x0005, 1, d1d3},
        {UM_DIGIO_UPDATE, CMD_NEW_INPUTS, 0, 0xFFFF, 1, std::vector<short>(16, 1)},
        {UM_DIGIO_UPDATE, CMD_REMOTE_I, 0, 0x0005, 1, d1d3},
        {UM_DIGIO_UPDATE, CMD_REFRESH, 0, 0x10000, 1, std::vector<short>(16, 0)},  // bit 17 is no input
        {UM_DIGIO_UPDATE, 999, 0, 0x0005, 1, std::vector<short>(16, 0)},           // ignored
        {UM_DIGIO_UPDATE, CMD_OFF, 0, 0x0005, 0, std::vector<short>(16, -1)},
        {UM_DIGIO_UPDATE, CMD_ON, 0, 0x0005, 1, d1d3},
        {UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0, 0x0005, 0, std::vector<short>(16, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_wnd->m_dwInputs = c.inputs;
        m_wnd->SendMessage(c.message, c.code, c.lParam);
        EXPECT_EQ(m_wnd->m_bOn, c.on);
        EXPECT_EQ(Inputs(), c.shown);
    }
    // Switched off by the frame, the window also switches both outputs off.
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OUTPUT_OFF, 0), P(CMD_OUTPUT_OFF, 1),
                                                  P(CMD_OUTPUT_OFF, 0), P(CMD_OUTPUT_OFF, 1)}));

    // The frame's echo of an output: lParam 0 is K1, any other value K2.
    const struct {
        int code;
        long lParam;
        short k1;
        short k2;
    } outputs[] = {{CMD_OUTPUT_ON, 7, 1, 0}, {CMD_OUTPUT_ON, 0, 0, 0}, {CMD_OUTPUT_OFF, 1, 0, 1},
                   {CMD_OUTPUT_OFF, 0, 1, 1}};
    for (const auto& o : outputs) {
        Update(o.code, o.lParam);
        EXPECT_EQ(m_wnd->m_Outputs[0].GetOnOffContact(), o.k1) << o.code << " " << o.lParam;
        EXPECT_EQ(m_wnd->m_Outputs[1].GetOnOffContact(), o.k2) << o.code << " " << o.lParam;
    }
    EXPECT_TRUE(m_frame.Take().empty());
}

TEST_F(DigInOutTest, SwitchingPollingOutputsAndClosing)
{
    // A double click on an input indicator switches the scan on...
    MouseAtCentre(&m_wnd->m_Inputs[7], QEvent::MouseButtonDblClick);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, CMD_ON), P(CMD_ON, -1)}));
    EXPECT_EQ(m_wnd->m_bOn, 1);
    EXPECT_EQ(Inputs(), std::vector<short>(16, 0));
    // ...each tick reads the inputs and turns the activity mark...
    for (const char* mark : {"|", "\\", "--", "/", "|"}) {
        m_wnd->SendMessage(plat::WM_TIMER, 1, 0);
        EXPECT_EQ(m_wnd->GetDlgItemText(1011).toStdString(), mark);
    }
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>(5, P(CMD_READ_INPUTS, -1)));
    // ...and the next double click switches it off; outputs and background switch nothing.
    MouseAtCentre(&m_wnd->m_Inputs[0], QEvent::MouseButtonDblClick);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, -1)});
    EXPECT_EQ(Inputs(), std::vector<short>(16, -1));
    static_cast<plat::CDialog&>(*m_wnd).OnLButtonDblClk(1, plat::CPoint(2, 2));
    const plat::CRect k1(QRect(m_wnd->m_Outputs[0].mapTo(m_wnd.get(), QPoint(0, 0)), m_wnd->m_Outputs[0].size()));
    static_cast<plat::CDialog&>(*m_wnd).OnLButtonDblClk(1, plat::CPoint(k1.left + 2, k1.top + 2));
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_wnd->m_bOn, 0);

    // A click on an output asks the frame; the indicator shows what the frame echoes.
    MouseAtCentre(&m_wnd->m_Outputs[1], QEvent::MouseButtonPress);
    MouseAtCentre(&m_wnd->m_Outputs[0], QEvent::MouseButtonPress);
    MouseAtCentre(&m_wnd->m_Outputs[0], QEvent::MouseButtonPress);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OUTPUT_ON, 1), P(CMD_OUTPUT_ON, 0), P(CMD_OUTPUT_OFF, 0)}));

    // Esc asks the frame to close the window; closing switches both outputs off.
    m_wnd->close();
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OPEN_WINDOW, -1)});
    EXPECT_TRUE(m_wnd->HasWindow());
    m_wnd->plat::CDialog::DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OUTPUT_OFF, 0), P(CMD_OUTPUT_OFF, 1)}));

    // Reopened, it is off again with its indicators over their placeholders.
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(Inputs(), std::vector<short>(16, -1));
    EXPECT_EQ(m_wnd->m_Inputs[15].geometry(), m_wnd->GetItemRect(1054).ToQRect());
}

TEST_F(DigInOutTest, WithoutAFrameTheWindowStaysOff)
{
    CDigInOut wnd(nullptr, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
    ASSERT_EQ(wnd.Create(), 1);
    MouseAtCentre(&wnd.m_Inputs[0], QEvent::MouseButtonDblClick);
    EXPECT_EQ(wnd.m_bOn, 0);
    EXPECT_EQ(wnd.m_Inputs[0].GetOnOffContact(), -1);
    wnd.plat::CDialog::DestroyWindow();
}

TEST_F(DigInOutTest, Picture)
{
    Update(CMD_ON, 0);
    m_wnd->m_dwInputs = 0x8025;
    Update(CMD_NEW_INPUTS, 0);
    Update(CMD_OUTPUT_ON, 0);
    const std::string path = instrtest::SaveShot(*m_wnd, "diginout_on");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
}  // namespace dolvarest
