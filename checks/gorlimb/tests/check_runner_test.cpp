// Gorlimb's checks run from the tree: the scheme picture of the instrument model in use, the
// groups and the root running nothing, each page given its own step and step 1 to read, OK
// storing the cells, marking the protocol modified and showing the check's page again, Cancel
// storing nothing; the sheets' help and their pictures.
#include "ANKAApp.h"
#include "CheckDispatcher.h"
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "GorlimbChecks.h"
#include "HeaderDialogs.h"
#include "HelpSection.h"
#include "PageProv.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "TypedEntryPage.h"
#include "platform/picturestatic.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace check_runner_test {

// Drives the checks through the program's main frame and looks at both the sheet and the protocol
// behind it. A test first scripts the coming sheet with Sheet(), giving what to do inside it and
// the button that ends it, and only then opens the check, so the script has to stand before Open
// or Run. Cells are filled beforehand with their own step and index, which lets a wrong step or a
// shifted cell show up in the comparison. What was stored is read from the protocol after the
// sheet has closed.
class GorlimbRunner : public CheckViewFixture<gorlimb::CANKAApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
    // Every cell of the step marked with its step and index.
    void MarkStep(int step)
    {
        // The loop runs until GetProtocolValue refuses an index, so no step length is needed;
        // `text` only receives the old value. Cell 40 of step 3 becomes "3/40".
        std::string text;
        for (int i = 0; GetProtocolValue(App().m_protocol, step, i, text); ++i)
            SetCell(step, i, std::to_string(step) + "/" + std::to_string(i));
    }
    // The user's way: the item selected, then opened.
    void SelectAndOpen(unsigned checkId)
    {
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            if (Tree().GetItemData(*it) == checkId)
                Tree().SelectItem(*it);
        Open(checkId);
    }
    // Returns a copy made at the call, so it has to be asked for again after a sheet closes to see
    // what OK stored.
    std::vector<std::string> Step(int step) { return App().m_protocol.m_arrays[size_t(step)].cells; }
    // The cast is to a reference: a dialog that is not a check sheet throws std::bad_cast instead
    // of giving null.
    static CCheckSheet& AsSheet(plat::CDialog& dialog) { return dynamic_cast<CCheckSheet&>(dialog); }
};

