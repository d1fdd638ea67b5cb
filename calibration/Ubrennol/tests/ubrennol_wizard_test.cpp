// Ubrennol's wizard on the stand-in host: step 1's limit list by the model, the modes by the
// limit and its two warnings, the scheme by the mode, the limit and the model, and the moves
// of the wizard, the zero calibration past the scheme both ways. The steps and the four
// schemes are pictured.
#include "Ubrennol.h"
#include "UbrennolIds.h"
#include "UbrennolSchemes.h"
#include "Ubrennolstep1.h"
#include "Ubrennolstep2.h"
#include "SelVCalibrationRun.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include "TestPicture.h"
#include "Ubrennolstep3_1.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/resources.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace ubrennol;

// Opens the calibration wizard's dialogs under a scripted answerer and checks what each shows and
// which dialog follows it. Tests of a single step build the step directly over local limit and
// mode values, while the zero calibration test runs the whole plugin through Go. The fixture's
// host is shared by the steps and the assertions, so the model flags in its setup are set before a
// step is built. Answers are queued in the order the dialogs will open, and before DoModal or Go,
// which use them up.
struct Model {
    const char* name;
    bool wideBand, prefilter;
};

class UbrennolWizard : public testing::Test {
protected:
    // Changes only the two flags in the host's setup; a step built afterwards sees them, so call
    // this before constructing one.
    void SetModel(const Model& model)
    {
        m_test.app.m_setup.m_bNewHF25 = model.wideBand;
        m_test.app.m_setup.m_bAnadigma = model.prefilter;
    }
    // Step 1 on the values given, the script's steps, then Cancel.
    void RunStep1(int limit, int mode, std::function<void(plat::CDialog&)> look, const std::string& picture = {})
    {
        int band = 1;
        // The step takes limit and mode by reference and writes the operator's choice back, so
        // here it works on this method's own copies and the caller's numbers stay as they were.
        CUbrennolstep1 step(limit, band, mode, m_test.app.m_setup);
        // The look runs inside DoModal below, so lambdas that capture the test's locals by
        // reference stay valid while it is called.
        plat::DialogScript& script = m_test.answerer.Dialog(IDD_STEP1).Call(std::move(look));
        if (!picture.empty())
            script.Picture(picture);
        script.End(plat::IDCANCEL);
        step.DoModal();
    }
    // Keeps the combo box's own order, so an item's position here is the limit index that the
    // steps are given.
    static QStringList Limits(plat::CDialog& d)
    {
        QStringList items;
        auto* combo = d.Item<QComboBox>(IDC_LIMIT);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // isHidden tells only whether this control itself was hidden; isVisible would also be false
    // whenever its parent is not on screen.
    static bool Shown(plat::CDialog& d, int id) { return !d.GetDlgItem(id)->isHidden(); }
    static bool Red(plat::CDialog& d, int id)
    {
        // Compares with exact pure red, so another shade of red counts as not red.
        return d.GetDlgItem(id)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }
    // Picks the modal dialogs out of everything shown and keeps their order and repeats, so the
    // result reads as the wizard's path.
    std::vector<unsigned> DialogsShown() const
    {
        std::vector<unsigned> ids;
        for (const plat::ShownBox& box : m_test.answerer.Shown())
            if (box.kind == plat::ShownBox::modalDialog)
                ids.push_back(box.templateId);
        return ids;
    }

    // Declared before m_test, so the guard is constructed first and destroyed last and spans the
    // host's whole life.
    plat::ResourceModuleGuard m_module{"ubrennol"};
    calibtest::TestHost m_test;
};

// Neither flag gives 5 limits, the wide band brings the list to 9 and the prefilter to 12. The
// count and the last text are checked together, so a list of the right length with the wrong
// ending still fails.
TEST_F(UbrennolWizard, LimitListAndWideBandChoiceFollowTheModel)
{
    const struct {
        Model model;
        int items;
        const char* last;
    } cases[] = {
        {{"older", false, false}, 5, "100 В"},
        {{"wide-band", true, false}, 9, "100 В  <10%"},
        {{"prefilter", true, true}, 12, "префильтр 100В"},
    };
    for (const auto& c : cases) {
        SetModel(c.model);
        QStringList limits;
        bool wideChoice = false;
        // The texts are copied out while the dialog is open, because the step and its controls are
        // gone once RunStep1 returns.
        RunStep1(2, 0, [&](plat::CDialog& d) {
            limits = Limits(d);
            wideChoice = Shown(d, IDC_MODE_WIDE);
            EXPECT_EQ(d.windowTitle().toStdString(), "Настройка параметров калибровки селективного вольтметра, Шаг 1 из ...");
        });
        EXPECT_EQ(limits.size(), c.items) << c.model.name;
        EXPECT_EQ(limits.last().toStdString(), c.last) << c.model.name;
        EXPECT_EQ(wideChoice, c.model.wideBand) << c.model.name;
    }
}

TEST_F(UbrennolWizard, LimitsBelowTenPercentAndPrefilterLimitsAreManualOnly)
{
    SetModel({"prefilter", true, true});
    // Indices start at 0: the five full-range limits are 0 to 4, so 5 to 8 are those below ten
    // percent and 9 to 11 the prefilter ones.
    for (int limit = 5; limit <= 11; ++limit) {
        // Mode starts at 0, the automatic one, so a final 1 shows that the step itself moved it to
        // manual.
        int mode = 0, band = 1;
        CUbrennolstep1 step(limit, band, mode, m_test.app.m_setup);
        // Starts as true so that the check below fails if the script's look never ran.
        bool othersShown = true;
        m_test.answerer.Dialog(IDD_STEP1)
            .Call([&](plat::CDialog& d) {
                othersShown = Shown(d, IDC_MODE_AUTO) || Shown(d, IDC_MODE_WIDE) || Shown(d, IDC_MODE_ZERO);
            })
            .End(plat::IDOK);
        EXPECT_EQ(step.DoModal(), plat::IDOK);
        EXPECT_EQ(mode, 1) << limit;
        EXPECT_FALSE(othersShown) << limit;
    }
    // back to a full-range limit: every mode again, the chosen one kept
    int limit = 6, mode = 1, band = 1;
    // Opens on limit 6, where only the manual mode is offered, so the change to limit 3 has to
    // bring the hidden modes back.
    CUbrennolstep1 step(limit, band, mode, m_test.app.m_setup);
    bool allShown = false;
    m_test.answerer.Dialog(IDD_STEP1)
        .Select(IDC_LIMIT, 3)
        .Call([&](plat::CDialog& d) {
            allShown = Shown(d, IDC_MODE_AUTO) && Shown(d, IDC_MODE_WIDE) && Shown(d, IDC_MODE_ZERO);
        })
        .Click(IDC_MODE_ZERO)
        .End(plat::IDOK);
    step.DoModal();
    EXPECT_TRUE(allShown);
    // Limit 3 comes from the selection and mode 3 from the click on the zero calibration, both
    // written back through the references.
    EXPECT_EQ(std::make_pair(limit, mode), std::make_pair(3, 3));
}

TEST_F(UbrennolWizard, HundredVoltsFromTheOwnGeneratorAndTheZeroCalibrationWarnInRed)
{
    SetModel({"wide-band", true, false});
    // The generator's maximum goes into the warning's text, which is why the line checked below
    // ends in 20 В.
    m_test.app.m_setup.m_dHGenUMax = 20.0;
    // Limit 4 is the fifth entry, 100 В. With mode 0 the automatic choice is renamed to
    // semi-automatic and the staged warning appears.
    RunStep1(4, 0, [](plat::CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_MODE_AUTO).toStdString(), "Полуавтоматическая калибровка");
        EXPECT_EQ(d.GetDlgItemText(IDC_WARNING_100V_VOLTAGE).toStdString(), "2 - ручная калибровка на 20 В");
        // The loop relies on the warning's five labels having consecutive ids starting at
        // IDC_WARNING_100V.
        for (int id = IDC_WARNING_100V; id < IDC_WARNING_100V + 5; ++id)
            EXPECT_TRUE(Shown(d, id) && Red(d, id)) << id;
        EXPECT_FALSE(Shown(d, IDC_WARNING_ZERO));
    }, "ubrennol_dialog_1200_100V.png");
    RunStep1(2, 3, [](plat::CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_MODE_AUTO).toStdString(), "Автоматическая калибровка с внутренним генератором ВЧ");
        for (int id = IDC_WARNING_ZERO; id < IDC_WARNING_ZERO + 4; ++id)
            EXPECT_TRUE(Shown(d, id) && Red(d, id)) << id;
        EXPECT_FALSE(Shown(d, IDC_WARNING_100V));
    }, "ubrennol_dialog_1200_zero.png");
    // Same limit as in the first case with only the mode changed, which shows that the 100 V
    // warning needs both.
    RunStep1(4, 1, [](plat::CDialog& d) {
        EXPECT_FALSE(Shown(d, IDC_WARNING_100V));  // by hand: no stages
        EXPECT_FALSE(Shown(d, IDC_WARNING_ZERO));
    }, "ubrennol_dialog_1200.png");
}

