// CInsulationPage: the table of circuit groups and its notes.
#include "InsulationPage.h"

#include <iterator>

// Lays the page out as a table with a line for each entry of m_rows above four fixed notes. All
// items are gathered in one template and turned into controls by the single call at the end, so a
// new item has to be added before that call. The place of a row in m_rows is also its cell number,
// so reordering the rows changes which circuits a cell's value belongs to.
void CInsulationPage::BuildTemplate()
{
    using plat::DialogControl;
    // Row i starts at 30 + 22 * i, so the fifth starts at 118 and its labels end at 136. A sixth
    // would start at 140 and run into the first note at 146, which does not move with the number
    // of rows.
    constexpr int kFirstRow = 30, kRowHeight = 22;
    plat::DialogTemplate tmpl{400, 290, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 392, 282}},
        {DialogControl::label, plat::IDC_STATIC, {12, 16, 110, 8}, "Группа цепей"},
        {DialogControl::label, plat::IDC_STATIC, {126, 16, 190, 8}, "Устанавливаемые перемычки"},
        {DialogControl::label, plat::IDC_STATIC, {320, 16, 70, 8}, "Сопротивление"},
    }};
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const int y = kFirstRow + i * kRowHeight;
        const CInsulationRow& row = m_rows[size_t(i)];
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {12, y, 110, 18}, row.group});
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {126, y, 190, 8}, row.jumpers});
        // The second line starts 9 units down and ends at y + 17, still inside the row's 22.
        if (row.jumpers2)
            tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {126, y + 9, 190, 8}, row.jumpers2});
        tmpl.items.push_back({DialogControl::edit, m_ids.Cell(i), {320, y, 44, 12}});
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {368, y + 2, 22, 8}, "МОм"});
    }
    const plat::DialogItem notes[] = {
        {DialogControl::label, plat::IDC_STATIC, {12, 146, 378, 36},
         "Перед измерениями все входные и выходные контакты внутри каждой группы цепей  соединить между собой, "
         "провода, подводящие напряжения ±220VR и ±EN на клеммы ХТ1/1 – ХТ1/6, должны быть "
         "отключены. Измерения проводить последовательно между группами проверяемых цепей и корпусом."},
        {DialogControl::label, plat::IDC_STATIC, {12, 186, 378, 28},
         "Сопротивление изоляции испытываемых цепей должно быть не менее 10 МОм в нормальных климатических "
         "условиях (допускается снижение до 5 МОм при температуре +40°С, либо  температуре +25°С и "
         "относительной влажности 80%)."},
        {DialogControl::label, plat::IDC_STATIC, {12, 218, 378, 10}, "Измерения проводить мегаомметром на 1000 В. "},
        {DialogControl::label, plat::IDC_STATIC, {12, 232, 378, 28},
         "При проверке прочности изоляции цепи устройства испытываются переменным напряжением 2500 В (эфф.) в "
         "течении 1 мин. Испытания электрической прочности и измерения сопротивления изоляции проводить "
         "совместно."},
    };
    tmpl.items.insert(tmpl.items.end(), std::begin(notes), std::end(notes));
    plat::BuildDialogTemplate(*this, tmpl);
}
