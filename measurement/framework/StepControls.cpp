// Controls of the step templates.
#include "StepControls.h"

#include "MeasuringTime.h"
#include "TeskComboBox.h"
#include "TeskEdit.h"
#include "platform/dialog.h"

namespace measurement {

// Makes the custom controls of the step templates, supplies their fixed list lines and links combo
// boxes to the dialog. The factories share one signature, so a template row can store any of them
// as a function pointer. The helpers that take an id look the box up in the dialog and do nothing
// when it is absent.
QWidget* NewTeskEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

QWidget* NewTeskList(QWidget* parent)
{
    return new controls::CTeskComboBox(parent);
}

QWidget* NewTeskEditCombo(QWidget* parent)
{
    auto* combo = new controls::CTeskComboBox(parent);
    combo->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QStringList UnitLines()
{
    return {QStringLiteral("В"), QStringLiteral("дБн"), QStringLiteral("дБм")};
}

QStringList TimeLines()
{
    QStringList lines;
    for (const char* text : TimeChoiceTexts())
        lines << QString::fromUtf8(text);
    return lines;
}

QStringList BandLines()
{
    return {QStringLiteral("3.1 кГц"), QStringLiteral("1.74 кГц"), QStringLiteral("400 Гц"), QStringLiteral("25 Гц")};
}

void SetListLines(plat::CDialog& dialog, int id, const QStringList& lines)
{
    if (auto* box = dialog.Item<QComboBox>(id)) {
        // Clearing also drops the chosen line, so an index must be set after this call.
        box->clear();
        box->addItems(lines);
    }
}

void NotifyOnChoice(plat::CDialog& dialog, int id, unsigned code)
{
    // The activated signal comes from the user's choice only; setting the index in code sends no
    // command.
    if (auto* box = dialog.Item<QComboBox>(id))
        QObject::connect(box, &QComboBox::activated, &dialog,
                         [&dialog, id, code] { dialog.SendCommand(plat::UINT(id), code); });
}

void DDX_CBIndex(plat::CDataExchange* pDX, int id, int& index)
{
    auto* box = pDX->m_pDlgWnd->Item<QComboBox>(id);
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate)
        index = box->currentIndex();
    else
        box->setCurrentIndex(index);
}

}  // namespace measurement
