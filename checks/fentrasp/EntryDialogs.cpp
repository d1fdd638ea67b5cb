// The dialogs of Fentrasp's entry pages, each control where the resource script puts it.
#include "EntryDialogs.h"

#include "InsulationDialog.h"

#include <iterator>

namespace fentrasp {

namespace {

using plat::DialogControl;
using plat::DialogItem;
using plat::IDC_STATIC;

constexpr int IDC_FRAME = kEntryIds.nFrame;
constexpr int IDC_WARNING = kWarningText;

// A caption left of its field, one row of 18 units from `y`.
void Row(std::vector<DialogItem>& items, int y, const char* caption, int cell,
         DialogControl kind = DialogControl::edit, const char* lines = "")
{
    items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 170, 8}, caption});
    items.push_back({kind, kEntryIds.Cell(cell), {190, y, kind == DialogControl::combo ? 60 : 140, 12},
                     lines, nullptr, kind == DialogControl::combo ? plat::CBS_DROPDOWN : 0u});
}

// Cells under "Сопротивление, МОм", each circuit's terminals under its name.
plat::DialogTemplate Insulation(std::vector<CInsulationCircuit> circuits, const char* norm, bool warning)
{
    using Kind = CInsulationColumn::Kind;
    CInsulationDialogRule rule;
    rule.ids = kEntryIds;
    rule.columns = {{Kind::circuit, "Цепи", 14, 150},
                    {Kind::volts, "Напряжение", 168, 70},
                    {Kind::resistance, "Сопротивление, МОм", 242, 90, 60}};
    rule.circuits = std::move(circuits);
    rule.norm = norm;
    rule.nWarning = warning ? IDC_WARNING : 0;
    return InsulationDialog(rule);
}

}  // namespace

const plat::DialogTemplate& EntryDialog21()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d{350, 230, {{DialogControl::group, IDC_FRAME, {4, 7, 342, 216}}}};
        const char* captions[] = {"Предприятие", "Объект", "Присоединение", "Файл", "Дата", "Протокол N"};
        for (int i = 0; i < int(std::size(captions)); ++i)
            Row(d.items, 24 + 20 * i, captions[i], i);
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d{350, 230, {{DialogControl::group, IDC_FRAME, {4, 7, 342, 216}}}};
        Row(d.items, 24, "Напряжение питания(номинальное), В", 0, DialogControl::combo, "110\n220");
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 46, 170, 8}, "Частота передачи"});
        d.items.push_back({DialogControl::edit, kEntryIds.Cell(1), {190, 44, 50, 12}});
        d.items.push_back({DialogControl::label, IDC_STATIC, {244, 46, 8, 8}, "-"});
        d.items.push_back({DialogControl::edit, kEntryIds.Cell(2), {254, 44, 50, 12}});
        d.items.push_back({DialogControl::label, IDC_STATIC, {308, 46, 30, 8}, "кГц"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 70, 170, 8}, "Заводской номер"});
        const char* units[] = {"И-6", "DODO ПРД", "DUVU ПРД"};
        for (int i = 0; i < 3; ++i)
            Row(d.items, 84 + 20 * i, units[i], 3 + i);
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& EntryDialog23()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d{350, 230, {{DialogControl::group, IDC_FRAME, {4, 7, 342, 216}},
                                          {DialogControl::group, IDC_STATIC, {10, 16, 330, 112}, "ВЧ канал"},
                                          {DialogControl::group, IDC_STATIC, {10, 134, 330, 80}, "Совместное использование канала"}}};
        Row(d.items, 30, "Длина линии, км", 0);
        Row(d.items, 48, "Фаза", 1, DialogControl::combo, "A\nB\nC\nAB\nBC\nCA");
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

const plat::DialogTemplate& EntryDialog24()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d{350, 230, {{DialogControl::group, IDC_FRAME, {4, 7, 342, 216}, "Задание на рабочий режим"},
                                          {DialogControl::label, IDC_STATIC, {14, 20, 30, 8}, "Номер"},
                                          {DialogControl::label, IDC_STATIC, {48, 20, 120, 8}, "Назначение"}}};
        static const char* numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
        for (int k = 0; k < 14; ++k) {
            const int y = 32 + 13 * k;
            d.items.push_back({DialogControl::label, IDC_STATIC, {18, y + 2, 20, 8}, numbers[k]});
            d.items.push_back({DialogControl::edit, kEntryIds.Cell(k), {48, y, 290, 11}});
        }
        return d;
    }();
    return dialog;
}

const plat::DialogTemplate& EntryDialog41()
{
    static const plat::DialogTemplate dialog = Insulation({{"Входные цепи - корпус", nullptr, "1000 В"},
                                                           {"Выходные цепи - корпус", nullptr, "500 В"},
                                                           {"Входные цепи - выходные цепи", nullptr, "500 В"}},
                                                          "Не менее 20 МОм", false);
    return dialog;
}

const plat::DialogTemplate& EntryDialog71()
{
    static const plat::DialogTemplate dialog =
        Insulation({{"Подключение испольнительных устройств", "Вых. 1-14", "1000 В"},
                    {"Аварийная сигнализация", "Авар. сигнализация", "1000 В"},
                    {"Цепь форсирования DUVU", "Управление DUVU", "1000 В"}},
                   "Норма сопротивления изоляции цепей - не менее 20 МОм", true);
    return dialog;
}

const plat::DialogTemplate& EntryDialog141()
{
    static const plat::DialogTemplate dialog =
        Insulation({{"Внешние сигналы", "П4/4-П4/5", "1000 В"},
                    {"Питание приемника", "П6/1-П6/2", "500 В"},
                    {"Вход ВЧ", "П3/1-П3/2", "100 В"},
                    {"Выход НЧ", "П1/2-П1/4", "100 В"}},
                   "Норма сопротивления изоляции цепей - не менее 20 МОм", true);
    return dialog;
}

}  // namespace fentrasp
