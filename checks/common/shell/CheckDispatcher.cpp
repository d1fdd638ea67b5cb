// CCheckDispatcher: one check's run, in its fixed order.
#include "CheckDispatcher.h"

#include "CheckAppBase.h"
#include "CheckCells.h"
#include "CheckFrameBase.h"
#include "CheckSheet.h"
#include "CheckTable.h"
#include "HeaderRescale.h"
#include "LeftView.h"
#include "PageProtocolView.h"
#include "platform/ui.h"
#include "tagSetup.h"

// Runs one check from its table rows: protocol values go into the view's lists, from the lists
// into the pages' cells, and after OK back by the same route. PlacePages works out once which
// slice of which list belongs to which page, and both directions of copying use that result, so
// cells return to where they came from. The pages' further arrays bypass the lists and go directly
// between page and protocol. The lists are held by reference and keep their contents between runs.
CCheckDispatcher::CCheckDispatcher(const CCheckTable* table, CCheckAppBase& app, CCheckFrameBase& frame,
                                   plat::Window& view, std::vector<CCellList>& lists)
    : m_pTable(table), m_app(app), m_frame(frame), m_view(view), m_lists(lists)
{
}

int CCheckDispatcher::Run(unsigned checkId)
{
    if (!m_app.Profile().m_bKeepInstrumentsOpen)
        m_frame.CloseAllInstruments();
    // Comes before the protocol is read for the sheet, so the sheet and lists get the rescaled
    // header.
    RescaleHeader();
    const CDispatchRow* row = m_pTable ? m_pTable->FindDispatch(checkId) : nullptr;
    const CSheetRow* sheetRow = m_pTable ? m_pTable->FindSheet(checkId) : nullptr;
    // Both rows are needed to run. The header may already have been rescaled and the instruments
    // closed when this returns 0.
    if (!row || !sheetRow)
        return 0;
    const CPageProtocolView protocolView(m_app.m_protocol, row->readOnlyTypes);
    CCheckSheet sheet(*sheetRow, m_pTable->scheme, row->bParentFrame ? &m_frame : nullptr, NewModel(),
                      {m_app, protocolView});
    LoadLists(*row);
    // Runs between loading the lists and filling the pages, so it sees the protocol's values and
    // the pages get the lists as it leaves them.
    if (row->beforeRun)
        row->beforeRun(protocolView, m_lists);
    const std::vector<Placement> places = PlacePages(*row, sheet);
    CopyCells(places, true);
    LoadArrays(*row, places);
    sheet.m_psh.dwFlags |= plat::PSH_NOAPPLYNOW;
    const int result = int(sheet.DoModal());
    if (result == plat::IDOK) {
        // StoreLists reads the lists, so the pages' cells must be back in them first. The modified
        // flag is set before AfterOk because a successful save there clears it again.
        CopyCells(places, false);
        StoreLists(*row);
        StoreArrays(*row, places);
        m_app.SetModifiedFlag(true);
        AfterOk(*row, sheet);
    }
    return result;
}

void CCheckDispatcher::RescaleHeader()
{
    if (m_app.Profile().m_bRescaleHeader && m_app.m_pSetup)
        RescaleHeaderFrequencies(m_app.m_protocol, m_app.m_pSetup->m_dHFreqMax.Get());
}

bool CCheckDispatcher::NewModel() const
{
    return m_app.m_pSetup && m_app.m_pSetup->m_bNewHF25.Get() != 0;
}

void CCheckDispatcher::LoadLists(const CDispatchRow& row)
{
    // Types and lists are paired by index, and the shorter of the two ends the loop.
    for (size_t k = 0; k < row.types.size() && k < m_lists.size(); ++k) {
        CCellList& list = m_lists[k];
        std::string text;
        // Stops at the first index the protocol has no value for; later entries keep what they
        // held.
        for (size_t i = 0; i < list.size() && GetProtocolValue(m_app.m_protocol, row.types[k], int(i), text); ++i)
            list[i] = text;
    }
}

void CCheckDispatcher::StoreLists(const CDispatchRow& row)
{
    for (size_t k = 0; k < row.types.size() && k < m_lists.size(); ++k) {
        const CCellList& list = m_lists[k];
        // The storing happens in the loop's condition, so the body is empty and the first refused
        // index ends that list.
        for (size_t i = 0; i < list.size() && SetProtocolValue(m_app.m_protocol, row.types[k], int(i), list[i]); ++i) {
        }
    }
}

