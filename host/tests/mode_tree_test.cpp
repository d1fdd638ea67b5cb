// The mode tree: its items for each model and after switching models, the run messages of its
// items by double click and Enter, the selection and print preview handed to the right pane, the
// calibrator's answers kept for the frame, and the fourteen pictures.
#include "HostAppFixture.h"

#include "commands/CalibratorPort.h"
#include "CoefficientTestApp.h"
#include "views/HollcarnView.h"
#include "views/LeftView.h"
#include "views/TreeImages.h"
#include "ZemilMessages.h"
#include "include/MainFrameBase.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "TestPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>

#include <memory>
#include <utility>
#include <vector>

namespace mode_tree_test {

// The trailing backslash lets an entry's number be appended directly: entry 1 is the subkey
// "Special\1".
const std::string kSpecialKey = "software\\Talvirex\\Zemil KLD\\Special\\";

// Entry n is a subkey holding three strings and a number. Opening a key that exists is enough, so
// a second call with the same n overwrites its values; the help page test rewrites entry 1 this
// way for each of its cases.
void SetSpecialEntry(int n, const std::string& title, const std::string& prog, plat::DWORD id,
                     const std::string& description = {})
{
    plat::HKEY key = nullptr;
    // A failed ASSERT returns from this helper only, and the calling test goes on without the
    // entry. The macro also needs the function to return void.
    ASSERT_EQ(plat::RegCreateKeyEx(plat::HKEY_LOCAL_MACHINE, (kSpecialKey + std::to_string(n)).c_str(), 0,
                                   nullptr, plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS, nullptr,
                                   &key, nullptr),
              plat::ERROR_SUCCESS);
    // The title is stored in code page 1251 and has to come back as the same UTF-8 text in the
    // tree, so a Cyrillic title checks the conversion both ways.
    std::string title1251 = plat::ToCp1251(title);
    // The length of a REG_SZ value includes its terminating zero, hence size() + 1 here and for
    // the two strings below.
    plat::RegSetValueEx(key, "title", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(title1251.c_str()),
                        plat::DWORD(title1251.size() + 1));
    plat::RegSetValueEx(key, "prog", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(prog.c_str()),
                        plat::DWORD(prog.size() + 1));
    plat::RegSetValueEx(key, "description", 0, plat::REG_SZ,
                        reinterpret_cast<const plat::BYTE*>(description.c_str()), plat::DWORD(description.size() + 1));
    plat::RegSetValueEx(key, "ID", 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&id), sizeof id);
    plat::RegCloseKey(key);
}

// A window that keeps every message it gets.
class Recorder : public plat::Window {
public:
    Recorder() { Create("Recorder", "recorder"); }
    // Nothing is passed on to the base class and every message is answered with 0, so m_got shows
    // exactly what was sent, in order of arrival.
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        m_got.push_back({message, wParam, lParam});
        return 0;
    }
    struct Message {
        plat::UINT message;
        plat::WPARAM wParam;
        plat::LPARAM lParam;
        // Lets EXPECT_EQ compare whole vectors of messages, so a surplus, missing or reordered
        // message fails the check.
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> m_got;
};

// The mode ids of an item's children, or of the root items for null.
std::vector<unsigned> Children(const CLeftView& tree, const QTreeWidgetItem* item)
{
    // Ids are collected in display order, so comparing two lists checks positions too. A null item
    // means the roots: if a lookup gave null, the root list would come back and not an empty one.
    std::vector<unsigned> ids;
    int count = item ? item->childCount() : tree.topLevelItemCount();
    for (int i = 0; i < count; ++i)
        ids.push_back(CLeftView::ModeId(item ? item->child(i) : tree.topLevelItem(i)));
    return ids;
}

