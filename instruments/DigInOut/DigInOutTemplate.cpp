// The binary inputs and outputs window's dialog template: the placeholders of the sixteen input
// and two output indicators with their labels.
#include "DigInOut.h"

#include "DigInOutIds.h"
#include "platform/dialogtemplate.h"

namespace dolvarest {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;

// A placeholder with its label above it, the pair's top left at (x, y).
void AddIndicator(std::vector<plat::DialogItem>& items, int id, const char* label, int x, int y)
{
    items.push_back({DialogControl::label, IDC_STATIC, {x, y, 28, 9}, label, nullptr, SS_CENTER});
    items.push_back({DialogControl::label, id, {x + 2, y + 10, 25, 16}, "contact"});
}

plat::DialogTemplate MakeTemplate()
{
    static const char* const kRestLabels[] = {"D3", "D4", "D5", "D6", "D7", "D8", "D9",
                                              "D10", "D11", "D12", "D13", "D14", "D15", "D16"};
    plat::DialogTemplate t{307, 160, {
        {DialogControl::group, IDC_STATIC, {4, 3, 300, 106}, "Дискретные входы", "Binary inputs"},
        {DialogControl::group, IDC_STATIC, {10, 14, 66, 90}, "D1, D2"},
        {DialogControl::group, IDC_STATIC, {82, 14, 216, 90}, "D3...D16"},
        {DialogControl::group, IDC_STATIC, {4, 112, 116, 44}, "Контактные выходы K1, K2", "Contact outputs K1, K2"},
        {DialogControl::label, IDC_ACTIVITY, {288, 146, 14, 10}, "-", nullptr, SS_CENTER},
    }};
    AddIndicator(t.items, IDC_D1, "D1", 14, 26);
    AddIndicator(t.items, IDC_D2, "D2", 44, 26);
    for (int i = 0; i < CDigInOut::kInputs - 2; ++i)
        AddIndicator(t.items, IDC_D3 + i, kRestLabels[i], 86 + (i % 7) * 30, 26 + (i / 7) * 34);
    AddIndicator(t.items, IDC_K1, "K1", 14, 124);
    AddIndicator(t.items, IDC_K2, "K2", 60, 124);
    return t;
}

}  // namespace

void CDigInOut::BuildTemplate()
{
    static const plat::DialogTemplate kTemplate = MakeTemplate();
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace dolvarest
