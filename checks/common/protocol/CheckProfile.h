// What one device check program adds to the shared start-up, protocol file and title: its
// name, the shape of its protocol table, its file format and how its title tells a connected
// instrument. The program's texts (strings 127, 57344, 61446, 32786, 32787) and icons are in
// its own resources under the ids every program uses.
#pragma once

#include "HeaderMap.h"

#include <string>
#include <utility>
#include <vector>

class CProtocolCodec;
struct CCheckTable;

struct CCheckProfile {
    // Which protocol a program opens when it starts.
    enum class StartProtocol {
        recentOrAsk,   // the command line's file, else the most recent file, else the open dialog
        none,          // a fresh table
        commandLine,   // the file named on the command line
    };
    // What GetProtocolValue gives for a type that addresses no array.
    enum class MissingType {
        blank,      // the output becomes " "
        unchanged,  // the output keeps its text
    };

    // The program's name, and the name of its copy among the running programs: its mutex
    // "<Instance>-088FA840-B10D-11D3-BC36-006067709674" and its own search message
    // "<Instance>_FIND2" (empty: the program's name).
    std::string m_strName;
    std::string m_strInstanceName;
    StartProtocol m_startProtocol = StartProtocol::recentOrAsk;
    // The main window's big and small icons, "ICON" resources of the program (0: none).
    unsigned m_nBigIcon = 0;
    unsigned m_nSmallIcon = 0;
    // A protocol file dropped on the main window is loaded.
    bool m_bAcceptsDroppedFiles = false;

    // The cells of each array, array 0 first.
    std::vector<int> m_nCells;
    // The protocol type that addresses each array: {type, array}.
    std::vector<std::pair<int, int>> m_typeArrays;
    MissingType m_missingType = MissingType::blank;
    // The text of a fresh cell, formatted with its position + 1.
    std::string m_strCellDefault = "T%d";
    // The cells a fresh table holds another text in, laid over the one above.
    struct CellDefault {
        int nType;
        int nCell;
        std::string strText;
    };
    std::vector<CellDefault> m_cellDefaults;

    // The protocol file: the version it carries, the codec behind Load and Save (null: the
    // cell table), the extension without its dot and the file dialogs' filter.
    int m_nVersion = 0;
    const CProtocolCodec* m_pCodec = nullptr;
    std::string m_strExtension;
    std::string m_strFilter;
    // The open dialog's own filter (empty: the one above).
    std::string m_strOpenFilter;
    // Header frequencies given in hertz are turned into kilohertz after a load.
    bool m_bRescaleHeader = false;
    // Where the header values the check pages read lie.
    CHeaderMap m_header;
    // A file is whole only when it ends right after the table's cells: another program's file
    // of the same version may hold more.
    bool m_bWholeFileOnly = false;
    // Whether a refused file composes the title again.
    bool m_bRefusedFileRefreshesTitle = true;

    // The bit of the passport state word that, with a device number above 0, means an
    // instrument is connected (0: the device number alone); and whether a modified protocol
    // shows "*" in the title.
    int m_nStateBit = 1;
    bool m_bModifiedMark = false;
    // The title's strings begin with the frame's own title, the first line of string 127.
    bool m_bTitleNamesFrame = false;
    // A recent file that no longer exists is titled "Без названия" rather than by its path.
    bool m_bMissingFileUntitled = false;

    // What the link indicator shows: ":)" from the host's first set-up notification on, or
    // only while the host answered the last relayed command with one.
    enum class LinkIndicator { latched, lastAnswer };
    LinkIndicator m_linkIndicator = LinkIndicator::latched;
    // The plain panes between the link indicator and the lock panes of the status bar.
    int m_nStatusSeparators = 2;
    // The title shows the demo mode from the start until the host's first set-up notification
    // with its link on, whatever the host's record holds.
    bool m_bDemoUntilSetup = false;
    // The instrument tool bar's resource and child id.
    unsigned m_nInstrumentBarId = 248;
    // While the host reports the DC-source variant, the other instrument buttons show no tip.
    bool m_bDcVariantHidesOtherTips = false;
    // Closing is refused while the host's stop-watch runs, whether its window is open or not.
    bool m_bStopwatchBlocksClose = false;
    // Opening an instrument window tells the host first, before the DC source's caption is set
    // and before any window, the selective voltmeter's too, is created.
    bool m_bAnnounceFirst = false;

