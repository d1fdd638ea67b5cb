// The host's instrument state copied into window objects of the real plug-ins, not yet
// created: each window's states and settings land in its members, the LF multimeter's updates
// follow the signs of its readings, a range of "Авто" stays the window's own, and the DC
// source takes its variant caption.
#include "BuildTree.h"
#include "InstrumentRefresh.h"
#include "InstrumentSlot.h"

#include "DCGen.h"
#include "FACGen.h"
#include "MultimetrN.h"
#include "SelectV.h"
#include "ZemilMessages.h"
#include "instruments/Skeleton/tests/InstrumentTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Form = CWindowUpdate::Form;

// Sets fields in the host's record, copies them with CopyHostState into a window object built from
// its plug-in, and checks the window's members and the list of updates the copy returns. Window
// loads the plug-in and constructs the object, and Copy runs one refresh. Nothing moves between
// record and window until Copy is called, so each test changes the record first, copies, and only
// then looks at the window.
class InstrumentRefreshTest : public ::testing::Test {
protected:
    void SetUp() override { m_rec.pribor.Init(); }

    // The kind's window object, constructed and not created.
    instr::CInstrumentWnd& Window(CInstrumentSlot& slot)
    {
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(slot.LoadLibrary(zemiltest::BinFolder()));
        instr::CInstrumentWnd* window =
            slot.Construct(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    std::vector<CWindowUpdate> Copy(InstrumentKind kind, instr::CInstrumentWnd& window)
    {
        // The same caption goes in for every kind; the DC source test is the one that looks for
        // it.
        return CopyHostState(kind, m_rec.pribor, window, QStringLiteral("U огр"));
    }

    // The windows are given pointers into these records and the frame. A test's slots are locals,
    // so they are destroyed before these members.
    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
};

// The states the close rule asks for, switched on in the host's record: each window works
// after the copy, and stops working with them off again.
TEST_F(InstrumentRefreshTest, EveryWindowTakesTheStatesItsCloseRuleAsksFor)
{
    halvorsk::tagVirtualPribor& p = m_rec.pribor;
    // Pointers to the record's own fields let one loop switch each state by itself, so every
    // listed state must be enough alone to make the window count as working.
    const std::vector<std::pair<InstrumentKind, std::vector<halvorsk::SharedInt*>>> states = {
        {InstrumentKind::LfMultimeter,
         {&p.m_LMult.m_bScan[0], &p.m_LMult.m_bScan[1], &p.m_LMult.m_bScan[2], &p.m_LMult.m_bScan[3]}},
        {InstrumentKind::HfMultimeter,
         {&p.m_HMult.m_bScan[0], &p.m_HMult.m_bScan[1], &p.m_HMult.m_bScan[2], &p.m_HMult.m_bScan[3]}},
        {InstrumentKind::HfGenerator, {&p.m_HGen.m_bOn, &p.m_HGen.m_nAux4}},
        {InstrumentKind::LfGenerator, {&p.m_LGen.m_bOn, &p.m_LGen.m_nAux4}},
        {InstrumentKind::SelectiveVoltmeter, {&p.m_SelV.m_bScan[0], &p.m_SelV.m_bScan[1]}},
        {InstrumentKind::DcSource, {&p.m_OperTok.m_bOn}},
        {InstrumentKind::BinaryIo, {&p.m_DigInOut.m_bScan}},
        {InstrumentKind::Stopwatch, {&p.m_MSec.m_nAux1}},
    };
    for (const auto& [kind, fields] : states) {
        CInstrumentSlot slot(InstrumentInfo(kind));
        instr::CInstrumentWnd& window = Window(slot);
        for (size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(testing::Message() << InstrumentInfo(kind).file << " state " << i);
            *fields[i] = 1;
            // The window is asked only after the copy, since the change so far exists in the
            // host's record alone.
            Copy(kind, window);
            EXPECT_TRUE(window.IsAnyPartOn());
            *fields[i] = 0;
            // The second copy shows that a zero is carried over too; a copy that only switched
            // states on would leave the window working.
            Copy(kind, window);
            EXPECT_FALSE(window.IsAnyPartOn());
        }
    }
}

TEST_F(InstrumentRefreshTest, TheLfMultimeterIsToldByTheSignsOfItsReadings)
{
    struct Case {
        double u, i;
        std::vector<CWindowUpdate> updates;
    };
    // The voltage gives an update in every row: a refresh from zero up, an overload below zero.
    // The current adds a reading only when it is not negative, so 0.0 is still sent while -1.0
    // adds nothing. The voltage's update comes first, and the comparison depends on that order.
    const std::vector<Case> cases = {
        {0.5, 0.02, {{Form::message, UM_LFMULT_UPDATE, CMD_REFRESH, 0}, {Form::reading, UM_LFMULT_UPDATE, CMD_NEW_I, 0.02}}},
        {-1.0, 0.0, {{Form::message, UM_LFMULT_UPDATE, CMD_OVERLOAD, 0}, {Form::reading, UM_LFMULT_UPDATE, CMD_NEW_I, 0.0}}},
        {0.5, -1.0, {{Form::message, UM_LFMULT_UPDATE, CMD_REFRESH, 0}}},
        {-9999.0, -9999.0, {{Form::message, UM_LFMULT_UPDATE, CMD_OVERLOAD, 0}}},
    };
    CInstrumentSlot slot(InstrumentInfo(InstrumentKind::LfMultimeter));
    // static_cast checks nothing at run time, so the class named here must be the one the slot's
    // kind constructs.
    auto& window = static_cast<jovastrel::CMultimetrN&>(Window(slot));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " V " << c.i << " A");
        m_rec.pribor.m_LMult.m_dU = c.u;
        m_rec.pribor.m_LMult.m_dI = c.i;
        EXPECT_EQ(Copy(InstrumentKind::LfMultimeter, window), c.updates);
        // Negative readings land in the members as well: after the last row the window holds -9999
        // for both, although only an overload was announced.
        EXPECT_EQ(window.m_dU, c.u);
        EXPECT_EQ(window.m_dI, c.i);
    }
}

