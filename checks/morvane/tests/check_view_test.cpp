// Morvane's HTML pane: the home page, the page of the check selected in the tree composed into
// the process's own folder with its pictures, the fallback page, the clean-up of the pages
// before, the page events of a check page, and printing.
#include "BuildTree.h"
#include "MorvaneViewTestKit.h"

#include "CheckDoc.h"
#include "TestPicture.h"
#include "platform/dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Follows a check from its selection to the page the HTML pane shows. A test writes a template
// into the help folder and cells into the protocol, then selects a check; the view loads its cell
// lists, fills the template's placeholders and shows the result from the process's private folder.
// ShownPage gives the path of that page and ShownText its text, while m_arrCells holds the raw
// cells. Templates and cells must be in place before Select, because the page is composed there; a
// later change of the table is not in the page until it is composed again.
bool IsPrivateTempPage(const std::string& path)
{
    const fs::path page(path);
    const std::string name = page.filename().string();
    // rfind with position 0 looks at the start only, which makes it a prefix test. The length
    // check comes before substr, so a name of four characters or fewer never reaches the
    // subtraction.
    return page.parent_path() == fs::path(tessaprim::PrivateTempFolder()) && name.rfind("ZHF", 0) == 0 &&
           name.size() > 4 && name.substr(name.size() - 4) == ".TMP";
}

TEST_F(CheckViewTest, HomePageFirstThenTheCheckPageWithItsPictureBesideIt)
{
    EXPECT_EQ(ShownPage(), App().m_strHelpFolder + "haupt.html");
    EXPECT_NE(ShownText().find("Главная"), std::string::npos);

    // Placeholders count from one, with a hundred numbers to a list: <%1%> is the first cell of
    // the first list and <%101%> the first cell of the second. For check 140 these lists are types
    // 10 and 11.
    WriteHelpPage("10.html", "<html><body><p>Чувствительность <%1%> / <%101%></p><img src=\"10.jpg\"></body></html>\n");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(App().m_strHelpFolder + "10.jpg"), "JPG"));
    SetProtocolValue(App().m_protocol, 10, 0, "12,5 дБ");
    // Markup in a cell is escaped on its way into the page, as &lt;b&gt;, while the list keeps the
    // raw text.
    SetProtocolValue(App().m_protocol, 11, 0, "<b>");
    Select(140);
    const std::string page140 = ShownPage();
    EXPECT_TRUE(IsPrivateTempPage(page140)) << page140;
    EXPECT_EQ(plat::ReadRegularFile(page140, 10000),
              "<html><body><p>Чувствительность 12,5 дБ / &lt;b&gt;</p><img src=\"10.jpg\"></body></html>\n");
    // The template names its picture by a relative path, so the picture has to lie beside the
    // composed page to be found. A format the help folder lacks is not made up.
    EXPECT_TRUE(fs::is_regular_file(PrivateFile("10.jpg")));
    EXPECT_FALSE(fs::exists(PrivateFile("10.gif")));
    EXPECT_EQ(View().GetCurrentCheckId(true), 140u);
    EXPECT_EQ(View().m_arrCells[0][0], "12,5 дБ");
    EXPECT_EQ(View().m_arrCells[1][0], "<b>");
    EXPECT_EQ(View().m_arrCells[2][0], "T1");
    EXPECT_TRUE(fs::is_regular_file(App().m_strHelpFolder + "haupt.html")) << "the home page stays";
}