// A scheme has a wide-band twin one id higher. Among these rows only mode 0 at limit 2 takes 1007
// or 1008; mode 0 at limit 4 and the modes 1 and 2 take 1005 or 1006. So mode 0, limit 4 on the
// wide-band model gives 1006.
TEST_F(UbrennolWizard, SchemeFollowsModeLimitAndModel)
{
    const struct {
        int mode, limit;
        bool wideBand;
        unsigned picture;
    } cases[] = {
        {0, 2, false, 1007}, {0, 2, true, 1008}, {0, 4, false, 1005}, {0, 4, true, 1006},
        {1, 2, false, 1005}, {2, 1, true, 1006}, {1, 7, true, 1006},
    };
    for (const auto& c : cases) {
        m_test.app.m_setup.m_bNewHF25 = c.wideBand;
        EXPECT_EQ(CUbrennolstep2(c.limit, c.mode, m_test.app.m_setup).PictureId(), c.picture)
            << c.mode << " " << c.limit << " " << c.wideBand;
    }
    // Counts on consecutive scheme ids; the + 1 takes in the wide-band twin of the last scheme.
    for (unsigned id = IDB_SCHEME_EXTERNAL; id <= IDB_SCHEME_OWN_GENERATOR + 1; ++id) {
        const QImage picture = SchemePicture(id);
        EXPECT_EQ(picture.size(), QSize(500, 275));
        EXPECT_TRUE(zemiltest::SavePicture(picture, "ubrennol_scheme_" + std::to_string(id) + ".png"));
    }
    m_test.app.m_setup.m_bNewHF25 = 1;
    CUbrennolstep2 step(2, 0, m_test.app.m_setup);
    // The step is opened here without the wizard, so the number in its caption has to be set by
    // hand.
    step.m_nStep = 2;
    m_test.answerer.Dialog(IDD_STEP2)
        .Call([](plat::CDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Настройка параметров калибровки селективного вольтметра, Шаг 2 из ...");
            EXPECT_FALSE(d.Item<QLabel>(IDC_SCHEME)->pixmap().isNull());
        })
        .End(plat::IDCANCEL, "ubrennol_dialog_1201.png");
    step.DoModal();
}