TEST_F(InstrumentRefreshTest, SettingsLandInTheirMembersAndAnAutoRangeStaysTheWindowsOwn)
{
    halvorsk::tagVirtualPribor& p = m_rec.pribor;
    p.m_LMult.m_nRangeU = 3;
    p.m_LMult.m_nKindI = 1;
    p.m_LMult.m_nModeI = 1;
    p.m_LMult.m_nStatusU = 0;
    p.m_LMult.m_dFreqI = 50.0;
    CInstrumentSlot lfSlot(InstrumentInfo(InstrumentKind::LfMultimeter));
    auto& lf = static_cast<jovastrel::CMultimetrN&>(Window(lfSlot));
    // Set after construction and before the copy, because the window's own range decides whether
    // the host's 3 is taken. At 0 it stays 0; once it is 1, the next copy overwrites it with 3.
    lf.m_nRangeU = 0;  // "Авто"
    Copy(InstrumentKind::LfMultimeter, lf);
    EXPECT_EQ(lf.m_nRangeU, 0);
    EXPECT_EQ(lf.m_nACDC, 1) << "the OR of both couplings";
    EXPECT_EQ(lf.m_nFreqSource, 1);
    EXPECT_EQ(lf.m_bSignU, 0);
    EXPECT_EQ(lf.m_dF_I, 50.0);
    lf.m_nRangeU = 1;
    Copy(InstrumentKind::LfMultimeter, lf);
    EXPECT_EQ(lf.m_nRangeU, 3);

    p.m_HGen.m_dU = 1.0;
    p.m_HGen.m_dFreq = 100000.0;
    p.m_HGen.m_nAux9 = 2;
    CInstrumentSlot hfSlot(InstrumentInfo(InstrumentKind::HfGenerator));
    auto& hf = static_cast<embrathil::CFACGen&>(Window(hfSlot));
    // The generator gets a single refresh message without a value; the settings themselves are
    // already in its members when the copy returns.
    EXPECT_EQ(Copy(InstrumentKind::HfGenerator, hf),
              (std::vector<CWindowUpdate>{{Form::message, UM_GEN_UPDATE, CMD_REFRESH, 0}}));
    EXPECT_EQ(hf.m_dUAC, 1.0);
    EXPECT_EQ(hf.m_dFAC, 100000.0);
    EXPECT_EQ(hf.m_nManipulation, 2);

    // Range and band get different values, 4 and 3, so a copy that mixed up the two fields would
    // fail.
    p.m_SelV.m_nRange = 4;
    p.m_SelV.m_nAux1 = 3;
    p.m_SelV.m_dU = 0.25;
    CInstrumentSlot selvSlot(InstrumentInfo(InstrumentKind::SelectiveVoltmeter));
    auto& selv = static_cast<glassvorn::CSelectV&>(Window(selvSlot));
    Copy(InstrumentKind::SelectiveVoltmeter, selv);
    EXPECT_EQ(selv.m_nRangeRadio, 4);
    EXPECT_EQ(selv.m_nBand, 3);
    EXPECT_EQ(selv.m_dLevel, 0.25);
}

TEST_F(InstrumentRefreshTest, TheDcSourceTakesItsVariantCaptionFromTheHostsOption)
{
    CInstrumentSlot slot(InstrumentInfo(InstrumentKind::DcSource));
    auto& source = static_cast<abelvorn::CDCGen&>(Window(slot));
    // A set option makes the copy turn on the window's own title and store the caption passed by
    // Copy; the voltage is copied in the same pass.
    m_rec.pribor.m_OperTok.m_nAux5 = 1;
    m_rec.pribor.m_OperTok.m_dU = 12.5;
    Copy(InstrumentKind::DcSource, source);
    EXPECT_EQ(source.m_bOwnTitle, 1);
    EXPECT_EQ(source.m_strTitle, "U огр");
    EXPECT_EQ(source.m_dUDC, 12.5);
    // Clearing the option must reach the same window on the next copy, so the flag follows the
    // host both ways and does not stick at 1.
    m_rec.pribor.m_OperTok.m_nAux5 = 0;
    Copy(InstrumentKind::DcSource, source);
    EXPECT_EQ(source.m_bOwnTitle, 0);
}

}  // namespace
