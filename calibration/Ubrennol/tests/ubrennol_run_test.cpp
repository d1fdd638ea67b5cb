// Ubrennol's run dialog on the stand-in host: the grid by the model, the mode, the limit and
// the generator's maximum (inversion never picks a hidden cell), the own generator switched on
// for the run and set for each cell, the operator's reading output dialog with the signal to
// apply and its three answers, the second record in mode 2, a stalled meter's deadlines, "&Стоп"
// while a cell works, "Сохранить" during a run and after it, and leaving with results not saved.
#include "DlgOutputForCalibration.h"
#include "SelVCalibrationRun.h"
#include "UbrennolIds.h"
#include "Ubrennolstep3_1.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"

#include "TestPicture.h"
#include "Wait.h"
#include "platform/resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using ubrennol::CUbrennolstep3_1;
using calibframe::IDC_RUN_CELL;

class UbrennolRun : public testing::Test {
protected:
    UbrennolRun()
    {
        m_test.frame.m_bLinkOn = 1;
        m_test.app.m_setup.m_nTizm[3] = 782;  // 33 ms a measurement
    }
    std::unique_ptr<CUbrennolstep3_1> Run(int limit, int mode)
    {
        auto run = std::make_unique<CUbrennolstep3_1>(m_test.host, m_saver);
        run->m_nLimit = limit;
        run->m_nMode = mode;
        return run;
    }
    static std::set<int> Checked(plat::CDialog& d)
    {
        std::set<int> cells;
        for (int i = 0; i < 25; ++i)
            if (d.IsDlgButtonChecked(IDC_RUN_CELL + i))
                cells.insert(i);
        return cells;
    }
    static std::set<int> Visible(plat::CDialog& d)
    {
        std::set<int> cells;
        for (int i = 0; i < 25; ++i)
            if (!d.GetDlgItem(IDC_RUN_CELL + i)->isHidden())
                cells.insert(i);
        return cells;
    }
    // Only these cells chosen, Start, the end of the run awaited.
    static void RunCells(plat::CDialog& d, const std::set<int>& cells)
    {
        for (int i = 0; i < 25; ++i)
            d.CheckDlgButton(IDC_RUN_CELL + i, cells.count(i) ? 1 : 0);
        d.SendCommand(IDC_RUN_CELL);
        d.SendCommand(calibframe::IDC_RUN_START);
        EXPECT_TRUE(calibtest::WaitUntil([&d] { return !static_cast<CUbrennolstep3_1&>(d).Kit().m_bRunning; }));
    }
    // Every point and overload coefficient of the record set to the mark, or all of them at it.
    static constexpr double kUntouched = -7.0;
    static bool ForEachValue(halvorsk::tagSELV& record, bool set)
    {
        bool all = true;
        auto visit = [&](double& value) {
            if (set)
                value = kUntouched;
            all = all && value == kUntouched;
        };
        for (halvorsk::tagUBRENNOL_W& decade : record.m_Range) {
            visit(decade.m_dOverload);
            for (halvorsk::tagUBRENNOL_F& band : decade.m_Band)
                for (halvorsk::tagCALIBR& curve : band.m_Calibr)
                    for (double& point : curve.m_dPoint)
                        visit(point);
        }
        return all;
    }
    void MarkRecords()
    {
        ForEachValue(m_test.app.m_SelV, true);
        ForEachValue(m_test.app.m_SelVWide, true);
    }
    // The instrument messages of one meter or source, in order.
    std::vector<calibtest::Sent> SentTo(std::set<plat::UINT> messages) const
    {
        std::vector<calibtest::Sent> sent;
        for (const calibtest::Sent& s : m_test.frame.m_sent)
            if (messages.count(std::get<0>(s)) && std::get<0>(s) != plat::WM_TIMER)
                sent.push_back(s);
        return sent;
    }
    // Answers the next reading output dialog: its caption and texts kept, then `button`.
    void Operator(int button, const std::string& picture = {})
    {
        plat::DialogScript& script = m_test.answerer.Dialog(ubrennol::IDD_OUTPUT).Call([this](plat::CDialog& d) {
            m_outputTexts.push_back({d.windowTitle().toStdString(), d.GetDlgItemText(1120).toStdString(),
                                     d.GetDlgItemText(1112).toStdString()});
        });
        if (!picture.empty())
            script.Picture(picture);
        script.End(button);
    }

    plat::ResourceModuleGuard m_module{"ubrennol"};
    FasterClock m_clock{20.0};
    calibtest::TestHost m_test;
    calibframe::CCoefficientSaver m_saver{m_test.host, {}};
    std::vector<std::vector<std::string>> m_outputTexts;
};

