// CPageProv23: the channel's lists and the values derived from them.
#include "PageProv23.h"

#include <QFocusEvent>

#include <cstdio>
#include <cstdlib>

namespace quilbrex {

namespace {

// The control signal's offsets (Hz) by the counterpart's family: ROR-O, Ridu and the
// single-frequency ones; the list shows them in this order.
struct ControlFamily {
    std::vector<const char*> offsets;
};
const ControlFamily kFamilies[] = {{{"3650", "3750"}}, {{"3060", "3180"}}, {{"0"}}};

const ControlFamily& FamilyOf(int counterpart)
{
    if (counterpart == 4 || counterpart == 5)
        return kFamilies[1];
    if (counterpart >= 6 && counterpart <= 8)
        return kFamilies[2];
    return kFamilies[0];
}

const char* const kCounterparts[] = {"32 - ROR-O ", "24 - ROR-O ", "16 - ROR-O", "8 - ROR-O ", "32 - АКА Ridu",
                                     "16 - АКА Ridu", "14 - DODO-DUVU", "14 - АКПА-В", "5 - ВЧТО-М"};

QWidget* NewList(QWidget* parent)
{
    return new controls::CTeskComboBox(parent);
}

QWidget* NewEditableCombo(QWidget* parent)
{
    auto* combo = new controls::CTeskComboBox(parent);
    combo->setEditable(true);
    return combo;
}

void Fill(QComboBox& combo, const std::vector<const char*>& texts)
{
    combo.clear();
    for (const char* text : texts)
        combo.addItem(QString::fromUtf8(text));
    combo.setCurrentIndex(-1);
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

CPageProv23::CPageProv23() : CTypedEntryPage(IDD, "Лист 3", 15, {CCheckPageIds::SecondLine()}) {}

void CPageProv23::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::BuildDialogTemplate(*this, {330, 214, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 322, 206}},
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 150, 8}, "Несущая частота приемника, кГц"},
        {DialogControl::custom, IDC_CARRIER, {206, 18, 60, 12}, "", nullptr, 0, NewList},
        {DialogControl::label, plat::IDC_STATIC, {14, 38, 150, 8}, "Частота контрольного сигнала =  Fнес"},
        {DialogControl::label, IDC_SIGN, {166, 38, 8, 8}, "+", nullptr, plat::SS_CENTER},
        {DialogControl::custom, IDC_CONTROL, {176, 36, 44, 12}, "", nullptr, 0, NewList},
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
        {DialogControl::custom, IDC_TELEMECH, {206, 156, 40, 12}, "", nullptr, 0, NewList},
        {DialogControl::group, plat::IDC_STATIC, {14, 172, 302, 30}, "Число команд, стыковка с аппаратурой"},
        {DialogControl::custom, IDC_COUNTERPART, {24, 184, 120, 12}, "", nullptr, 0, NewList},
        {DialogControl::custom, 1011, {160, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
        {DialogControl::custom, 1012, {204, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
        {DialogControl::custom, 1014, {248, 184, 40, 12}, "", nullptr, hidden, NewTextEdit},
    }});
    m_cbCarrier = Item<controls::CTeskComboBox>(IDC_CARRIER);
    m_cbControl = Item<controls::CTeskComboBox>(IDC_CONTROL);
    m_cbTelemech = Item<controls::CTeskComboBox>(IDC_TELEMECH);
    m_cbCounterpart = Item<controls::CTeskComboBox>(IDC_COUNTERPART);
    Fill(*Item<QComboBox>(IDC_COMMAND_COUNT), {"32", "24", "16", "8"});
    Fill(*m_cbTelemech, {"есть", "нет"});
    Fill(*m_cbCounterpart, std::vector<const char*>(std::begin(kCounterparts), std::end(kCounterparts)));
    for (QComboBox* combo : {static_cast<QComboBox*>(m_cbCarrier), static_cast<QComboBox*>(m_cbControl),
                             static_cast<QComboBox*>(m_cbCounterpart)})
        combo->installEventFilter(this);
}

void CPageProv23::OnActivate()
{
    FillControlList(std::atoi(m_strCell[kCounterpartIndex].c_str()));
    RefreshChannel();
}

bool CPageProv23::eventFilter(QObject* watched, QEvent* e)
{
    // Opening a list's own popup is no leaving of the list.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
        (watched == m_cbCarrier || watched == m_cbControl || watched == m_cbCounterpart))
        OnKillFocusCombo();
    return CTypedEntryPage::eventFilter(watched, e);
}

