// CGeneratorWnd: value font, value-edit switching, arrow keys and value texts.
#include "GeneratorWnd.h"

#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "Rounding.h"
#include "TextFunctions.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace instr {

namespace {

QFont ValueFont(const QString& face, int clientHeight)
{
    QFont font(face);
    // The division leaves some room above and below the digits: a height of 30 gives 27 pixels.
    // The lower limit of 1 matters for an edit without height, since Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(clientHeight / 1.1)));
    return font;
}

}  // namespace

void CGeneratorWnd::InitValueFont(int sizeEdit, std::initializer_list<int> edits)
{
    // A font already made, here or by OnChangeFont, is reused whatever the edit's present height.
    // If the sizing edit is missing, a height of 20 stands in and gives 18 pixels.
    if (!m_fontValue) {
        const QWidget* edit = GetDlgItem(sizeEdit);
        m_fontValue = ValueFont(QStringLiteral("Arial Cyr"), edit ? edit->contentsRect().height() : 20);
    }
    for (int id : edits) {
        if (QWidget* w = GetDlgItem(id))
            w->setFont(*m_fontValue);
    }
}

void CGeneratorWnd::OnChangeFont(int sizeEdit, std::initializer_list<int> edits)
{
    QWidget* edit = GetDlgItem(sizeEdit);
    if (!edit)
        return;
    const std::optional<QFont> chosen = plat::FontDialog(this, edit->font());
    // Just the family is taken from the dialog; a size chosen there is dropped, as the edit's
    // height sets it. Cancel therefore still refits the font to the present height.
    const QString face = chosen ? chosen->family() : edit->font().family();
    m_fontValue = ValueFont(face, edit->contentsRect().height());
    for (int id : edits) {
        if (QWidget* w = GetDlgItem(id)) {
            w->setFont(*m_fontValue);
            w->update();
        }
    }
}

bool CGeneratorWnd::KillFocusValidated()
{
    if (UpdateData(plat::TRUE))
        return true;
    UpdateData(plat::FALSE);
    return false;
}

void CGeneratorWnd::DDX_Number(plat::CDataExchange* pDX, int id, double& value)
{
    if (pDX->m_bSaveAndValidate)
        value = std::atof(pDX->m_pDlgWnd->GetDlgItemText(id).toStdString().c_str());
    else
        pDX->m_pDlgWnd->SetDlgItemText(id, QString::fromStdString(plat::Format("%g", value)));
}

void CGeneratorWnd::DDX_TextInRange(plat::CDataExchange* pDX, int id, double& value, double a, double b)
{
    // The exchange works on a copy that starts as the member's value, so the same lines serve both
    // directions: writing shows the member, and reading changes it only after the range check has
    // passed.
    double typed = value;
    plat::DDX_Text(pDX, id, typed);
    DDV_MinMaxDouble(pDX, id, typed, a, b);
    if (!pDX->m_bFailed)
        value = typed;
}

bool CGeneratorWnd::HitItem(int id, plat::CPoint point) const
{
    // A hidden control is not hit, but a disabled one is, so a switched-off value edit can still
    // be found by a click.
    const QWidget* w = GetDlgItem(id);
    return w && w->isVisible() && GetItemRect(id).PtInRect(point);
}

bool CGeneratorWnd::IsItemEnabled(int id) const
{
    const QWidget* w = GetDlgItem(id);
    return w && w->isEnabled();
}

void CGeneratorWnd::EnableAndRedraw(int id, bool enable)
{
    if (QWidget* w = GetDlgItem(id)) {
        w->setEnabled(enable);
        w->update();
    }
}

