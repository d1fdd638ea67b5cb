// The АКА insulation table: each group's terminals, the same three jumpers on every row; the
// receivers' places.
#include "AkaPageProv41.h"

#include <utility>

namespace aka {

// Every entry of places becomes one row, and its edit takes the id 1000 plus the entry's index, so
// the order of places fixes which edit belongs to which place. The indices in judgedCells count in
// that same order and are passed on unchanged.
CAkaInsulationRule InsulationOfPlaces(const std::vector<CInsulationPlace>& places, std::vector<int> judgedCells)
{
    using plat::DialogControl;
    constexpr int kTop = 28, kRow = 40;
    CAkaInsulationRule rule;
    rule.dialog = {420, 206, {
        {DialogControl::group, 991, {4, 2, 412, 202}},
        {DialogControl::label, plat::IDC_STATIC, {12, 14, 150, 8}, "Место измерения"},
        {DialogControl::label, plat::IDC_STATIC, {180, 8, 98, 16}, "Устанавливаемые перемычки"},
        {DialogControl::label, plat::IDC_STATIC, {282, 14, 120, 8}, "Сопротивление"},
    }};
    for (int i = 0; i < int(places.size()); ++i) {
        // Four places fill the sheet: their rows start at 28, 68, 108 and 148. A fifth would start
        // at 188 and run into the megohmmeter note at 190, so more places need a taller dialog and
        // a lower note.
        const int y = kTop + i * kRow;
        auto& items = rule.dialog.items;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {12, y, 58, 26}, places[size_t(i)].place});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {72, y, 106, 28}, places[size_t(i)].terminals});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {180, y, 98, 28},
                         "КП2:Х1.3 \"+24В\" -\nКП2:Х1.4 \"Общ\" - \nКлемма \"Корпус\" - "});
        items.push_back({DialogControl::custom, 1000 + i, {282, y, 40, 12}, "", nullptr, 0, CTypedEntryPage::NewTextEdit});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {282, y + 14, 130, 8}, "МОм, (норма не менее 20 МОм)"});
    }
    rule.dialog.items.push_back(
        {DialogControl::label, plat::IDC_STATIC, {12, 190, 300, 8}, "Измерение проводить 1000В мегаомметром."});
    rule.judgedCells = std::move(judgedCells);
    return rule;
}

// The caller chooses the judged places here, whereas TransmitterInsulation fixes its own list.
// Reordering these rows changes what the caller's indices mean.
CAkaInsulationRule ReceiverInsulation(std::vector<int> judgedCells)
{
    return InsulationOfPlaces({
        {"Цепи питания:", "КП2:Х2.1, 2 \"+Бат\"\nКП2:Х2.3, 4 \"-Бат\""},
        {"Линейный вход:", "КП2:Х3.1 \"Линия 2\"\nКП2:Х3.2 \"Линия 1\""},
        {"Цепи контактов выходных реле", "КП5:Х1..Х8.1...4 \"ПА1..8\""},
        {"Цепи сигнализации:", "КП2:Х1.1, 2 \"Неиспр\"\nКП2:Х4.1, 2 \"Предупр\"\nКП2:Х4.3, 4 \"ПА\""},
    }, std::move(judgedCells));
}

}  // namespace aka
