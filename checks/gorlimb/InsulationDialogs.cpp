// The dialogs of Gorlimb's insulation pages, each text where the resource script puts it.
#include "InsulationDialogs.h"

#include "CheckPageIds.h"
#include "InsulationDialog.h"

namespace gorlimb {

namespace {

using Kind = CInsulationColumn::Kind;

// Printed once for the whole table on the two receivers' pages; the inverter's page repeats its
// norm in a column of its own instead.
constexpr const char* kNorm = "Норма сопротивления изоляции цепей - не менее 20 МОм";

// The receivers' tables: the circuit, its terminals, the megohmmeter's voltage and the resistance.
CInsulationDialogRule ReceiverTable(std::vector<CInsulationCircuit> circuits)
{
    // Holds what the two receivers' pages share, so each caller adds only its circuits and its own
    // extras before the template is built. The columns leave four units between them: the circuit
    // ends at 14 + 128 = 142 and the terminals begin at 146.
    CInsulationDialogRule rule;
    rule.ids = CCheckPageIds::SecondLine();
    rule.columns = {{Kind::circuit, "Электрические цепи", 14, 128},
                    {Kind::terminals, "Клеммы", 146, 70},
                    {Kind::volts, "Напряжение мегомметра, В", 220, 56},
                    {Kind::resistance, "Сопротивление изоляции, МОм", 280, 60, 52}};
    rule.nHeadingHeight = 16;
    rule.circuits = std::move(circuits);
    rule.norm = kNorm;
    // This control number comes from the header, so that the page's code and the template name the
    // same label.
    rule.nWarning = kWarningText;
    return rule;
}

}  // namespace

const plat::DialogTemplate& InsulationDialog41()
{
    // This table has a norm column and no terminals column, so it sets its own columns rather than
    // starting from ReceiverTable.
    static const plat::DialogTemplate dialog = [] {
        CInsulationDialogRule rule;
        rule.ids = CCheckPageIds::SecondLine();
        rule.columns = {{Kind::circuit, "Электрические цепи", 14, 128},
                        {Kind::volts, "Напряжение мегомметра, В", 146, 60},
                        {Kind::resistance, "Rиз, МОм", 210, 56},
                        {Kind::norm, "Норма, МОм", 270, 70}};
        rule.nHeadingHeight = 16;
        // The null stands where the other pages give the terminals, which this table has no column
        // for. The three circuits match the three cells of step 4.
        rule.circuits = {{"Входные цепи - корпус", nullptr, "1000"},
                         {"Выходные цепи - корпус", nullptr, "500"},
                         {"Входные цепи - выходные цепи", nullptr, "500"}};
        rule.rowNorm = "Не менее 20 МОм";
        return InsulationDialog(rule);
    }();
    return dialog;
}

const plat::DialogTemplate& InsulationDialog71()
{
    static const plat::DialogTemplate dialog = [] {
        // Three circuits for the three cells of step 6; a row added here needs a cell more in the
        // profile and in the check table.
        CInsulationDialogRule rule = ReceiverTable({{"Подключение испольнительных устройств", "Вых. 1-14", "1000"},
                                                    {"Аварийная сигнализация", "Авар. сигнализация", "1000"},
                                                    {"Цепь форсирования DUVU", "Управление DUVU", "1000"}});
        rule.instruction = "Во время измерений объединить клеммы П6/2-П6/5, П7/2-П7/5 …… П19/2-П19/5, П4/1-П4/2, "
                           "П20/3-П20/4, П1/3-П1/4, П3/1-  П3/2 (контакты выходных реле)";
        return InsulationDialog(rule);
    }();
    return dialog;
}

const plat::DialogTemplate& InsulationDialog141()
{
    static const plat::DialogTemplate dialog = [] {
        // Four circuits, as step 12 has four cells. The voltage differs by circuit, from 1000 for
        // the external signals down to 100 for the LF output.
        CInsulationDialogRule rule = ReceiverTable({{"Внешние сигналы", "П2/4-П2/5", "1000"},
                                                    {"Питание приемника", "П7/1-П7/2", "500"},
                                                    {"Вход ВЧ", "П3/1-Ср.Т-П3/2", "500"},
                                                    {"Выход НЧ", "П6/1-П6/3", "100"}});
        rule.bWarningAbove = true;
        return InsulationDialog(rule);
    }();
    return dialog;
}

}  // namespace gorlimb
