// CPageProv31: the statements and the fields; the links' defaults at every activation.
#include "PageProv31.h"

#include "TeskComboBox.h"

namespace wistrop {

namespace {

// Builds the inspection page, fixed statements with entry fields set between them, and fills in a
// default for the two attenuation links. CTypedEntryPage keeps the texts; the override of
// OnActivate replaces a link cell that still holds its initial text. This constant is both the
// first choice in the link lists and that default, so the default is one of the listed choices.
constexpr const char* kLinkIn = "введено";

// Matches the factory that a custom template row calls with its parent widget. The parent owns the
// combo box, as is usual in Qt, and the box is editable, so a text outside the two choices can be
// typed.
QWidget* NewLinkCombo(QWidget* parent)
{
    auto* combo = new controls::CTeskComboBox(parent);
    combo->setEditable(true);
    combo->addItems({QString::fromUtf8(kLinkIn), QStringLiteral("выведено")});
    return combo;
}

plat::DialogTemplate Page31Dialog()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr auto text = CTypedEntryPage::NewTextEdit;
    return {360, 200, {
        {DialogControl::group, 991, {4, 4, 352, 192}},
        {DialogControl::label, IDC_STATIC, {12, 14, 336, 26},
         "3.1.1. Произведен внешний осмотр приемопередатчика, проверен внутриблочный и межблочный монтаж. "
         "Выполнена механическая ревизия реле, установленных в блоках ИУ и УП."},
        {DialogControl::label, IDC_STATIC, {12, 46, 162, 8}, "3.1.2. Звено затухания в блоке ЛФ на п/ст"},
        {DialogControl::custom, 1000, {176, 44, 88, 12}, "", nullptr, 0, text},
        {DialogControl::custom, CPageProv31::IDC_LINK_FIRST, {268, 44, 70, 12}, "", nullptr, 0, NewLinkCombo},
        {DialogControl::label, IDC_STATIC, {340, 46, 6, 8}, ","},
        {DialogControl::label, IDC_STATIC, {140, 64, 34, 8}, "на п/ст"},
        {DialogControl::custom, 1002, {176, 62, 88, 12}, "", nullptr, 0, text},
        {DialogControl::custom, CPageProv31::IDC_LINK_SECOND, {268, 62, 70, 12}, "", nullptr, 0, NewLinkCombo},
        {DialogControl::label, IDC_STATIC, {12, 82, 336, 8},
         "3.1.3. На выходном трансформаторе блока УМ-2 установлены отпайки "},
        {DialogControl::custom, 1004, {12, 92, 336, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 110, 336, 8},
         "3.1.4. На выходном делителе блока ФПР перемычка установлена в положении"},
        {DialogControl::custom, 1005, {12, 120, 336, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 138, 336, 8},
         "3.1.5. Перемычка П1 в блоках АК установлена в положении 9-10 на п/ст"},
        {DialogControl::custom, 1006, {12, 150, 140, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {156, 152, 62, 8}, ", 10-11 на п/ст"},
        {DialogControl::custom, 1007, {220, 150, 128, 12}, "", nullptr, 0, text},
    }};
}

}  // namespace

// Eight cells for ids 1000 to 1007. The two link boxes, 1001 and 1003, sit among the text fields
// and are therefore cells 1 and 3.
CPageProv31::CPageProv31()
    : CTypedEntryPage(IDD, "Внешние и внутренний осмотр, проверка монтажа, положение режимных перемычек", 8,
                      {CCheckPageIds::SecondLine(), Page31Dialog()})
{
}

void CPageProv31::OnActivate()
{
    // Brings the fields into the cells first; otherwise the write back at the end would replace
    // newer text in the fields with older cell values.
    UpdateData(plat::TRUE);
    for (int cell : {3, 1}) {
        std::string& text = m_strCell[size_t(cell)];
        // A cell that was never filled in holds "T" and its number counted from one: "T2" for cell
        // 1, "T4" for cell 3. Text the user chose or typed, even an empty one, differs from that
        // and is kept.
        if (text == "T" + std::to_string(cell + 1))
            text = kLinkIn;
    }
    UpdateData(plat::FALSE);
}

}  // namespace wistrop
