// Instrument windows opened from the frame and used as a person uses them, with the frame's
// handlers and the emulator behind: what the user sets is what the instrument does, and what the
// instrument reads is what the window shows.
#include "FrameOnEmulator.h"
#include "commands/SourceCommands.h"

#include "../../instruments/Skeleton/tests/GeneratorTestKit.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "FACGen.h"
#include "HostTestApp.h"
#include "include/InstrumentCommands.h"

#include <QAbstractButton>
#include <QSlider>

#include <tuple>

namespace {

class InstrumentWindowsLive : public FrameOnEmulator {
protected:
    // Serves the frame's messages until the emulator's source reaches `level` or time runs out.
    bool WaitForLevel(CWiring::Source source, double level)
    {
        return PumpUntil([&] { return std::abs(m_emulator.Model().SourceLevel(source) - level) < 0.05; });
    }
};

TEST_F(InstrumentWindowsLive, HfGeneratorSetInItsWindowReachesTheInstrument)
{
    StartOnEmulator("COM61");
    m_frame->m_windows.ToggleInstrumentWindow(WND_FACGEN);
    embrathil::CFACGen& window = *m_frame->m_windows.m_pFACGen;
    ASSERT_TRUE(window.HasWindow());
    window.Item<QSlider>(1022)->setSliderPosition(2000);  // the level slider to 2 V
    instrtest::DoubleClick(window.GetDlgItem(1017));        // on
    EXPECT_TRUE(WaitForLevel(CWiring::hfGen, 2.0)) << m_emulator.Model().SourceLevel(CWiring::hfGen);
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), window.m_dFAC, 1.0);
    EXPECT_EQ(m_app->m_pVirtualPribor->m_HGen.m_bOn, 1);

    instrtest::DoubleClick(window.GetDlgItem(1018));  // off
    EXPECT_TRUE(WaitForLevel(CWiring::hfGen, 0.0));
    m_frame->m_windows.ToggleInstrumentWindow(WND_FACGEN);
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(WND_FACGEN));
}

// The keying radios of the HF generator's window start the instrument's keying with the mode
// chosen and "нет" stops it.
TEST_F(InstrumentWindowsLive, HfGeneratorKeyingChosenInItsWindowReachesTheInstrument)
{
    constexpr uint8_t kStartKeying = 38, kStopKeying = 39;
    StartOnEmulator("COM73");
    m_frame->m_windows.ToggleInstrumentWindow(WND_FACGEN);
    embrathil::CFACGen& window = *m_frame->m_windows.m_pFACGen;
    ASSERT_TRUE(window.HasWindow());
    window.Item<QSlider>(1022)->setSliderPosition(1000);
    instrtest::DoubleClick(window.GetDlgItem(1017));  // on
    ASSERT_TRUE(WaitForLevel(CWiring::hfGen, 1.0));
    for (auto [radio, mode, modeByte] : {std::tuple{1035, 2, 2}, std::tuple{1034, 1, 1}}) {  // 600 Hz, 50 Hz
        const size_t starts = m_emulator.CountCommands(kStartKeying);
        window.Item<QAbstractButton>(radio)->click();
        EXPECT_TRUE(PumpUntil([&] { return m_emulator.CountCommands(kStartKeying) == starts + 1; })) << radio;
        EXPECT_EQ(m_app->m_pVirtualPribor->m_HGen.m_nAux9, mode);
        EXPECT_EQ(window.m_nManipulation, mode);
        std::vector<uint8_t> last;
        for (const auto& [code, payload] : m_emulator.Model().Log())
            if (code == kStartKeying)
                last = payload;
        ASSERT_GE(last.size(), 9u);
        EXPECT_EQ(last[8], modeByte) << "the mode byte of the start";
    }
    const size_t stops = m_emulator.CountCommands(kStopKeying);
    window.Item<QAbstractButton>(1033)->click();  // "нет"
    EXPECT_TRUE(PumpUntil([&] { return m_emulator.CountCommands(kStopKeying) > stops; }));
    EXPECT_EQ(m_app->m_pVirtualPribor->m_HGen.m_nAux9, 0);
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

TEST_F(InstrumentWindowsLive, DcLevelTypedInItsWindowReachesTheInstrument)
{
    StartOnEmulator("COM62");
    m_frame->m_windows.ToggleInstrumentWindow(WND_DCGEN);
    abelvorn::CDCGen& window = *m_frame->m_windows.m_pDCGen;
    ASSERT_TRUE(window.HasWindow());
    instrtest::DoubleClick(window.GetDlgItem(1017));  // on
    instrtest::PumpFor(200);
    instrtest::Type(window.GetDlgItem(1017), QStringLiteral("20"), window.GetDlgItem(1026));
    EXPECT_TRUE(WaitForLevel(CWiring::lfGen, 20.0)) << m_emulator.Model().SourceLevel(CWiring::lfGen);
    EXPECT_EQ(m_app->m_pVirtualPribor->m_OperTok.m_bOn, 1);
    EXPECT_DOUBLE_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 20.0);
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with the source on
}

TEST_F(InstrumentWindowsLive, BinaryInputsFollowTheInstrumentAndAnOutputSwitchesIt)
{
    StartOnEmulator("COM63");
    m_frame->m_windows.ToggleInstrumentWindow(WND_DIGINOUT);
    dolvarest::CDigInOut& window = *m_frame->m_windows.m_pDigInOut;
    ASSERT_TRUE(window.HasWindow());
    instrtest::MouseAtCentre(&window.m_Inputs[0], QEvent::MouseButtonDblClick);  // the scan on
    m_emulator.Model().SetInputs(0xFFFB);                      // D3 closed, read as 0; the others open
    EXPECT_TRUE(PumpUntil([&] {
        return window.m_dwInputs == 0xFFFBu && window.m_Inputs[2].GetOnOffContact() == 0 &&
               window.m_Inputs[0].GetOnOffContact() == 1;
    })) << window.m_dwInputs;

    instrtest::MouseAtCentre(&window.m_Outputs[0], QEvent::MouseButtonPress);  // K1 on
    EXPECT_TRUE(PumpUntil([&] { return m_app->m_pVirtualPribor->m_DigInOut.m_nAux3 == 1; }));
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with the scan on
}

}  // namespace
