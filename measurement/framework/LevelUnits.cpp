// Level units of the step dialogs.
#include "LevelUnits.h"

#include "MeasureSettings.h"
#include "MeasurementHelpers.h"
#include "Rounding.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace measurement {

namespace {

// The matched-load halving, in dB: it applies to the dB units when R1 is set.
double HalvingDB(int unit, double R1)
{
    // An R1 of exactly 0 means no output resistance, so nothing is halved; volts are never
    // shifted.
    return unit != unitVolt && R1 != 0.0 ? 6.0 : 0.0;
}

std::optional<double> Number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

double LevelInUnit(double volts, int unit, double R1, double R2)
{
    // With R1 set, a level that converts to 0 dB is shown as -6.
    return halvorsk::ReCalcParam_U_In_To(volts, unit, 0, R2, 0) - HalvingDB(unit, R1);
}

double LevelOfUnit(double shown, int unit, double R1, double R2)
{
    // Exact inverse of LevelInUnit: the 6 dB go back on before the conversion, so -6 shown becomes
    // 0 dB. Changing one without the other would shift the level on each load and save.
    return halvorsk::ReCalcParam_From_To_U(shown + HalvingDB(unit, R1), unit, 0, R2, 0);
}

int LevelDecimals(int unit)
{
    return unit == unitVolt ? 3 : 2;
}

void DDX_LevelInUnits(plat::CDataExchange* pDX, int id, double& level, int unit, double R1, double R2)
{
    if (!pDX->m_bSaveAndValidate) {
        // Rounds a copy, so loading leaves the level itself at full precision.
        double shown = tessaprim::dRound(LevelInUnit(level, unit, R1, R2), LevelDecimals(unit));
        plat::DDX_Text(pDX, id, shown);
        return;
    }
    double shown = 0.0;
    plat::DDX_Text(pDX, id, shown);
    // After a failed exchange shown is no valid entry, so the old level is kept.
    if (!pDX->m_bFailed)
        level = LevelOfUnit(shown, unit, R1, R2);
}

std::optional<QString> LevelTextInNewUnit(const QString& levelText, const QString& r1Text,
                                          const QString& r2Text, int oldUnit, int newUnit)
{
    const auto level = Number(levelText), R1 = Number(r1Text), R2 = Number(r2Text);
    // All three texts must be numbers, even for a change where the resistances have no effect.
    if (!level || !R1 || !R2)
        return std::nullopt;
    // Volts are the common middle step. Between the two dB units the 6 dB are added here and taken
    // off again below.
    const double volts = LevelOfUnit(*level, oldUnit, *R1, *R2);
    const double shown = LevelInUnit(volts, newUnit, *R1, *R2);
    return QString::fromStdString(plat::Format("%.*lf", LevelDecimals(newUnit), shown));
}

QString LevelUnitLabel(int unit)
{
    switch (unit) {
    case unitDBn:
        return QStringLiteral(" дБн");
    case unitDBm:
        return QStringLiteral(" дБм");
    default:
        return QStringLiteral(" В");
    }
}

}  // namespace measurement
