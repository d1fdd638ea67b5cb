// The tree control, tooltips, picture statics and help contexts, in a dialog.
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/picturestatic.h"
#include "platform/resources.h"
#include "platform/tooltipctrl.h"
#include "platform/treectrl.h"
#include "platform/ui.h"

#include "MessageTestSupport.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace plat {
namespace {

enum : int { IDC_TREE = 1000, IDC_PICTURE = 1017, IDC_START = 1230 };

// A picture resource of this size, in the blue of the schemes, with a white frame.
std::vector<uint8_t> SchemePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved. The inset leaves a white frame four pixels wide.
    QPainter(&image).fillRect(image.rect().adjusted(4, 4, -4, -4), QColor(40, 80, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Two 16 × 16 images side by side: red and green on a white mask.
QPixmap TwoImages()
{
    QPixmap pixmap(32, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 12, 12, Qt::red);
    // The second image starts at x = 16, so its square, like the first, begins two pixels inside.
    painter.fillRect(18, 2, 12, 12, Qt::green);
    return pixmap;
}

// The string has the same id as the start button, which is how the tooltip test finds its text.
// The picture is registered as 231, the id passed to SetBitmap.
void FillResources(ResourceModule& module)
{
    module.Strings(Language::russian, {{IDC_START, "Старт измерения"}});
    module.Resource("PNG", 231, SchemePng(453, 404));
}

class CDlgControls : public CDialog {
public:
    CDlgControls() : CDialog(1003) {}
    void BuildTemplate() override
    {
        auto* layout = new QVBoxLayout(this);
        m_pTree = AddControl(IDC_TREE, new CTreeCtrl(this));
        layout->addWidget(m_pTree);
        m_pPicture = AddControl(IDC_PICTURE, new CPictureStatic(this));
        layout->addWidget(m_pPicture);
        layout->addWidget(AddControl(IDC_START, new QPushButton(QStringLiteral("Старт"), this)));
    }
    // Keeps a copy of each notification in order of arrival, so a test can compare the whole
    // sequence once the events are over.
    LRESULT OnNotify(const NMITEM& nm) override
    {
        m_notes.push_back(nm);
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(wParam);
        return TRUE;
    }
    // Both pointers stay null until BuildTemplate runs. The controls are children of the dialog,
    // which deletes them.
    CTreeCtrl* m_pTree = nullptr;
    CPictureStatic* m_pPicture = nullptr;
    std::vector<NMITEM> m_notes;
    std::vector<WPARAM> m_commands;
};

class ControlsTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the tests may use the dialog's control pointers
    // without checking them.
    void SetUp() override { ASSERT_TRUE(m_dlg.CreateModeless("CDlgControls")); }
    // Declared before the dialog, so the resources are registered before it is built and outlast
    // it.
    ResourceRegistration m_resources{"controls_test", ModuleKind::program, FillResources};
    CDlgControls m_dlg;
};

TEST_F(ControlsTest, TreeItemsWithDataImagesBoldAndExpansion)
{
    CTreeCtrl& tree = *m_dlg.m_pTree;
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_MASK, 2, 2));
    // Add returns the index of the first new image. The strip is 32 pixels wide and an image 16,
    // so one call adds two.
    EXPECT_EQ(images.Add(TwoImages(), RGB(255, 255, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    tree.SetImageList(&images);
    // The two numbers are the normal and the selected image: 0 is the red square, 1 the green one.
    HTREEITEM root = tree.InsertItem("АКА - приемник", 0, 1);
    HTREEITEM second = tree.InsertItem("Проверка 2", 0, 1, root);
    // Inserted later but placed first: without TVI_FIRST an item goes after its existing siblings.
    HTREEITEM first = tree.InsertItem("Проверка 1", 0, 1, root, TVI_FIRST);
    tree.SetItemData(first, 132);
    tree.SetItemState(root, TVIS_BOLD, TVIS_BOLD);
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetChildItem(root), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), second);
    EXPECT_EQ(tree.GetParentItem(second), root);
    EXPECT_EQ(tree.GetItemData(first), 132u);
    // The second argument is a mask, so other state bits cannot disturb the comparison.
    EXPECT_EQ(tree.GetItemState(root, TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(first, TVIS_BOLD), 0u);
    EXPECT_EQ(tree.GetItemState(root, TVIS_EXPANDED), 0u);
    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(root, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_TRUE(tree.SelectItem(first));
    EXPECT_EQ(tree.GetSelectedItem(), first);
    // The selected item shows its selected image.
    EXPECT_EQ(first->icon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::green));
    // This item is not selected, so its centre is the red of image 0. The corner checked next lies
    // outside the square, in the white given to Add as the mask colour.
    EXPECT_EQ(second->icon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(second->icon(0).pixmap(16).toImage().pixelColor(0, 0).alpha(), 0) << "the mask colour is transparent";
    ASSERT_TRUE(zemiltest::SavePicture(m_dlg, "tree_ctrl.png"));
}

TEST_F(ControlsTest, TreeSelectionDoubleClickAndEnterReachTheDialogUnlessTheTreeTakesThem)
{
    CTreeCtrl& tree = *m_dlg.m_pTree;
    HTREEITEM item = tree.InsertItem("Проверка");
    // Selecting from code also notifies the dialog, which accounts for the first of the three
    // notes.
    tree.SelectItem(item);
    emit tree.itemDoubleClicked(item, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the notes can be checked without running an
    // event loop.
    QCoreApplication::sendEvent(&tree, &enter);
    ASSERT_EQ(m_dlg.m_notes.size(), 3u);
    EXPECT_EQ(m_dlg.m_notes[0].code, TVN_SELCHANGED);
    EXPECT_EQ(m_dlg.m_notes[1].code, NM_DBLCLK);
    EXPECT_EQ(m_dlg.m_notes[2].code, NM_RETURN);
    EXPECT_EQ(m_dlg.m_notes[2].hItem, item);
    EXPECT_EQ(m_dlg.m_notes[2].idFrom, IDC_TREE);

    struct CCheckTree : CTreeCtrl {
        // Returning TRUE marks the notification as taken by the tree itself, which keeps it from
        // the dialog; the comma expression counts it on the way.
        BOOL OnReflect(const NMITEM& nm) override { return ++m_nTaken, TRUE; }
        int m_nTaken = 0;
    };
    auto* own = new CCheckTree;
    // The tree is created without a parent; adding it to the layout makes it a child of the
    // dialog, which then deletes it.
    m_dlg.layout()->addWidget(own);
    emit own->itemDoubleClicked(own->InsertItem("x"), 0);
    EXPECT_EQ(own->m_nTaken, 1);
    EXPECT_EQ(m_dlg.m_notes.size(), 3u);
}

TEST_F(ControlsTest, ToolTipsShowOnlyWhileActive)
{
    CToolTipCtrl tips;
    EXPECT_FALSE(tips.AddTool(m_dlg.GetDlgItem(IDC_START), IDC_START)) << "not created yet";
    ASSERT_TRUE(tips.Create(&m_dlg, TTS_ALWAYSTIP));
    ASSERT_TRUE(tips.AddTool(m_dlg.GetDlgItem(IDC_START), IDC_START));
    // Adding a tool does not show its text yet. The button's tooltip is filled on activation and
    // emptied again on deactivation.
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_START)->toolTip(), "");
    tips.Activate(TRUE);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_START)->toolTip(), "Старт измерения");
    tips.Activate(FALSE);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_START)->toolTip(), "");
}

