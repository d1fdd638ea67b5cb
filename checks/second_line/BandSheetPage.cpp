// CBandSheetPage: the fields and the placeholders' usual values; the base saves every field when
// it loses the focus.
#include "BandSheetPage.h"

// Lays out a sheet of nine entry fields, controls 1000 to 1008, and replaces placeholders still
// left in its cells whenever it is activated. The rule supplies the varying labels, the kinds of
// edit and the replacement values, and is kept unchanged for the page's life. The replacement
// works on the cells first and then shows them in the controls.
CBandSheetPage::CBandSheetPage(CBandSheetRule rule)
    : CTypedEntryPage(IDD, "Лист 2", 9, {CCheckPageIds::SecondLine()}), m_rule(std::move(rule))
{
}

// The custom items get their widgets from the rule's digits or text edits; only the phase field
// chooses between the two by a flag. The voltage list 1008 is a CBS_DROPDOWN, so a value outside
// its three items can be typed too.
void CBandSheetPage::BuildTemplate()
{
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {330, 190, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 322, 182}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 140, 8}, m_rule.cabinet},
        {DialogControl::custom, 1000, {160, 18, 70, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {14, 38, 140, 8}, "Дата выпуска"},
        {DialogControl::custom, 1001, {160, 36, 70, 12}, "", nullptr, 0, m_rule.edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 140, 8}, m_rule.device},
        {DialogControl::custom, 1002, {160, 54, 70, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {14, 74, 140, 8}, "Полоса частот передатчика"},
        {DialogControl::custom, IDC_LOWER_EDGE, {160, 72, 40, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {203, 74, 6, 8}, "-"},
        {DialogControl::custom, IDC_UPPER_EDGE, {212, 72, 40, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {256, 74, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 92, 140, 8}, m_rule.phase},
        {DialogControl::custom, 1005, {160, 90, 70, 12}, "", nullptr, 0,
         m_rule.bPhaseDigitsOnly ? m_rule.edits.digits : m_rule.edits.text},
        {DialogControl::label, plat::IDC_STATIC, {14, 110, 140, 8}, "Напряжение питания шкафа"},
        {DialogControl::custom, 1006, {160, 108, 40, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {204, 110, 10, 8}, "B"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 140, 8}, "Напряжение цепей сигнализации"},
        {DialogControl::custom, 1007, {160, 126, 40, 12}, "", nullptr, 0, m_rule.edits.digits},
        {DialogControl::label, plat::IDC_STATIC, {204, 128, 10, 8}, "B"},
        {DialogControl::label, plat::IDC_STATIC, {14, 146, 140, 18}, "Напряжение управления передачей сигналов автоматики"},
        {DialogControl::combo, 1008, {160, 146, 40, 12}, "220\n110\n24", nullptr, plat::CBS_DROPDOWN},
        {DialogControl::label, plat::IDC_STATIC, {204, 148, 10, 8}, "B"},
    }});
}

void CBandSheetPage::OnActivate()
{
    if (m_rule.usualValues.empty())
        return;
    // Only an exact match is replaced, so a value the user entered stays. Each nCell must be a
    // valid cell index and no placeholder may be null, since neither is checked.
    for (const CBandSheetRule::UsualValue& usual : m_rule.usualValues)
        if (m_strCell[size_t(usual.nCell)] == usual.placeholder)
            m_strCell[size_t(usual.nCell)] = usual.value;
    // The controls still show the old texts until the cells are moved out to them.
    UpdateData(plat::FALSE);
}