std::vector<CCheckDispatcher::Placement> CCheckDispatcher::PlacePages(const CDispatchRow& row,
                                                                      const CCheckSheet& sheet) const
{
    std::vector<Placement> places;
    // Running offset for pages that share list 0. With nFirstEntry 2 and pages of 3 and 4 cells,
    // the pages start at 2 and 5.
    size_t next = size_t(row.nFirstEntry);
    for (const std::unique_ptr<plat::CPropertyPage>& page : sheet.Pages()) {
        auto* cells = dynamic_cast<CCheckCells*>(page.get());
        // A skipped page takes neither a list nor an offset, so a placement's index can differ
        // from the page's index in the sheet.
        if (!cells || cells->m_nCells <= 0 || !sheet.TakesCells(page.get()))
            continue;
        // A page not filled at the start is still placed: its cells are collected on OK, and the
        // pages after it keep their offsets.
        const bool takes = sheet.FilledAtStart(page.get());
        if (row.filling == CDispatchRow::Filling::listPerPage)
            places.push_back({cells, &cells->m_strCell, cells->m_nCells, places.size(), 0, takes});
        else
            places.push_back({cells, &cells->m_strCell, cells->m_nCells, 0, next, takes});
        next += size_t(cells->m_nCells);
    }
    return places;
}

void CCheckDispatcher::CopyCells(const std::vector<Placement>& places, bool intoPages)
{
    for (const Placement& place : places) {
        if (place.list >= m_lists.size() || (intoPages && !place.bFilledAtStart))
            continue;
        CCellList& list = m_lists[place.list];
        // The page is told before its cells are read, so any change it makes to them here is still
        // copied.
        if (!intoPages)
            place.page->CellsTakenBack();
        // Bounded by the page's count, its vector and the room left in the list. With start 5, 4
        // cells and a list of 7, only cells 0 and 1 are copied.
        for (size_t j = 0; j < size_t(place.nCells) && j < place.cells->size() && place.start + j < list.size(); ++j) {
            std::string& cell = (*place.cells)[j];
            std::string& entry = list[place.start + j];
            if (intoPages)
                cell = entry;
            else
                entry = cell;
        }
    }
}

namespace {

// The array a row names, or null when its page or the array is missing.
std::vector<std::string>* ArrayOf(const CCellArrayRow& array, CCheckCells* page)
{
    if (!page || array.nArray >= page->m_strArrays.size())
        return nullptr;
    return &page->m_strArrays[array.nArray];
}

}  // namespace

void CCheckDispatcher::LoadArrays(const CDispatchRow& row, const std::vector<Placement>& places)
{
    for (const CCellArrayRow& array : row.arrays) {
        // nPage counts placements, not sheet pages; an index past the end gives null and the row
        // is skipped.
        std::vector<std::string>* entries = ArrayOf(array, array.nPage < places.size() ? places[array.nPage].page : nullptr);
        for (size_t k = 0; entries && k < array.types.size(); ++k) {
            std::string text;
            // The array is cut into parts of nPart entries, one for each type: with nPart 10,
            // value 3 of type 2 is entry 23. A missing value ends only its own part.
            for (size_t i = 0; i < size_t(array.nPart) && k * size_t(array.nPart) + i < entries->size() &&
                               GetProtocolValue(m_app.m_protocol, array.types[k], int(i), text);
                 ++i)
                (*entries)[k * size_t(array.nPart) + i] = text;
        }
    }
}

void CCheckDispatcher::StoreArrays(const CDispatchRow& row, const std::vector<Placement>& places)
{
    for (const CCellArrayRow& array : row.arrays) {
        const std::vector<std::string>* entries =
            ArrayOf(array, array.nPage < places.size() ? places[array.nPage].page : nullptr);
        for (size_t k = 0; entries && k < array.types.size(); ++k) {
            // Uses the same index formula as LoadArrays, so each entry goes back to the type and
            // index it was read from.
            for (size_t i = 0; i < size_t(array.nPart) && k * size_t(array.nPart) + i < entries->size() &&
                               SetProtocolValue(m_app.m_protocol, array.types[k], int(i),
                                                (*entries)[k * size_t(array.nPart) + i]);
                 ++i) {
            }
        }
    }
}

void CCheckDispatcher::AfterOk(const CDispatchRow& row, CCheckSheet& sheet)
{
    // The program's own step may change the protocol, so it comes before the page is composed and
    // the file saved.
    if (row.afterOk)
        row.afterOk(m_app.m_protocol, m_lists, sheet);
    if (row.bRecompose)
        m_view.SendMessage(plat::WM_COMMAND, CLeftView::ID_SHOW_CHECK_PAGE, 0);
    if (row.bSave) {
        std::string path;
        // With an empty path and no request to ask, the save goes to the recent file, or to a
        // dialog when there is none.
        m_app.SaveProtocol(path, plat::FALSE);
    }
}
