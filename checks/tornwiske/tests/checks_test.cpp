// Tornwiske's checks run from the HTML pane as the tree opens them: the header's blocks page
// with the transmitter's rows a 16-channel set has not, the channel markers after the header's
// OK, the insulation's four judged fields, the line filter's attenuation and its refusal of a
// band never filled in. The sheets are played by the answerer as a user does.
#include "TornwiskeTestKit.h"

#include "AkaPageProv22.h"
#include "AkaPageProv41.h"
#include "AkaPageProv82.h"
#include "AkaTransmitterChecks.h"
#include "AkaTxPageProv111.h"
#include "AkaTxPageProv141.h"
#include "AkaTxPageProv262.h"
#include "PageProvShema.h"
#include "CheckSheet.h"
#include "HelpSection.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace checks_test {

class TornwiskeChecks : public TornwiskeFrameTest {
protected:
    void SetUp() override
    {
        TornwiskeFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    std::string m_strPath = File("протокол.AKA_PRD");
};

// A fresh protocol hides exactly the rows of "КП4-3", "КП4-4" and the third and fourth "Вх"
// block: four edits and four labels; "32" shows them; the cells keep their texts.
TEST_F(TornwiskeChecks, SixteenChannelsHideTheLastBoardsAndInputBlocks)
{
    const std::set<int> hidden = {1005, 1006, 1013, 1014};
    for (const char* version : {"16", "32"}) {
        SCOPED_TRACE(version);
        const bool full = version[0] == '3';
        if (full)
            SetCell(2, 0, version);
        SetCell(2, 24, "Вх-3 №");
        WithSheet(
            132,
            [&](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(1));
                auto& page = PageOf<aka::CPageProv22>(sheet, 1);
                for (int id = 1000; id < 1032; ++id)
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), full || !hidden.count(id)) << id;
                for (int id : {1136, 1137, 1138, 1139})
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), full) << id;
                EXPECT_EQ(page.m_strCell[13], "Вх-3 №");
                EXPECT_TRUE(zemiltest::SavePicture(sheet, std::string("tornwiske_sheet_132_blocks") + version + ".png"));
                ASSERT_TRUE(sheet.SetActivePage(0));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_132.png"));
                ASSERT_TRUE(sheet.SetActivePage(2));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_132_software.png"));
            },
            plat::IDCANCEL);
        EXPECT_EQ(Cell(2, 24), "Вх-3 №");
    }
}

// After the header's OK: "32" writes the labels and "_inline_" into the three display cells and
// leaves 16, 17, 24, 25 as the pages left them; any other text blanks the seven cells and
// writes "none"; OK saves.
TEST_F(TornwiskeChecks, HeaderOkWritesTheChannelMarkersAndSaves)
{
    const int blanked[] = {16, 17, 24, 25};
    for (const char* version : {"32", "16", "abc", ""}) {
        SCOPED_TRACE(std::string("\"") + version + "\"");
        SetCell(2, 0, version);
        for (int cell : blanked)
            SetCell(2, cell, "поле " + std::to_string(cell));
        WithSheet(132, [&](CCheckSheet& sheet) {
            // The list shows what the cell holds, or nothing.
            auto& page = PageOf<aka::CPageProv22>(sheet, 1);
            EXPECT_EQ(page.m_strCell[5], "поле 16");
        });
        const bool full = version[0] == '3';
        const char* labels[] = {"<b></u>КП4-3<u></b>", "<b></u>КП4-4<u></b>", "<b></u>Вх<u></b>"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Cell(2, 47 + i), full ? labels[i] : "</u>&nbsp;<u>") << 47 + i;
        for (int cell : blanked)
            EXPECT_EQ(Cell(2, cell), full ? "поле " + std::to_string(cell) : "</u>&nbsp;<u>") << cell;
        for (const auto& [type, cell] : {std::pair{9, 33}, std::pair{10, 102}, std::pair{12, 136}})
            EXPECT_EQ(Cell(type, cell), full ? "_inline_" : "none") << type << "/" << cell;
        std::string path = m_strPath;
        App().NewProtocol();
        ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        EXPECT_EQ(Cell(12, 136), full ? "_inline_" : "none") << "saved";
    }
}

