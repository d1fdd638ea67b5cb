// What the generator and source windows share on top of the skeleton: the large font of their
// value edits and its font command, the value edit as the on/off switch of its part, the arrow
// keys taken before the focused control sees them, and the value texts with their units.
#pragma once

#include "InstrumentWnd.h"

#include <QFont>
#include <QString>

#include <initializer_list>
#include <optional>

namespace instr {

class CGeneratorWnd : public CInstrumentWnd {
public:
    using CInstrumentWnd::CInstrumentWnd;

    std::optional<QFont> m_fontValue;  // large font of the value edits, made once

protected:
    // The value font, made on first use from the client height of `sizeEdit`, set on `edits`.
    void InitValueFont(int sizeEdit, std::initializer_list<int> edits);
    // The font command: the face chosen (or kept, on Cancel) makes the value font anew.
    void OnChangeFont(int sizeEdit, std::initializer_list<int> edits);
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
    // The unit suffix of the level: strings 1047 " В", 1048 " дБн", 1049 " дБм".
    QString UnitSuffix(int units) const;
    // The name of the level in its group title: at the EMF "Uo"/"Po", on the load "U1"/"P1",
    // dBm with its suffix appended.
    static QString LevelName(int refPoint, int units, const QString& suffix);
};

}  // namespace instr
