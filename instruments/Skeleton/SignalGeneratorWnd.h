// What the HF and LF generator windows share: a level shown as their set-up asks (its unit and
// reference point) with a full and a low range, and frequencies kept within a band, each a value
// field of edit, up-down, slider, step and reset. Each window passes its own members, ids and
// limits in the field it describes; what it posts and how far its level may go stay its own.
#pragma once

#include "GeneratorTemplate.h"
#include "GeneratorWnd.h"
#include "tagGEN_SETUP.h"

#include <QString>

#include <optional>
#include <vector>

namespace instr {

class CSignalGeneratorWnd : public CGeneratorWnd {
public:
    using CGeneratorWnd::CGeneratorWnd;

    halvorsk::tagGEN_SETUP m_GenSetup;  // how the level is shown

protected:
    // The level field of one window. The full range counts the slider in millivolts.
    struct LevelField {
        double& emf;       // V, always the EMF
        double& step;      // in the unit shown
        QString& text;
        int& slider;
        int& range;        // 1 the full range, 0 the low one
        const ValueGroupIds& ids;
        int lowRadio;      // the low range's radio, enabled while the level fits it
        double fullLimit;  // V, the full range's slider end
        double lowLimit;   // V
        double lowSliderUnit;  // V per slider position in the low range
        double lowLeastStep;   // the least step in the low range (the full one: 0.001)
        double greatestStep;
        plat::WPARAM lowRangeCode;  // posted with 0 when the low range is chosen
    };
    // A frequency field: its band, the least step and how many decimals the step keeps.
    struct FreqField {
        double& value;  // Hz
        double& step;
        QString& text;
        int& slider;
        const ValueGroupIds& ids;
        double sliderUnit;  // Hz per slider position
        double low, high;
        double leastStep;
        int stepDecimals;
    };

    virtual LevelField Level() = 0;
    virtual std::vector<FreqField> Frequencies() = 0;
    // The level brought under the window's limit in force.
    virtual void CheckMaxU(double& u) = 0;
    // The text of a level (level true) or of a frequency.
    virtual QString ConverDtoStr(double value, bool level) = 0;
    // The level in force, posted while the generator is on.
    virtual void PostLevel() = 0;
    // A frequency has changed: what the window posts for it.
    virtual void OnChangeFreq() = 0;

    // The level brought into range, the slider and the low range radio following, shown and
    // posted.
    void SetLevel(double emf);
    // What the fields' edits (left), step edits (left), reset buttons and the low range's
    // radio make: the command's result, or none for a control of no field.
    std::optional<plat::BOOL> OnFieldCommand(int id, plat::UINT code);
    // The fields' up-downs.
    void OnDeltaPos(int id, int delta) override;
    // The level up-down: one step in the unit shown.
    void StepLevel(int delta);
    // The level edit left: the number typed, in the unit shown.
    void LevelTyped();
    void ResetLevel() { SetLevel(0); }
    // Another party's level (CMD_REMOTE_U), shown as it is and not posted.
    void ShowRemoteLevel(plat::LPARAM value);
    // The level slider moved by the user (millivolts).
    void LevelSliderMoved(int position);
    void LevelStepSpin(int delta);
    void LevelStepTyped();
    // The step within its range's bounds, in dB at least 0.01.
    void CheckStep_U(double& s);
    // In the full range the low range's radio is offered only while the level fits it.
    void CheckRegim_U();
    // The low range's radio chosen.
    void OnLowRange();
    void SetLevelSliderRange();

    void CheckMinMaxF(const FreqField& f, double& value) const;
    void CheckStep_F(const FreqField& f, double& s) const;
    // The frequency brought into the band, shown and handed on; the slider follows unless it
    // was the slider that moved.
    void SetFreq(const FreqField& f, double value, bool moveSlider);
    void StepFreq(const FreqField& f, int delta) { SetFreq(f, f.value + delta * f.step, true); }
    void FreqTyped(const FreqField& f);
    void FreqSliderMoved(const FreqField& f, int position);
    void ResetFreq(const FreqField& f) { SetFreq(f, f.low, true); }
    void FreqStepSpin(const FreqField& f, int delta);
    void FreqStepTyped(const FreqField& f);
    void SetFreqSliderRange(const FreqField& f);
};

}  // namespace instr