// Every "zhf*.tmp" of the process's folder goes before the next page (those of a report too);
// nothing else there, and nothing of the help folder.
TEST_F(CheckViewTest, TheNextCheckDeletesTheTemporaryPagesOnlyAndAMissingTemplateShowsNoHelp)
{
    WriteHelpPage("10.html", "<p>десять</p>\n");
    Select(140);
    const std::string page140 = ShownPage();
    // The temporary stream closes the file at the end of the statement, so it is complete before
    // the next selection deletes it. Its lower-case name shows that the clean-up matches names
    // whatever their case.
    std::ofstream(PrivateFile("zhf77.tmp")) << "report page";
    std::ofstream(PrivateFile("kept.txt")) << "not a page";
    Select(141);
    EXPECT_FALSE(fs::exists(page140));
    EXPECT_FALSE(fs::exists(PrivateFile("zhf77.tmp")));
    EXPECT_TRUE(fs::exists(PrivateFile("kept.txt")));
    // The fallback is composed like any other page, so it too ends up as a temporary page in the
    // private folder.
    EXPECT_TRUE(IsPrivateTempPage(ShownPage()));
    EXPECT_NE(ShownText().find("Нет страницы"), std::string::npos) << "11.html is missing";
    // The clean-up spares this file, so the test removes it itself.
    fs::remove(PrivateFile("kept.txt"));

    // Without NoHelp.html no page is composed and the page shown stays.
    fs::remove(App().m_strHelpFolder + "NoHelp.html");
    const std::string page141 = ShownPage();
    // The message box comes up inside Select, so its answer has to be queued first.
    Answerer().Answer(plat::IDOK);
    Select(139);
    EXPECT_EQ(ShownPage(), page141);
    // Stops here if no box was shown, since the next line reads the first entry.
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].text, "Не удается открыть файл " + App().m_strHelpFolder + "NoHelp.html.");
}

// Links are refused on a check page and followed on the root's page, which shows the header.
TEST_F(CheckViewTest, LinksOfACheckPageAreRefusedAndTheRootPageFollowsThem)
{
    WriteHelpPage("10.html", "<html><body><a href=\"other.html\">другая</a></body></html>\n");
    Select(140);
    // The composed path serves as the measure: a followed link would change it.
    const std::string page = ShownPage();
    Click("другая");
    EXPECT_EQ(ShownPage(), page);

    // Type 2, entry 0 is the header cell that the root's page shows after its own text.
    SetProtocolValue(App().m_protocol, 2, 0, "ПС Северная");
    Select(130);
    EXPECT_NE(ShownText().find("Корень ПС Северная"), std::string::npos);
    Click("другая");
    EXPECT_EQ(ShownPage(), App().m_strHelpFolder + "other.html");
}

// Neither leaving a page nor its "SUBMIT" writes the lists back: what changed the table while
// the page was shown stays.
TEST_F(CheckViewTest, LeavingAPageOrItsSubmitKeepsTheTableAsItIs)
{
    WriteHelpPage("10.html", "<p><%1%> <input id=\"SUBMIT\" value=\"Записать\"></p>\n");
    Select(140);
    // Changed after the page was composed, so the view's list still holds the old text. Writing
    // that list back, on the submit or on leaving, would overwrite 455.000.
    SetProtocolValue(App().m_protocol, 10, 0, "455.000");
    Click("Записать");
    Select(141);
    std::string cell;
    GetProtocolValue(App().m_protocol, 10, 0, cell);
    EXPECT_EQ(cell, "455.000");
    EXPECT_EQ(View().m_arrCells[0][0], "T1") << "the list of 141";
}

// A new protocol has the pane show the current check's page again, from the fresh table.
TEST_F(CheckViewTest, ANewProtocolRecomposesThePageShown)
{
    WriteHelpPage("10.html", "<p><%1%></p>\n");
    SetProtocolValue(App().m_protocol, 10, 0, "старое");
    Select(140);
    EXPECT_NE(ShownText().find("старое"), std::string::npos);
    // The default text T1 can come back only if the table was renewed and the page composed from
    // it again; the current check stays 140.
    App().Document()->OnCommand(CCheckDoc::ID_FILE_NEW);
    EXPECT_NE(ShownText().find("T1"), std::string::npos);
    EXPECT_EQ(View().GetCurrentCheckId(true), 140u);
}

