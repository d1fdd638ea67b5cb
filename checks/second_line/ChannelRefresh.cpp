// CChannelRefresh: the carrier and offset lists, the sign and the control signal's frequency.
#include "ChannelRefresh.h"

#include "TypedEntryPage.h"

#include <QComboBox>
#include <QFocusEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The offsets of ROR-O, АКА Ridu and the single-frequency counterparts, in that order.
const std::vector<const char*> kRefreshOffsets[] = {{"3650", "3750"}, {"3060", "3180"}, {"0"}};

// Leaves nothing selected. Qt selects the first item added to an empty list by itself, which would
// hide that no choice has been made yet.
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

// A negative cell means the page has no such list and gives null. A cell that is mapped but has no
// combo box throws, so a wrong cell map shows up at Bind.
QComboBox* ListOf(const CTypedEntryPage& page, const CCheckPageIds& ids, int cell)
{
    if (cell < 0)
        return nullptr;
    auto* list = page.Item<QComboBox>(ids.Cell(cell));
    if (!list)
        throw std::logic_error("the channel's cell " + std::to_string(cell) + " has no list");
    return list;
}

}  // namespace

CChannelRefresh::CChannelRefresh(CTypedEntryPage& page, CChannelRule rule) : m_page(page), m_rule(std::move(rule)) {}

void CChannelRefresh::Bind(const CCheckPageIds& ids)
{
    const CChannelCellMap& cells = m_rule.cells;
    m_carrier = ListOf(m_page, ids, cells.nCarrier);
    m_control = ListOf(m_page, ids, cells.nControl);
    m_telemech = ListOf(m_page, ids, cells.nTelemech);
    m_counterpart = ListOf(m_page, ids, cells.nCounterpart);
    m_commandCount = ListOf(m_page, ids, cells.nCommandCount);
    // The command count is the one list that may be absent; the other four are used without a null
    // test, so their cells must be mapped.
    if (m_commandCount)
        Fill(*m_commandCount, m_rule.commandCounts);
    Fill(*m_telemech, {"есть", "нет"});
    Fill(*m_counterpart, m_rule.counterparts);
    // These three lists determine the derived cells, so only leaving them starts a refresh. The
    // carrier and offset lists get their items later, from the band and the counterpart.
    for (QComboBox* list : {m_carrier, m_control, m_counterpart})
        list->installEventFilter(this);
}

const std::vector<const char*>& CChannelRefresh::Offsets(int index) const
{
    // The family's enum value is the index into kRefreshOffsets, so both must keep the same order.
    // With two families, index 5 is not listed and gives 3650 and 3750.
    const bool listed = index >= 0 && size_t(index) < m_rule.families.size();
    return kRefreshOffsets[int(listed ? m_rule.families[size_t(index)] : CControlFamily::rorO)];
}

std::string& CChannelRefresh::Cell(int cell) { return m_page.m_strCell[size_t(cell)]; }

bool CChannelRefresh::IsDerived() const
{
    return IsDerived(m_page.m_strCell[size_t(m_rule.cells.nCounterpartIndex)]);
}

void CChannelRefresh::Store(int cell, const std::string& text)
{
    if (cell >= 0)
        Cell(cell) = text;
}

void CChannelRefresh::Activate()
{
    // Filled before the refresh so that a stored second offset survives. With "3750" stored and
    // the list empty, RefreshControlList would refill it, select item 0 and overwrite the cell
    // with "3650".
    Fill(*m_control, Offsets(std::atoi(Cell(m_rule.cells.nCounterpartIndex).c_str())));
    RefreshChannel();
}

