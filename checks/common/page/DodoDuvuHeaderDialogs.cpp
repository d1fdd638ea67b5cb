// The DODO-DUVU programs' shared header sheets, each control where the resource scripts put it.
#include "DodoDuvuHeaderDialogs.h"

#include "TypedEntryPage.h"

#include <iterator>

namespace {

using plat::DialogControl;
using plat::DialogItem;
using plat::IDC_STATIC;

// A caption left of its field, one row from `y`.
void Row(std::vector<DialogItem>& items, const CCheckPageIds& ids, int y, const char* caption, int cell,
         HeaderField field = HeaderField::text, const char* lines = "")
{
    // The caption is 8 high and starts 2 below the field's top, which centres it on the 12 high
    // field: for y = 24 it spans 26 to 34 and the field 24 to 36.
    items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 170, 8}, caption});
    items.push_back(HeaderFieldItem(ids, field, cell, {190, y, field == HeaderField::combo ? 60 : 140, 12}, lines));
}

}  // namespace

plat::DialogTemplate FramedHeaderSheet(const CCheckPageIds& ids, const char* title)
{
    // The frame carries the family's own id rather than IDC_STATIC, so the page can find it; its
    // right edge is at 346 and its bottom at 223, and rows have to stay inside.
    return {350, 230, {{DialogControl::group, ids.nFrame, {4, 7, 342, 216}, title}}};
}

plat::DialogItem HeaderFieldItem(const CCheckPageIds& ids, HeaderField field, int cell, plat::DialogRect rect,
                                 const char* lines)
{
    // Only a combo uses `lines`; for the other kinds the argument is ignored. Text leaves the
    // switch for the plain edit at the end.
    switch (field) {
    case HeaderField::digits:
        return {DialogControl::custom, ids.Cell(cell), rect, "", nullptr, 0, CTypedEntryPage::NewDigitsEdit};
    case HeaderField::combo:
        return {DialogControl::combo, ids.Cell(cell), rect, lines, nullptr, plat::CBS_DROPDOWN};
    case HeaderField::text:
        break;
    }
    return {DialogControl::edit, ids.Cell(cell), rect};
}

plat::DialogTemplate DodoDuvuHeaderSheet1(const CDodoDuvuHeaderRule& rule)
{
    // The index of the protocol number in `captions` below; it has to move with that caption.
    constexpr int kNumberCell = 5;
    plat::DialogTemplate d = FramedHeaderSheet(rule.ids);
    const char* captions[] = {"Предприятие", "Объект", "Присоединение", "Файл", "Дата", "Протокол N"};
    // The index is at once the caption, the row and the cell, so reordering captions changes which
    // cell each one fills. The last, i = 5, stands at y = 124.
    for (int i = 0; i < int(std::size(captions)); ++i)
        Row(d.items, rule.ids, 24 + 20 * i, captions[i], i,
            i == kNumberCell && rule.bDigitsOnly ? HeaderField::digits : HeaderField::text);
    return d;
}

plat::DialogTemplate DodoDuvuHeaderSheet2(const CDodoDuvuHeaderRule& rule)
{
    const HeaderField number = rule.bDigitsOnly ? HeaderField::digits : HeaderField::text;
    plat::DialogTemplate d = FramedHeaderSheet(rule.ids);
    Row(d.items, rule.ids, 24, "Напряжение питания(номинальное), В", 0, HeaderField::combo, "110\n220");
    // Built by hand because Row places a single field, while here cells 1 and 2, the two ends of
    // the band, share one line: the fields span 190 to 240 and 254 to 304, with the dash between.
    d.items.insert(d.items.end(), {
        {DialogControl::label, IDC_STATIC, {14, 46, 170, 8}, rule.frequencyCaption},
        HeaderFieldItem(rule.ids, number, 1, {190, 44, 50, 12}),
        {DialogControl::label, IDC_STATIC, {244, 46, 8, 8}, "-"},
        HeaderFieldItem(rule.ids, number, 2, {254, 44, 50, 12}),
        {DialogControl::label, IDC_STATIC, {308, 46, 30, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {14, 70, 170, 8}, "Заводской номер"},
    });
    // Cells 0 to 2 are taken above, so unit 0 gets cell 3 at y = 84 and unit 1 cell 4 at y = 104.
    // Seven units fit: the seventh ends at 216, while an eighth would start at 224, below the
    // frame's bottom.
    for (int i = 0; i < int(rule.units.size()); ++i)
        Row(d.items, rule.ids, 84 + 20 * i, rule.units[size_t(i)], 3 + i, number);
    return d;
}

plat::DialogTemplate DodoDuvuHeaderSheet3(const CDodoDuvuHeaderRule& rule)
{
    plat::DialogTemplate d = FramedHeaderSheet(rule.ids);
    d.items.push_back({DialogControl::group, IDC_STATIC, {10, 16, 330, 112}, "ВЧ канал"});
    d.items.push_back({DialogControl::group, IDC_STATIC, {10, 134, 330, 80}, "Совместное использование канала"});
    // Cells 0 to 4 lie in the first group and 5 to 7 in the second, numbered straight through. The
    // rows are 18 apart, and the digits-only rule is not consulted on this sheet, so the frequency
    // is a plain edit too.
    Row(d.items, rule.ids, 30, "Длина линии, км", 0);
    Row(d.items, rule.ids, 48, "Фаза", 1, HeaderField::combo, rule.phases);
    Row(d.items, rule.ids, 66, "Тип фильтра присоединения", 2);
    Row(d.items, rule.ids, 84, "Тип конденсатора связи", 3);
    Row(d.items, rule.ids, 102, "Тип ВЧ заградителя", 4);
    Row(d.items, rule.ids, 148, "Назначение", 5);
    Row(d.items, rule.ids, 166, "Частота, кГц", 6);
    Row(d.items, rule.ids, 184, "Тип разделительного фильтра", 7);
    return d;
}