TEST_F(UbrennolRun, GridFollowsModelModeLimitAndTheGeneratorsMaximum)
{
    const std::set<int> allRows0To1 = {0, 1, 5, 6, 10, 11, 15, 16, 20, 21};
    const std::set<int> allRows0To2 = {0, 1, 2, 5, 6, 7, 10, 11, 12, 15, 16, 17, 20, 21, 22};
    const struct {
        const char* name;
        bool wideBand;
        int mode, limit;
        double hGenUMax;
        std::set<int> cells;
    } cases[] = {
        {"zero, older model", false, 3, 2, 20.0, {0, 5, 10, 15, 20}},
        {"zero, wide-band 1 V", true, 3, 2, 20.0, {5}},
        {"100 V own generator of 10 V", false, 0, 4, 10.0, allRows0To1},
        {"100 V own generator of 20 V", false, 0, 4, 20.0, allRows0To2},
        {"100 V by hand, wide-band", true, 1, 4, 10.0, {5, 6, 7, 8, 9}},
        {"100 V < 10%, wide-band", true, 1, 8, 10.0, {6, 7, 8}},
        {"prefilter 100 V", true, 1, 11, 10.0, {9}},
        {"10 mV, wide-band", true, 1, 0, 10.0, [] { std::set<int> all; for (int i = 0; i < 25; ++i) all.insert(i); return all; }()},
    };
    for (const auto& c : cases) {
        if (c.wideBand)
            calibtest::WideBandModel(m_test.app.m_setup);
        else
            m_test.app.m_setup.m_bNewHF25 = 0;
        m_test.app.m_setup.m_dHGenUMax = c.hGenUMax;
        std::set<int> visible, opened, inverted, twice;
        auto run = Run(c.limit, c.mode);
        m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([&](plat::CDialog& d) {
                visible = Visible(d);
                opened = Checked(d);
                d.SendCommand(calibframe::IDC_RUN_INVERT);
                inverted = Checked(d);
                d.SendCommand(calibframe::IDC_RUN_INVERT);
                twice = Checked(d);
            })
            .End(plat::IDCANCEL);
        run->DoModal();
        EXPECT_EQ(visible, c.cells) << c.name;
        EXPECT_EQ(opened, c.cells) << c.name;
        EXPECT_EQ(inverted, std::set<int>{}) << c.name;
        EXPECT_EQ(twice, c.cells) << c.name;
    }
    EXPECT_TRUE(m_test.frame.m_sent.empty()) << "nothing starts by itself";
}

TEST_F(UbrennolRun, CaptionAndLayoutByTheMode)
{
    calibtest::WideBandModel(m_test.app.m_setup);
    m_test.app.m_setup.m_dHGenUMax = 10.0;
    const struct {
        int mode, limit;
        const char* caption;
        const char* picture;
    } cases[] = {
        {0, 4, "Калибровка селективного вольтметра, предел 100 В", "ubrennol_dialog_1203_limit4.png"},
        {2, 1, "Калибровка селективного вольтметра, предел 100 мВ (широкополосный вольтметр)", nullptr},
        {3, 2, "Калибровка селективного вольтметра, предел 1 В (калибровка 0)", "ubrennol_dialog_1203_zero.png"},
    };
    for (const auto& c : cases) {
        m_test.app.m_setup.m_bNewHF25 = c.mode == 3 ? 0 : 1;
        auto run = Run(c.limit, c.mode);
        std::string caption;
        bool stopAll = true, elapsed = true;
        plat::DialogScript& script = m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call([&](plat::CDialog& d) {
            caption = d.windowTitle().toStdString();
            stopAll = !d.GetDlgItem(calibframe::IDC_RUN_STOP_ALL)->isHidden();
            elapsed = !d.GetDlgItem(calibframe::IDC_RUN_ELAPSED)->isHidden();
        });
        if (c.picture)
            script.Picture(c.picture);
        script.End(plat::IDCANCEL);
        run->DoModal();
        EXPECT_EQ(caption, c.caption);
        EXPECT_FALSE(stopAll);
        EXPECT_FALSE(elapsed);
    }
}

