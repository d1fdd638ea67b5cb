// CPageProv21: text fields and the kind of maintenance, which may also be typed.
#include "PageProv21.h"

namespace second_line {

// Sets up the protocol header's entry page, seven fields that the user fills by hand. The
// constructor gives CTypedEntryPage the dialog id, the title and the field count, and keeps the
// edits in m_edits. BuildTemplate reads them later: five fields take the text edit, the protocol
// number takes the digits edit, and the kind of maintenance is a combo box.
CPageProv21::CPageProv21(CEntryEdits edits)
    : CTypedEntryPage(IDD, "Лист 1", 7, {CCheckPageIds::SecondLine()}), m_edits(edits)
{
}

void CPageProv21::BuildTemplate()
{
    using plat::DialogControl;
    // CBS_DROPDOWN keeps the combo's edit part open to typing; a drop-down list style would accept
    // only the listed kinds.
    constexpr plat::UINT dropDown = plat::CBS_DROPDOWN;
    // Controls 1000 to 1006 are the seven entries counted in the constructor, so a field added or
    // removed here changes that 7 too.
    plat::BuildDialogTemplate(*this, {330, 170, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 322, 162}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 90, 8}, "Предприятие"},
        {DialogControl::custom, 1000, {110, 18, 206, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 38, 90, 8}, "Объект"},
        {DialogControl::custom, 1001, {110, 36, 206, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 90, 8}, "Присоединение"},
        {DialogControl::custom, 1002, {110, 54, 206, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 74, 90, 8}, "Файл протокола"},
        {DialogControl::custom, 1003, {110, 72, 206, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 92, 90, 8}, "Дата"},
        {DialogControl::custom, 1004, {110, 90, 90, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 110, 90, 8}, "Номер протокола"},
        {DialogControl::custom, 1005, {110, 108, 90, 12}, "", nullptr, 0, m_edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 90, 8}, "Вид ТО"},
        {DialogControl::combo, 1006, {110, 126, 206, 12},
         "Н - наладка при первом включении\nК1 - первый профилактический контроль\nК - профилактический контроль\n"
         "В- профилактическое восстановление\nВП - внеочередная проверка\nТК - тестовый контроль\n"
         "О - опробывание\nТО - технический осмотр\nПП - послеаварийная проверка",
         nullptr, dropDown},
    }});
}

}  // namespace second_line