// Two recorders take the places of the main frame and the right pane, so a test reads what the
// tree sent to each of them. A test calls Build first, then acts on the tree, then looks at the
// recorded messages.
class ModeTree : public HostApp {
protected:
    // The windows are made once the test's own runtime folder is set.
    void SetUp() override
    {
        m_frameWindow = std::make_unique<Recorder>();
        m_rightPane = std::make_unique<Recorder>();
        m_pTree = std::make_unique<CLeftView>(m_app, m_frameBase);
    }
    void TearDown() override
    {
        // The tree goes first because Build gave it the handles of both recorders; they have to
        // outlive it.
        m_pTree.reset();
        m_rightPane.reset();
        m_frameWindow.reset();
    }
    // The model flags must be set before OnInitialUpdate, which reads them while filling the tree
    // and leaves a filled tree alone. Setting them afterwards would change no item.
    void Build(int priborNew200, int newHF25)
    {
        m_app.m_bPriborNew200 = priborNew200;
        m_app.m_setup.m_bNewHF25 = newHF25;
        m_pTree->SetPanes(m_frameWindow->GetSafeHwnd(), m_rightPane->GetSafeHwnd());
        m_pTree->OnInitialUpdate();
    }
    std::vector<unsigned> Calibrations() const
    {
        return Children(*m_pTree, m_pTree->FindItem(CLeftView::ID_GROUP_CALIBRATION));
    }
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button)
    {
        // Item views in Qt receive mouse events through their viewport, and the positions are in
        // its coordinates.
        QWidget* viewport = m_pTree->viewport();
        // The last but one argument is the set of buttons still held after the event, so it is
        // empty on a release.
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // A double click as the system delivers it: press, release, double click, release.
    void DoubleClick(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            Mouse(type, at, button);
    }
    QPoint RowPoint(unsigned modeId, int x) const
    {
        // visualItemRect answers in viewport coordinates, as Mouse expects. The row must be on
        // show: an item inside a closed group has no rectangle to aim at.
        QRect row = m_pTree->visualItemRect(m_pTree->FindItem(modeId));
        return {x, row.center().y()};
    }
    // Reading also empties the record, so each check sees only what came since the previous call.
    std::vector<Recorder::Message> Sent() { return std::exchange(m_frameWindow->m_got, {}); }

    CoefficientTestApp m_app;
    CMainFrameBase m_frameBase;
    std::unique_ptr<Recorder> m_frameWindow;
    std::unique_ptr<Recorder> m_rightPane;
    std::unique_ptr<CLeftView> m_pTree;
};

// The two flags act independently. The first swaps 32811 and 32812 for 32813 and 32816 in the same
// places; the second drops the last two items, 32815 and 32820. Four cases cover the combinations.
TEST_F(ModeTree, ItemsFollowTheModel)
{
    const std::vector<unsigned> roots = {32798, 32796, 32819, 32905, 32906, 32907, 32801, 32800, 32799};
    struct Case {
        int priborNew200, newHF25;
        std::vector<unsigned> calibrations;
    } cases[] = {
        {0, 0, {32807, 32808, 32809, 32810, 32811, 32812, 32814, 32815, 32820}},
        {1, 0, {32807, 32808, 32809, 32810, 32813, 32816, 32814, 32815, 32820}},
        {0, 1, {32807, 32808, 32809, 32810, 32811, 32812, 32814}},
        {1, 1, {32807, 32808, 32809, 32810, 32813, 32816, 32814}},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, since a tree is filled only once.
        CLeftView tree(m_app, m_frameBase);
        m_app.m_bPriborNew200 = c.priborNew200;
        m_app.m_setup.m_bNewHF25 = c.newHF25;
        tree.OnInitialUpdate();
        SCOPED_TRACE(testing::Message() << c.priborNew200 << c.newHF25);
        EXPECT_EQ(Children(tree, nullptr), roots);
        EXPECT_EQ(Children(tree, tree.FindItem(32801)), c.calibrations);
        EXPECT_EQ(Children(tree, tree.FindItem(32800)), (std::vector<unsigned>{32802, 32803, 32804, 32806}));
        // No "Special" entries: the group is there, empty and open.
        EXPECT_TRUE(Children(tree, tree.FindItem(32799)).empty());
        EXPECT_TRUE(tree.FindItem(32799)->isExpanded());
        EXPECT_TRUE(tree.FindItem(32800)->isExpanded());
        EXPECT_FALSE(tree.FindItem(32801)->isExpanded());
        // A second initial update keeps the tree as it is.
        m_app.m_setup.m_bNewHF25 = !c.newHF25;
        // The flag was flipped just before, so a refill would show: in the first case 32815 and
        // 32820 would vanish.
        tree.OnInitialUpdate();
        EXPECT_EQ(Children(tree, tree.FindItem(32801)), c.calibrations);
    }
}