// Mode 0, limit 1 V, one cell at full scale, all four bands: the generator on after the
// voltmeter, set to the cell's frequency and level, off at the end; a point per band, the
// overload in the three wide bands, the last one's remaining.
TEST_F(UbrennolRun, OwnGeneratorIsOnForTheRunAndSetForEachCell)
{
    // the meter reads a thousandth more in each narrower band, so that each band's point and
    // overload is told apart
    m_test.frame.m_meter = [this](double level, double) {
        const std::vector<calibtest::Sent>& sent = m_test.frame.m_sent;
        const auto band = std::find_if(sent.rbegin(), sent.rend(), [](const calibtest::Sent& s) {
            return std::get<0>(s) == UM_SELV && std::get<1>(s) == CMD_SET_BAND;
        });
        return std::optional<double>(0.97 * level + 0.001 * double(band == sent.rend() ? 0 : std::get<2>(*band)));
    };
    auto run = Run(2, 0);
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call([](plat::CDialog& d) { RunCells(d, {4}); }).End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    run->DoModal();
    const double f = m_test.app.m_setup.m_dSelVCalibFreq[0];
    const std::vector<calibtest::Sent> hf = SentTo({UM_HFGEN});
    EXPECT_EQ(hf, (std::vector<calibtest::Sent>{{UM_HFGEN, CMD_ON, CMD_ON},
                                                {UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(f * 100)},
                                                {UM_HFGEN, CMD_SET_LEVEL_HF, 1000},
                                                {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                {UM_HFGEN, CMD_OFF, CMD_OFF}}));
    const std::vector<calibtest::Sent>& sent = m_test.frame.m_sent;
    const auto on = std::find(sent.begin(), sent.end(), calibtest::Sent(UM_HFGEN, CMD_ON, CMD_ON));
    ASSERT_NE(on, sent.begin());
    EXPECT_EQ(*(on - 1), calibtest::Sent(UM_SELV, CMD_OUTPUT_ON, 0));
    const auto end = std::find(sent.begin(), sent.end(), calibtest::Sent(UM_HFGEN, CMD_OFF, CMD_OFF));
    ASSERT_NE(end, sent.end());
    EXPECT_EQ(*(end - 1), calibtest::Sent(UM_SELV, CMD_OUTPUT_OFF, 0));
    const halvorsk::tagUBRENNOL_W& decade = m_test.app.m_SelV.m_Range[2];
    for (int band = 0; band < 4; ++band)
        EXPECT_DOUBLE_EQ(decade.m_Band[band].m_Calibr[0].m_dPoint[4], 0.97 + 0.001 * band) << band;
    // the overload's start and its two reads in each of the three wide bands
    EXPECT_EQ(std::count(sent.begin(), sent.end(), calibtest::Sent(UM_SELV, CMD_POLL, READ_RAW)), 9);
    EXPECT_DOUBLE_EQ(decade.m_dOverload, 0.972) << "the last wide band's";
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);  // left without saving
}

TEST_F(UbrennolRun, OperatorIsToldTheSignalAndReadyMeasuresItSkipGoesOnCancelEndsTheRun)
{
    calibtest::WideBandModel(m_test.app.m_setup);
    m_test.app.m_setup.m_bAnadigma = 1;
    m_test.frame.m_source = 0.5;
    struct Case {
        int limit, mode, col, button;
        std::vector<std::string> texts;
        const char* picture;
    };
    const Case cases[] = {
        {10, 1, 4, plat::IDOK, {"Предел калибровки  префильтр 10  В", "1.0  Вэфф±1%", "100.00 кГц±5Гц"}, "ubrennol_dialog_1205.png"},
        {6, 1, 2, plat::IDOK, {"Предел калибровки 1  В < 10%", "20.0 мВэфф±1%", "100.00 кГц±5Гц"}, nullptr},
        {1, 2, 4, plat::IDOK, {"Предел калибровки 100 мВ", "100.0 мВэфф±1%", "100.00 кГц±5Гц"}, nullptr},
        {2, 3, 0, plat::IDOK, {"Предел калибровки 1  В", "0Вэфф (закоротка)", "100.00 кГц±5Гц"}, nullptr},
        {2, 1, 2, 1114, {"Предел калибровки 1  В", "200.0 мВэфф±1%", "100.00 кГц±5Гц"}, nullptr},
    };
    for (const Case& c : cases) {
        MarkRecords();
        m_outputTexts.clear();
        auto run = Run(c.limit, c.mode);
        m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([&](plat::CDialog& d) { RunCells(d, {5 + c.col}); })
            .End(plat::IDCANCEL);
        Operator(c.button, c.picture ? c.picture : "");
        m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
        run->DoModal();
        ASSERT_EQ(m_outputTexts.size(), 1u) << c.limit;
        EXPECT_EQ(m_outputTexts[0], c.texts) << c.limit;
        calibframe::SelVCell cell;
        cell.limit = c.limit;
        cell.mode = c.mode;
        cell.singleFrequency = true;
        cell.col = c.col;
        const double stored = calibframe::CellCurve(m_test.app, cell, 0).m_dPoint[c.col];
        EXPECT_DOUBLE_EQ(stored, c.button == plat::IDOK ? 0.5 : kUntouched) << c.limit;
        EXPECT_TRUE(ForEachValue(c.mode == 2 ? m_test.app.m_SelV : m_test.app.m_SelVWide, false)) << c.limit;
        const double overload = calibframe::CellDecade(m_test.app, cell).m_dOverload;
        EXPECT_EQ(overload, c.col == 4 && c.mode != 2 && c.button == plat::IDOK ? 0.5 : kUntouched) << c.limit;
    }
    // the slots of the "< 10%" and the prefilter limits on the single frequency
    EXPECT_EQ(&calibframe::CellCurve(m_test.app, {6, 1, true, 1, 2}, 0), &m_test.app.m_SelV.m_Range[2].m_Band[0].m_Calibr[2]);
    EXPECT_EQ(&calibframe::CellCurve(m_test.app, {10, 1, true, 1, 4}, 0), &m_test.app.m_SelV.m_Range[3].m_Band[0].m_Calibr[0]);
}

