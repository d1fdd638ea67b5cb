// The frame's dialogs: the reading output dialog's spinner, reads and results, the protocol's
// rows with their verdicts and the owner's rows request in each form of columns, the point grid
// of a run dialog with its lines and toggles, and the attention dialog's flag; each pictured.
#include "Attention_Calibration.h"
#include "CalibrationTestHost.h"
#include "DlgOutputForCalibration.h"
#include "GridFrame.h"
#include "Protocol.h"
#include "RunKit.h"

#include "platform/dialogtemplate.h"

#include "platform/statictext.h"
#include "TestPicture.h"

#include <QProgressBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using calibframe::CDlgOutputForCalibration;

// The cast is unchecked. It holds because the scripts that use it are registered for dialog 1205,
// which these tests build as this class.
CDlgOutputForCalibration& Output(plat::CDialog& dialog) { return static_cast<CDlgOutputForCalibration&>(dialog); }

TEST(ReadingOutput, SpinnerTurnsAndEachTickShowsTheRawReading)
{
    calibtest::TestHost test;
    // One reading for each of the five scripted ticks; the last one, 0.5, is the text expected at
    // the end.
    test.frame.m_readings = {0.1, 0.2, 0.3, 0.4, 0.5};
    CDlgOutputForCalibration dialog(calibframe::SelectiveVoltmeterOutput());
    dialog.m_strLimit = "100 мВ";
    dialog.m_strVoltage = "100 мВ";
    dialog.m_strFrequency = "100 кГц±10%";
    // The code a tick sends to the instrument; the first sent message is compared with it below.
    dialog.m_nReadCode = CMD_READ_U;
    // The dialog keeps a plain pointer, so the host must stay alive until DoModal returns.
    dialog.m_pHost = &test.host;
    std::vector<std::string> spins, readings;
    plat::DialogScript& script = test.answerer.Dialog(1205);
    // The steps are queued now and run inside DoModal, so the vectors they capture by reference
    // must live until then. Five ticks are one more than the spinner's four positions, which shows
    // that it wraps round.
    for (int i = 0; i < 5; ++i)
        script.Call([&](plat::CDialog& d) {
            Output(d).OutputDialogTick();
            spins.push_back(d.GetDlgItemText(1127).toStdString());
            readings.push_back(d.GetDlgItemText(1132).toStdString());
        });
    std::string caption;
    script.Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); });
    // An identifier that is not the dialog's own must be ignored. If it counted as a tick, a sixth
    // message would be sent and the count of 5 below would fail.
    script.Call([&](plat::CDialog& d) { Output(d).OnTimer(Output(d).m_nTimerId + 7); });  // another timer
    script.End(1114, "dialog_1205.png");
    EXPECT_EQ(dialog.DoModal(), 1114);
    EXPECT_EQ(caption, "Предел калибровки 100 мВ");
    // The fifth tick returns to the first sign. The third sign is two dashes, not one.
    EXPECT_EQ(spins, (std::vector<std::string>{"|", "\\", "--", "/", "|"}));
    EXPECT_EQ(readings.back(), "0.5000000000");
    // One message per tick, and none from the foreign timer.
    ASSERT_EQ(test.frame.m_sent.size(), 5u);
    EXPECT_EQ(test.frame.m_sent[0], calibtest::Sent(UM_SELV, CMD_READ_U, READ_RAW));
}

TEST(ReadingOutput, WideBandReadAndTheEndingButtons)
{
    // Both ways out are tried with a new host and dialog, and DoModal must hand back the
    // identifier of the button that ended it.
    for (int button : {plat::IDOK, plat::IDCANCEL}) {
        calibtest::TestHost test;
        test.frame.m_readings = {1.25};
        CDlgOutputForCalibration dialog(calibframe::SelectiveVoltmeterOutput());
        // The wide-band reading differs from the selective one just in this code; the tick, the
        // ten decimals and the output field are the same.
        dialog.m_nReadCode = CMD_POLL;
        dialog.m_pHost = &test.host;
        std::string reading;
        test.answerer.Dialog(1205)
            .Call([&](plat::CDialog& d) {
                Output(d).OutputDialogTick();
                reading = d.GetDlgItemText(1132).toStdString();
            })
            .End(button, "dialog_1205_wideband.png");
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_EQ(reading, "1.2500000000");
        EXPECT_EQ(test.frame.m_sent.at(0), calibtest::Sent(UM_SELV, CMD_POLL, READ_RAW));
    }
}

