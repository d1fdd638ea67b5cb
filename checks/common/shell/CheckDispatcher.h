// The one place where a check runs, for the view's UM_OPENCHECK: every instrument window closed,
// the header's frequencies in kilohertz (where the program's profile asks for it), the check's
// sheet built from its row on the application's host and a read-only view of the header, of the
// cells the program's header map names and of the types the row lends, the check's cells loaded
// into the view's lists and handed to the pages, the sheet run modally without Apply; on OK every
// page's cells back into the lists (also a page never shown) and the lists stored, the program's
// own step, the page composed again and the protocol saved, as the row says. Cancel writes
// nothing.
#pragma once

#include "PageComposer.h"

#include <vector>

class CCheckAppBase;
class CCheckFrameBase;
class CCheckSheet;
struct CCheckCells;
struct CCheckTable;
struct CDispatchRow;
namespace plat {
class Window;
}

class CCheckDispatcher {
public:
    // The checks of `table` (none when null); `view` composes the check's page again on
    // ID_SHOW_CHECK_PAGE; `lists` are its cell lists.
    CCheckDispatcher(const CCheckTable* table, CCheckAppBase& app, CCheckFrameBase& frame, plat::Window& view,
                     std::vector<CCellList>& lists);

    // The sheet's result, or 0 when the check has no sheet.
    int Run(unsigned checkId);

private:
    // Where a page's cells lie: its first cell is element `start` of list `list`.
    struct Placement {
        CCheckCells* page;
        std::vector<std::string>* cells;
        int nCells;
        size_t list;
        size_t start;
        bool bFilledAtStart;  // the page is given its cells at the start, not only gives them back
    };

    void RescaleHeader();
    bool NewModel() const;
    void LoadLists(const CDispatchRow& row);
    void StoreLists(const CDispatchRow& row);
    std::vector<Placement> PlacePages(const CDispatchRow& row, const CCheckSheet& sheet) const;
    // The lists' cells into the pages, or the pages' cells back into the lists.
    void CopyCells(const std::vector<Placement>& places, bool intoPages);
    // The pages' further arrays from their types, or back into them.
    void LoadArrays(const CDispatchRow& row, const std::vector<Placement>& places);
    void StoreArrays(const CDispatchRow& row, const std::vector<Placement>& places);
    void AfterOk(const CDispatchRow& row, CCheckSheet& sheet);

    const CCheckTable* m_pTable;
    CCheckAppBase& m_app;
    CCheckFrameBase& m_frame;
    plat::Window& m_view;
    std::vector<CCellList>& m_lists;
};
