// CSignalGeneratorWnd: the level and frequency fields of the HF and LF generator windows.
#include "SignalGeneratorWnd.h"

#include "CommandValue.h"

#include <QSlider>

#include <algorithm>

namespace instr {

namespace {

// Keeps a generator's level and its frequencies consistent between edits, sliders, steps and the
// low range radio. Level() and Frequencies() return descriptors with reference members, so
// assigning through a const LevelField or FreqField changes the window's own fields. Handlers of
// typed text and slider moves first load the controls with UpdateData(TRUE); the value is then
// computed and formatted, shown by UpdateData(FALSE) and handed on. Typing, stepping and reset all
// end in SetLevel or SetFreq, which apply the limits.
constexpr double kFullSliderUnit = 0.001;  // V per slider position in the full range
constexpr double kFullLeastStep = 0.001;

}  // namespace

void CSignalGeneratorWnd::SetLevel(double emf)
{
    const LevelField l = Level();
    l.emf = emf;
    CheckMaxU(l.emf);
    if (l.emf < 0)
        l.emf = 0;
    // The cast drops the fraction: 1.2345 V in the full range gives position 1234. The level has
    // to be limited before this, because slider, radio and text all follow from it.
    l.slider = static_cast<int>(l.emf / (l.range == 1 ? kFullSliderUnit : l.lowSliderUnit));
    CheckRegim_U();
    l.text = ConverDtoStr(l.emf, true);
    UpdateData(plat::FALSE);
    PostLevel();
}

void CSignalGeneratorWnd::ShowRemoteLevel(plat::LPARAM value)
{
    const LevelField l = Level();
    // Slider and radio keep their state here, but the stored level changes, so the next up-down
    // step starts from the remote value.
    l.emf = LevelOfParam(value);
    l.text = ConverDtoStr(l.emf, true);
    UpdateData(plat::FALSE);
}

std::optional<plat::BOOL> CSignalGeneratorWnd::OnFieldCommand(int id, plat::UINT code)
{
    const LevelField l = Level();
    if (code == plat::EN_KILLFOCUS) {
        // When KillFocusValidated() yields false, the typed text is not taken, yet the optional
        // still holds a value (0), unlike the nullopt for a control of no field. The comma runs
        // the handler, then yields true.
        if (id == l.ids.edit)
            return KillFocusValidated() && (LevelTyped(), true);
        if (id == l.ids.step)
            return KillFocusValidated() && (LevelStepTyped(), true);
        for (const FreqField& f : Frequencies()) {
            if (id == f.ids.edit)
                return KillFocusValidated() && (FreqTyped(f), true);
            if (id == f.ids.step)
                return KillFocusValidated() && (FreqStepTyped(f), true);
        }
    }
    if (code == plat::BN_CLICKED) {
        if (id == l.lowRadio)
            return OnLowRange(), plat::TRUE;
        if (id == l.ids.reset)
            return ResetLevel(), plat::TRUE;
        for (const FreqField& f : Frequencies()) {
            if (id == f.ids.reset)
                return ResetFreq(f), plat::TRUE;
        }
    }
    return std::nullopt;
}

void CSignalGeneratorWnd::OnDeltaPos(int id, int delta)
{
    const LevelField l = Level();
    if (id == l.ids.spin)
        return StepLevel(delta);
    if (id == l.ids.stepSpin)
        return LevelStepSpin(delta);
    for (const FreqField& f : Frequencies()) {
        if (id == f.ids.spin)
            return StepFreq(f, delta);
        if (id == f.ids.stepSpin)
            return FreqStepSpin(f, delta);
    }
}

void CSignalGeneratorWnd::StepLevel(int delta)
{
    const LevelField l = Level();
    // The sum is made in the shown unit: 3 with a step of 0.5 and delta -1 becomes 2.5. In dB a
    // step therefore multiplies the voltage instead of adding to it.
    SetLevel(FromUnit(m_GenSetup, ToUnit(m_GenSetup, l.emf) + delta * l.step));
}

void CSignalGeneratorWnd::LevelTyped()
{
    UpdateData(plat::TRUE);
    SetLevel(FromUnit(m_GenSetup, TypedValue(Level().text)));
}

void CSignalGeneratorWnd::LevelSliderMoved(int position)
{
    UpdateData(plat::TRUE);
    const LevelField l = Level();
    l.emf = position * (l.range == 1 ? kFullSliderUnit : l.lowSliderUnit);
    // Keeps the position as given, since dividing the level back and truncating could land one
    // lower. Position 250 in the full range means 0.25 V.
    l.slider = position;
    CheckRegim_U();
    l.text = ConverDtoStr(l.emf, true);
    UpdateData(plat::FALSE);
    PostLevel();
}

void CSignalGeneratorWnd::LevelStepSpin(int delta)
{
    StepUpDown(Level().step, delta, 3, [this](double& s) { CheckStep_U(s); });
}

void CSignalGeneratorWnd::LevelStepTyped()
{
    StepTyped(Level().step, [this](double& s) { CheckStep_U(s); });
}

void CSignalGeneratorWnd::CheckStep_U(double& s)
{
    CheckMaxU(s);
    const LevelField l = Level();
    // The later bounds win: a step of 0 in the full range rises to 0.001, and in dB the last line
    // lifts it to 0.01 even above greatestStep.
    s = std::max(s, l.range == 0 ? l.lowLeastStep : kFullLeastStep);
    s = std::min(s, l.greatestStep);
    if (m_GenSetup.m_nAux4 != 0)  // dBn or dBm
        s = std::max(s, 0.01);
}

void CSignalGeneratorWnd::CheckRegim_U()
{
    const LevelField l = Level();
    if (l.range == 1)
        EnableDlgItem(l.lowRadio, l.emf <= l.lowLimit);
}

void CSignalGeneratorWnd::OnLowRange()
{
    UpdateData(plat::TRUE);
    const LevelField l = Level();
    l.range = 0;
    // CheckStep_U reads the range afresh through Level(), so the range must already be 0 for
    // lowLeastStep to apply.
    CheckStep_U(l.step);
    l.slider = static_cast<int>(l.emf / l.lowSliderUnit);
    UpdateData(plat::FALSE);
    SetLevelSliderRange();
    SendMessageToFrame(l.lowRangeCode, 0);
}

void CSignalGeneratorWnd::SetLevelSliderRange()
{
    const LevelField l = Level();
    if (auto* slider = Item<QSlider>(l.ids.slider)) {
        slider->setRange(0, static_cast<int>(l.range == 1 ? l.fullLimit / kFullSliderUnit : l.lowLimit / l.lowSliderUnit));
        slider->update();
    }
}

void CSignalGeneratorWnd::CheckMinMaxF(const FreqField& f, double& value) const
{
    if (value < f.low)
        value = f.low;
    if (value > f.high)
        value = f.high;
}

void CSignalGeneratorWnd::CheckStep_F(const FreqField& f, double& s) const
{
    if (s > f.high)
        s = f.high;
    // Tested last, so leastStep wins should it exceed the top of the band.
    if (s < f.leastStep)
        s = f.leastStep;
}

void CSignalGeneratorWnd::SetFreq(const FreqField& f, double value, bool moveSlider)
{
    f.value = value;
    CheckMinMaxF(f, f.value);
    if (moveSlider)
        f.slider = static_cast<int>(f.value / f.sliderUnit);
    f.text = ConverDtoStr(f.value, false);
    UpdateData(plat::FALSE);
    OnChangeFreq();
}

void CSignalGeneratorWnd::FreqTyped(const FreqField& f)
{
    UpdateData(plat::TRUE);
    SetFreq(f, TypedValue(f.text), true);
}

void CSignalGeneratorWnd::FreqSliderMoved(const FreqField& f, int position)
{
    UpdateData(plat::TRUE);
    // Set after UpdateData(TRUE), which would otherwise overwrite it; passing false then makes
    // SetFreq leave it alone.
    f.slider = position;
    SetFreq(f, position * f.sliderUnit, false);
}

void CSignalGeneratorWnd::FreqStepSpin(const FreqField& f, int delta)
{
    StepUpDown(f.step, delta, f.stepDecimals, [this, &f](double& s) { CheckStep_F(f, s); });
}

void CSignalGeneratorWnd::FreqStepTyped(const FreqField& f)
{
    StepTyped(f.step, [this, &f](double& s) { CheckStep_F(f, s); });
}

void CSignalGeneratorWnd::SetFreqSliderRange(const FreqField& f)
{
    if (auto* slider = Item<QSlider>(f.ids.slider)) {
        // Positions count from zero frequency, not from f.low, so position times sliderUnit is the
        // frequency itself. Truncation can put the first position below the band: low 20 with unit
        // 100 gives 0, which CheckMinMaxF raises to 20.
        slider->setRange(static_cast<int>(f.low / f.sliderUnit), static_cast<int>(f.high / f.sliderUnit));
        slider->update();
    }
}

}  // namespace instr