TEST_F(GorlimbRunner, SchemeShowsThePictureOfTheInstrumentModel)
{
    const struct {
        int newModel;
        unsigned picture;
    } cases[] = {{1, 275}, {0, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Set before Open(140), during which the sheet is made with the picture for this model.
        HostSetup().m_bNewHF25 = c.newModel;
        Sheet()
            .Call([&](plat::CDialog& dialog) {
                CPageProvShema* scheme = AsSheet(dialog).SchemePage();
                // The lines below dereference the pointer. Inside the lambda a failed ASSERT
                // returns from the lambda only, not from the test.
                ASSERT_NE(scheme, nullptr);
                EXPECT_EQ(AsSheet(dialog).GetActivePage(), scheme);
                EXPECT_EQ(scheme->m_nBitmapId, c.picture);
                ASSERT_NE(scheme->Picture(), nullptr);
                EXPECT_EQ(scheme->Picture()->pixmap().width(), 500);
                EXPECT_FALSE(AsSheet(dialog).TakesCells(scheme));
            })
            .End(plat::IDCANCEL);
        Open(140);
    }
    EXPECT_FALSE(App().IsModified());
}

TEST_F(GorlimbRunner, GroupsAndTheRootRunNothing)
{
    for (unsigned id : {130u, 133u, 136u, 143u})
        EXPECT_EQ(Open(id), 0) << id;
    // The return value alone would not show that no dialog came up, so the answerer's record is
    // checked too.
    EXPECT_TRUE(Answerer().Shown().empty());
}

TEST_F(GorlimbRunner, HeaderPagesTakeTheirStepsAndOkStoresThemAndMarksTheProtocol)
{
    // The number that the expected title shows as "прибор-5".
    Pribor().m_nDeviceNumber = 5;
    App().m_bLinkOff = false;
    for (int step = 0; step < 4; ++step)
        MarkStep(step);
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = AsSheet(dialog);
            EXPECT_EQ(sheet.SchemePage(), nullptr);
            ASSERT_EQ(sheet.Pages().size(), 4u);
            for (int step = 0; step < 4; ++step) {
                auto& page = dynamic_cast<CTypedEntryPage&>(*sheet.Pages()[size_t(step)]);
                EXPECT_EQ(page.windowTitle().toStdString(), "Лист " + std::to_string(step + 1));
                // The sizes are compared first because the page's cell array may be longer than
                // the cells in use; the next check takes just the first m_nCells of it.
                ASSERT_EQ(size_t(page.m_nCells), Step(step).size()) << step;
                EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + page.m_nCells),
                          Step(step))
                    << step;
            }
            EXPECT_TRUE(sheet.SetActivePage(3));
            sheet.Pages()[3]->SetDlgItemText(gorlimb::kHeaderIds.Cell(39), "правка");
        })
        .End(plat::IDOK);
    SelectAndOpen(132);
    EXPECT_EQ(Step(3)[39], "правка");
    // The neighbour of the edited cell keeps its mark, so OK put the text in cell 39 without
    // shifting the rest.
    EXPECT_EQ(Step(3)[40], "3/40");
    EXPECT_TRUE(App().IsModified());
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - приёмник (прибор-5, протокол - Без названия*)");
    EXPECT_NE(View().toPlainText().toStdString().find("правка"), std::string::npos);

    // The protocol is already modified by the first run, so Cancel is judged by the cell: "0/0"
    // must survive the typed text.
    Sheet()
        .Call([](plat::CDialog& dialog) {
            AsSheet(dialog).Pages()[0]->SetDlgItemText(gorlimb::kHeaderIds.Cell(0), "отменено");
        })
        .End(plat::IDCANCEL);
    Open(132);
    EXPECT_EQ(Step(0)[0], "0/0");
}

