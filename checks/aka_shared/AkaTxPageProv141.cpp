// CPageProv141: the table of the four circuits with their terminals and megohmmeter voltages.
#include "AkaTxPageProv141.h"

namespace aka::tx {

namespace {

// The 20.0 is the limit in MΩ. The norm line at the bottom of the dialog spells the same number
// out as fixed text, so a change here needs a change there.
const CInsulationRule kInsulation{20.0, "T", 10};

// All three fields are label text. The voltage tells the user what to set on the megohmmeter and
// is not sent anywhere.
struct CCircuit {
    const char* name;
    const char* terminals;
    const char* volts;
};

plat::DialogTemplate InsulationDialog()
{
    using plat::DialogControl;
    // The position in this table is the cell number: row i is typed into ids.Cell(i). Reordering
    // the rows would show stored values beside the wrong circuit, and kCells must match the number
    // of rows.
    constexpr CCircuit circuits[] = {{"Внешние сигналы", "П2/4-П2/5", "1000"},
                                     {"Питание приемника", "П7/1-П7/2", "500"},
                                     {"Вход ВЧ", "П3/1-Ср.Т-П3/2", "100"},
                                     {"Выход НЧ", "П6/1-П6/3", "100"}};
    constexpr int kTop = 44, kRow = 20;
    const auto ids = CCheckPageIds::SecondLine();
    plat::DialogTemplate dialog{350, 206, {
        {DialogControl::group, ids.nFrame, {4, 2, 342, 202}},
        {DialogControl::label, plat::IDC_STATIC, {12, 18, 100, 8}, "Электрические цепи"},
        {DialogControl::label, plat::IDC_STATIC, {116, 18, 70, 8}, "Зажимы"},
        {DialogControl::label, plat::IDC_STATIC, {190, 14, 80, 16}, "Напряжение мегомметра, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {276, 18, 60, 8}, "Rиз, МОм", nullptr, plat::SS_CENTER},
    }};
    for (int i = 0; i < int(std::size(circuits)); ++i) {
        // The rows start at y = 44, 64, 84 and 104, and the last ends at 116. That leaves room
        // above the warning at 140; a sixth row would start at 144 and run into it.
        const int y = kTop + i * kRow;
        const CCircuit& circuit = circuits[i];
        dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {12, y + 2, 100, 8}, circuit.name});
        dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {116, y + 2, 70, 8}, circuit.terminals});
        dialog.items.push_back(
            {DialogControl::label, plat::IDC_STATIC, {190, y + 2, 80, 8}, circuit.volts, nullptr, plat::SS_CENTER});
        dialog.items.push_back({DialogControl::custom, ids.Cell(i), {276, y, 60, 12}, "", nullptr, 0, CTypedEntryPage::NewTextEdit});
    }
    // The label carries the same id that the constructor hands to the base class, which is how the
    // base can find the warning.
    dialog.items.push_back({DialogControl::label, CPageProv141::IDC_WARNING, {12, 140, 320, 8},
                            "Внимание! На время измерения платы вынуть из разъемов"});
    dialog.items.push_back(
        {DialogControl::label, plat::IDC_STATIC, {12, 160, 320, 8}, "Норма сопротивления изоляции цепей - не менее 20 МОм"});
    return dialog;
}

}  // namespace

// The dialog and the base class are both given the SecondLine() ids. They have to stay the same
// set, or the base would look for entries under ids the dialog doesn't have.
CPageProv141::CPageProv141()
    : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции", kCells, {CCheckPageIds::SecondLine(), InsulationDialog()},
                           kInsulation, IDC_WARNING)
{
}

}  // namespace aka::tx