// The host pointer is deliberately left unset. A tick must then neither read nor overwrite the
// field, so the dashes it opened with stay.
TEST(ReadingOutput, WithoutAHostTheReadingKeepsItsDashes)
{
    calibtest::TestHost test;
    CDlgOutputForCalibration dialog(calibframe::SelectiveVoltmeterOutput());
    std::string reading;
    test.answerer.Dialog(1205)
        .Call([&](plat::CDialog& d) {
            Output(d).OutputDialogTick();
            reading = d.GetDlgItemText(1132).toStdString();
        })
        .End(plat::IDCANCEL, "dialog_1205_no_host.png");
    dialog.DoModal();
    EXPECT_EQ(reading, "--------------------");
}

// An owner that answers the rows request with its rows.
class RowsOwner : public calibframe::CProtocolOwner {
public:
    std::function<void(calibframe::CProtocol&)> m_rows;
    // The protocol asks its owner for rows by a command message whose extra pointer is the
    // protocol itself, and the owner adds them during the call. FALSE is returned even when rows
    // were added, and they are shown all the same, so the result does not tell whether rows came.
    plat::BOOL OnCmdMsg(plat::UINT nID, int nCode, void* pExtra) override
    {
        // An empty function object would throw when called, so an owner without rows has to be
        // tested for here; AnOwnerWithoutRowsShowsTheHeadingsAlone depends on it.
        if (nID == calibframe::PROTOCOL_ROWS_ID && nCode == calibframe::PROTOCOL_ROWS_REQUEST && pExtra && m_rows)
            m_rows(*static_cast<calibframe::CProtocol*>(pExtra));
        return plat::FALSE;
    }
};

// A copy of one list row, its cell texts and its item data, kept so that the checks can run after
// the dialog has closed.
struct Row {
    std::vector<std::string> texts;
    plat::DWORD_PTR mark;
};

// Called from a scripted step, while the list control is there to be read.
std::vector<Row> Rows(const calibframe::CProtocol& protocol)
{
    std::vector<Row> rows;
    for (int r = 0; r < protocol.m_pList->GetItemCount(); ++r) {
        Row row{{}, protocol.m_pList->GetItemData(r)};
        for (int c = 0; c < protocol.m_pList->GetColumnCount(); ++c)
            row.texts.push_back(protocol.m_pList->GetItemText(r, c).toStdString());
        rows.push_back(row);
    }
    return rows;
}

TEST(Protocol, RowsFromTheOwnerWithDeviationAndVerdict)
{
    calibtest::TestHost test;
    RowsOwner owner;
    owner.m_rows = [](calibframe::CProtocol& p) {
        // Without a fourth number the tolerance is 5 %. From 100 to 105.0 is exactly 5.000 %,
        // which still passes: the limit itself counts as normal.
        p.AddToTable(1.0, 100.0, 105.0);
        // 5.01 % lies just over the limit, so this row gets the verdict and the mark.
        p.AddToTable(10.0, 100.0, 105.01);
        // Below the nominal value: the deviation is shown without its sign, (100 − 94.9) / 100 =
        // 5.100 %.
        p.AddToTable(100.0, 100.0, 94.9);
        p.AddToTable(0.07, 3.0, 3.1, 5.0);
    };
    calibframe::CProtocol protocol(&owner);
    std::vector<Row> rows;
    std::vector<std::string> headings;
    plat::COLORREF abnormalText = 0, abnormalBack = 0;
    QColor painted;
    test.answerer.Dialog(1204)
        .Call([&](plat::CDialog&) {
            rows = Rows(protocol);
            plat::NMLVCUSTOMDRAW draw;
            // Rows count from 0, so this is the second one, 105.01 against 100, the first that is
            // marked abnormal. The colours come back through the draw structure.
            draw.nItem = 1;
            protocol.m_pList->OnCustomDraw(draw);
            abnormalText = draw.clrText, abnormalBack = draw.clrTextBk;
            // the red is painted under the grid lines, not only asked for
            const QRect cell = protocol.m_pList->visualRect(protocol.m_pList->model()->index(1, 4));
            // Column 4 is the verdict. The pixel is taken three inside the right edge at half
            // height, to keep clear of the grid line.
            painted = protocol.m_pList->viewport()->grab().toImage().pixelColor(cell.right() - 3, cell.center().y());
        })
        .Click(1121)
        .Click(1122)
        .End(plat::IDCANCEL, "dialog_1204.png");
    protocol.DoModal();
    ASSERT_EQ(rows.size(), 4u);
    // The leading blanks belong to the expected text: the first column is padded to 7 characters
    // and the numbers after it to 10.
    EXPECT_EQ(rows[0].texts, (std::vector<std::string>{"  1.000", "   100.000", "   105.000", "     5.000", ""}));
    EXPECT_EQ(rows[0].mark, 0u);
    EXPECT_EQ(rows[1].texts[4], "не нормально");
    // The mark in the item data goes together with the verdict text; a normal row carries 0.
    EXPECT_EQ(rows[1].mark, unsigned(calibframe::PROTOCOL_ROW_ABNORMAL));
    EXPECT_EQ(rows[2].texts[3], "     5.100");
    EXPECT_EQ(rows[2].texts[4], "не нормально");
    EXPECT_EQ(rows[3].texts[4], "");  // 3.33 % within the 5 % passed
    EXPECT_EQ(abnormalText, plat::RGB(255, 255, 255));
    EXPECT_EQ(abnormalBack, plat::RGB(255, 0, 0));
    EXPECT_EQ(painted, QColor(255, 0, 0));
    EXPECT_EQ(calibframe::CProtocol::CompareFunc(1, 0, 0), 1);
}