// All four fields are judged, the signalling field too; placeholders are not.
TEST_F(TornwiskeChecks, InsulationJudgesAllFourFields)
{
    SetCell(4, 0, "19.9");
    SetCell(4, 1, "T2");
    SetCell(4, 2, "25,5");
    SetCell(4, 3, "15");
    WithSheet(134, [](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv41>(sheet, 0);
        const bool expected[] = {true, false, false, true};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), expected[i]) << i;
        auto* edit = page.Item<QLineEdit>(1001);
        edit->setText("");
        EXPECT_TRUE(Red(edit)) << "empty";
        edit->setText("1000");
        EXPECT_FALSE(Red(edit));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_134.png"));
    });
    EXPECT_EQ(Cell(4, 1), "1000");
}

// U2 = 1 V over a reading on the load held at 10 µV; R1 = R2.
TEST_F(TornwiskeChecks, LineFilterAttenuationHoldsTheReadingAtTenMicrovolts)
{
    SetCell(2, 1, "100");
    WithSheet(
        138,
        [this](CCheckSheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 2);
            ASSERT_TRUE(sheet.SetActivePage(1));
            auto& page = PageOf<aka::CPageProv82>(sheet, 1);
            const struct {
                double u1, attenuation;
            } cases[] = {{0.25, 6.021}, {0.0005, 60.000}, {0.00001, 93.979}, {0.0, 93.979}, {-0.5, 93.979}};
            for (const auto& c : cases)
                EXPECT_NEAR(page.Attenuation(c.u1, 1.0), c.attenuation, 0.0005) << c.u1;
            EXPECT_EQ(page.m_strCell[0], "102");
            EXPECT_EQ(page.m_strCell[1], "60.5...120.0");
            EXPECT_EQ(page.m_strCell[5], "4.0...6.0");
            aka::CPageProv82 receivers(&App().PageContext(138).host);
            EXPECT_NEAR(receivers.Attenuation(0.0005, 1.0), 53.979, 0.0005) << "the receivers' floor";
        },
        plat::IDCANCEL);
}

// A band never filled in: the transmitters' string with the error icon, nothing switched on.
TEST_F(TornwiskeChecks, LineFilterRefusesABandNeverFilledIn)
{
    Answerer().Answer(plat::IDOK);
    WithSheet(
        138,
        [](CCheckSheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            auto& page = PageOf<aka::CPageProv82>(sheet, 1);
            page.SendCommand(aka::CPageProv82::IDC_START_STOP);
            EXPECT_FALSE(page.IsRunning());
        },
        plat::IDCANCEL);
    std::vector<plat::ShownBox> boxes;
    for (const plat::ShownBox& box : Answerer().Shown())
        if (box.kind == plat::ShownBox::messageBox)
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, plat::LoadString(32858));
    EXPECT_EQ(boxes[0].type & 0xF0u, unsigned(plat::MB_ICONERROR));
}

// The insulation form: below 20 MΩ and a blank are red, 20 and the fresh "T3" are not, the
// warning is red; what was typed goes back to type 14 after OK.
TEST_F(TornwiskeChecks, InsulationFormMarksValuesBelowTwentyMegohms)
{
    const char* typed[] = {"19.99", "", "20", "T3"};
    const bool red[] = {true, true, false, false};
    WithSheet(144, [&](CCheckSheet& sheet) {
        EXPECT_EQ(sheet.SchemePage(), nullptr);
        auto& page = PageOf<aka::tx::CPageProv141>(sheet, 0);
        for (int i = 0; i < 4; ++i)
            page.Item<QLineEdit>(1000 + i)->setText(QString::fromUtf8(typed[i]));
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), red[i]) << typed[i];
        EXPECT_EQ(page.GetDlgItem(aka::tx::CPageProv141::IDC_WARNING)->palette().color(QPalette::WindowText),
                  QColor(255, 0, 0));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_144.png"));
    });
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Cell(14, i), typed[i]);
}

