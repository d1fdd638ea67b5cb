// Morvane's main window against the real host on the emulator: the check tree beside the HTML
// pane with the program's own pages, the power-supply page's inputs opening and closing the LF
// multimeter's window of its plug-in, and the demo picture behind the tree without an
// instrument. Pictures of both windows go to the build folder.
#include "BuildTree.h"
#include "MorvaneOnHostSetup.h"
#include "ProgramOnHostTest.h"

#include "CellTableCodec.h"
#include "CheckSheet.h"
#include "InstrumentSlot.h"
#include "MorvaneProfile.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/archive.h"
#include "platform/dialog.h"
#include "platform/testing/HtmlViewClicks.h"
#include "platform/text.h"

#include <QClipboard>

#include <filesystem>

namespace morvane_view_test {

// The recent protocol "view.pvz": a header, and a reading of the power supply's page.
void ViewCells(ProtocolData& table)
{
    SetProtocolValue(table, 2, 0, "ПС Северная");
    SetProtocolValue(table, 5, 0, "4.987");
}

plat::HTREEITEM Item(CLeftView& tree, unsigned checkId)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (tree.GetItemData(*it) == checkId)
            return *it;
    return nullptr;
}

void Pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The instrument alone, without the transceiver.
class MorvaneViewOnHost : public ProgramOnHostTest<MorvaneProgram> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEmulator("COM63", Device::none), "");
        WriteRecentProtocol(ViewCells, "view.pvz");
        StartHost();
    }
    // The program started against the host with the instrument there, its plug-ins beside it;
    // null when it did not start or no instrument came.
    CCheckFrame* StartMorvane()
    {
        if (!StartProgram().empty())
            return nullptr;
        CCheckFrame& frame = *m_app.MainFrame();
        frame.Instruments().SetFolder(std::filesystem::path(zemiltest::InBuildTree(MORVANE_PATH)).parent_path().string() + "/");
        frame.resize(1000, 640);
        return &frame;
    }
};

TEST_F(MorvaneViewOnHost, PowerSupplyPageOpensAndClosesTheLfMultimeterAndCopiesItsVoltage)
{
    const plat::TestAnswerer& answerer = m_answerer;
    const morvane::CMorvaneApp& app = m_app;
    CCheckFrame* started = StartMorvane();
    ASSERT_NE(started, nullptr);
    CCheckFrame& frame = *started;
    CCheckView& view = *frame.View();
    // The protocol loaded at the start shows the root's page with the header.
    EXPECT_NE(view.toPlainText().indexOf("ПС Северная"), -1) << view.toPlainText().toStdString();

    frame.TreeView()->SelectItem(Item(*frame.TreeView(), 135));
    EXPECT_NE(view.toPlainText().indexOf("4.987"), -1);
    ASSERT_TRUE(plattest::ClickText(view, "Включить НЧ мультиметр"));
    ASSERT_TRUE(frame.IsLfMultimeterOpen());
    ASSERT_TRUE(plattest::ClickText(view, "Включить НЧ мультиметр"));
    EXPECT_TRUE(frame.IsLfMultimeterOpen()) << "opened once";
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "morvane_main_page_135.png"));
    QWidget* meter = frame.Instruments().Slot(InstrumentKind::LfMultimeter).Window();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(zemiltest::SavePicture(*meter, "morvane_page_135_lf_multimeter.png"));

    std::vector<plat::MenuEntry> shown;
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint) {
        shown = entries;
        return plat::UINT(CCheckView::ID_COPY_LF_MULTIMETER_DATA);
    });
    ASSERT_TRUE(plattest::RightClickText(view, "Выключить НЧ мультиметр"));
    plat::SetMenuTracker(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              plat::Format("%0.3f", app.m_pVirtualPribor->m_LMult.m_dU.Get()));

    ASSERT_TRUE(plattest::ClickText(view, "Выключить НЧ мультиметр"));
    EXPECT_FALSE(frame.IsLfMultimeterOpen());
    EXPECT_TRUE(answerer.Shown().empty());
}

// A check opened from the tree against the real host: the instrument window closed first, the
// header's frequency in kilohertz, the scheme shown, the cell typed on the page stored and the
// protocol saved into its file, as the channel checks do after OK.
TEST_F(MorvaneViewOnHost, AChannelCheckOpenedFromTheTreeStoresItsCellAndSavesTheProtocol)
{
    plat::TestAnswerer& answerer = m_answerer;
    morvane::CMorvaneApp& app = m_app;
    CCheckFrame* started = StartMorvane();
    ASSERT_NE(started, nullptr);
    CCheckFrame& frame = *started;
    CLeftView& tree = *frame.TreeView();
    tree.SelectItem(Item(tree, 135));
    ASSERT_TRUE(plattest::ClickText(*frame.View(), "Включить НЧ мультиметр"));
    ASSERT_TRUE(frame.IsLfMultimeterOpen());
    SetProtocolValue(app.m_protocol, 2, 9, "455000");

    bool closedBefore = false;
    unsigned picture = 0;
    answerer.Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            closedBefore = !frame.IsLfMultimeterOpen();
            picture = sheet.SchemePage()->m_nBitmapId;
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "morvane_check_163_on_host.png"));
            EXPECT_TRUE(sheet.SetActivePage(1));
        })
        .Text(998, "12.5")
        .End(plat::IDOK);
    tree.SelectItem(Item(tree, 163));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&tree, &enter);
    EXPECT_TRUE(closedBefore);
    EXPECT_EQ(picture, 293u);
    std::string cell;
    GetProtocolValue(app.m_protocol, 2, 9, cell);
    EXPECT_EQ(cell, "455.000");

    plat::Archive ar = plat::LoadArchiveFile(m_world.Path("view.pvz"));
    ProtocolData saved(morvane::MorvaneProfile());
    int version = 0;
    ASSERT_EQ(CCellTableCodec::Instance().Read(ar, 203, saved, version), CProtocolCodec::Result::ok);
    GetProtocolValue(saved, 33, 0, cell);
    EXPECT_EQ(cell, "12.5");
    EXPECT_EQ(answerer.Shown().size(), 1u) << "no dialog but the sheet";
}

using MorvaneViewWithoutInstrument = ProgramOnHostTest<MorvaneProgram>;

TEST_F(MorvaneViewWithoutInstrument, DemoPictureBehindTheTreeBesideTheRootPage)
{
    WriteRecentProtocol(ViewCells, "view.pvz");
    StartHost();
    morvane::CMorvaneApp& app = m_app;
    ASSERT_TRUE(app.InitInstance());
    CCheckFrame& frame = *app.MainFrame();
    frame.resize(1000, 640);
    EXPECT_TRUE(frame.TreeView()->HasBackground());
    EXPECT_EQ(frame.View()->GetCurrentCheckId(true), 130u);
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "morvane_main_demo.png"));
}

}  // namespace morvane_view_test