TEST_F(UbrennolRun, CancelInTheOutputDialogEndsTheRunInTheSameTick)
{
    m_test.frame.m_source = 0.5;
    MarkRecords();
    auto run = Run(2, 1);
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call([](plat::CDialog& d) { RunCells(d, {0, 1, 2, 3}); }).End(plat::IDCANCEL);
    Operator(1114);
    Operator(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    run->DoModal();
    EXPECT_EQ(m_outputTexts.size(), 2u) << "the cells after the cancelled one are not offered";
    EXPECT_TRUE(ForEachValue(m_test.app.m_SelV, false));
}

// A meter that gives no value: with the link up each deadline asks, Retry waits on and Cancel
// ends the reading; with the link down each reading ends at its first deadline unasked.
TEST_F(UbrennolRun, StalledMeterAsksAtEachDeadlineOnlyWhileTheLinkIsUp)
{
    m_test.frame.m_meter = [](double, double) { return std::optional<double>(); };
    size_t asked = 0;
    for (int link : {1, 0}) {
        m_test.frame.m_bLinkOn = link;
        MarkRecords();
        auto run = Run(2, 0);
        m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([](plat::CDialog& d) {
                d.SetDlgItemText(calibframe::IDC_RUN_REPEATS, "3");
                for (int b = 1; b < 4; ++b)
                    d.CheckDlgButton(calibframe::IDC_RUN_BAND + b, 0);
                RunCells(d, {1});
            })
            .End(plat::IDCANCEL);
        if (link) {
            for (int reading = 0; reading < 3; ++reading) {
                m_test.answerer.Answer(plat::IDRETRY, "Время ожидания истекло");
                m_test.answerer.Answer(plat::IDCANCEL, "Время ожидания истекло");
            }
        }
        m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
        run->DoModal();
        const std::vector<std::string> boxes = calibtest::BoxTexts(m_test.answerer);
        const size_t timeOuts = size_t(std::count(boxes.begin(), boxes.end(), "Время ожидания истекло"));
        EXPECT_EQ(timeOuts - asked, link ? 6u : 0u) << link;
        asked = timeOuts;
        EXPECT_TRUE(ForEachValue(m_test.app.m_SelV, false)) << "no value, no point";
    }
}

// "&Стоп" while a cell reads switches the generator and the voltmeter off at once, and the cell
// stores nothing of readings taken with them off.
TEST_F(UbrennolRun, StopWhileACellWorksSwitchesOffAtOnceAndStoresNothing)
{
    m_test.frame.m_meter = [](double level, double) { return std::optional<double>(0.97 * level); };
    MarkRecords();
    auto run = Run(2, 0);
    size_t stoppedAt = 0;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([&](plat::CDialog& d) {
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                const std::vector<calibtest::Sent>& sent = m_test.frame.m_sent;
                if (stoppedAt == 0 && std::count(sent.begin(), sent.end(), calibtest::Sent(UM_SELV, CMD_READ_U, READ_RAW)) > 0) {
                    stoppedAt = sent.size();
                    d.SendCommand(calibframe::IDC_RUN_START);
                }
            });
            look.start(5);
            RunCells(d, {4});
            EXPECT_TRUE(calibtest::WaitUntil([&] { return !static_cast<CUbrennolstep3_1&>(d).Kit().m_bBusy; }));
        })
        .End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    run->DoModal();
    ASSERT_GT(stoppedAt, 0u);
    const std::vector<calibtest::Sent> after(m_test.frame.m_sent.begin() + long(stoppedAt), m_test.frame.m_sent.end());
    std::vector<calibtest::Sent> instruments;
    for (const calibtest::Sent& s : after)
        if (std::get<0>(s) == UM_HFGEN || (std::get<0>(s) == UM_SELV && std::get<1>(s) != CMD_READ_U && std::get<1>(s) != CMD_SET_FREQ_HF))
            instruments.push_back(s);
    ASSERT_GE(instruments.size(), 3u);
    EXPECT_EQ(std::vector<calibtest::Sent>(instruments.begin(), instruments.begin() + 3),
              (std::vector<calibtest::Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OUTPUT_OFF, 0}}));
    EXPECT_TRUE(ForEachValue(m_test.app.m_SelV, false));
}

