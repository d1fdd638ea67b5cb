// CPageProv222: the filter's points, norms and dialog.
#include "PageProv222.h"

#include "LfPageItems.h"

namespace second_line {

namespace {

using Norm = CAttenuationNorm;

// Supplies the filter check with its measuring points, norms and dialog, and leaves the measuring
// to CFilterResponsePage. Page222Rule passes the points and norms to the base through the
// constructor, while BuildTemplate draws one column per point. The frequencies, both text arrays
// and the norms in the rule are matched by index, so a point is changed in all four together.
const double kFrequencies[] = {2900, 2940, 2980, 3060, 3120, 3180, 3260, 3300, 3340};
// The norms the dialog shows under the points; the pass band's two inner points show none.
const char* const kNormTexts[] = {">25", ">25", ">20", "", "<3", "", ">20", ">25", ">25"};
const char* const kPage222FrequencyTexts[] = {"2900", "2940", "2980", "3060", "3120", "3180", "3260", "3300", "3340"};

CFilterResponseRule Page222Rule()
{
    // The points 3060 and 3180 Hz have the same limit of 3 dB as 3120 Hz, although their norm
    // labels are blank.
    return {2.0,
            {std::begin(kFrequencies), std::end(kFrequencies)},
            {{Norm::above, 25}, {Norm::atLeast, 25}, {Norm::atLeast, 20}, {Norm::atMost, 3}, {Norm::atMost, 3},
             {Norm::atMost, 3}, {Norm::atLeast, 20}, {Norm::atLeast, 25}, {Norm::above, 25}},
            2900,
            3350};
}

}  // namespace

CPageProv222::CPageProv222(CHostConnection* host) : CFilterResponsePage(IDD, Page222Rule(), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика Ф 3,12"));
}

void CPageProv222::BuildTemplate()
{
    using plat::DialogControl;
    constexpr int kLeft = 50, kStep = 30;
    plat::DialogTemplate tmpl{330, 270, {
        {DialogControl::group, IDC_FRAME, {4, 4, 322, 262}},
        {DialogControl::label, plat::IDC_STATIC, {10, 18, 38, 8}, "F, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {10, 32, 38, 8}, "A, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {10, 48, 38, 8}, "Норма, дБ"},
        {DialogControl::frame, IDC_GRAPH, {10, 62, 310, 150}},
    }};
    // Column i belongs to point i: i = 4 puts 3120 Hz at x = 50 + 4 * 30 = 170 with its edit at
    // IDC_FIRST_CELL + 4.
    for (int i = 0; i < 9; ++i) {
        const int x = kLeft + i * kStep;
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {x, 18, 28, 8}, kPage222FrequencyTexts[i],
                              nullptr, plat::SS_CENTER});
        tmpl.items.push_back({DialogControl::edit, IDC_FIRST_CELL + i, {x, 30, 28, 12}});
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {x, 48, 28, 8}, kNormTexts[i], nullptr,
                              plat::SS_CENTER});
    }
    AppendLfLiveItems(tmpl, 220);
    plat::BuildDialogTemplate(*this, tmpl);
}

}  // namespace second_line
