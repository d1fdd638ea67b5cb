// The meter and source windows opened from the host's menu against the emulator, used as a person uses
// them: a part switched on by a double click on its indicator polls the instrument on its
// timer, and the indicator follows what the emulator's wiring brings to the meter; each source
// set in its own window is read back by a meter wired to it.
#include "FrameOnEmulator.h"
#include "commands/SourceCommands.h"

#include "../../instruments/Skeleton/tests/GeneratorTestKit.h"
#include "DCGen.h"
#include "DCGenIds.h"
#include "FACGen.h"
#include "FACGenIds.h"
#include "HostTestApp.h"
#include "MSec.h"
#include "MSecIds.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "MultimetrNIds.h"
#include "NGen.h"
#include "NGenIds.h"
#include "RegistryHelpers.h"
#include "SelectV.h"
#include "emulator/FactoryCoefficients.h"
#include "include/InstrumentCommands.h"
#include "platform/archive.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QRegularExpression>
#include <QSlider>

#include <cmath>
#include <initializer_list>

namespace {

// The LF meter's curve of its 300 V range as an ideal meter's: the emulator reads millivolts,
// the host scales them by 4, so a volt reads 4000.
void StraightLfCurve(halvorsk::tagCALIBR& curve, double fullScale)
{
    const double points[5] = {0, 0.1 * fullScale, 0.2 * fullScale, 0.5 * fullScale, fullScale};
    for (int k = 0; k < 5; ++k)
        curve.m_dPoint[k] = 4000.0 * points[k];
}

// The number an indicator shows.
double Shown(const instr::CScreenUR& indicator)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+\\.[0-9]+"));
    return number.match(indicator.GetText()).captured(0).toDouble();
}

class InstrumentMetersLive : public FrameOnEmulator {
protected:
    void Start(const char* com, const std::vector<std::string>& variant = {})
    {
        StartOnEmulator(com, variant);
        StraightMeterCurves();
        StraightLfCurve(m_app->m_LMult.m_Calibr[3], 300.0);
        StraightLfCurve(m_app->m_LMultDC.m_Calibr[3], 300.0);  // DC, positive
        StraightLfCurve(m_app->m_LMultDC.m_Calibr[9], 300.0);  // DC, negative
    }
    template <class Window>
    Window& OpenFromMenu(int index)
    {
        m_frame->MenuAction(kInstrumentCommands[index].command)->trigger();
        QCoreApplication::processEvents();
        return *static_cast<Window*>(m_frame->m_windows.InstrumentWindow(index));
    }
    // Only `source` reaches `meter`, with `gain`.
    void Wire(CWiring::Source source, CWiring::Meter meter, double gain) { Wire(source, {meter}, gain); }
    // Only `source` reaches the `meters`, each with `gain`.
    void Wire(CWiring::Source source, std::initializer_list<CWiring::Meter> meters, double gain)
    {
        CWiring wiring;
        for (int s = 0; s < CWiring::sourceCount; ++s)
            for (int m = 0; m < CWiring::meterCount; ++m)
                wiring.SetGain(CWiring::Source(s), CWiring::Meter(m), 0.0);
        for (CWiring::Meter meter : meters)
            wiring.SetGain(source, meter, gain);
        m_emulator.Model().SetWiring(wiring);
    }
    // Serves the frame and the windows until `reading` comes near `expected`.
    static bool Reads(const double& reading, double expected, double tolerance, int ms = 8000)
    {
        return PumpUntil([&] { return std::fabs(reading - expected) <= tolerance; }, ms);
    }
    // The LF generator switched on in its window at `level` volts, typed as a user types it.
    ostravane::CNGen& LfGeneratorAt(const QString& level)
    {
        auto& gen = OpenFromMenu<ostravane::CNGen>(WND_NGEN);
        EXPECT_TRUE(gen.HasWindow());
        instrtest::DoubleClick(gen.GetDlgItem(ostravane::IDC_LEVEL));  // on
        instrtest::PumpFor(200);
        instrtest::Type(gen.GetDlgItem(ostravane::IDC_LEVEL), level, gen.GetDlgItem(ostravane::IDC_LEVEL_STEP));
        return gen;
    }
};

