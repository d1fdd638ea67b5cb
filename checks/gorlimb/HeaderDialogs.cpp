// The dialogs of Gorlimb's protocol header, each control where the resource script puts it.
#include "HeaderDialogs.h"

#include "DodoDuvuHeaderDialogs.h"

namespace gorlimb {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// The phases as the sorted list shows them.
constexpr CDodoDuvuHeaderRule kHeader{.ids = kHeaderIds,
                                      .bDigitsOnly = true,
                                      .frequencyCaption = "Частота приема",
                                      .units = {"И-6", "DODO ПРМ", "DUVU ПРМ"},
                                      .phases = "A\nAB\nB\nBC\nC\nCA"};

}  // namespace

// Each of the four dialogs is built on the first call and kept in a function-local static, so
// callers share one template and must not expect a fresh copy. The first three sheets come from
// the shared builders under kHeader, the fourth is laid out here.
const plat::DialogTemplate& HeaderDialog21()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet1(kHeader);
    return dialog;
}

const plat::DialogTemplate& HeaderDialog22()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet2(kHeader);
    return dialog;
}

const plat::DialogTemplate& HeaderDialog23()
{
    static const plat::DialogTemplate dialog = DodoDuvuHeaderSheet3(kHeader);
    return dialog;
}

const plat::DialogTemplate& HeaderDialog24()
{
    // The command assignment has no shared builder to call, so a lambda run once fills the framed
    // sheet: four column captions, then the rows.
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d = FramedHeaderSheet(kHeaderIds, "Задание на рабочий режим");
        d.items.push_back({DialogControl::label, IDC_STATIC, {14, 18, 30, 8}, "Номер"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {44, 18, 150, 8}, "Назначение"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {200, 14, 68, 16}, "Задержка на срабатывание , мс"});
        d.items.push_back({DialogControl::label, IDC_STATIC, {272, 14, 68, 16}, "Задержка на возврат , мс"});
        // One text per row of kCommandRows; the loop indexes this array by row, so raising the
        // constant without adding texts would read past its end.
        static const char* numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
        for (int k = 0; k < kCommandRows; ++k) {
            const int y = 32 + 13 * k;
            d.items.push_back({DialogControl::label, IDC_STATIC, {18, y + 2, 20, 8}, numbers[k]});
            // Row k owns cells 3k to 3k + 2: row 0 has 0-2 and row 13 has 39-41, which makes the
            // 42 cells the profile gives step 3.
            d.items.push_back(HeaderFieldItem(kHeaderIds, HeaderField::text, 3 * k, {44, y, 150, 11}));
            d.items.push_back(HeaderFieldItem(kHeaderIds, HeaderField::digits, 3 * k + 1, {200, y, 64, 11}));
            d.items.push_back(HeaderFieldItem(kHeaderIds, HeaderField::digits, 3 * k + 2, {272, y, 64, 11}));
        }
        return d;
    }();
    return dialog;
}

}  // namespace gorlimb