TEST(Protocol, AnOwnerWithoutRowsShowsTheHeadingsAlone)
{
    calibtest::TestHost test;
    RowsOwner owner;
    calibframe::CProtocol protocol(&owner);
    // Starting values that the checks would refuse, so a script that never ran cannot pass.
    int count = -1, columns = 0;
    std::string last;
    test.answerer.Dialog(1204)
        .Call([&](plat::CDialog&) {
            count = protocol.m_pList->GetItemCount();
            columns = protocol.m_pList->GetColumnCount();
        })
        .End(plat::IDCANCEL, "dialog_1204_empty.png");
    protocol.DoModal();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(columns, 5);
}

TEST(Protocol, TheSixAndFourColumnFormsWithTheirTemplates)
{
    using calibframe::ProtocolValue;
    // A column joins a heading, the value it shows and its format. The band is a whole number with
    // "%d", and the verdict needs no format because its text is not a number.
    const calibframe::ProtocolForm bands = {{
        {"Полоса, Гц", ProtocolValue::band, "%d"},
        {"Частота, кГц", ProtocolValue::frequency, "%7.3f"},
        {"Напряжение, В", ProtocolValue::nominal, "%10.3f"},
        {"Измерили, В", ProtocolValue::measured, "%10.3f"},
        {"Отклонение в %", ProtocolValue::deviation, "%10.3f"},
        {"Результат", ProtocolValue::verdict, ""},
    }, 5.0, 1132, 1133, true};
    // No frequency or band here, so these rows are added with two numbers, the nominal and the
    // measured value.
    const calibframe::ProtocolForm levels = {{
        {"Напряжение, В", ProtocolValue::nominal, "%7.3f"},
        {"Измерили, В", ProtocolValue::measured, "%10.3f"},
        {"Отклонение в %", ProtocolValue::deviation, "%10.3f"},
        {"Результат", ProtocolValue::verdict, ""},
    }, 5.0, 1143, 1104, true};
    struct Case {
        // Held by reference: the two forms are declared before the table and must outlive it.
        const calibframe::ProtocolForm& form;
        std::function<void(calibframe::CProtocol&)> rows;
        std::vector<std::vector<std::string>> texts;
    };
    const Case cases[] = {
        {bands, [](calibframe::CProtocol& p) {
             // The arguments come as frequency, band, nominal, measured and tolerance, while the
             // form shows the band first. The deviation is 0.2 / 10 = 2.000 %.
             p.AddToTable(30.0, 3100, 10.0, 10.2, 5.0);
             // 0.6 / 10 = 6.000 %, over the 5 % passed in, so this row is marked.
             p.AddToTable(600.0, 400, 10.0, 9.4, 5.0);
         },
         {{"3100", " 30.000", "    10.000", "    10.200", "     2.000", ""},
          {"400", "600.000", "    10.000", "     9.400", "     6.000", "не нормально"}}},
        {levels, [](calibframe::CProtocol& p) {
             // 0.05 / 2 = 2.500 %, normal. The next row, 94 against 100, gives 6.000 % and the
             // verdict.
             p.AddToTable(2.0, 2.05);
             p.AddToTable(100.0, 94.0);
         },
         {{"  2.000", "     2.050", "     2.500", ""}, {"100.000", "    94.000", "     6.000", "не нормально"}}},
    };
    for (const Case& c : cases) {
        calibtest::TestHost test;
        RowsOwner owner;
        owner.m_rows = c.rows;
        calibframe::CProtocol protocol(&owner, c.form);
        std::vector<Row> rows;
        std::vector<int> widths;
        // The script is registered under the form's own template number, so a protocol that opened
        // another template would not find its steps.
        test.answerer.Dialog(c.form.templateId)
            .Call([&](plat::CDialog& d) {
                rows = Rows(protocol);
                for (int i = 0; i < protocol.m_pList->GetColumnCount(); ++i)
                    widths.push_back(protocol.m_pList->columnWidth(i));
                EXPECT_EQ(d.GetDlgItem(c.form.listId), protocol.m_pList);
            })
            .End(plat::IDCANCEL, "dialog_" + std::to_string(c.form.templateId) + "_" +
                                     std::to_string(c.form.columns.size()) + "_columns.png");
        protocol.DoModal();
        ASSERT_EQ(rows.size(), c.texts.size());
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].texts, c.texts[r]) << r;
        // In both cases the last row is the one out of tolerance, so one check serves for the two
        // forms.
        EXPECT_EQ(rows.back().mark, unsigned(calibframe::PROTOCOL_ROW_ABNORMAL));
        // Asserted first, because the next check reads the first width and needs at least one
        // column.
        ASSERT_EQ(widths.size(), c.form.columns.size());
        EXPECT_TRUE(std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths[0] && w > 0; }));
        EXPECT_EQ(protocol.m_nIDHelp, c.form.templateId);
    }
}

