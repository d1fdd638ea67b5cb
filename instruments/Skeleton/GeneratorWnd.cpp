// CGeneratorWnd: value font, value-edit switching, arrow keys and value texts.
#include "GeneratorWnd.h"

#include "MeasurementHelpers.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace instr {

namespace {

QFont ValueFont(const QString& face, int clientHeight)
{
    QFont font(face);
    font.setPixelSize(std::max(1, static_cast<int>(clientHeight / 1.1)));
    return font;
}

}  // namespace

void CGeneratorWnd::InitValueFont(int sizeEdit, std::initializer_list<int> edits)
{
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
    const QString face = chosen ? chosen->family() : edit->font().family();
    m_fontValue = ValueFont(face, edit->contentsRect().height());
    for (int id : edits) {
        if (QWidget* w = GetDlgItem(id)) {
            w->setFont(*m_fontValue);
            w->update();
        }
    }
}

bool CGeneratorWnd::HitItem(int id, plat::CPoint point) const
{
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
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool CGeneratorWnd::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && PreTranslateKey(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return CInstrumentWnd::eventFilter(watched, e);
}

void CGeneratorWnd::keyPressEvent(QKeyEvent* e)
{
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
    const int p = std::min(std::atoi(decimals.c_str()), maxDecimals);
    return prefix + QString::fromStdString(plat::Format("%7.*f", p, rounded)) + suffix;
}

QString CGeneratorWnd::UnitSuffix(int units) const
{
    return LS(units == 1 ? 1048 : units == 2 ? 1049 : 1047);
}

QString CGeneratorWnd::LevelName(int refPoint, int units, const QString& suffix)
{
    const QString base = refPoint == 1 ? (units == 0 ? "U1" : "P1") : (units == 0 ? "Uo" : "Po");
    return units == 2 ? base + suffix : base;
}

}  // namespace instr