// The alarm form keeps what is typed; its scheme is the picture of the instrument's model.
TEST_F(TornwiskeChecks, AlarmFormKeepsItsTextAndShowsTheModelsScheme)
{
    for (int model : {0, 1}) {
        SCOPED_TRACE(model);
        HostSetup().m_bNewHF25 = model;
        WithSheet(141, [&](CCheckSheet& sheet) {
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, model ? 252u : 277u);
            ASSERT_TRUE(sheet.SetActivePage(1));
            auto& page = PageOf<aka::tx::CPageProv111>(sheet, 1);
            page.Item<QLineEdit>(1000)->setText("abc");
            page.Item<QLineEdit>(1001)->setText("2,5");
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_141.png"));
        });
        EXPECT_EQ(Cell(11, 0), "abc");
        EXPECT_EQ(Cell(11, 1), "2,5");
    }
}

// The out-of-band check's "КЧ1" page works on type 13, its "ПА1" page on type 14, whose first
// four cells are the insulation form's; both go back after OK.
TEST_F(TornwiskeChecks, OutOfBandPagesTakeTheirTypesAndGiveThemBack)
{
    SetCell(14, 2, "25");
    WithSheet(143, [&](CCheckSheet& sheet) {
        ASSERT_NE(sheet.SchemePage(), nullptr);
        EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, 276u);
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto& control = PageOf<aka::tx::CPageProv262>(sheet, 1);
        ASSERT_TRUE(sheet.SetActivePage(2));
        auto& command = PageOf<aka::tx::CPageProv262>(sheet, 2);
        EXPECT_EQ(control.windowTitle(), "КЧ1");
        EXPECT_EQ(command.windowTitle(), "ПА1");
        EXPECT_EQ(command.m_strCell[2], "25");
        control.m_strCell[20] = "92000.00000";
        command.m_strCell[21] = "-50.00000";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_143.png"));
    });
    EXPECT_EQ(Cell(13, 20), "92000.00000");
    EXPECT_EQ(Cell(14, 21), "-50.00000");
    EXPECT_EQ(Cell(14, 2), "25");
}

// The checks whose schemes differ by the instrument's model show the model's picture.
TEST_F(TornwiskeChecks, SchemesOfTheInstrumentsModel)
{
    for (auto [checkId, older, newer] : {std::tuple{141u, 277u, 252u}, {142u, 254u, 275u}, {140u, 250u, 250u}}) {
        for (int model : {0, 1}) {
            SCOPED_TRACE(std::to_string(checkId) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            WithSheet(checkId, [&, older = older, newer = newer](CCheckSheet& sheet) {
                ASSERT_NE(sheet.SchemePage(), nullptr);
                EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, model ? newer : older);
            }, plat::IDCANCEL);
        }
    }
}

// The measuring sheets of the signals keep their size; the typed forms and the out-of-band
// check's may be resized.
TEST_F(TornwiskeChecks, SignalSheetsCannotBeResized)
{
    for (auto [checkId, fixed] : {std::pair{139u, true}, {140u, true}, {142u, true}, {141u, false}, {143u, false}, {144u, false}}) {
        SCOPED_TRACE(checkId);
        WithSheet(checkId, [&, checkId = checkId, fixed = fixed](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.layout()->sizeConstraint() == QLayout::SetFixedSize, fixed);
            if (fixed) {
                ASSERT_TRUE(sheet.SetActivePage(1));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_" + std::to_string(checkId) + ".png"));
            }
        }, plat::IDCANCEL);
    }
}

// Every help a sheet opens is a section of its own that names its check and says what it
// measures, how the instrument is connected, the steps and the norm.
TEST_F(TornwiskeChecks, EveryHelpASheetOpensExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : aka::AkaTransmitterCheckTable().sheets) {
        EXPECT_EQ(plat::HelpTarget(row.nHelpContext), "zidu/AKA_PRD/help.html#" + std::to_string(row.nHelpContext));
        WithSheet(
            row.nCheckId, [&](CCheckSheet& sheet) { checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row)); },
            plat::IDCANCEL);
    }
    EXPECT_EQ(checksOf.size(), 19u);
    helpsection::ExpectSectionsExplain(checksOf);
}

}  // namespace checks_test