// A run dialog's point grid: frame 1149, the 25 cells 1123.., two bands 1166, 1167, "Старт"
// 1102 and "&Инвертировать выделение" 1148.
class GridDialog : public plat::CDialog {
public:
    // The kit gets the dialog it works on, the identifier of the start button it enables or
    // disables, and that of the inversion control.
    GridDialog() : plat::CDialog(1203), m_kit(*this, {1102, {1148}}) {}
    // Cell (row, column) sits at 5 × row + column, the same order as the identifiers from 1123.
    int m_bPoint[25] = {};
    // Just the first band is on at the start, so a single click on 1166 leaves no band at all.
    int m_bBandOn[2] = {1, 0};
    calibframe::CRunKit m_kit;

protected:
    void BuildTemplate() override
    {
        plat::DialogTemplate t = {190, 150, {
            {plat::DialogControl::custom, calibframe::IDC_GRID_FRAME, {10, 7, 170, 115}, "", nullptr, 0,
             calibframe::MakeGridFrame}}};
        // Rows step to the right and columns climb from the bottom. Row 1, column 2 is identifier
        // 1130 at x = 24 + 34 = 58, y = 106 − 44 = 62.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                t.items.push_back({plat::DialogControl::check, 1123 + 5 * r + c, {24 + 34 * r, 106 - 22 * c, 16, 8}});
        t.items.push_back({plat::DialogControl::check, 1166, {10, 128, 50, 10}, "3.1 кГц"});
        t.items.push_back({plat::DialogControl::check, 1167, {62, 128, 50, 10}, "1.74 кГц"});
        t.items.push_back({plat::DialogControl::button, 1102, {130, 130, 50, 14}, "&Старт"});
        plat::BuildDialogTemplate(*this, t);
    }
    // Ties control 1123 + i to point i and 1166 + i to band i. The numbering must agree with
    // BuildTemplate, or a click would change another cell's flag.
    void DoDataExchange(plat::CDataExchange* pDX) override
    {
        for (int i = 0; i < 25; ++i)
            plat::DDX_Check(pDX, 1123 + i, m_bPoint[i]);
        for (int i = 0; i < 2; ++i)
            plat::DDX_Check(pDX, 1166 + i, m_bBandOn[i]);
    }
};

