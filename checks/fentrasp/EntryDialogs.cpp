// The dialogs of Fentrasp's entry pages, each control where the resource script puts it.
#include "EntryDialogs.h"

#include "DodoDuvuHeaderDialogs.h"
#include "InsulationDialog.h"

namespace fentrasp {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Supplies the templates of the entry pages, each built on its first request and shared from then
// on. The three header sheets come from one common rule, the assignment sheet is laid out by hand,
// and the three insulation sheets go through Insulation(), which adds the same columns to each
// page's circuits. All take their control ids from kEntryIds, so the cell numbering follows one
// scheme.
constexpr int IDC_WARNING = kWarningText;
// One rule feeds all three header sheets, so a change here shows on each of them. The phases are a
// single string with a line break between choices, six in all.
constexpr CDodoDuvuHeaderRule kHeader{.ids = kEntryIds,
                                      .frequencyCaption = "Частота передачи",
                                      .units = {"И-6", "DODO ПРД", "DUVU ПРД"},
                                      .phases = "A\nB\nC\nAB\nBC\nCA"};

// Cells under "Сопротивление, МОм", each circuit's terminals under its name.
plat::DialogTemplate Insulation(std::vector<CInsulationCircuit> circuits, const char* norm, bool warning)
{
    using Kind = CInsulationColumn::Kind;
    CInsulationDialogRule rule;
    rule.ids = kEntryIds;
    rule.columns = {{Kind::circuit, "Цепи", 14, 150},
                    {Kind::volts, "Напряжение", 168, 70},
                    {Kind::resistance, "Сопротивление, МОм", 242, 90, 60}};
    // The list was taken by value, so it can be moved into the rule without touching the caller's
    // data.
    rule.circuits = std::move(circuits);
    rule.norm = norm;
    // A zero id stands for a sheet without the warning text; otherwise the sheet gets the shared
    // warning id.
    rule.nWarning = warning ? IDC_WARNING : 0;
    return InsulationDialog(rule);
}

}  // namespace

const plat::DialogTemplate& EntryDialog21()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet1(kHeader);
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet2(kHeader);
    return dialog;
}

const plat::DialogTemplate& EntryDialog23()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet3(kHeader);
    return dialog;
}

const plat::DialogTemplate& EntryDialog24()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = FramedHeaderSheet(kEntryIds, "Задание на рабочий режим");
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 20, 30, 8}, "Номер"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {48, 20, 120, 8}, "Назначение"});
        // The row numbers are string literals, which live as long as the program. Text made on the
        // fly in the loop would be gone before the finished template is used.
        static const char* numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
        for (int k = 0; k < 14; ++k) {
            // Rows are 13 units apart: the first edit is at y 32 and the last, k = 13, at 32 + 169
            // = 201. Cell k belongs to row k + 1, so the loop bound also fixes the number of
            // cells.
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
    // The circuits here carry no terminals, hence the null in the middle, and the sheet is built
    // without the warning. The order of the list sets the order of the circuits.
    static const plat::DialogTemplate dialog = Insulation({{"Входные цепи - корпус", nullptr, "1000 В"},
                                                           {"Выходные цепи - корпус", nullptr, "500 В"},
                                                           {"Входные цепи - выходные цепи", nullptr, "500 В"}},
                                                          "Не менее 20 МОм", false);
    return dialog;
}

const plat::DialogTemplate& EntryDialog71()
{
    // Each entry gives the circuit, its terminals and its test voltage. The voltage is plain text
    // for display, so changing it here changes no instrument setting. This sheet has the warning.
    static const plat::DialogTemplate dialog =
        Insulation({{"Подключение испольнительных устройств", "Вых. 1-14", "1000 В"},
                    {"Аварийная сигнализация", "Авар. сигнализация", "1000 В"},
                    {"Цепь форсирования DUVU", "Управление DUVU", "1000 В"}},
                   "Норма сопротивления изоляции цепей - не менее 20 МОм", true);
    return dialog;
}

const plat::DialogTemplate& EntryDialog141()
{
    // Four circuits instead of three, with test voltages that differ by circuit, from 1000 V down
    // to 100 V. Reordering the entries would put stored results beside the wrong circuit if the
    // cells follow the list.
    static const plat::DialogTemplate dialog =
        Insulation({{"Внешние сигналы", "П4/4-П4/5", "1000 В"},
                    {"Питание приемника", "П6/1-П6/2", "500 В"},
                    {"Вход ВЧ", "П3/1-П3/2", "100 В"},
                    {"Выход НЧ", "П1/2-П1/4", "100 В"}},
                   "Норма сопротивления изоляции цепей - не менее 20 МОм", true);
    return dialog;
}

}  // namespace fentrasp
