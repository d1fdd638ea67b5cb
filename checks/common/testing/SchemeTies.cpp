// The schemes' ties: the pages made as a sheet makes them, the drawings found by picture.
#include "SchemeTies.h"

#include "CheckPage.h"
#include "PageProtocolView.h"
#include "ZemilMessages.h"

#include <memory>

namespace schemetie {

namespace {

// The first match in the order of `drawings` wins, by either of a drawing's two picture numbers.
// The result points into that vector, so a tie's pDrawing holds only while the vector lives and is
// not reallocated. Both callers of Tie skip picture 0 beforehand, as it would match a drawing with
// 0 in either field.
const CSchemeDrawing* DrawingOf(unsigned picture, const std::vector<CSchemeDrawing>& drawings)
{
    for (const CSchemeDrawing& drawing : drawings)
        if (drawing.nOlder == picture || drawing.nNewer == picture)
            return &drawing;
    return nullptr;
}

// Makes the page through its row's factory only to ask it, and destroys it on return. A page that
// is not a CCheckPage gives an empty set; an instrument listed twice counts once.
std::set<unsigned> InstrumentsOf(const CSheetPageRow& row, const CPageContext& context)
{
    const std::unique_ptr<plat::CPropertyPage> page = row.make(context);
    const auto* checkPage = dynamic_cast<const CCheckPage*>(page.get());
    if (checkPage == nullptr)
        return {};
    const std::vector<plat::UINT> instruments = checkPage->Instruments();
    return {instruments.begin(), instruments.end()};
}

CSchemeTie Tie(unsigned checkId, unsigned picture, const std::vector<CSchemeDrawing>& drawings)
{
    CSchemeTie tie;
    tie.nCheckId = checkId;
    tie.nPicture = picture;
    tie.pDrawing = DrawingOf(picture, drawings);
    // Without a drawing the scheme stays empty and pDrawing null, so a caller can tell that from a
    // drawing with no instruments. Links with instrument 0 are left out.
    if (tie.pDrawing != nullptr)
        for (const CSchemeLink& link : tie.pDrawing->links)
            if (link.instrument != 0)
                tie.scheme.insert(link.instrument);
    return tie;
}

// The sheet's scheme tab, for each model's picture of its own, and the pages it stands for.
void AddSheetTies(const CSheetRow& sheet, const std::vector<CSchemeDrawing>& drawings, CHostConnection& host,
                  std::vector<CSchemeTie>& ties)
{
    const CPageProtocolView noProtocol;
    std::set<unsigned> pages;
    // Tab pages with a picture of their own are left out here, as SchemeTies gives each its own
    // tie.
    for (const CSheetPageRow& row : sheet.pages)
        if (row.bTab && row.nPicture == 0)
            pages.merge(InstrumentsOf(row, {host, noProtocol, row.nPageIndex}));
    for (int model = 0; model < 2; ++model) {
        const unsigned picture = sheet.nPicture[model];
        // One tie for each distinct picture: {10, 12} gives two, {10, 10} one, {0, 12} one for the
        // second model.
        if (!sheet.bScheme || picture == 0 || (model == 1 && picture == sheet.nPicture[0]))
            continue;
        ties.push_back(Tie(sheet.nCheckId, picture, drawings));
        ties.back().pages = pages;
    }
}

}  // namespace

std::vector<CSchemeTie> SchemeTies(const CCheckTable& table, const std::vector<CSchemeDrawing>& drawings,
                                   CHostConnection& host)
{
    const CPageProtocolView noProtocol;
    std::vector<CSchemeTie> ties;
    for (const CSheetRow& sheet : table.sheets) {
        AddSheetTies(sheet, drawings, host, ties);
        for (const CSheetPageRow& row : sheet.pages) {
            // Unlike the sheet's tie, a row with its own picture counts whether or not it has a
            // tab.
            if (row.nPicture == 0)
                continue;
            ties.push_back(Tie(sheet.nCheckId, row.nPicture, drawings));
            ties.back().pages = InstrumentsOf(row, {host, noProtocol, row.nPageIndex});
        }
    }
    return ties;
}

// Terminals come in link order with repeats kept; an unknown picture gives an empty list.
std::vector<std::string> TerminalsOf(const std::vector<CSchemeDrawing>& drawings, unsigned picture, unsigned instrument)
{
    std::vector<std::string> terminals;
    if (const CSchemeDrawing* drawing = DrawingOf(picture, drawings))
        for (const CSchemeLink& link : drawing->links)
            if (link.instrument == instrument)
                terminals.emplace_back(link.terminal);
    return terminals;
}

// Names follow the set's ascending message numbers, not the order of the cases.
std::string InstrumentNames(const std::set<unsigned>& instruments)
{
    std::string names;
    for (unsigned instrument : instruments) {
        if (!names.empty())
            names += ", ";
        switch (instrument) {
        case UM_LFMULT: names += "LF multimeter"; break;
        case UM_HFMULT: names += "HF multimeter"; break;
        case UM_LFGEN: names += "LF generator"; break;
        case UM_HFGEN: names += "HF generator"; break;
        case UM_DCSOURCE: names += "DC source"; break;
        case UM_RELAYS: names += "binary inputs and relays"; break;
        case UM_STOPWATCH: names += "stop-watch"; break;
        case UM_SELV: names += "selective voltmeter"; break;
        default: names += "message " + std::to_string(instrument);
        }
    }
    return names;
}

}  // namespace schemetie
