// The HF cable and coupling filter attenuation: two prompted stages, each followed by the
// results from the transmitter's readings and the typed load values.
#include "CableAttenuationPage.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace {

// The two measurement groups of seven cells lie one after the other, and the numbers below follow
// from that layout. A changed group size or a new stage has to be carried through here, in
// RunStage and in MakeReadOnly's list.
CChannelPageRule CableAttenuationChannelRule(const CCheckPageIds& ids)
{
    CChannelPageRule rule;
    rule.ids = ids;
    rule.meter = UM_HFMULT;
    rule.nLastStage = 4;
    rule.nResetCells = 14;
    // Uн and Rн are offsets 5 and 6 of a group, so with kGroupCells = 7 the second pair is 7 + 5 =
    // 12 and 7 + 6 = 13.
    rule.typedCells = {5, 6, 12, 13};
    return rule;
}

}  // namespace

// The row order fixes the meaning of the cells: firstId + n is offset n in the group, and
// WriteGroup relies on offsets 5 and 6 being Uн and Rн.
void CCableAttenuationPage::AddGroup(std::vector<plat::DialogItem>& items, int x, const char* title, int firstId)
{
    using plat::DialogControl;
    items.push_back({DialogControl::group, plat::IDC_STATIC, {x, 12, 160, 164}, title});
    AddCellRow(items, x + 8, 26, "Iпрд", firstId, "мА");
    AddCellRow(items, x + 8, 42, "Uпрд", firstId + 1, "В");
    items.push_back({DialogControl::group, plat::IDC_STATIC, {x + 4, 58, 152, 62}, "Расчётные значения"});
    AddCellRow(items, x + 8, 72, "Pвых.прд", firstId + 2, "Вт");
    AddCellRow(items, x + 8, 88, "Pн", firstId + 3, "Вт");
    AddCellRow(items, x + 8, 104, "Ак", firstId + 4, "дБ");
    items.push_back({DialogControl::group, plat::IDC_STATIC, {x + 4, 124, 152, 46}, "на нагрузке"});
    AddCellRow(items, x + 8, 138, "Uн", firstId + 5, "В");
    AddCellRow(items, x + 8, 154, "Rн", firstId + 6, "Ом");
}

CCableAttenuationPage::CCableAttenuationPage(plat::UINT templateId, const CCableAttenuationRule& rule,
                                             CHostConnection* host)
    : CHfChannelPage(templateId, 2 * kGroupCells, CableAttenuationChannelRule(rule.ids), host), m_cable(rule)
{
}

void CCableAttenuationPage::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = {FrameBox(ids, {4, 4, 334, 250})};
    AddGroup(items, 10, "ВЧ кабель без ФП", ids.Cell(0));
    AddGroup(items, 174, "ВЧ кабель с ФП", ids.Cell(kGroupCells));
    items.push_back({DialogControl::label, 1040, {10, 182, 324, 40},
                     "Проверка совместно с ФП выполняется строго в лабораторных условиях. Т.к. измерять "
                     "напряжение до конденсатора связи без ввода заземляющего ножа опасно для жизни, а с "
                     "заземляющим ножом измерить сигнал невозможно."});
    items.push_back(RunButtonItem(ids, RunButton::startStop, 10, 232));
    items.push_back({DialogControl::button, ids.nNext, {66, 232, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED});
    items.push_back(BusyIndicator(ids, 124, 235));
    plat::BuildDialogTemplate(*this, {342, 258, items});
    // The complement of typedCells: readings and calculated values are locked for good, while the
    // four typed cells are only switched on and off.
    MakeReadOnly({0, 1, 2, 3, 4, 7, 8, 9, 10, 11});
    EnableTypedEdits(false);
}

void CCableAttenuationPage::SwitchOnInstruments() { SwitchOnHfMultimeter(m_cable.nStartRangeU); }

// Odd stages ask the user to connect the circuit and type Uн and Rн; the even stage after them
// turns the readings and the typed values into results. Stage 1 clears the busy flag itself and
// returns false, whereas the others return true and leave the flag alone.
bool CCableAttenuationPage::RunStage(int stage)
{
    switch (stage) {
    case 1:
        Ask(m_cable.nWithoutFilterPrompt, {5, 6});
        m_bBusy = 0;
        return false;
    case 2:
        WriteGroup(0);
        return true;
    case 3:
        // The tick goes on: once "Дальше" is pressed the next accepted tick has the results.
        Ask(m_cable.nWithFilterPrompt, {12, 13});
        return true;
    case 4:
        WriteGroup(1);
        return true;
    default:
        return true;
    }
}

void CCableAttenuationPage::WriteGroup(int group)
{
    // Group 1 starts at cell 7, so the calls below use cells 12 and 13, the same ones stage 3
    // asked for.
    const int first = group * kGroupCells;
    WriteOwnTransmitter(first, first + 5, first + 6);
    // Locked once the results are written, so the load values on the page stay those the results
    // were worked out from.
    EnableCellEdit(first + 5, false);
    EnableCellEdit(first + 6, false);
    m_stages.Done();
    UpdateDataGuarded(plat::FALSE);
}
