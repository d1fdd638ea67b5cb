// CPageProv23: the channel's dialog, its lists and Quilbrex's channel cells.
#include "PageProv23.h"

namespace quilbrex {

namespace {

// Quilbrex's channel cells, the band on "Лист 2", and the counterparts.
CChannelRule QuilbrexChannel()
{
    using Family = CControlFamily;
    // The names and the families are matched by position, nine of each: index 4, "32 - АКА Ridu",
    // has Family::ridu. A counterpart added to or removed from one list must be changed at the
    // same place in the other, or the entries after it get the wrong family. The last list, the
    // command counts, is not parallel to them.
    return {{CPageProv23::kCarrier, CPageProv23::kControl, CPageProv23::kCommandCount, CPageProv23::kTelemech,
             CPageProv23::kCounterpart, CPageProv23::kControlKhz, CPageProv23::kCarrierKhz, CPageProv23::kSign,
             CPageProv23::kCounterpartIndex, CPageProv23::kSheet2, {3, 4}},
            {"32 - ROR-O ", "24 - ROR-O ", "16 - ROR-O", "8 - ROR-O ", "32 - АКА Ridu", "16 - АКА Ridu",
             "14 - DODO-DUVU", "14 - АКПА-В", "5 - ВЧТО-М"},
            {Family::rorO, Family::rorO, Family::rorO, Family::rorO, Family::ridu, Family::ridu,
             Family::singleFrequency, Family::singleFrequency, Family::singleFrequency},
            {"32", "24", "16", "8"}};
}

// Used for the command count alone: being editable, the combo also takes a number that is not
// among its entries.
QWidget* NewEditableCombo(QWidget* parent)
{
    auto* combo = new controls::CTeskComboBox(parent);
    combo->setEditable(true);
    return combo;
}

}  // namespace

// The 15 cells are those numbered 0 to 14 in the class's enum. m_channel is handed the page while
// the combo pointers are still null; Bind follows in BuildTemplate.
CPageProv23::CPageProv23()
    : CTypedEntryPage(IDD, "Лист 3", 15, {CCheckPageIds::SecondLine()}), m_channel(*this, QuilbrexChannel())
{
}

void CPageProv23::BuildTemplate()
{
    using plat::DialogControl;
    // Given to the command count and to the derived cells 11, 12 and 14; the sign, cell 13, is a
    // visible label.
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    // A cell's control has the id 1000 plus the cell's number, so cell 9, "Телемеханика", is 1009.
    // Renumbering a control here means changing the cell constants with it.
    plat::BuildDialogTemplate(*this, {330, 214, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 322, 206}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 150, 8}, "Несущая частота приемника, кГц"},
        {DialogControl::custom, IDC_CARRIER, {206, 18, 60, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::label, plat::IDC_STATIC, {14, 38, 150, 8}, "Частота контрольного сигнала =  Fнес"},
        {DialogControl::label, IDC_SIGN, {166, 38, 8, 8}, "+", nullptr, plat::SS_CENTER},
        {DialogControl::custom, IDC_CONTROL, {176, 36, 44, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::label, plat::IDC_STATIC, {224, 38, 12, 8}, "Гц"},
        {DialogControl::custom, IDC_COMMAND_COUNT, {280, 18, 30, 12}, "", nullptr, hidden, NewEditableCombo},
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 160, 8}, "Команды группы А"},
        {DialogControl::custom, 1003, {206, 54, 110, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {14, 72, 160, 8}, "Команды группы В"},
        {DialogControl::custom, 1004, {206, 70, 110, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {14, 88, 188, 8}, "Время задержки срабатывания вых. реле ПРМ"},
        {DialogControl::custom, 1005, {206, 86, 40, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {250, 88, 20, 8}, "мсек"},
        {DialogControl::label, plat::IDC_STATIC, {14, 102, 188, 16}, "Время задержки на возврат вых. реле ПРМ группы А"},
        {DialogControl::custom, 1006, {206, 102, 40, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {250, 104, 20, 8}, "мсек"},
        {DialogControl::label, plat::IDC_STATIC, {14, 120, 188, 16}, "Время задержки на возврат вых. реле ПРМ группы В"},
        {DialogControl::custom, 1007, {206, 120, 40, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {250, 122, 20, 8}, "мсек"},
        {DialogControl::label, plat::IDC_STATIC, {14, 138, 188, 16}, "Время ожидания приёма команд при пропадании КС"},
        {DialogControl::custom, 1008, {206, 138, 40, 12}, "", nullptr, 0, NewTextEdit},
        {DialogControl::label, plat::IDC_STATIC, {250, 140, 20, 8}, "мсек"},
        {DialogControl::label, plat::IDC_STATIC, {14, 158, 160, 8}, "Телемеханика"},
        {DialogControl::custom, IDC_TELEMECH, {206, 156, 40, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::group, plat::IDC_STATIC, {14, 172, 302, 30}, "Число команд, стыковка с аппаратурой"},
        {DialogControl::custom, IDC_COUNTERPART, {24, 184, 120, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::custom, 1011, {160, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
        {DialogControl::custom, 1012, {204, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
        {DialogControl::custom, 1014, {248, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
    }});
    // The pointers are null until this point, because the controls exist only once the template
    // has been built.
    m_cbCarrier = Item<controls::CTeskComboBox>(IDC_CARRIER);
    m_cbControl = Item<controls::CTeskComboBox>(IDC_CONTROL);
    m_cbTelemech = Item<controls::CTeskComboBox>(IDC_TELEMECH);
    m_cbCounterpart = Item<controls::CTeskComboBox>(IDC_COUNTERPART);
    // Comes last, when the controls named by the ids are there to be bound.
    m_channel.Bind(m_ids);
}

// Leaves the work to m_channel, which CellsTakenBack later asks whether the channel was ever
// derived.
void CPageProv23::OnActivate() { m_channel.Activate(); }

void CPageProv23::CellsTakenBack()
{
    // Must come before the base class's step: in the other order that step would work with the
    // values from before the new derivation.
    if (m_channel.IsDerived())
        RedoActivation();
    CTypedEntryPage::CellsTakenBack();
}

}  // namespace quilbrex