TEST_F(ControlsTest, APictureStaticShowsTheBitmapAtItsSize)
{
    // No picture 999 is registered, so the call reports failure.
    EXPECT_FALSE(m_dlg.m_pPicture->SetBitmap(999));
    ASSERT_TRUE(m_dlg.m_pPicture->SetBitmap(231));
    EXPECT_EQ(m_dlg.m_pPicture->size(), QSize(453, 404));
    m_dlg.adjustSize();
    const QImage shown = m_dlg.m_pPicture->grab().toImage();
    // The point (226, 202) is the middle of the 453 × 404 picture, well inside the white frame, so
    // it has to be blue.
    EXPECT_EQ(shown.pixelColor(226, 202), QColor(40, 80, 160));
    ASSERT_TRUE(zemiltest::SavePicture(m_dlg, "picture_static.png"));
}

TEST(HelpContexts, AContextOpensItsPageAndAnchorAndAnUnknownOneNoHelp)
{
    // HelpTarget takes no table: it finds this one for as long as the object lives. The number
    // 131267 is 0x20000 + 195, so both entries lie in the same range.
    const HelpContextTable table({{0x20000 + 221, "kalibrovka.html#rvh"}, {131267, "amplitude.html"}});
    EXPECT_EQ(HelpTarget(0x20000 + 221), "kalibrovka.html#rvh");
    EXPECT_EQ(HelpTarget(131267), "amplitude.html");
    EXPECT_EQ(HelpTarget(1), "NoHelp.html");
    ASSERT_TRUE(WinHelp(131267, HELP_CONTEXT));
    ASSERT_NE(HelpView(), nullptr);
    EXPECT_TRUE(HelpView()->LocationPath().endsWith("/doc/amplitude.html")) << HelpView()->LocationPath().toStdString();
    EXPECT_TRUE(HelpView()->window()->isVisible());
    // An unknown context still counts as success, because the view turns to the NoHelp page.
    ASSERT_TRUE(HtmlHelp(nullptr, 42));
    EXPECT_TRUE(HelpView()->LocationPath().endsWith("/doc/NoHelp.html"));
    EXPECT_FALSE(WinHelp(131267, 0x000B));  // a command the help does not know
    // Quitting hides the window but keeps the view, which is why it can still be queried
    // afterwards.
    ASSERT_TRUE(WinHelp(0, HELP_QUIT));
    EXPECT_FALSE(HelpView()->window()->isVisible());
}

TEST(HelpContexts, APluginsTableAnswersOnlyWhileItIsTheCurrentModule)
{
    // Both tables use the same context number for different pages, so only the current module can
    // decide between them.
    const HelpContextTable first({{0x20000 + 1302, "test_LGEN_LMULT.html#run"}}, "solvethic");
    const HelpContextTable second({{0x20000 + 1302, "test_HGEN_HMULT.html#run"}}, "trennavel");
    // No module is current yet, so neither table is consulted.
    EXPECT_EQ(HelpTarget(0x20000 + 1302), "NoHelp.html");
    {
        // The guard makes its module current for this block only. The one after the block selects
        // the other table, so the result does not depend on which was registered last.
        ResourceModuleGuard module("trennavel");
        EXPECT_EQ(HelpTarget(0x20000 + 1302), "test_HGEN_HMULT.html#run");
    }
    ResourceModuleGuard module("solvethic");
    EXPECT_EQ(HelpTarget(0x20000 + 1302), "test_LGEN_LMULT.html#run");
}

}  // namespace
}  // namespace plat