bool CChannelRefresh::IsDerived(const std::string& counterpartIndex)
{
    // "0" counts as derived; an empty text or one with any other character, such as "-1", does
    // not.
    return !counterpartIndex.empty() &&
           std::all_of(counterpartIndex.begin(), counterpartIndex.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool CChannelRefresh::eventFilter(QObject* watched, QEvent* e)
{
    // Opening a list's own popup is no leaving of the list.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
        (watched == m_carrier || watched == m_control || watched == m_counterpart))
        OnKillFocusCombo();
    return QObject::eventFilter(watched, e);
}

void CChannelRefresh::OnKillFocusCombo()
{
    // The choice must reach the cells first: the refresh selects from the cells and ends by
    // writing them back to the controls, which would undo it.
    m_page.UpdateDataGuarded(plat::TRUE);
    RefreshChannel();
}

void CChannelRefresh::SelectCellOrFirst(QComboBox& combo, int cell)
{
    const int found = combo.findText(QString::fromStdString(Cell(cell)));
    combo.setCurrentIndex(found >= 0 ? found : 0);
    if (found < 0)
        Cell(cell) = combo.itemText(0).toStdString();
}

void CChannelRefresh::RefreshCarrierList(const std::string& lower, const std::string& upper)
{
    const QString l = QString::fromStdString(lower);
    const QString u = QString::fromStdString(upper);
    // The list is rebuilt only when it is empty or holds something other than the two edges;
    // otherwise the selection stands. If it holds 100 and 104 and the band becomes 100 to 108, 104
    // is foreign, and a stored carrier of 104 falls back to 100.
    bool foreign = m_carrier->count() == 0;
    for (int i = 0; i < m_carrier->count(); ++i)
        foreign = foreign || (m_carrier->itemText(i) != l && m_carrier->itemText(i) != u);
    if (foreign) {
        m_carrier->clear();
        m_carrier->addItems({l, u});
        SelectCellOrFirst(*m_carrier, m_rule.cells.nCarrier);
    }
    if (m_carrier->currentIndex() < 0) {
        m_carrier->setCurrentIndex(0);
        Cell(m_rule.cells.nCarrier) = lower;
    }
}

void CChannelRefresh::RefreshControlList(int counterpart)
{
    const std::vector<const char*>& offsets = Offsets(counterpart);
    // The first offset identifies the family, since "3650", "3060" and "0" each begin only one of
    // them. This relies on findText matching whole texts: "0" must not be found in "3060".
    if (m_control->findText(QString::fromUtf8(offsets.front())) >= 0) {
        const int found = m_control->findText(QString::fromStdString(Cell(m_rule.cells.nControl)));
        m_control->setCurrentIndex(found >= 0 ? found : 0);
        return;
    }
    // Another family's offsets have replaced the old ones, so the former choice has no meaning and
    // the first offset is taken.
    Fill(*m_control, offsets);
    m_control->setCurrentIndex(0);
    Cell(m_rule.cells.nControl) = offsets.front();
}

double CChannelRefresh::ChosenOffset(int counterpart) const
{
    const std::vector<const char*>& offsets = Offsets(counterpart);
    // No selection (-1) counts as the first offset, and a position past the end as the last.
    const int position = std::clamp(m_control->currentIndex(), 0, int(offsets.size()) - 1);
    return std::atof(offsets[size_t(position)]);
}

// The order matters: the carrier list follows the band, the sign follows the carrier, and the
// offset list follows the counterpart. For a band of 100 to 104 kHz and an offset of 3650 Hz,
// carrier 100 gives "+" and 103.65 kHz, carrier 104 gives "-" and 100.35 kHz.
void CChannelRefresh::RefreshChannel()
{
    const CChannelCellMap& cells = m_rule.cells;
    SelectCellOrFirst(*m_telemech, cells.nTelemech);
    const std::vector<std::string>& band = m_page.SiblingCells(cells.nBandPage).m_strCell;
    const std::string& lower = band[size_t(cells.bandCells[0])];
    RefreshCarrierList(lower, band[size_t(cells.bandCells[1])]);
    // Compared as text, so when both edges read the same the carrier counts as the lower one.
    const bool lowerEdge = m_carrier->currentText() == QString::fromStdString(lower);
    Cell(cells.nSign) = lowerEdge ? "+" : "-";
    if (m_commandCount && m_commandCount->currentIndex() < 0)
        SelectCellOrFirst(*m_commandCount, cells.nCommandCount);
    SelectCellOrFirst(*m_counterpart, cells.nCounterpart);
    const int counterpart = m_counterpart->currentIndex();
    // Read only after RefreshCarrierList, which may have changed this cell.
    const double carrier = std::atof(Cell(cells.nCarrier).c_str());
    RefreshControlList(counterpart);
    const double offset = ChosenOffset(counterpart);
    Cell(cells.nCounterpartIndex) = std::to_string(counterpart);
    Cell(cells.nControlKHz) = Format("%0.10f", carrier + (lowerEdge ? 1 : -1) * offset / 1000);
    Store(cells.nCarrierKHz, Format("%0.10f", carrier));
    m_page.UpdateData(plat::FALSE);
}
