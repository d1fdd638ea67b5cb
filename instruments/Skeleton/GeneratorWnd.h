// What the generator and source windows share on top of the skeleton: the large font of their
// value edits and its font command, the value edit as the on/off switch of its part, the arrow
// keys taken before the focused control sees them, and the value texts with their units.
#pragma once

#include "InstrumentWnd.h"
#include "tagGEN_SETUP.h"

#include <QFont>
#include <QString>

#include <initializer_list>
#include <optional>

namespace instr {

// The service statics of the host's level words, in the HF and LF generator templates.
enum : int { IDC_K1 = 1036, IDC_K2 = 1037, IDC_UOUT = 1038 };

class CGeneratorWnd : public CInstrumentWnd {
public:
    using CInstrumentWnd::CInstrumentWnd;

    std::optional<QFont> m_fontValue;  // large font of the value edits, made once

protected:
    // The set-up of the record's slot a generator opens with, its unit by the record's
    // output-information option: volts, or dBn at the terminals.
    void TakeOpeningSetup(halvorsk::tagGEN_SETUP& setup, int slot) const;
    // The value font, made on first use from the client height of `sizeEdit`, set on `edits`.
    void InitValueFont(int sizeEdit, std::initializer_list<int> edits);
    // The font command: the face chosen (or kept, on Cancel) makes the value font anew.
    void OnChangeFont(int sizeEdit, std::initializer_list<int> edits);
    // Leaving an edit validates the whole dialog first; false when that failed and the
    // controls were restored.
    bool KillFocusValidated();
    // A number field read as atof reads it (a text without a number is 0).
    static void DDX_Number(plat::CDataExchange* pDX, int id, double& value);
    // A typed number checked against its range (DDV_MinMaxDouble); a refused number never
    // reaches the member, so the field shows the value in force again.
    static void DDX_TextInRange(plat::CDataExchange* pDX, int id, double& value, double a, double b);
    // Whether the point (dialog client coordinates) lies on the control.
    bool HitItem(int id, plat::CPoint point) const;
    bool IsItemEnabled(int id) const;
    void EnableAndRedraw(int id, bool enable);

    // A key-down before any control handles it; true consumes it.
    virtual bool PreTranslateKey(int key) { return false; }
    void InstallKeyFilter();
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // "<prefix>%7.<p>f<suffix>", p and the rounded number from the indicator digits.
    static QString FormatValue(const QString& prefix, double value, int digits, int maxDecimals,
                               const QString& suffix);
    // A level as the set-up shows it (its unit and reference point), and back to the EMF.
    static double ToUnit(const halvorsk::tagGEN_SETUP& setup, double emf);
    static double FromUnit(const halvorsk::tagGEN_SETUP& setup, double shown);
    // A frequency's text, in Hz.
    QString FreqText(double f) const;
    // A level's text in the set-up's unit, dBn and dBm with two decimals at most.
    QString LevelText(const QString& prefix, const halvorsk::tagGEN_SETUP& setup, double emf) const;
    // The step times 10 to the power delta, rounded to `decimals`, as the step up-downs make it.
    static double StepBy10(double step, int delta, int decimals);
    // A step up-down pressed: the step times ten to the delta, kept within its limits by
    // `check`; the controls follow.
    template <class Check>
    void StepUpDown(double& step, int delta, int decimals, Check check)
    {
        step = StepBy10(step, delta, decimals);
        check(step);
        UpdateData(plat::FALSE);
    }
    // A step edit left: the step as typed, kept within its limits by `check`.
    template <class Check>
    void StepTyped(double& step, Check check)
    {
        UpdateData(plat::TRUE);
        check(step);
        UpdateData(plat::FALSE);
    }
    // The number of a value field's text, its prefix and unit left out.
    static double TypedValue(const QString& text);
    // The frame's level words in the service statics; false for another code.
    bool ShowLevelWords(plat::WPARAM code, plat::LPARAM value);
    // The unit suffix of the level: strings 1047 " В", 1048 " дБн", 1049 " дБм".
    QString UnitSuffix(int units) const;
    // The name of the level in its group title: at the EMF "Uo"/"Po", on the load "U1"/"P1",
    // dBm with its suffix appended.
    static QString LevelName(int refPoint, int units, const QString& suffix);
};

}  // namespace instr