// Gives checks 135 and 140 and the root pages with the same three inputs, so a difference in
// behaviour comes from the selected check and not from its page. Popup menus go to a recorder that
// returns m_menuAnswer as the chosen command, which keeps a test from waiting on a real menu.
class CheckPageEvents : public CheckViewTest {
protected:
    void SetUp() override
    {
        CheckViewTest::SetUp();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
        const std::string inputs = "<p><input id=\"STARTLM\" value=\"Включить\"> <input id=\"STOPLM\" value=\"Выключить\">"
                                   " <input id=\"SUBMIT\" value=\"Записать\"></p>\n";
        WriteHelpPage("5.html", inputs);
        WriteHelpPage("10.html", inputs);
        WriteHelpPage("morvane.html", inputs);
        plat::SetMenuTracker([this](const std::vector<plat::MenuEntry>& entries, QPoint) {
            m_menus.push_back(entries);
            return m_menuAnswer;
        });
    }
    void TearDown() override
    {
        // The tracker holds a pointer to this fixture, so it is taken out before the fixture goes.
        // Instruments are closed here because a test may end with the multimeter open.
        plat::SetMenuTracker(nullptr);
        Frame().CloseAllInstruments();
        CheckViewTest::TearDown();
    }
    std::vector<std::vector<plat::MenuEntry>> m_menus;
    plat::UINT m_menuAnswer = 0;
};

TEST_F(CheckPageEvents, OnPage135StartAndStopOpenAndCloseTheLfMultimeterOnce)
{
    for (unsigned elsewhere : {140u, 130u}) {
        Select(elsewhere);
        Click("Включить");
        EXPECT_FALSE(Frame().IsLfMultimeterOpen()) << elsewhere;
    }
    Select(135);
    Click("Включить");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen());
    Click("Включить");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen()) << "a second start leaves it open";
    Click("Записать");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen());
    Click("Выключить");
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    Click("Выключить");
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());

    // Opened again and then left: neither going to another page nor the stop input there closes
    // the multimeter.
    Click("Включить");
    Select(140);
    Click("Выключить");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen()) << "stop acts on page 135 only";
    EXPECT_TRUE(Answerer().Shown().empty());
}

// The one-item menu over an input of page 135 while the LF multimeter is open; its command
// puts the meter's voltage on the clipboard.
TEST_F(CheckPageEvents, TheContextMenuCopiesTheLfMultimetersVoltageOnPage135Only)
{
    Select(135);
    RightClick("Включить");
    EXPECT_TRUE(m_menus.empty()) << "the LF multimeter is closed";
    Click("Включить");
    ASSERT_TRUE(Frame().IsLfMultimeterOpen());
    Pribor().m_LMult.m_dU = 24.31649;
    // Emptied first, so the text found afterwards comes from the menu command.
    QGuiApplication::clipboard()->clear();
    // Must be set before the right click, because the tracker returns it while the menu is being
    // asked for.
    m_menuAnswer = CCheckView::ID_COPY_LF_MULTIMETER_DATA;
    RightClick("Включить");
    ASSERT_EQ(m_menus.size(), 1u);
    ASSERT_EQ(m_menus[0].size(), 1u);
    EXPECT_EQ(m_menus[0][0].id, 32774u);
    EXPECT_EQ(m_menus[0][0].text, "Копировать данные(В) из мультиметра НЧ ");
    // 24.31649 is copied with three decimals and a point.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "24.316");

    Select(140);
    RightClick("Включить");
    // The multimeter is still open, so the page alone keeps the menu from appearing.
    EXPECT_EQ(m_menus.size(), 1u);
}

TEST_F(CheckViewTest, ThePageShownPrintsToAPdfFileAndThePreviewOpens)
{
    WriteHelpPage("10.html", "<html><body><h3>Проверка чувствительности приемника</h3><p><%1%></p></body></html>\n");
    Select(140);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(File("page.pdf")));
    View().PrintTo(printer);
    // The size limit is 1 << 22 bytes, 4 MiB; a PDF file starts with "%PDF-".
    const std::string pdf = plat::ReadRegularFile(File("page.pdf"), 1 << 22);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 500u);

    bool previewShown = false;
    // The preview is modal, so trigger does not return while it is open. The timer is set
    // beforehand and fires inside the preview's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewShown = true;
            EXPECT_TRUE(zemiltest::SavePicture(*preview, "morvane_print_preview.png"));
            // Closing the preview ends its loop and lets trigger return. If another window or none
            // were active, previewShown would stay false.
            preview->reject();
        }
    });
    Frame().show();
    Frame().MenuAction(CCheckView::ID_FILE_PRINT_PREVIEW)->trigger();
    EXPECT_TRUE(previewShown);
}

}  // namespace