// The longest steps: their pages show and give back every cell, the last too.
TEST_F(GorlimbRunner, LongStepsReachTheirLastCell)
{
    const struct {
        unsigned checkId;
        int step;
        int nCells;
        int nFirstCell;  // the edit of cell 0
    } cases[] = {{139, 8, 120, CPageProv::IDC_FIRST_CELL}, {141, 10, 126, CPageProv::IDC_FIRST_CELL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        MarkStep(c.step);
        Sheet()
            .Call([&](plat::CDialog& dialog) {
                plat::CDialog& page = *AsSheet(dialog).Pages()[1];
                ASSERT_TRUE(AsSheet(dialog).SetActivePage(1));
                // The edits' ids run on from that of cell 0, so 120 cells end at the first id +
                // 119, which must show "8/119", and 126 cells at the first id + 125, with
                // "10/125".
                const int last = c.nFirstCell + c.nCells - 1;
                EXPECT_EQ(page.GetDlgItemText(last).toStdString(),
                          std::to_string(c.step) + "/" + std::to_string(c.nCells - 1));
                page.SetDlgItemText(last, "последняя");
            })
            .End(plat::IDOK);
        Open(c.checkId);
        EXPECT_EQ(Step(c.step)[size_t(c.nCells - 1)], "последняя");
    }
}

// What each page is made on: the row's run lends step 1 to every page, the scheme page included,
// and no other step.
TEST_F(GorlimbRunner, EveryPageReadsStepOneAndNoOtherStep)
{
    MarkStep(1);
    MarkStep(5);
    // A copy, so that the factories wrapped below do not stay in the program's own table for later
    // tests.
    CCheckTable table = gorlimb::GorlimbCheckTable();
    std::vector<std::vector<std::string>> seen;
    for (CSheetRow& sheet : table.sheets)
        for (CSheetPageRow& page : sheet.pages)
            page.make = [make = page.make, &seen](const CPageContext& context) {
                std::vector<std::string> cells;
                for (int i = 0; i < 6; ++i)
                    cells.push_back(context.protocol.Cell(1, i));
                // Step 5 was marked too, so an empty string here means that the step was not lent,
                // not that it had nothing in it.
                cells.push_back(context.protocol.Cell(5, 0));
                seen.push_back(cells);
                return make(context);
            };
    // The runner is given the address of the local table, so the table has to stay alive and in
    // place through both runs.
    CCheckDispatcher runner(&table, App(), Frame(), View(), View().m_arrCells);
    for (unsigned checkId : {132u, 140u}) {
        Sheet().End(plat::IDCANCEL);
        runner.Run(checkId);
    }
    const std::vector<std::string> lent = {"1/0", "1/1", "1/2", "1/3", "1/4", "1/5", ""};
    // Four of the calls belong to the four pages of check 132, which leaves one for check 140.
    ASSERT_EQ(seen.size(), 5u);
    for (const std::vector<std::string>& cells : seen)
        EXPECT_EQ(cells, lent);
}

TEST_F(GorlimbRunner, HelpOfTheSchemePageIsTheCheckPagesAndEveryOtherTabsItsOwn)
{
    // A help context is 0x20000 plus a page's help id. The scheme page is in front when the sheet
    // opens, yet 179 is the id of the check's page.
    Sheet()
        .Call([](plat::CDialog& dialog) { EXPECT_EQ(AsSheet(dialog).HelpContext(), 0x20000u + 179); })
        .End(plat::IDCANCEL);
    Open(140);
    Sheet()
        .Call([](plat::CDialog& dialog) {
            EXPECT_TRUE(AsSheet(dialog).SetActivePage(2));
            EXPECT_EQ(AsSheet(dialog).HelpContext(), 0x20000u + 165);
        })
        .End(plat::IDCANCEL);
    Open(132);
}

TEST_F(GorlimbRunner, EveryPageHasItsSectionOnTheHelpPage)
{
    for (const CSheetRow& row : gorlimb::GorlimbCheckTable().sheets)
        for (const CSheetPageRow& pageRow : row.pages) {
            // The page is made straight from its factory, with no sheet around it, since only its
            // help id is needed.
            const std::unique_ptr<plat::CPropertyPage> page = pageRow.make(App().PageContext(row.nCheckId));
            const std::string target = plat::HelpTarget(0x20000 + page->m_nIDHelp);
            EXPECT_NE(helpsection::Section(target), "") << row.nCheckId << ": " << target;
        }
}

// Each sheet with the picture of either model, at its size and enlarged.
TEST_F(GorlimbRunner, SheetsArePicturedWithBothSchemes)
{
    for (const CSheetRow& row : gorlimb::GorlimbCheckTable().sheets) {
        for (int newModel : {0, 1}) {
            // A sheet without a scheme looks the same for both models, so it is pictured once, on
            // the pass with 0.
            if (newModel && !row.bScheme)
                continue;
            HostSetup().m_bNewHF25 = newModel;
            // Check 140 gives "_older" and then "_newer"; check 132, having no scheme, gets no
            // suffix.
            const std::string model = row.bScheme ? newModel ? "_newer" : "_older" : "";
            const std::string name = "gorlimb_sheet_" + std::to_string(row.nCheckId) + model;
            Sheet()
                .Call([&](plat::CDialog& dialog) {
                    zemiltest::SavePicture(dialog, name + ".png");
                    dialog.resize(dialog.size() + QSize(160, 120));
                    // Lets the layout follow the new size before the second picture is taken.
                    QApplication::processEvents();
                    zemiltest::SavePicture(dialog, name + "_enlarged.png");
                    auto& sheet = AsSheet(dialog);
                    // The tab behind the scheme is pictured on the older model's pass only, so its
                    // file is written once per check, at the enlarged size.
                    if (row.bScheme && !newModel && sheet.SetActivePage(1))
                        zemiltest::SavePicture(dialog, "gorlimb_sheet_" + std::to_string(row.nCheckId) + "_page.png");
                })
                .End(plat::IDCANCEL);
            Open(row.nCheckId);
        }
    }
}

}  // namespace check_runner_test