// "Сохранить" lets the user pick the file in the host's dialog; Enter in an edit ends nothing;
// "Выход" after the save asks nothing.
TEST_F(UbrennolRun, SaveGoesThroughTheHostsFileDialogAndEnterInAnEditEndsNothing)
{
    m_test.frame.m_source = 0.5;
    auto run = Run(2, 3);
    bool openAfterEnter = false;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([&](plat::CDialog& d) {
            RunCells(d, {0});
            QWidget* edit = d.GetDlgItem(calibframe::IDC_RUN_REPEATS);
            edit->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            halvorsk::Wait(0.05);
            openAfterEnter = d.isVisible();
        })
        .Click(calibframe::IDC_RUN_SAVE)
        .End(plat::IDCANCEL);
    Operator(plat::IDOK);
    EXPECT_EQ(run->DoModal(), plat::IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& save = m_test.app.m_saves[0];
    EXPECT_EQ(std::make_tuple(save.ask, save.version, save.quiet, save.backup), std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(calibtest::BoxTexts(m_test.answerer), std::vector<std::string>{});
    EXPECT_EQ(m_test.app.m_SelV.m_Range[2].m_Band[1].m_Calibr[0].m_dPoint[0], 0.5);
}

// "Сохранить" while the own generator's run works: the host's file dialog at once and the run
// goes on to its last cell; the user cancelled that dialog, so "Выход" asks the save question
// and Cancel there leaves the host to restore its coefficients.
TEST_F(UbrennolRun, SaveDuringARunAndACancelledSaveAskedAgainOnExit)
{
    m_test.frame.m_meter = [](double level, double) { return std::optional<double>(0.97 * level); };
    m_test.app.m_nSaveResult = 0;
    auto run = Run(2, 0);
    bool runningAfterSave = false;
    size_t savesDuringRun = 0;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([&](plat::CDialog& d) {
            const CUbrennolstep3_1& dialog = static_cast<CUbrennolstep3_1&>(d);
            for (int i = 0; i < 25; ++i)
                d.CheckDlgButton(IDC_RUN_CELL + i, i == 3 || i == 4 ? 1 : 0);
            d.SendCommand(IDC_RUN_CELL);
            d.SendCommand(calibframe::IDC_RUN_START);
            d.SendCommand(calibframe::IDC_RUN_SAVE);
            runningAfterSave = dialog.Kit().m_bRunning != 0;
            savesDuringRun = m_test.app.m_saves.size();
            EXPECT_TRUE(calibtest::WaitUntil([&dialog] { return !dialog.Kit().m_bRunning; }));
        })
        .End(plat::IDCANCEL);
    const std::string question = "     Внимание коэффициенты не были сохранены ! Сохранить? \n\n OK  - Сохранить "
                                 "коэффициенты в файл \n Отмена - Выход без сохранения";
    m_test.answerer.Answer(plat::IDCANCEL, question);
    EXPECT_EQ(run->DoModal(), plat::IDCANCEL);
    EXPECT_EQ(calibtest::BoxTexts(m_test.answerer), std::vector<std::string>{question});
    EXPECT_TRUE(runningAfterSave);
    ASSERT_EQ(savesDuringRun, 1u);
    const calibtest::SaveCall& save = m_test.app.m_saves[0];
    EXPECT_EQ(std::make_tuple(save.ask, save.version, save.quiet, save.backup), std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(m_test.app.m_coefficientsSaved, std::vector<int>{0});
    EXPECT_EQ(m_saver.m_bSaved, 0);
    EXPECT_EQ(m_test.app.m_saves.size(), 1u) << "Cancel saves nothing";
    const halvorsk::tagUBRENNOL_W& decade = m_test.app.m_SelV.m_Range[2];
    EXPECT_DOUBLE_EQ(decade.m_Band[0].m_Calibr[0].m_dPoint[3], 0.97 * 0.5);
    EXPECT_DOUBLE_EQ(decade.m_Band[0].m_Calibr[0].m_dPoint[4], 0.97);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
}

}  // namespace
