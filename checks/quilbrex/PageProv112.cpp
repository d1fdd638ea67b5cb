// CPageProv112: dialog 181 and the ROR-O receiver's band-width norms.
#include "PageProv112.h"

namespace quilbrex {

namespace {

// Gathers what is particular to this receiver, the dialog's layout and the limits, into one rule
// object and hands it to the shared page class, so no behaviour is overridden here. Controls that
// the shared page has names for take their IDs from it, and those IDs must stay in the layout.
CCommandEdgesRule QuilbrexCommandEdges()
{
    using plat::DialogControl;
    using Page = CCommandEdgesPage;
    CCommandEdgesRule rule;
    // The next button and the spin control start disabled. The combo's two choices are separated
    // by a line break.
    rule.dialog = {342, 226, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 334, 218}},
        {DialogControl::custom, Page::IDC_LIST, {12, 14, 318, 132}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, Page::IDC_INVERT, {12, 150, 100, 14}, "Инвертировать выделение"},
        {DialogControl::group, 1136, {150, 148, 180, 32}, "Выдаем ВЧ генератор"},
        {DialogControl::edit, Page::IDC_LEVEL, {158, 162, 34, 12}},
        {DialogControl::label, 1137, {195, 164, 8, 8}, "В"},
        {DialogControl::edit, Page::IDC_FREQ, {210, 162, 50, 12}},
        {DialogControl::label, 1138, {263, 164, 12, 8}, "Гц"},
        {DialogControl::upDown, Page::IDC_UPDOWN, {278, 161, 10, 14}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {232, 190, 12, 8}, "D1"},
        {DialogControl::label, Page::IDC_CONTACT, {246, 186, 24, 14}, "contact"},
        {DialogControl::combo, Page::IDC_INPUT, {280, 188, 40, 14}, "D1\nD2"},
        {DialogControl::button, Page::IDC_START_STOP, {12, 202, 50, 14}, "Старт"},
        {DialogControl::button, Page::IDC_NEXT, {68, 202, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, Page::IDC_SPIN, {124, 205, 12, 8}, "|"},
    }};
    // Lower limit first, then upper, in Hz: a command width of 46 lies inside its range, 50 does
    // not.
    rule.norms = CCommandEdgesRule::Norms{.command = {44, 48}, .control = {154, 166}};
    return rule;
}

}  // namespace

// The rule is built anew for this page and passed to the base constructor.
CPageProv112::CPageProv112(CHostConnection* host) : CCommandEdgesPage(QuilbrexCommandEdges(), host) {}

}  // namespace quilbrex