    // The check tree: the root's id, the checks under it in display order (each item's text is
    // the string of its id) and the ids that open a check, m_nFirstCheck to m_nLastCheck.
    unsigned m_nTreeRoot = 0;
    std::vector<unsigned> m_treeChecks;
    unsigned m_nFirstCheck = 0;
    unsigned m_nLastCheck = 0;
    // The user may move an item, with its branch, under another by dragging it with the right
    // button.
    bool m_bTreeItemMove = false;
    // Groups among the tree's items, shown expanded, bold unless said otherwise; an item that
    // follows a group in m_treeChecks lies under the group that m_treeParents names for it
    // (none: under the root). A group opens no check.
    struct TreeGroup {
        unsigned nId;
        bool bBold = true;
    };
    std::vector<TreeGroup> m_treeGroups;
    std::vector<std::pair<unsigned, unsigned>> m_treeParents;  // {item, group}
    // Running a check leaves the instrument windows open (else it closes them first).
    bool m_bKeepInstrumentsOpen = false;

    // The pages of the HTML pane, in the help folder under the program's folder (its name
    // exact in case): the home page shown first, the root's page "<root>.html" with its pictures,
    // the page shown for a check without a template; each check from m_nFirstTemplate to
    // m_nLastTemplate has the template "<type>.html" and the pictures "<type>.<kind>" of each
    // kind in m_pictureKinds, the type being its id less m_nTypeBase. Pictures are copied beside
    // the composed page unless m_bCopyPictures is off.
    std::string m_strHelpFolder;
    std::string m_strHomePage = "haupt.html";
    std::string m_strRootPage;
    std::string m_strNoHelpPage = "NoHelp.html";
    unsigned m_nTypeBase = 130;
    unsigned m_nFirstTemplate = 0;
    unsigned m_nLastTemplate = 0;
    bool m_bCopyPictures = true;
    std::vector<std::string> m_pictureKinds = {"jpg", "gif"};

    // The cells a page shows: m_nCellLists lists of the types t, t + 1, ... (t the check's type),
    // m_nListSize cells each; a placeholder "<%n%>" with nFirst <= n <= nLast shows cell
    // n - nFirst of list nList, every other "<%n%>" stays. Cell texts are escaped unless the
    // program's cells hold markup of their own (m_bRawCells).
    struct PlaceholderRange {
        int nFirst;
        int nLast;
        int nList;
    };
    int m_nCellLists = 3;
    int m_nListSize = 101;
    std::vector<PlaceholderRange> m_placeholders;
    // The ranges of the report's pages (empty: those of the HTML pane).
    std::vector<PlaceholderRange> m_reportPlaceholders;
    bool m_bRawCells = false;
    // A placeholder "<%s-c%>" (either number may be empty, for 0; at most 10 characters between
    // the marks) shows cell c of array s, and vanishes where the table has no such cell.
    bool m_bStepPlaceholders = false;
    // A template ends before the first occurrence of this text (empty: at its end).
    std::string m_strTemplateEnd;
    // A template is composed as one text and its page written as the template is, a CR LF read
    // as LF and no line end added; an empty template composes no page. (Else the page is the
    // template's lines, each ended by "\n", the last one too.)
    bool m_bWholeTemplateText = false;
    // Checks whose page is another check's: {check, the check whose page it shows}.
    std::vector<std::pair<unsigned, unsigned>> m_sharedPages;
    // Markup the program's own cells hold: a cell that is exactly one of these goes into the
    // page as it stands, whatever else is escaped.
    std::vector<std::string> m_rawFragments;
    // A list loaded from a type empties its cells past the type's count, rather than keeping the
    // texts of the page shown before.
    bool m_bClearCellsPastType = false;
    // Elements styled "display:none" are left out of the composed pages, as a browser hides them.
    bool m_bDropHiddenElements = false;

    // The page events of a check page: links and inputs refused, the LF multimeter's inputs
    // "STARTLM" and "STOPLM" and its context menu on the page of m_nLfMultimeterPageType.
    bool m_bPageEvents = true;
    int m_nLfMultimeterPageType = -1;
    unsigned m_nPageMenuId = 0;

    // The report: the checks whose pages it holds, in order, and the commands that save it as
    // one HTML file and export it to the word processor.
    std::vector<unsigned> m_reportChecks;
    // The report's pages are composed as the HTML pane composes its own: a check without a
    // template has the page shown for one, with the check's pictures beside it. (Else such a
    // check has no report page.)
    bool m_bReportPagesAsShown = false;
    unsigned m_nReportHtmlCommand = 0;
    unsigned m_nReportWordCommand = 0;

    // The checks' sheets and how each runs (null: no check opens a sheet).
    const CCheckTable* m_pCheckTable = nullptr;

    const std::string& InstanceName() const { return m_strInstanceName.empty() ? m_strName : m_strInstanceName; }
    std::string MutexName() const { return InstanceName() + "-088FA840-B10D-11D3-BC36-006067709674"; }
    std::string FindMessageName() const { return InstanceName() + "_FIND2"; }
};
