// The dialogs of Gorlimb's protocol header, each control where the resource script puts it.
#include "HeaderDialogs.h"

#include "TypedEntryPage.h"

#include <iterator>

namespace gorlimb {

namespace {

using plat::DialogControl;
using plat::DialogItem;
using plat::IDC_STATIC;

constexpr int IDC_FRAME = kHeaderIds.nFrame;

enum class Field { text, digits, combo };

DialogItem FieldItem(Field field, int cell, plat::DialogRect rect, const char* lines = "")
{
    switch (field) {
    case Field::digits:
        return {DialogControl::custom, kHeaderIds.Cell(cell), rect, "", nullptr, 0, CTypedEntryPage::NewDigitsEdit};
    case Field::combo:
        return {DialogControl::combo, kHeaderIds.Cell(cell), rect, lines, nullptr, plat::CBS_DROPDOWN};
    case Field::text:
        break;
    }
    return {DialogControl::edit, kHeaderIds.Cell(cell), rect};
}

// A caption left of its field, one row from `y`.
void Row(std::vector<DialogItem>& items, int y, const char* caption, int cell, Field field = Field::text,
         const char* lines = "")
{
    items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 170, 8}, caption});
    items.push_back(FieldItem(field, cell, {190, y, field == Field::combo ? 60 : 140, 12}, lines));
}

plat::DialogTemplate Framed(const char* title = "")
{
    return {350, 230, {{DialogControl::group, IDC_FRAME, {4, 7, 342, 216}, title}}};
}

}  // namespace

const plat::DialogTemplate& HeaderDialog21()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = Framed();
        const char* captions[] = {"Предприятие", "Объект", "Присоединение", "Файл", "Дата", "Протокол N"};
        for (int i = 0; i < int(std::size(captions)); ++i)
            Row(d.items, 24 + 20 * i, captions[i], i, i == 5 ? Field::digits : Field::text);
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& HeaderDialog22()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = Framed();
        Row(d.items, 24, "Напряжение питания(номинальное), В", 0, Field::combo, "110\n220");
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 46, 170, 8}, "Частота приема"});
        d.items.push_back(FieldItem(Field::digits, 1, {190, 44, 50, 12}));
        d.items.push_back({DialogControl::label, IDC_STATIC, {244, 46, 8, 8}, "-"});
        d.items.push_back(FieldItem(Field::digits, 2, {254, 44, 50, 12}));
        d.items.push_back({DialogControl::label, IDC_STATIC, {308, 46, 30, 8}, "кГц"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 70, 170, 8}, "Заводской номер"});
        const char* units[] = {"И-6", "DODO ПРМ", "DUVU ПРМ"};
        for (int i = 0; i < 3; ++i)
            Row(d.items, 84 + 20 * i, units[i], 3 + i, Field::digits);
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& HeaderDialog23()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = Framed();
        d.items.push_back({DialogControl::group, IDC_STATIC, {10, 16, 330, 112}, "ВЧ канал"});
        d.items.push_back({DialogControl::group, IDC_STATIC, {10, 134, 330, 80}, "Совместное использование канала"});
        Row(d.items, 30, "Длина линии, км", 0);
        // The phases as the sorted list shows them.
        Row(d.items, 48, "Фаза", 1, Field::combo, "A\nAB\nB\nBC\nC\nCA");
        Row(d.items, 66, "Тип фильтра присоединения", 2);
        Row(d.items, 84, "Тип конденсатора связи", 3);
        Row(d.items, 102, "Тип ВЧ заградителя", 4);
        Row(d.items, 148, "Назначение", 5);
        Row(d.items, 166, "Частота, кГц", 6);
        Row(d.items, 184, "Тип разделительного фильтра", 7);
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& HeaderDialog24()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = Framed("Задание на рабочий режим");
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 18, 30, 8}, "Номер"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {44, 18, 150, 8}, "Назначение"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {200, 14, 68, 16}, "Задержка на срабатывание , мс"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {272, 14, 68, 16}, "Задержка на возврат , мс"});
        static const char* numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
        for (int k = 0; k < kCommandRows; ++k) {
            const int y = 32 + 13 * k;
            d.items.push_back({DialogControl::label, IDC_STATIC, {18, y + 2, 20, 8}, numbers[k]});
            d.items.push_back(FieldItem(Field::text, 3 * k, {44, y, 150, 11}));
            d.items.push_back(FieldItem(Field::digits, 3 * k + 1, {200, y, 64, 11}));
            d.items.push_back(FieldItem(Field::digits, 3 * k + 2, {272, y, 64, 11}));
        }
        return d;
    }();
    return dialog;
}

}  // namespace gorlimb