TEST_F(ModeTree, TextsImagesAndColoursOfTheItems)
{
    Build(0, 0);
    EXPECT_EQ(m_pTree->FindItem(32800)->text(0).toStdString(), "тесты  Земила-ВЧ");
    EXPECT_EQ(m_pTree->FindItem(32907)->text(0).toStdString(), "Измерение R, |Z|");
    EXPECT_EQ(m_pTree->FindItem(32820)->text(0).toStdString(),
              "Калибровка задающего генератора мультиметров и cелективного вольтметра");
    EXPECT_TRUE(m_pTree->FindItem(32798)->font(0).bold());
    EXPECT_FALSE(m_pTree->FindItem(32807)->font(0).bold());
    EXPECT_EQ(m_pTree->FindItem(32798)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(m_pTree->FindItem(32807)->foreground(0).color(), QColor(0, 0, 0));
    for (int n = 0; n < treeImageCount; ++n) {
        QPixmap image = plat::LoadPicture(IDB_TREE_FIRST + unsigned(n));
        EXPECT_EQ(image.size(), QSize(32, 16)) << n;
    }
    // The normal and the selected picture of an item differ.
    QIcon icon = m_pTree->FindItem(32796)->icon(0);
    EXPECT_NE(icon.pixmap(QSize(32, 16), QIcon::Normal).toImage(),
              icon.pixmap(QSize(32, 16), QIcon::Selected).toImage());
}

// In the frame's half of an 800-pixel window, with every group open, the longest item (the
// calibration of the meters' master oscillator) is not cut short: its column is as wide as the
// widest item and the pane scrolls across to it.
TEST_F(ModeTree, TheLongestItemIsNotCutOffByThePane)
{
    Build(0, 0);
    QSplitter splitter;
    // addWidget makes the splitter the tree's parent, and a Qt parent deletes its children. The
    // tree must be detached before the splitter leaves scope, or it would be deleted twice.
    splitter.addWidget(m_pTree.get());
    splitter.addWidget(new QWidget);
    splitter.setChildrenCollapsible(false);
    splitter.resize(800, 600);
    splitter.setSizes({400, 400});
    splitter.show();
    m_pTree->expandAll();
    // Lets the show, the resize and the expansion take effect before anything is measured.
    QCoreApplication::processEvents();
    // QTreeView makes sizeHintForColumn protected while the base class has it public, so the call
    // goes through a base reference.
    const QAbstractItemView& view = *m_pTree;  // Qt's own measure of the widest row
    // These checks are EXPECT and not ASSERT so that a failure still reaches the detaching of the
    // tree at the end.
    EXPECT_GE(m_pTree->columnWidth(0), view.sizeHintForColumn(0));
    EXPECT_GT(m_pTree->columnWidth(0), m_pTree->viewport()->width());
    // The scroll range is the part that does not fit: a column of 600 in a viewport of 390 would
    // give 210.
    EXPECT_EQ(m_pTree->horizontalScrollBar()->maximum(), m_pTree->columnWidth(0) - m_pTree->viewport()->width());
    EXPECT_TRUE(zemiltest::SavePicture(splitter, "mode_tree_pane.png"));
    m_pTree->setParent(nullptr);  // the fixture owns the tree
}

TEST_F(ModeTree, SwitchingModelsRelabelsAndReinsertsItems)
{
    Build(0, 0);
    const std::vector<unsigned> narrow = Calibrations();
    m_pTree->AdaptToDcSourceModel(5.0, true);
    // The same list as a tree filled with both flags set, reached here without refilling.
    EXPECT_EQ(Calibrations(), (std::vector<unsigned>{32807, 32808, 32809, 32810, 32813, 32816, 32814}));
    EXPECT_EQ(m_pTree->FindItem(32816)->text(0).toStdString(),
              "Калибровка источника постоянного напряжения 0..15 В");
    m_pTree->AdaptToDcSourceModel(75.0, false);
    // The lists are compared in order, so the items put back must stand at their old positions and
    // not at the end of the group.
    EXPECT_EQ(Calibrations(), narrow);
    EXPECT_EQ(m_pTree->FindItem(32815)->text(0).toStdString(), "Калибровка задающего генератора НЧ");
    // Switching back twice inserts nothing twice.
    m_pTree->AdaptToDcSourceModel(75.0, false);
    EXPECT_EQ(Calibrations(), narrow);
}

TEST_F(ModeTree, ItemsSendTheirRunMessages)
{
    // The entries have to exist before Build, which reads them while filling the group.
    SetSpecialEntry(1, "Проверка ВЧ канала", "check", 1);
    SetSpecialEntry(2, "Без номера", "other", 100);
    Build(0, 0);
    // The mode id is 32822 plus the entry's ID value, not its subkey number: ID 1 gives 32823, and
    // entry 2 with ID 100 gives 32922.
    EXPECT_EQ(Children(*m_pTree, m_pTree->FindItem(32799)), (std::vector<unsigned>{32823, 32922}));
    EXPECT_EQ(m_pTree->FindItem(32823)->text(0).toStdString(), "Проверка ВЧ канала");

    // Zero means that nothing is sent, as for the groups. An id need not be in the tree: 32805 is
    // no child of the tests group and still runs. Program ids run up to 32899, while 32900 and the
    // listed item 32922 send nothing.
    const std::pair<unsigned, plat::UINT> cases[] = {
        {32796, UM_RUN_MEASURE}, {32907, UM_RUN_MEASURE}, {32802, UM_RUN_TEST},    {32805, UM_RUN_TEST},
        {32811, UM_RUN_CALIBR},  {32820, UM_RUN_CALIBR},  {32910, UM_RUN_CALIBR},  {32798, UM_RUN_PROGRAM},
        {32822, UM_RUN_PROGRAM}, {32899, UM_RUN_PROGRAM}, {32900, 0},              {32801, 0},
        {32799, 0},              {32800, 0},              {32922, 0},              {32817, 0},
    };
    for (auto [modeId, message] : cases) {
        m_pTree->SendTreeCommand(modeId);
        std::vector<Recorder::Message> expected;
        if (message)
            expected.push_back({message, modeId, 0});
        EXPECT_EQ(Sent(), expected) << modeId;
    }
}

TEST_F(ModeTree, HelpPagesOfSpecialProgramsStayInTheHelpFolder)
{
    // Relative paths are kept, subfolder included; a path that climbs out, starts at the root or
    // names a drive gives the NoHelp page.
    const std::pair<const char*, const char*> cases[] = {
        {"check.html", "check.html"},
        {"pages/check.html", "pages/check.html"},
        {"../../private.html", "NoHelp.html"},
        {"/etc/passwd", "NoHelp.html"},
        {"C:\\doc\\check.html", "NoHelp.html"},
    };
    for (auto [description, page] : cases) {
        SetSpecialEntry(1, "Проверка", "check", 1, description);
        // No tree is built here. The entry is read anew at each call, or the changed description
        // would not show.
        EXPECT_EQ(CHollcarnView::PageOfMode(32823), page) << description;
    }
}

TEST_F(ModeTree, DoubleClickAndEnterStartTheItemUnderThem)
{
    Build(0, 0);
    // The width keeps x = 380 inside the row. The height must leave y = 590 below the last of 22
    // rows: 9 roots, 4 tests and the 9 calibrations opened by the second double click.
    m_pTree->resize(400, 600);
    m_pTree->show();
    QCoreApplication::processEvents();
    // The whole row counts, far right of the text too.
    DoubleClick(RowPoint(32906, 380));
    // Four mouse events, but exactly one run message.
    EXPECT_EQ(Sent(), (std::vector<Recorder::Message>{{UM_RUN_MEASURE, 32906, 0}}));
    // A group sends nothing and still opens.
    DoubleClick(RowPoint(32801, 60));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(m_pTree->FindItem(32801)->isExpanded());
    // Empty space below the last item, and the right button.
    DoubleClick({60, 590});
    // A left double click on this item would start a measurement, so only the button makes the
    // difference.
    DoubleClick(RowPoint(32796, 60), Qt::RightButton);
    EXPECT_TRUE(Sent().empty());

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // With no current item, Enter has nothing to start.
    m_pTree->setCurrentItem(nullptr);
    QApplication::sendEvent(m_pTree.get(), &enter);
    EXPECT_TRUE(Sent().empty());
    m_pTree->setCurrentItem(m_pTree->FindItem(32808));
    QApplication::sendEvent(m_pTree.get(), &enter);
    EXPECT_EQ(Sent(), (std::vector<Recorder::Message>{{UM_RUN_CALIBR, 32808, 0}}));

    // A right click leaves the selection where it was.
    Mouse(QEvent::MouseButtonPress, RowPoint(32819, 60), Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, RowPoint(32819, 60), Qt::RightButton);
    // Still the item made current for the Enter check above.
    EXPECT_EQ(CLeftView::ModeId(m_pTree->currentItem()), 32808u);
}

TEST_F(ModeTree, SelectionAndPrintPreviewGoToTheRightPane)
{
    Build(0, 0);
    // Drops whatever arrived while the tree was being built, so that the comparison sees the
    // selection's message alone.
    m_rightPane->m_got.clear();
    m_pTree->setCurrentItem(m_pTree->FindItem(32809));
    EXPECT_EQ(m_rightPane->m_got, (std::vector<Recorder::Message>{{plat::WM_COMMAND, 32779, 32809}}));
    m_rightPane->m_got.clear();
    plat::SendMessage(m_pTree->GetSafeHwnd(), plat::WM_COMMAND, 57609, 0);
    EXPECT_EQ(m_rightPane->m_got, (std::vector<Recorder::Message>{{plat::WM_COMMAND, 57609, 0}}));
}

TEST_F(ModeTree, CalibratorAnswersAreKeptForTheFrame)
{
    Build(0, 0);
    const char answer[] = "+1.23456E+00\r";
    // The text travels as a pointer in lParam. SendMessage returns only after the tree has handled
    // it, so a local buffer is enough. The reply is kept whole, closing carriage return included.
    EXPECT_EQ(plat::SendMessage(m_pTree->GetSafeHwnd(), UM_CALIBRATOR_LINE, 0, reinterpret_cast<plat::LPARAM>(answer)), 0);
    EXPECT_EQ(m_frameBase.m_strCalibratorReply, answer);
    // The backspace answer has no handler in the tree.
    plat::SendMessage(m_pTree->GetSafeHwnd(), UM_CALIBRATOR_BACKSPACE, 0, 0);
    EXPECT_EQ(m_frameBase.m_strCalibratorReply, answer);
}

}  // namespace mode_tree_test
