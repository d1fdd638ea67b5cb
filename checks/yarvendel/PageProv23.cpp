// CPageProv23: the channel's dialog, its lists and Yarvendel's channel cells.
#include "PageProv23.h"

#include "EntryEdits.h"

namespace yarvendel {

namespace {

// Yarvendel's channel cells, the band on "Лист 2", and the equipment; the stored index 6, one
// past the list, takes no offset.
CChannelRule YarvendelChannel()
{
    using Family = CControlFamily;
    // The first group is filled by position, so its order must stay, and -1 stands in the two
    // places for which this page has no cell. The families run parallel to the equipment names by
    // index: 0 and 1 are rorO, 2 and 3 ridu, 4 and 5 singleFrequency. A name added or moved needs
    // the same change in the families, which have one entry more than the names, for the stored
    // index 6.
    return {{CPageProv23::kCarrier, CPageProv23::kControl, -1, CPageProv23::kTelemech, CPageProv23::kEquipment,
             CPageProv23::kControlKhz, -1, CPageProv23::kSign, CPageProv23::kEquipmentIndex, CPageProv23::kSheet2,
             {3, 4}},
            {"32 - ROR-O ", "16 - ROR-O", "32 - АКА Ridu", "16 - АКА Ridu", "14 - АКПА-В или DODO-DUVU", "5 - ВЧТО-М"},
            {Family::rorO, Family::rorO, Family::ridu, Family::ridu, Family::singleFrequency,
             Family::singleFrequency, Family::singleFrequency},
            {}};
}

// Only the four lists are the kit's controls; Enter in an edit closes the sheet.
CEntryEdits PlainEdits() { return CEntryEdits::Plain(); }

}  // namespace

// The 13 cells are indexes 0 to 12, kEquipmentIndex being the last. The channel gets the page and
// its rule here, while the list pointers are still null; it is bound to the controls at the end of
// BuildTemplate.
CPageProv23::CPageProv23()
    : CTypedEntryPage(IDD, "Лист 3", 13, {CCheckPageIds::SecondLine()}), m_channel(*this, YarvendelChannel())
{
}

void CPageProv23::UpdateCarrier() { m_channel.RefreshChannel(); }

// The control ids follow the cells, 1000 plus the cell's index: 1002 is kSign, 1009 kTelemech and
// 1012 kEquipmentIndex. A field put in between would shift the cells after it, and with them the
// indexes in the channel's rule.
void CPageProv23::BuildTemplate()
{
    using plat::DialogControl;
    // Hidden are the edits of cells 11 and 12, kControlKhz and kEquipmentIndex. Their values
    // follow from the other choices and are not typed, yet they need controls like the rest of the
    // cells.
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::BuildDialogTemplate(*this, {292, 202, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 284, 194}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 150, 8}, "Несущая частота передатчика, кГц"},
        {DialogControl::custom, IDC_CARRIER, {200, 18, 60, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 150, 8}, "Частота контрольного сигнала =  Fнес"},
        {DialogControl::label, IDC_SIGN, {160, 36, 8, 8}, "+", nullptr, plat::SS_CENTER},
        {DialogControl::custom, IDC_CONTROL, {170, 34, 44, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::label, plat::IDC_STATIC, {218, 36, 12, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 50, 180, 16}, "Номинальный уровень передачи контрольного сигнала"},
        {DialogControl::custom, 1003, {200, 51, 40, 12}, "", nullptr, 0, PlainEdits().text},
        {DialogControl::label, plat::IDC_STATIC, {244, 53, 20, 8}, "дБм"},
        {DialogControl::label, plat::IDC_STATIC, {14, 68, 180, 16}, "Номинальный уровень передачи сигналов автоматики"},
        {DialogControl::custom, 1004, {200, 69, 40, 12}, "", nullptr, 0, PlainEdits().text},
        {DialogControl::label, plat::IDC_STATIC, {244, 71, 20, 8}, "дБм"},
        {DialogControl::label, plat::IDC_STATIC, {14, 88, 180, 8}, "Время длительности передачи команд"},
        {DialogControl::custom, 1005, {200, 86, 40, 12}, "", nullptr, 0, PlainEdits().digits},
        {DialogControl::label, plat::IDC_STATIC, {244, 88, 20, 8}, "мсек"},
        {DialogControl::label, plat::IDC_STATIC, {14, 104, 180, 8}, "Команда, передаваемая длительно"},
        {DialogControl::custom, 1006, {200, 102, 40, 12}, "", nullptr, 0, PlainEdits().text},
        {DialogControl::label, plat::IDC_STATIC, {14, 120, 180, 8}, "Напряжение ВЛ"},
        {DialogControl::custom, 1007, {200, 118, 40, 12}, "", nullptr, 0, PlainEdits().digits},
        {DialogControl::label, plat::IDC_STATIC, {244, 120, 20, 8}, "кВ"},
        {DialogControl::label, plat::IDC_STATIC, {14, 136, 180, 8}, "Длина ВЛ"},
        {DialogControl::custom, 1008, {200, 134, 40, 12}, "", nullptr, 0, PlainEdits().digits},
        {DialogControl::label, plat::IDC_STATIC, {244, 136, 20, 8}, "км"},
        {DialogControl::label, plat::IDC_STATIC, {14, 152, 180, 8}, "Телемеханика"},
        {DialogControl::custom, IDC_TELEMECH, {200, 150, 40, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::group, plat::IDC_STATIC, {14, 164, 264, 30}, "Число команд, стыковка с аппаратурой"},
        {DialogControl::custom, IDC_EQUIPMENT, {24, 176, 120, 12}, "", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::custom, 1011, {160, 176, 40, 12}, "", nullptr, hidden, PlainEdits().text},
        {DialogControl::custom, 1012, {204, 176, 40, 12}, "", nullptr, hidden, PlainEdits().text},
    }});
    // The lists can be looked up only now, since the template above creates them; until then the
    // four pointers are null.
    m_cbCarrier = Item<controls::CTeskComboBox>(IDC_CARRIER);
    m_cbControl = Item<controls::CTeskComboBox>(IDC_CONTROL);
    m_cbTelemech = Item<controls::CTeskComboBox>(IDC_TELEMECH);
    m_cbEquipment = Item<controls::CTeskComboBox>(IDC_EQUIPMENT);
    // Bind comes last, when all the controls exist and the list pointers are set. It gets the same
    // m_ids whose nFrame the template used for the group box.
    m_channel.Bind(m_ids);
}

void CPageProv23::OnActivate() { m_channel.Activate(); }

void CPageProv23::CellsTakenBack()
{
    // The channel is derived anew before the base class takes the cells; in the opposite order the
    // protocol would get the values from before the last change of the band. If the band on "Лист
    // 2" is changed after this page was shown, IsDerived holds and the new band counts. On a page
    // whose channel was never derived, the stored cells pass through unchanged.
    if (m_channel.IsDerived())
        RedoActivation();
    CTypedEntryPage::CellsTakenBack();
}

}  // namespace yarvendel
