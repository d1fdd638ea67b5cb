// CPageProv232: the discriminator's frequencies, prompts and dialog.
#include "PageProv232.h"

#include "LfPageItems.h"

namespace second_line {

namespace {

// Gives the discriminator check its seven frequencies and its dialog, with CDiscriminatorPage
// doing the measuring. The constructor passes the frequencies as numbers and BuildTemplate shows
// them from this array, so both lists must keep the same values in the same order.
const char* const kPage232FrequencyTexts[] = {"3000", "3030", "3060", "3120", "3180", "3220", "3240"};

}  // namespace

CPageProv232::CPageProv232(CHostConnection* host)
    : CDiscriminatorPage(IDD, {1.4, {3000, 3030, 3060, 3120, 3180, 3220, 3240}, kSockets16, kPolarity}, host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика дискриминатора"));
}

void CPageProv232::BuildTemplate()
{
    using plat::DialogControl;
    constexpr int kLeft = 76, kStep = 34;
    plat::DialogTemplate tmpl{330, 120, {
        {DialogControl::group, IDC_FRAME, {4, 4, 322, 112}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 56, 8}, "F, Гц"},
        {DialogControl::check, IDC_FIRST_ROW, {14, 34, 58, 10}, "U 1-6, В"},
        {DialogControl::check, IDC_FIRST_ROW + 1, {14, 52, 58, 10}, "U 1-2, В"},
    }};
    // Each frequency has two cells, one per socket pair, with the second row numbered after the
    // whole first one: i = 3 (3120 Hz) stands at x = 76 + 3 * 34 = 178 and owns cells 3 and 10.
    for (int i = 0; i < 7; ++i) {
        const int x = kLeft + i * kStep;
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {x, 20, 32, 8}, kPage232FrequencyTexts[i],
                              nullptr, plat::SS_CENTER});
        tmpl.items.push_back({DialogControl::edit, IDC_FIRST_CELL + i, {x, 32, 32, 12}});
        tmpl.items.push_back({DialogControl::edit, IDC_FIRST_CELL + 7 + i, {x, 50, 32, 12}});
    }
    AppendLfLiveItems(tmpl, 70);
    plat::BuildDialogTemplate(*this, tmpl);
}

}  // namespace second_line