void CPageProv23::OnKillFocusCombo()
{
    UpdateDataGuarded(plat::TRUE);
    RefreshChannel();
}

void CPageProv23::FillControlList(int counterpart)
{
    Fill(*m_cbControl, FamilyOf(counterpart).offsets);
}

void CPageProv23::SelectCellOrFirst(QComboBox& combo, int cell)
{
    const int found = combo.findText(QString::fromStdString(m_strCell[size_t(cell)]));
    combo.setCurrentIndex(found >= 0 ? found : 0);
    if (found < 0)
        m_strCell[size_t(cell)] = combo.itemText(0).toStdString();
}

void CPageProv23::RefreshCarrierList(const std::string& lower, const std::string& upper)
{
    const QString l = QString::fromStdString(lower);
    const QString u = QString::fromStdString(upper);
    bool foreign = m_cbCarrier->count() == 0;
    for (int i = 0; i < m_cbCarrier->count(); ++i)
        foreign = foreign || (m_cbCarrier->itemText(i) != l && m_cbCarrier->itemText(i) != u);
    if (foreign) {
        m_cbCarrier->clear();
        m_cbCarrier->addItems({l, u});
        SelectCellOrFirst(*m_cbCarrier, kCarrier);
    }
    if (m_cbCarrier->currentIndex() < 0) {
        m_cbCarrier->setCurrentIndex(0);
        m_strCell[kCarrier] = lower;
    }
}

void CPageProv23::RefreshControlList(int counterpart)
{
    const ControlFamily& family = FamilyOf(counterpart);
    if (m_cbControl->findText(QString::fromUtf8(family.offsets.front())) >= 0) {
        const int found = m_cbControl->findText(QString::fromStdString(m_strCell[kControl]));
        m_cbControl->setCurrentIndex(found >= 0 ? found : 0);
        return;
    }
    Fill(*m_cbControl, family.offsets);
    m_cbControl->setCurrentIndex(0);
    m_strCell[kControl] = family.offsets.front();
}

void CPageProv23::RefreshChannel()
{
    SelectCellOrFirst(*m_cbTelemech, kTelemech);
    const std::vector<std::string>& sheet2 = SiblingCells(kSheet2).m_strCell;
    RefreshCarrierList(sheet2[3], sheet2[4]);
    const bool lowerEdge = m_cbCarrier->currentText() == QString::fromStdString(sheet2[3]);
    m_strCell[kSign] = lowerEdge ? "+" : "-";
    if (auto* count = Item<QComboBox>(IDC_COMMAND_COUNT); count->currentIndex() < 0)
        SelectCellOrFirst(*count, kCommandCount);
    SelectCellOrFirst(*m_cbCounterpart, kCounterpart);
    const int counterpart = m_cbCounterpart->currentIndex();
    const double carrier = std::atof(m_strCell[kCarrier].c_str());
    RefreshControlList(counterpart);
    const ControlFamily& family = FamilyOf(counterpart);
    const int position = std::max(0, m_cbControl->currentIndex());
    const double offset = std::atof(family.offsets[size_t(std::min(position, int(family.offsets.size()) - 1))]);
    m_strCell[kCounterpartIndex] = std::to_string(counterpart);
    m_strCell[kControlKhz] = Format("%0.10f", carrier + (lowerEdge ? 1 : -1) * offset / 1000);
    m_strCell[kCarrierKhz] = Format("%0.10f", carrier);
    UpdateData(plat::FALSE);
}

}  // namespace quilbrex
