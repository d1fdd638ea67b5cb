// The channel of a ROR-O header page: the carrier is one of the two band edges a sibling page
// holds; the control signal's offset list follows the counterpart, the equipment at the far end
// of the channel; the offset's sign, the control signal's frequency and the counterpart's
// position follow from them and are kept in cells with the protocol. Every list and the sign's
// static are the controls of their cells, so the page's data exchange shows them. Each program
// passes the cells its page keeps these in and the offsets each counterpart takes.
#pragma once

#include "CheckPageIds.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class CTypedEntryPage;
class QComboBox;

// The control signal's offsets from the carrier by the counterpart's equipment.
enum class CControlFamily { rorO, ridu, singleFrequency };

// Where the page keeps the channel.
struct CChannelCellMap {
    int nCarrier;           // the carrier, kHz, as the carrier list shows it
    int nControl;           // the control signal's offset, Hz, as the offset list shows it
    int nCommandCount;      // the hidden command-count list; -1: the page has none
    int nTelemech;          // telemechanics, "есть" or "нет"
    int nCounterpart;       // the counterpart, as its list shows it
    int nControlKHz;        // the control signal's frequency, kHz, "%0.10f"
    int nCarrierKHz;        // the carrier, kHz, "%0.10f"; -1: the page has none
    int nSign;              // the offset's sign, "+" for a carrier at the lower band edge, else "-"
    int nCounterpartIndex;  // the counterpart's position in its list, "%d"
    int nBandPage;          // the sheet's page holding the band
    std::array<int, 2> bandCells;  // the band's lower and upper edge on that page
};

struct CChannelRule {
    CChannelCellMap cells;
    // The counterpart list's items in their order.
    std::vector<const char*> counterparts;
    // The offsets' family of each counterpart index, the list's positions first (an index the
    // protocol stored may lie beyond them); any other index takes ROR-O's.
    std::vector<CControlFamily> families;
    // The items of the hidden command-count list, if the page has one.
    std::vector<const char*> commandCounts;
};

// Brings a header page's channel lists and cells in line with the band, the counterpart and
// the offset chosen; leaving the carrier, the offset or the counterpart list stores the page's
// fields and refreshes.
class CChannelRefresh : public QObject {
public:
    CChannelRefresh(CTypedEntryPage& page, CChannelRule rule);

    // Finds the page's lists, the controls of their cells, once its dialog is built, and fills
    // the telemechanics, the counterpart and the command-count list.
    void Bind(const CCheckPageIds& ids);
    // At every activation: the offset list of the counterpart stored, then the refresh.
    void Activate();
    void RefreshChannel();
    void OnKillFocusCombo();
    // Whether the page has derived its channel, at this sheet's or an earlier one's showing:
    // its counterpart index cell holds a number rather than the protocol's placeholder.
    bool IsDerived() const;
    static bool IsDerived(const std::string& counterpartIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The offsets, Hz, that the counterpart at `index` offers, in the list's order.
    const std::vector<const char*>& Offsets(int index) const;
    // The item equal to the cell is selected; when there is none, item 0, and the cell takes
    // its text.
    void SelectCellOrFirst(QComboBox& combo, int cell);
    void RefreshCarrierList(const std::string& lower, const std::string& upper);
    void RefreshControlList(int counterpart);
    // The offset the control list's selection stands for, Hz.
    double ChosenOffset(int counterpart) const;
    void Store(int cell, const std::string& text);
    std::string& Cell(int cell);

    CTypedEntryPage& m_page;
    const CChannelRule m_rule;
    QComboBox* m_carrier = nullptr;
    QComboBox* m_control = nullptr;
    QComboBox* m_telemech = nullptr;
    QComboBox* m_counterpart = nullptr;
    QComboBox* m_commandCount = nullptr;
};
