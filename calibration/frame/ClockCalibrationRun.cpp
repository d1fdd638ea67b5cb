// The run dialog of the master-oscillator calibrations, its point and the family's wizard.
#include "ClockCalibrationRun.h"

#include "CalibrationSchemeStep.h"
#include "CalibrationWizard.h"
#include "ConvertedLabel.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace calibframe {

namespace {

using plat::DialogControl;

// Runs a two-step wizard, scheme then run, from the data in a ClockCalibrationForm. Starting sends
// the form's start commands and sets a timer; its tick opens the adjustment dialog, and an
// accepted coefficient goes into the host's m_ZGen record, in memory until the saver writes it.
// The run step and the exit guard share one saver, so a question asked by one is not repeated by
// the other. Host and form are held by reference and must live until the wizard ends.
constexpr plat::UINT IDD_SCHEME = 1201, IDD_RUN = 1202;
constexpr int IDC_CLOCK_SCHEME = 1118;
constexpr int kScheme = 1, kRun = 2;

const plat::DialogTemplate kClockRunTemplate = {343, 67, {
    {DialogControl::label, plat::IDC_STATIC, {7, 12, 329, 10}, "Нажмите кнопку Старт для начала калибровки", nullptr,
     plat::SS_CENTER},
    {DialogControl::button, plat::IDCANCEL, {7, 46, 50, 14}, "Выход"},
    {DialogControl::button, CClockCalibrationRun::IDC_BACK, {57, 46, 50, 14}, "Назад"},
    {DialogControl::button, CClockCalibrationRun::IDC_START, {107, 46, 50, 14}, "&Старт"},
    {DialogControl::button, plat::IDHELP, {157, 46, 50, 14}, "Помощь"},
    {DialogControl::button, CClockCalibrationRun::IDC_SAVE, {286, 46, 50, 14}, "Сохранить"},
}};

}  // namespace

double& ClockCoefficient(halvorsk::tagZGEN& record, int n)
{
    // Index 0 or less gives m_dValue, 1 gives m_dCoef[0] and 7 gives m_dCoef[6]; a larger index,
    // say 9, is held at m_dCoef[6] too.
    return n <= 0 ? record.m_dValue : record.m_dCoef[std::min(n, 7) - 1];
}

std::string NominalFrequencyText(double hertz, const char* format)
{
    return ConvertedLabel(hertz, format, "Гц±0.0001%");
}

void RunClockCalibration(const CPluginHost& host, const ClockCalibrationForm& form)
{
    CCoefficientSaver saver(host, {});
    CCalibrationWizard wizard(
        {{kScheme,
          [&form](QWidget* parent) {
              return std::make_unique<CCalibrationSchemeStep>(IDD_SCHEME, IDC_CLOCK_SCHEME, form.schemeCaption,
                                                              form.scheme,
                                                              false, parent);
          },
          kRun},
         {kRun,
          [&host, &saver, &form](QWidget* parent) {
              return std::make_unique<CClockCalibrationRun>(host, saver, form, parent);
          },
          measurement::kQuitState, kScheme}},
        kScheme, *host.App().m_pSetup);
    // Empty save rules leave askOnOk off, so going back from the run to the scheme asks nothing.
    // Cancelling there after a run is a case this guard catches.
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

CClockCalibrationRun::CClockCalibrationRun(const CPluginHost& host, CCoefficientSaver& saver,
                                           const ClockCalibrationForm& form, QWidget* parent)
    : CCalibrationRunStep(IDD_RUN, IDC_BACK, IDC_SAVE, saver, parent), m_dNominalFreq(form.nominalFreq),
      m_host(host), m_form(form), m_kit(*this, {IDC_START, {IDC_BACK, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle(QString::fromStdString(form.runCaption));
}

void CClockCalibrationRun::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kClockRunTemplate);
}

plat::BOOL CClockCalibrationRun::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == IDC_START) {
        OnStartStop();
        return plat::TRUE;
    }
    return CCalibrationRunStep::OnCommand(wParam, lParam);
}

void CClockCalibrationRun::Send(const std::vector<FrameCommand>& commands) const
{
    if (!m_host.FrameWindow())
        return;
    for (const FrameCommand& c : commands)
        m_host.ToFrame().Send(c.message, c.code, c.value);
}

void CClockCalibrationRun::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    if (!running) {
        Send(m_form.stop);
        m_kit.StopTimer();
        return;
    }
    // The run counts as a change from its start, before a coefficient is accepted, so leaving
    // after a cancelled adjustment still asks about saving.
    m_saver.MarkChanged();
    m_kit.TakeCells({true});
    Send(m_form.start);
    m_kit.StartTimer(m_form.tickMs);
}

void CClockCalibrationRun::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CClockCalibrationRun::RunPoint()
{
    // The dialog below is modal and keeps messages flowing, so another tick can arrive while it is
    // open; the busy guard turns that one away. A tick that comes after the stop is dropped by the
    // running check.
    CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    halvorsk::tagZGEN& record = m_host.App().m_ZGen;
    CDlgOutputAdjustment dialog(
        m_form.adjustment,
        [this](plat::WPARAM w, plat::LPARAM l) {
            if (m_host.FrameWindow())
                m_host.ToFrame().Send(m_form.generator, int(w), int(l));
        },
        this);
    dialog.m_strFrequency = NominalFrequencyText(m_dNominalFreq, m_form.frequencyFormat);
    dialog.m_dCoef = ClockCoefficient(record, m_form.readIndex);
    dialog.m_dPointLevel = m_dNominalFreq;
    Send(m_form.point);
    // Cancel leaves the record as it was. On OK the one value goes to each listed element, and the
    // list need not include the element read.
    if (dialog.DoModal() == plat::IDOK)
        for (int n : m_form.writeIndices)
            ClockCoefficient(record, n) = dialog.m_dCoef;
    Send(m_form.stop);
    m_kit.End([this] { OnStartStop(); });
}

}  // namespace calibframe