TEST(PointGrid, LinesInTheFrameAndTheChoiceToggles)
{
    calibtest::TestHost test;
    GridDialog dialog;
    // Marks the cells that an inversion may touch: indexes 5 to 9 are row 1.
    std::vector<bool> row1(25, false);
    for (int c = 0; c < 5; ++c)
        row1[size_t(5 + c)] = true;
    std::vector<int> chosen;
    std::vector<bool> startUsable;
    std::vector<int> blackColumns, blackRows;
    // Notes whether the start button is usable and how many points are set, counted in the member
    // array and not in the check boxes.
    auto choice = [&] {
        startUsable.push_back(dialog.GetDlgItem(1102)->isEnabled());
        chosen.push_back(int(std::count(std::begin(dialog.m_bPoint), std::end(dialog.m_bPoint), 1)));
    };
    test.answerer.Dialog(1203)
        .Call([&](plat::CDialog& d) {
            // Nothing is chosen yet, so inverting within row 1 chooses its 5 cells and leaves the
            // other 20 alone.
            dialog.m_kit.InvertSelection(dialog.m_bPoint, row1, {dialog.m_bPoint, dialog.m_bBandOn});
            choice();
            // An empty mask stands for the whole grid: the 5 chosen cells go off and the remaining
            // 20 come on.
            dialog.m_kit.InvertSelection(dialog.m_bPoint, {}, {dialog.m_bPoint, dialog.m_bBandOn});
            choice();
        })
        .Click(1166)  // the only band off
        .Call([&](plat::CDialog&) {
            // Called by hand after the click because this test dialog has no click handler of its
            // own.
            dialog.m_kit.OnPointChanged({dialog.m_bPoint, dialog.m_bBandOn});
            choice();
        })
        .Click(1166)
        .Call([&](plat::CDialog& d) {
            dialog.m_kit.OnPointChanged({dialog.m_bPoint, dialog.m_bBandOn});
            choice();
            auto* frame = d.Item<calibframe::CGridFrame>(calibframe::IDC_GRID_FRAME);
            for (std::vector<int> lines : {std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 2}}) {
                frame->SetVerticalLines(lines);
                const QImage image = frame->grab().toImage();
                const int w = image.width(), h = image.height();
                // Lines are expected at each fifth of the frame. A vertical line is sampled at a
                // tenth of the height and a horizontal one at a tenth of the width, halfway
                // between two crossing lines, so that a crossing line is not mistaken for the one
                // looked for.
                for (int i = 1; i <= 4; ++i) {
                    blackColumns.push_back(image.pixelColor(i * w / 5, h / 10) == QColor(Qt::black));
                    blackRows.push_back(image.pixelColor(w / 10, i * h / 5) == QColor(Qt::black));
                }
            }
        })
        .End(plat::IDCANCEL, "dialog_grid_1149.png");
    dialog.DoModal();
    // row 1 chosen; then inverted whole: the other 20; the band off leaves nothing to start
    EXPECT_EQ(chosen, (std::vector<int>{5, 20, 20, 20}));
    // The third state has 20 points but no band, so the button is off; switching the band on again
    // brings it back.
    EXPECT_EQ(startUsable, (std::vector<bool>{true, true, false, true}));
    // Four lines for the first set, then two of four for {1, 2}. The horizontal lines stay in both
    // pictures, as the setting concerns the vertical ones alone.
    EXPECT_EQ(blackColumns, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(blackRows, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(Attention, CancelRaisesTheFlagsAndLeavesTheDialogOpenUntilTheRunDestroysIt)
{
    calibtest::TestHost test;
    int stop = 0;
    for (calibframe::AttentionVariant variant : {calibframe::kCalibrationAttention, calibframe::kVerificationAttention}) {
        // The object belongs to the test. DestroyWindow ends the window but not the object, which
        // is created a second time below and then deleted here.
        auto* attention = new calibframe::CAttention_Calibration(nullptr, variant, &stop);
        // The window has to exist before the texts, the progress bar and the banner are used.
        ASSERT_NE(attention->CreateModeless(), 0);
        attention->m_strText1 = "Предел 1 В, полоса 1740 Гц";
        attention->m_strText2 = "Уровень 0.5 В";
        attention->m_strText3 = "Идёт измерение";
        // FALSE moves the three texts from the members to the controls; without it the picture
        // would not show them.
        attention->UpdateData(plat::FALSE);
        attention->m_pProgress->setRange(0, 100);
        attention->m_pProgress->setValue(40);
        EXPECT_EQ(attention->m_pBanner->GetText().toStdString(), variant.banner);
        // Enter must not close the window, since the measurement it reports on is still going.
        attention->SendCommand(plat::IDOK);
        EXPECT_TRUE(attention->HasWindow());
        // Cancel just raises the dialog's own flag and the caller's stop variable. The window
        // stays until the run notices the request and destroys it.
        attention->SendCommand(plat::IDCANCEL);
        EXPECT_EQ(attention->m_bCancel, 1);
        EXPECT_TRUE(attention->HasWindow());
        zemiltest::SavePicture(*attention, "dialog_" + std::to_string(variant.templateId) + ".png");
        attention->DestroyWindow();
        EXPECT_EQ(attention->CreateModeless(), 1);
        EXPECT_EQ(attention->m_bCancel, 0);  // a new measurement starts uncancelled
        attention->DestroyWindow();
        delete attention;
    }
    EXPECT_EQ(stop, 1);
}

}  // namespace
