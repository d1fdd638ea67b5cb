// The help view's pages, its "app:" commands and its page cells.
#include "HollcarnView.h"

#include "PathHelpers.h"
#include "common/records/RegistryHelpers.h"
#include "platform/text.h"

#include <map>

namespace {

// Ties the number in a help page's link to the menu command that the main window gets for it.
struct Instrument {
    unsigned number;
    unsigned command;
};
// "app:1001" ... "app:1008": the menu commands of the instrument windows.
constexpr Instrument instruments[] = {
    {1001, 32785},  // HF generator
    {1002, 32783},  // HF multimeter
    {1003, 32788},  // LF generator
    {1004, 32789},  // LF multimeter
    {1005, 32791},  // millisecond timer
    {1006, 32792},  // selective voltmeter
    {1007, 32790},  // binary inputs and outputs
    {1008, 32780},  // DC source
};

// The offset from the first id is the index of the special program: 32822 is program 0 and 32899
// is program 77. No id of the fixed page table may lie in this range, since that table is searched
// first.
constexpr unsigned firstSpecialProgram = 32822, lastSpecialProgram = 32899;

// Cells count from 0 in the code and from 1 in the pages: index 0 is element "T1".
QString CellId(int i) { return QString("T%1").arg(i + 1); }

}  // namespace

// Gives the view a window of its own, through which WindowProc receives the frame's commands. The
// ids put into the cells last only until the first ReadCells.
CHollcarnView::CHollcarnView(const std::string& hostFolder, plat::HWND mainWindow, QWidget* parent)
    : plat::HtmlView(parent), m_hMainWnd(mainWindow), m_strHostFolder(hostFolder)
{
    for (int i = 0; i < cellCount; ++i)
        m_strCells[size_t(i)] = CellId(i).toStdString();
    Create("CHollcarnView", "");
    AttachWidget(this);
}

CHollcarnView::~CHollcarnView()
{
    for (std::string& cell : m_strCells)
        cell.clear();
    DestroyWindow();
}

void CHollcarnView::OnInitialUpdate() { ShowHelpPage("haupt.htm"); }

// `page` is relative to the "doc" folder under the host's folder, so "haupt.htm" becomes "<host
// folder>/doc/haupt.htm".
void CHollcarnView::ShowHelpPage(const std::string& page)
{
    Navigate(QString::fromStdString(m_strHostFolder + "/doc/" + page));
}

// Looks in the fixed table first, then among the special programs, whose description text serves
// as the page name. An unknown id, a failed lookup or a name outside the folder ends at
// "NoHelp.html".
std::string CHollcarnView::PageOfMode(unsigned modeId)
{
    static const std::map<unsigned, const char*> pages = {
        {32796, "abstract_afc.html"},      {32798, "manual.html"},
        {32799, "konkret.html"},           {32800, "test.html"},
        {32801, "kalibrovka.html"},        {32802, "test_HGEN_SELECTV.html"},
        {32803, "test_HGEN_HMULT.html"},   {32804, "test_LGEN_LMULT.html"},
        {32805, "test_OPERTOK_LMULT.html"}, {32806, "test_DIGITAL_OUT_IN.html"},
        {32807, "kalibrovka_HMULT.html"},  {32808, "kalibrovka_LMULT.html"},
        {32809, "kalibrovka_SELV.html"},   {32810, "kalibrovka_HGEN.html"},
        {32811, "kalibrovka_LGEN.html"},   {32813, "kalibrovka_LGEN.html"},
        {32812, "kalibrovka_OPERTOK.html"}, {32814, "kalibrovka_ZGEN.html"},
        {32815, "kalibrovka_ZGEN_LO.html"}, {32816, "kalibrovka_Upost.html"},
        {32819, "panorama_selv.html"},     {32820, "kalibrovka_ZGEN_MULT_F.html"},
        {32905, "amplitude.html"},         {32906, "KANALZATUCH.html"},
        {32907, "rzfi.html"},              {32910, "kalibrovka_SELV_H5_3.html"},
    };
    if (auto page = pages.find(modeId); page != pages.end())
        return page->second;
    if (modeId >= firstSpecialProgram && modeId <= lastSpecialProgram) {
        std::string title, prog, description;
        unsigned long id = 0;
        // Only a page of the help folder is shown, as only a program of the host's folder starts.
        if (halvorsk::GetZiduProgramParam(modeId - firstSpecialProgram, title, prog, description,
                                          id) == 0
            && tessaprim::IsNameInsideFolder(description))
            return description;
    }
    return "NoHelp.html";
}

void CHollcarnView::ShowModeHelp(unsigned modeId) { ShowHelpPage(PageOfMode(modeId)); }

unsigned CHollcarnView::CommandOfTarget(const QString& target)
{
    QString digits;  // every digit of the target: "app:10x06" is 1006
    for (QChar c : target)
        if (c.isDigit())
            digits += c;
    // Only the low 16 bits count, so 66537 (65536 + 1001) is also taken as 1001. A target without
    // digits gives 0, which matches no instrument.
    const unsigned number = digits.toUInt() & 0xFFFF;
    for (const Instrument& i : instruments)
        if (i.number == number)
            return i.command;
    return 0;
}

// An "app:" link is cancelled even when its number is unknown, so it never leaves the page. Other
// targets go on loading, and the cells are read while the old page is still there.
void CHollcarnView::OnBeforeNavigate(const QString& target, bool& cancel)
{
    if (target.startsWith("app:", Qt::CaseInsensitive)) {
        cancel = true;  // the page stays
        if (unsigned command = CommandOfTarget(target); command && m_hMainWnd)
            plat::SendMessage(m_hMainWnd, plat::WM_COMMAND, command, 0);
        return;
    }
    ReadCells();
}

void CHollcarnView::OnDocumentComplete(const QString&)
{
    // The read must come first: it replaces the stored texts with the new page's "value"
    // attributes, which are then written as the cells' visible text.
    ReadCells();
    WriteCells();
}

void CHollcarnView::ReadCells()
{
    // A cell for which no value comes back is stored as empty text, so nothing remains from an
    // earlier page.
    for (int i = 0; i < cellCount; ++i)
        m_strCells[size_t(i)] = GetElementAttribute(CellId(i), "value").value_or(QString()).toStdString();
}

void CHollcarnView::WriteCells()
{
    // Pages need not have every cell; those missing are skipped.
    for (int i = 0; i < cellCount; ++i)
        if (HasElement(CellId(i)))
            SetElementText(CellId(i), QString::fromStdString(m_strCells[size_t(i)]));
}

plat::LRESULT CHollcarnView::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message != plat::WM_COMMAND)
        return plat::Window::WindowProc(message, wParam, lParam);
    // The low word holds the command id. For a tree selection, `lParam` carries the mode id whose
    // help is to be shown.
    switch (wParam & 0xFFFF) {
    case ID_TREE_SELECTION: ShowModeHelp(unsigned(lParam)); return 0;
    case ID_FILE_PRINT_PREVIEW: PrintPreview(); return 0;
    case ID_FILE_PRINT: Print(true); return 0;
    case ID_FILE_PRINT_DIRECT: Print(false); return 0;
    }
    // Commands not listed here get the window's default handling.
    return plat::Window::WindowProc(message, wParam, lParam);
}