TEST_F(InstrumentMetersLive, LfMultimeterFollowsTheWiredLfGenerator)
{
    Start("COM67");
    ostravane::CNGen& gen = LfGeneratorAt(QStringLiteral("2"));
    ASSERT_TRUE(PumpUntil([&] { return std::fabs(m_emulator.Model().SourceLevel(CWiring::lfGen) - 2.0) < 0.01; }));
    Wire(CWiring::lfGen, CWiring::lfU, 1.0);

    auto& meter = OpenFromMenu<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    ASSERT_TRUE(meter.HasWindow());
    instrtest::DoubleClick(meter.m_pScreenU);  // the voltmeter on
    EXPECT_EQ(meter.m_bVoltOn, 1);
    EXPECT_NE(meter.m_nTimer[0], 0u);
    EXPECT_TRUE(Reads(meter.m_dU, 2.0, 0.02)) << meter.m_dU;
    EXPECT_NEAR(Shown(*meter.m_pScreenU), 2.0, 0.01) << meter.m_pScreenU->GetText().toStdString();

    Wire(CWiring::lfGen, CWiring::lfU, 0.5);  // the wiring changed: the indicator follows
    EXPECT_TRUE(Reads(meter.m_dU, 1.0, 0.02)) << meter.m_dU;
    EXPECT_NEAR(Shown(*meter.m_pScreenU), 1.0, 0.01) << meter.m_pScreenU->GetText().toStdString();

    // Its frequency meter reads the frequency typed into the generator's window.
    instrtest::Type(gen.GetDlgItem(ostravane::IDC_FREQ), QStringLiteral("1500"), gen.GetDlgItem(ostravane::IDC_LEVEL_STEP));
    Wire(CWiring::lfGen, CWiring::lfFU, 1.0);
    instrtest::DoubleClick(meter.m_pScreenF);
    EXPECT_EQ(meter.m_bFreqOn, 1);
    EXPECT_TRUE(Reads(meter.m_dF_U, 1500.0, 2.0)) << meter.m_dF_U;
    EXPECT_NEAR(Shown(*meter.m_pScreenF), 1500.0, 2.0) << meter.m_pScreenF->GetText().toStdString();
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

TEST_F(InstrumentMetersLive, LfMultimeterInDcShowsThePolarityOfTheWiredSource)
{
    Start("COM68");
    LfGeneratorAt(QStringLiteral("3"));
    auto& meter = OpenFromMenu<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    ASSERT_TRUE(meter.HasWindow());
    meter.Item<QAbstractButton>(jovastrel::IDC_DC)->click();  // DC
    EXPECT_EQ(meter.m_nACDC, 1);
    instrtest::DoubleClick(meter.m_pScreenU);
    // The source wired the wrong way round to the voltmeter and to its frequency meter, whose
    // status bit is the polarity in DC.
    Wire(CWiring::lfGen, {CWiring::lfU, CWiring::lfFU}, -1.0);
    EXPECT_TRUE(PumpUntil([&] { return meter.GetDlgItem(jovastrel::IDC_POLARITY)->isVisible(); }, 8000));
    Wire(CWiring::lfGen, {CWiring::lfU, CWiring::lfFU}, 1.0);
    EXPECT_TRUE(Reads(meter.m_dU, 3.0, 0.03)) << meter.m_dU;
    EXPECT_TRUE(PumpUntil([&] { return !meter.GetDlgItem(jovastrel::IDC_POLARITY)->isVisible(); }, 8000));
    EXPECT_NEAR(Shown(*meter.m_pScreenU), 3.0, 0.03) << meter.m_pScreenU->GetText().toStdString();
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

// With only the ammeter on, the frequency meter measures the current's frequency.
TEST_F(InstrumentMetersLive, LfMultimetersCurrentFrequencyMeterReadsTheWiredLfGenerator)
{
    Start("COM75");
    ostravane::CNGen& gen = LfGeneratorAt(QStringLiteral("2"));
    instrtest::Type(gen.GetDlgItem(ostravane::IDC_FREQ), QStringLiteral("2500"), gen.GetDlgItem(ostravane::IDC_LEVEL_STEP));
    Wire(CWiring::lfGen, CWiring::lfFI, 1.0);

    auto& meter = OpenFromMenu<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    ASSERT_TRUE(meter.HasWindow());
    instrtest::DoubleClick(meter.m_pScreenI);  // the ammeter on
    instrtest::DoubleClick(meter.m_pScreenF);  // and the frequency meter
    EXPECT_EQ(meter.m_bAmpOn, 1);
    EXPECT_EQ(meter.m_bFreqOn, 1);
    EXPECT_NE(meter.m_nTimer[2], 0u);
    EXPECT_TRUE(Reads(meter.m_dF_I, 2500.0, 3.0)) << meter.m_dF_I;
    EXPECT_NEAR(Shown(*meter.m_pScreenF), 2500.0, 3.0) << meter.m_pScreenF->GetText().toStdString();
    instrtest::Type(gen.GetDlgItem(ostravane::IDC_FREQ), QStringLiteral("800"), gen.GetDlgItem(ostravane::IDC_LEVEL_STEP));
    EXPECT_TRUE(Reads(meter.m_dF_I, 800.0, 2.0)) << meter.m_dF_I;
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

TEST_F(InstrumentMetersLive, HfMultimeterReadsTheHfGeneratorSetInItsWindow)
{
    Start("COM69");
    auto& gen = OpenFromMenu<embrathil::CFACGen>(WND_FACGEN);
    ASSERT_TRUE(gen.HasWindow());
    gen.Item<QSlider>(embrathil::IDC_LEVEL_SLIDER)->setSliderPosition(2000);  // 2 V
    instrtest::DoubleClick(gen.GetDlgItem(embrathil::IDC_LEVEL));              // on
    ASSERT_TRUE(PumpUntil([&] { return std::fabs(m_emulator.Model().SourceLevel(CWiring::hfGen) - 2.0) < 0.01; }));

    auto& meter = OpenFromMenu<irsellane::CMultimetr>(WND_MULTIMETR);
    ASSERT_TRUE(meter.HasWindow());
    Wire(CWiring::hfGen, CWiring::hfU, 1.0);
    instrtest::DoubleClick(meter.m_pScreenU);
    EXPECT_EQ(meter.m_bOnU, 1);
    EXPECT_TRUE(Reads(meter.m_dU, 2.0, 0.02)) << meter.m_dU;
    EXPECT_NEAR(Shown(*meter.m_pScreenU), 2.0, 0.02) << meter.m_pScreenU->GetText().toStdString();
    Wire(CWiring::hfGen, CWiring::hfU, 0.25);
    EXPECT_TRUE(Reads(meter.m_dU, 0.5, 0.01)) << meter.m_dU;

    Wire(CWiring::hfGen, CWiring::hfFU, 1.0);
    instrtest::DoubleClick(meter.m_pScreenF);
    EXPECT_EQ(meter.m_bOnF, 1);
    EXPECT_TRUE(Reads(meter.m_dF, gen.m_dFAC, 50.0)) << meter.m_dF << " " << gen.m_dFAC;
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

TEST_F(InstrumentMetersLive, StopwatchMeasuresAWiredRelayToInputDelay)
{
    Start("COM71");
    CWiring wiring;
    wiring.AddPickup({true, 0, 0.0, 3, 150});  // K1 closes D4 after 150 ms
    m_emulator.Model().SetWiring(wiring);
    auto& watch = OpenFromMenu<corvinel::CMSec>(WND_MSEC);
    ASSERT_TRUE(watch.HasWindow());
    watch.Item<QComboBox>(corvinel::IDC_MODE)->setCurrentIndex(1);  // contact output - input
    watch.SendCommand(corvinel::IDC_MODE, 8);                        // the list closes
    watch.Item<QComboBox>(corvinel::IDC_START_BY)->setCurrentIndex(0);
    watch.SendCommand(corvinel::IDC_START_BY, 8);
    watch.Item<QComboBox>(corvinel::IDC_STOP_BY)->setCurrentIndex(3);
    watch.SendCommand(corvinel::IDC_STOP_BY, 8);
    watch.Item<QAbstractButton>(corvinel::IDC_START)->click();
    // The started flag and the count live only until the window's next tick takes the result:
    // the count shown is what stays.
    EXPECT_TRUE(PumpUntil([&] { return !watch.GetDlgItemText(corvinel::IDC_COUNT).isEmpty(); }, 8000));
    // The count of the instrument's clock, and the time less the relay's 5 ms of pick-up.
    const int count = watch.GetDlgItemText(corvinel::IDC_COUNT).toInt();
    EXPECT_NEAR(count * 256.0 / m_app->m_pSetup->m_dTimerClockFreq.Get(), 0.150, 0.002) << count;
    EXPECT_NEAR(Shown(*watch.m_pScreenTime), 0.145, 0.002) << watch.m_pScreenTime->GetText().toStdString();
}

// The DC source is the LF generator standing still: the LF multimeter in DC wired to it reads
// the voltage typed into the source's window.
TEST_F(InstrumentMetersLive, LfMultimeterInDcReadsTheDcSourceSetInItsWindow)
{
    Start("COM76");
    for (double& factor : m_app->m_OperTok.m_Calibr.m_dPoint)
        factor = 1.0;  // the source's curve as an ideal source's
    auto& dc = OpenFromMenu<abelvorn::CDCGen>(WND_DCGEN);
    ASSERT_TRUE(dc.HasWindow());
    instrtest::DoubleClick(dc.GetDlgItem(abelvorn::IDC_VALUE));  // on
    instrtest::PumpFor(200);
    instrtest::Type(dc.GetDlgItem(abelvorn::IDC_VALUE), QStringLiteral("12"), dc.GetDlgItem(abelvorn::IDC_RESET));
    // The output's step is its full scale of 250 V over the fine word's 255 steps.
    const auto output = [&] { return m_emulator.Model().SourceLevel(CWiring::lfGen); };
    ASSERT_TRUE(PumpUntil([&] { return std::fabs(output() - 12.0) < 0.5; })) << output();
    Wire(CWiring::lfGen, CWiring::lfU, 1.0);

    auto& meter = OpenFromMenu<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    ASSERT_TRUE(meter.HasWindow());
    meter.Item<QAbstractButton>(jovastrel::IDC_DC)->click();
    instrtest::DoubleClick(meter.m_pScreenU);
    EXPECT_TRUE(Reads(meter.m_dU, output(), 0.05)) << meter.m_dU << " of " << output();
    EXPECT_NEAR(Shown(*meter.m_pScreenU), output(), 0.05) << meter.m_pScreenU->GetText().toStdString();
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

TEST_F(InstrumentMetersLive, DcRampLocksTheSourceWindowsLevelInputAndFreesItAfter)
{
    Start("COM72", {"--model", "old-hf"});  // the old model ramps its DC output
    auto& dc = OpenFromMenu<abelvorn::CDCGen>(WND_DCGEN);
    ASSERT_TRUE(dc.HasWindow());
    instrtest::DoubleClick(dc.GetDlgItem(abelvorn::IDC_VALUE));  // on
    instrtest::PumpFor(200);
    instrtest::Type(dc.GetDlgItem(abelvorn::IDC_VALUE), QStringLiteral("12"), dc.GetDlgItem(abelvorn::IDC_RESET));
    EXPECT_TRUE(PumpUntil([&] { return m_frame->m_pSourceCommands->m_bDcRampRunning == 1; }));
    EXPECT_EQ(dc.m_bNoClose, 1);
    EXPECT_FALSE(dc.GetDlgItem(abelvorn::IDC_VALUE_SPIN)->isEnabled());
    EXPECT_FALSE(dc.GetDlgItem(abelvorn::IDC_STEP)->isEnabled());
    EXPECT_TRUE(PumpUntil([&] { return m_frame->m_pSourceCommands->m_bDcRampRunning == 0; }, 8000));
    EXPECT_EQ(dc.m_bNoClose, 0);
    EXPECT_TRUE(dc.GetDlgItem(abelvorn::IDC_VALUE_SPIN)->isEnabled());
    EXPECT_TRUE(dc.GetDlgItem(abelvorn::IDC_STEP)->isEnabled());
    EXPECT_DOUBLE_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 12.0);
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

// On the emulated instrument's own factory coefficient file the window reads volts: at the
// tuned frequency the wired share of the generator's level, which follows the wiring.
TEST_F(InstrumentMetersLive, SelectiveVoltmeterSwitchedOnByADoubleClickReadsTheWiredHfGenerator)
{
    const std::string factory = (m_folder / "1001.cfg").string();
    plat::SaveArchiveFile(plat::Archive(FactoryCoefficients()), factory);
    halvorsk::SaveCfgFileNameToReestor("software\\Talvirex\\Zemil KLD", "Option", factory);
    StartEmulator("COM73");
    StartHost();
    ASSERT_EQ(m_app->m_pVirtualPribor->m_nCfgDeviceNumber.Get(), 1001) << "the factory file loaded";
    auto& gen = OpenFromMenu<embrathil::CFACGen>(WND_FACGEN);
    ASSERT_TRUE(gen.HasWindow());
    gen.Item<QSlider>(embrathil::IDC_LEVEL_SLIDER)->setSliderPosition(500);  // 0.5 V
    instrtest::DoubleClick(gen.GetDlgItem(embrathil::IDC_LEVEL));              // on
    ASSERT_TRUE(PumpUntil([&] { return std::fabs(m_emulator.Model().SourceLevel(CWiring::hfGen) - 0.5) < 0.005; }));
    const double level = m_emulator.Model().SourceLevel(CWiring::hfGen);
    Wire(CWiring::hfGen, CWiring::selv1, 0.1);

    // Opened and switched on without touching anything else: it polls from the start (it does
    // not while the focus is in its frequency or step edit).
    auto& meter = OpenFromMenu<glassvorn::CSelectV>(WND_SELECTV);
    ASSERT_TRUE(meter.HasWindow());
    // It switches on tuned to its frequency: the generator's.
    meter.m_dFreq = m_emulator.Model().SourceFrequency(CWiring::hfGen);
    instrtest::DoubleClick(meter.m_pScreen);
    EXPECT_EQ(meter.m_bOnV, 1);
    // The meter's samples are whole millivolts: 1 % of 50 mV.
    EXPECT_TRUE(Reads(meter.m_dLevel, 0.1 * level, 0.0005)) << meter.m_dLevel << " for " << 0.1 * level;
    Wire(CWiring::hfGen, CWiring::selv1, 0.05);
    EXPECT_TRUE(Reads(meter.m_dLevel, 0.05 * level, 0.0005)) << meter.m_dLevel << " for " << 0.05 * level;
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");  // closed with parts on
}

}  // namespace