void CGeneratorWnd::InstallKeyFilter()
{
    // The search takes in nested children but sees just those that exist now, so call this after
    // the controls are made; a control added later keeps its keys to itself.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool CGeneratorWnd::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true stops the key before the focused control gets it.
    if (e->type() == QEvent::KeyPress && PreTranslateKey(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return CInstrumentWnd::eventFilter(watched, e);
}

void CGeneratorWnd::keyPressEvent(QKeyEvent* e)
{
    // Qt passes a key the focused child ignored up to its parent, so PreTranslateKey can be asked
    // twice about one key press. It must have no side effect when it returns false.
    if (PreTranslateKey(e->key()))
        e->accept();
    else
        CInstrumentWnd::keyPressEvent(e);
}

QString CGeneratorWnd::FormatValue(const QString& prefix, double value, int digits, int maxDecimals,
                                   const QString& suffix)
{
    std::string decimals;
    double rounded = 0;
    halvorsk::PrepareForIndicator(decimals, digits, value, rounded);
    // The indicator's decimals come as text and are capped here: "3" with a cap of 2 gives 2, and
    // 1.5 is then padded to seven characters as "   1.50".
    const int p = std::min(std::atoi(decimals.c_str()), maxDecimals);
    return prefix + QString::fromStdString(plat::Format("%7.*f", p, rounded)) + suffix;
}

void CGeneratorWnd::TakeOpeningSetup(halvorsk::tagGEN_SETUP& setup, int slot) const
{
    // The slot is copied, so the changes below leave the record itself alone. A stored unit of 2
    // (dBm) is replaced too, while the stored reference point survives when volts are chosen.
    setup = m_pVirtualPribor->m_GenSetup[slot];
    setup.m_nAux4 = m_pVirtualPribor->m_nOutInfo ? 1 : 0;  // dBn or volts
    if (m_pVirtualPribor->m_nOutInfo)
        setup.m_nAux3 = 1;  // at the terminals
}

double CGeneratorWnd::ToUnit(const halvorsk::tagGEN_SETUP& setup, double emf)
{
    // units m_nAux4, reference point m_nAux3, effective load m_dAux2 and internal resistance m_dAux4
    return halvorsk::ReCalcParam_U_In_To(emf, setup.m_nAux4, setup.m_nAux3, setup.m_dAux2, setup.m_dAux4);
}

double CGeneratorWnd::FromUnit(const halvorsk::tagGEN_SETUP& setup, double shown)
{
    // Must pass the same four set-up fields as ToUnit, or a level shown and typed back would
    // change.
    return halvorsk::ReCalcParam_From_To_U(shown, setup.m_nAux4, setup.m_nAux3, setup.m_dAux2, setup.m_dAux4);
}

QString CGeneratorWnd::LevelText(const QString& prefix, const halvorsk::tagGEN_SETUP& setup, double emf) const
{
    // The cap of 99 for volts leaves the decimals to the indicator digits.
    const int units = setup.m_nAux4;
    return FormatValue(prefix, ToUnit(setup, emf), m_pSetup->m_nIndicatorDigits[3], units == 0 ? 99 : 2,
                       UnitSuffix(units));
}

QString CGeneratorWnd::FreqText(double f) const
{
    return FormatValue(QString(), f, m_pSetup->m_nIndicatorDigits[0], 99, UnitsInLanguage(QStringLiteral(" Гц")));
}

double CGeneratorWnd::StepBy10(double step, int delta, int decimals)
{
    // A small step can round to zero: 0.01 with delta -1 and two decimals gives 0. StepUpDown
    // therefore runs its check after this call, and the check must bring such a step back within
    // the limits.
    return tessaprim::dRound(step * std::pow(10.0, delta), decimals);
}

double CGeneratorWnd::TypedValue(const QString& text)
{
    return std::atof(halvorsk::LeaveOnlyNumerals(text.toStdString()).c_str());
}

bool CGeneratorWnd::ShowLevelWords(plat::WPARAM code, plat::LPARAM value)
{
    switch (code) {
    case CMD_SHOW_DAC1:
        SetDlgItemText(IDC_K1, QString::number(value));
        return true;
    case CMD_SHOW_DAC2:
        SetDlgItemText(IDC_K2, QString::number(value));
        return true;
    case CMD_SHOW_LEVEL:
        // The two DAC words are shown as the integers they arrive as; the level has to be turned
        // into a number by CalibrLevelOfParam first.
        SetDlgItemText(IDC_UOUT, QString::fromStdString(plat::Format("%10.8f", CalibrLevelOfParam(value))));
        return true;
    default:
        return false;
    }
}

QString CGeneratorWnd::UnitSuffix(int units) const
{
    // Any unit other than 1 or 2 gets the volt suffix.
    return LS(units == 1 ? 1048 : units == 2 ? 1049 : 1047);
}

QString CGeneratorWnd::LevelName(int refPoint, int units, const QString& suffix)
{
    // For example, refPoint 1 with units 2 gives "P1" plus the suffix, and with units 1 plain
    // "P1". Any refPoint other than 1 counts as the EMF.
    const QString base = refPoint == 1 ? (units == 0 ? "U1" : "P1") : (units == 0 ? "Uo" : "Po");
    return units == 2 ? base + suffix : base;
}

}  // namespace instr
