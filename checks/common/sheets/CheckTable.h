// What a check program tells the check dispatcher and its sheets, row by row, keyed by the
// check's id: the sheet (its pages, the connection scheme and its picture for each instrument
// model, help, whether it can be resized) and the run (the protocol types loaded into the view's
// lists, how the pages take their cells, what else of the protocol they may read, the parent,
// what follows OK).
#pragma once

#include "PageComposer.h"
#include "PageContext.h"
#include "platform/dialogtemplate.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CCheckSheet;
class ProtocolData;
namespace plat {
class CPropertyPage;
}

// One page of a sheet besides the scheme, in member order.
struct CSheetPageRow {
    // Makes the page on the sheet's context, nPageIndex in it (PageRow.h makes the rows).
    std::function<std::unique_ptr<plat::CPropertyPage>(const CPageContext&)> make;
    // Tells pages of one class on one sheet apart.
    int nPageIndex = 0;
    // A page that is no tab still takes and gives back its cells.
    bool bTab = true;
    // Off: the page takes none of the check's cells, at the start or after OK; the pages after
    // it start where it would have.
    bool bCells = true;
    // Off: the page is given none of its cells at the start (it keeps the texts its constructor
    // gave them) but gives its own back after OK.
    bool bFilledAtStart = true;
    // The tab's title string (0: the page's own title).
    unsigned nTitleId = 0;
    // The connection scheme the page shows on itself, by its picture for the older instrument
    // model (0: none; a sheet's scheme tab is the scheme of its other pages).
    unsigned nPicture = 0;
};

struct CSheetRow {
    // The help a sheet gives on every tab.
    enum class Help {
        firstCheckPage,  // 0x20000 + the dialog of its first check page
        activePage,      // 0x20000 + the dialog of the page shown
        fixed,           // nHelpContext
        // 0x20000 + the help id of the page shown; the scheme page, which has none, gives the
        // second tab's
        activeElseSecond,
    };

    unsigned nCheckId = 0;  // also the caption's string
    // The caption's string when it is not the check's (0: nCheckId).
    unsigned nCaptionId = 0;
    std::vector<CSheetPageRow> pages;
    // The connection scheme as the first tab, and its picture for the older and the newer
    // instrument model (0: the page's own).
    bool bScheme = true;
    unsigned nPicture[2] = {0, 0};
    Help help = Help::firstCheckPage;
    unsigned nHelpContext = 0;
    // The scheme tab's own help context (0: as the other tabs).
    unsigned nSchemeHelpContext = 0;
    bool bResizable = true;
};

// A sheet with its scheme's pictures for the older and the newer instrument model, the scheme
// first when it has one (pictures 0: none), the same help on every tab.
CSheetRow FixedHelpSheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned olderPicture,
                         unsigned newerPicture, unsigned helpContext);

// Where the scheme page has its frame and its picture (dialog units) and the picture's id;
// whether the picture keeps to the frame's top left corner as the page grows (pixels below and
// right of it; 0: it stays where the page put it), and whether a damaged picture is reported
// with "Error" (else the frame stays empty without a word).
struct CSchemeLayout {
    int nPictureId = 1135;
    plat::DialogRect frame{4, 7, 342, 216};
    plat::DialogRect picture{7, 30, 335, 170};
    int nPictureBelowFrame = 0;
    int nPictureRightOfFrame = 0;
    bool bReportDamagedPicture = false;
};

// A page's further array: entries k × nPart .. of it hold the cells 0 .. nPart - 1 of types[k].
struct CCellArrayRow {
    size_t nPage = 0;   // the page among those that take cells, in exchange order
    size_t nArray = 0;  // which of its further arrays
    std::vector<int> types;
    int nPart = 0;
};

struct CDispatchRow {
    // How the pages take their cells.
    enum class Filling {
        sequential,   // from list 0, each page after the cells of the pages before it
        listPerPage,  // page k from position 0 of list k
    };
    // What the dispatcher hands a post-OK step: the table, the view's lists, the sheet.
    using AfterOk = std::function<void(ProtocolData&, std::vector<CCellList>&, CCheckSheet&)>;
    // What the dispatcher hands a step before the pages take their cells: the protocol as the
    // pages read it (the header and the lent types, read-only) and the view's lists.
    using BeforeRun = std::function<void(const CPageProtocolView&, std::vector<CCellList>&)>;

    unsigned nCheckId = 0;
    // List k is loaded from type types[k] and stored back into it.
    std::vector<int> types;
    Filling filling = Filling::sequential;
    // The position of list 0 where the first page starts.
    int nFirstEntry = 0;
    // The pages' further arrays, exchanged with their types beside the lists.
    std::vector<CCellArrayRow> arrays;
    // Types of other checks whose cells the pages read but never write (besides the header,
    // which every page may read).
    std::vector<int> readOnlyTypes;
    // The sheet's parent is the main frame (else none).
    bool bParentFrame = true;
    // Once the lists are loaded, before the pages take their cells: the program's own step.
    BeforeRun beforeRun;
    // After OK, once the cells are stored: the program's own step, the page composed again,
    // the protocol saved.
    AfterOk afterOk;
    bool bRecompose = true;
    bool bSave = false;
};

// The row most checks have: the pages take the cells of the check's own protocol type
// (nCheckId − 130) one after another and give them back there; the sheet's parent is the main
// frame and the protocol is not saved after OK.
CDispatchRow DispatchRow(unsigned checkId);
// Whether the check is one of those listed (a program's checks that save, or that have no parent).
bool CheckListed(std::span<const unsigned> checks, unsigned checkId);
// The row with the protocol saved after OK.
CDispatchRow Saving(CDispatchRow row);
// The row of a sheet without a parent.
CDispatchRow WithoutParent(CDispatchRow row);

struct CCheckTable {
    std::vector<CDispatchRow> dispatch;
    std::vector<CSheetRow> sheets;
    CSchemeLayout scheme;

    const CDispatchRow* FindDispatch(unsigned checkId) const;
    const CSheetRow* FindSheet(unsigned checkId) const;
};

// A program's table of its sheets, their runs and its scheme page's layout.
CCheckTable CheckTable(std::vector<CSheetRow> sheets, std::vector<CDispatchRow> dispatch, CSchemeLayout scheme = {});
// A program's table with a run for each sheet, in their order: the DispatchRow of its check with
// what the program's `own` step sets in it.
CCheckTable CheckTableOfSheets(std::vector<CSheetRow> sheets, const std::function<void(CDispatchRow&)>& own,
                               CSchemeLayout scheme = {});