// The zero calibration opens the run at once and "Назад" there returns to step 1; the others go
// through the scheme both ways.
TEST_F(UbrennolWizard, ZeroCalibrationSkipsTheSchemeBothWays)
{
    m_test.app.m_setup.m_nTizm[3] = 782;
    std::vector<std::string> runCaptions;
    auto captionThenBack = [&](plat::CDialog& d) { runCaptions.push_back(d.windowTitle().toStdString()); };
    // From here each queued line is one dialog: zero calibration, run and back to step 1, then
    // manual, scheme, run, back to the scheme, back to step 1 and out.
    m_test.answerer.Dialog(IDD_STEP1).Click(IDC_MODE_ZERO).End(plat::IDOK);
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call(captionThenBack).End(calibframe::IDC_RUN_BACK);
    m_test.answerer.Dialog(IDD_STEP1).Click(IDC_MODE_MANUAL).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call(captionThenBack).End(calibframe::IDC_RUN_BACK);
    m_test.answerer.Dialog(IDD_STEP2).End(IDC_BACK);
    m_test.answerer.Dialog(IDD_STEP1).End(plat::IDCANCEL);
    CUbrennol plugin;
    EXPECT_EQ(plugin.Go(m_test.host), 0);
    // The first 1200, 1203, 1200 is the zero calibration without 1201; the manual mode then passes
    // 1201 on the way to 1203 and again on the way back.
    EXPECT_EQ(DialogsShown(), (std::vector<unsigned>{1200, 1203, 1200, 1201, 1203, 1201, 1200}));
    EXPECT_EQ(runCaptions, (std::vector<std::string>{"Калибровка селективного вольтметра, предел 1 В (калибровка 0)",
                                                     "Калибровка селективного вольтметра, предел 1 В"}));
    EXPECT_EQ(calibtest::BoxTexts(m_test.answerer), std::vector<std::string>{});  // nothing ran: nothing asked
    EXPECT_TRUE(m_test.frame.m_sent.empty());
}

// Each dialog's help context opens its part of the page, "Помощь" of the run dialog among them.
TEST_F(UbrennolWizard, HelpOfEachDialogOpensItsPartOfThePage)
{
    const struct {
        unsigned dialog;
        const char* anchor;
    } topics[] = {{1200, "step1"}, {1201, "step2"}, {1203, "run"}, {1205, "reading"}, {1207, "attention"}};
    for (const auto& t : topics) {
        // A context number is 0x20000 plus the dialog id, so dialog 1200 leads to the anchor
        // step1.
        EXPECT_EQ(plat::HelpTarget(0x20000 + t.dialog), std::string("kalibrovka_SELV.html#") + t.anchor);
        plat::WinHelp(0x20000 + t.dialog);
        // Stops the test here on a missing view, since the next line dereferences it.
        ASSERT_NE(plat::HelpView(), nullptr);
        EXPECT_TRUE(plat::HelpView()->PageSource().contains(QString("id=\"%1\"").arg(t.anchor))) << t.anchor;
    }
    // Closes the viewer the loop left open, so that the page found later must have been opened by
    // the run dialog's own button.
    plat::WinHelp(0, plat::HELP_QUIT);
    m_test.app.m_setup.m_nTizm[3] = 782;
    calibframe::CCoefficientSaver saver(m_test.host, {});
    CUbrennolstep3_1 run(m_test.host, saver);
    QString page;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Click(plat::IDHELP)
        .Call([&](plat::CDialog&) { page = plat::HelpView() ? plat::HelpView()->LocationPath() : QString(); })
        .End(plat::IDCANCEL);
    run.DoModal();
    EXPECT_TRUE(page.endsWith("kalibrovka_SELV.html")) << page.toStdString();
    plat::WinHelp(0, plat::HELP_QUIT);
}

}  // namespace
