// "Помощь" in every step of the plug-in opens the help window on the plug-in's page, and the
// dialogs without that button are pictured as they open.
#include "DlgSorry.h"
#include "RZFiIds.h"
#include "RZFiParamAuto.h"
#include "RZFiSpecification.h"
#include "RZFiTestHost.h"
#include "RZFistep1.h"
#include "RZFistep2.h"
#include "RZFistep21.h"
#include "RZFistep3.h"
#include "RZFistepNEIGHBOURHOOD.h"
#include "TableOfFreq.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QWidget>

#include <memory>

namespace olvendra {
namespace {

using namespace measurement;

TEST(StepHelp, EveryStepOpensThePluginsPage)
{
    plat::ResourceModuleGuard module("olvendra");
    RecordsApp app;
    app.NewerModel();
    const StepEnvironment env{&app.m_setup, false, IDH_RZFI};
    CRZFi owner;
    EXPECT_EQ(plat::HelpTarget(IDH_RZFI), "rzfi.html#settings");
    // Each step is built by a factory, so that it is created in the loop after its answerer has
    // been scripted. The factories capture the app, the environment and the owner by reference, so
    // those must outlive the list.
    struct Step {
        unsigned templateId;
        std::function<std::unique_ptr<CWizardStep>()> make;
    };
    CMeasureSettings given;
    // The neighbourhood step reads these two as centre and full width: 100 ± 20 kHz, that is 80 to
    // 120 kHz.
    given.m_dFreqStart = 100.0;  // kHz: a neighbourhood inside the band too
    given.m_dFreqStop = 40.0;
    given.m_dFreqStep = 5.0;
    const std::vector<Step> steps = {
        {IDD_PAIR, [&] { return std::make_unique<CRZFistep1>(nullptr, app.m_setup); }},
        {IDD_PROCEDURE, [] { return std::make_unique<CRZFistep21>(nullptr); }},
        {IDD_ORDINARY, [&] { return std::make_unique<CRZFistep2>(nullptr, env); }},
        {IDD_TABLE, [&] { return std::make_unique<CTableOfFreq>(&owner, nullptr, env); }},
        {IDD_NEIGHBOURHOOD, [&] { return std::make_unique<CRZFistepNEIGHBOURHOOD>(nullptr, env); }},
        {IDD_AUTO, [&] { return std::make_unique<CRZFiParamAuto>(nullptr, env); }},
        {IDD_SCHEME, [] { return std::make_unique<CRZFistep3>(nullptr); }},
    };
    for (const Step& s : steps) {
        plat::TestAnswerer answerer;
        QString page;
        bool helpShown = false, ownedByTheStep = false, anchorThere = false;
        answerer.Dialog(s.templateId)
            .Click(plat::IDHELP)
            .Call([&](plat::CDialog& d) {
                // The view is read while the step is still open, and the pointer is tested each
                // time, so a help window that failed to open gives failed expectations instead of
                // a crash.
                page = plat::HelpView() ? plat::HelpView()->LocationPath() : QString();
                helpShown = plat::HelpView() && plat::HelpView()->window()->isVisible();
                ownedByTheStep = plat::HelpView() && plat::HelpView()->window()->parentWidget() == &d;
                // The file name check further down does not cover the part after "#", so the
                // target of the anchor is looked for in the page itself.
                anchorThere = plat::HelpView() && plat::HelpView()->PageSource().contains("id=\"settings\"");
            })
            .End(plat::IDCANCEL);
        const auto step = s.make();
        step->GiveMembers(given, 1, 1);
        // The result is the scripted Cancel, which shows that pressing help did not end the step.
        EXPECT_EQ(step->RunModal(), plat::IDCANCEL) << s.templateId;
        EXPECT_EQ(QFileInfo(page).fileName(), "rzfi.html") << s.templateId;
        EXPECT_TRUE(helpShown) << s.templateId;
        EXPECT_TRUE(ownedByTheStep) << s.templateId;  // so its modal loop does not block the help
        EXPECT_TRUE(anchorThere) << s.templateId;
    }
}

TEST(StepHelp, TheProcedureRadiosGiveTheProcedureAndCarryTheirTips)
{
    plat::ResourceModuleGuard module("olvendra");
    struct Case {
        int radio, procedure;
        const char* tip;
    };
    for (const Case& c : {Case{IDC_PROCEDURE_AUTO, procedureAuto, "Проверка в режиме авто"},
                          Case{IDC_PROCEDURE_TABLE, procedureTable, "Необходимо будет набить таблицу"}}) {
        plat::TestAnswerer answerer;
        QString tip;
        // The radio is set before the tip is read, and OK rather than Cancel ends the step,
        // because the chosen procedure is then collected with TakeMembers.
        answerer.Dialog(IDD_PROCEDURE)
            .Check(c.radio, 1)
            .Call([&](plat::CDialog& d) { tip = d.GetDlgItem(c.radio)->toolTip(); })
            .End(plat::IDOK);
        CRZFistep21 step(nullptr);
        CMeasureSettings s;
        step.GiveMembers(s, 1, 2);
        ASSERT_EQ(step.RunModal(), plat::IDOK);
        int mode = 1;
        step.TakeMembers(s, mode);
        EXPECT_EQ(s.m_nProcedure, c.procedure);
        EXPECT_EQ(tip.toStdString(), c.tip);
    }
}

TEST(StepHelp, TheNoticeGoesBackAndTheRefineDialogShowsTheFullScalesOfThePair)
{
    plat::ResourceModuleGuard module("olvendra");
    plat::TestAnswerer answerer;
    QStringList ranges;
    QString start;
    // Back in the notice still makes RunModal return IDOK, as checked below. A caller has to ask
    // WentBack() to tell the two ways out apart.
    answerer.Dialog(IDD_SORRY).End(IDC_BACK);
    answerer.Dialog(IDD_SPECIFICATION)
        .Call([&](plat::CDialog& d) {
            auto* range = d.Item<QComboBox>(IDC_RANGE);
            for (int i = 0; i < range->count(); ++i)
                ranges << range->itemText(i);
            start = d.GetDlgItemText(IDC_FREQ_START);
        })
        .Text(IDC_FREQ_STOP, "500000")
        .End(plat::IDOK);
    measurement::CDlgSorry sorry(IDD_SORRY, nullptr);
    EXPECT_EQ(sorry.RunModal(), plat::IDOK);
    EXPECT_TRUE(sorry.WentBack());
    CRZFiSpecification refine(nullptr);
    refine.m_nPair = 7;
    refine.m_nUnit = unitDBm;
    // The script never touches the range list, so this value must survive the trip into the dialog
    // and back.
    refine.m_nRange = 2;
    ASSERT_EQ(refine.DoModal(), plat::IDOK);
    // The figures match full scales of 100 mV, 1 V, 10 V and 100 V across 75 ohms. For the first,
    // 0.1² / 75 is 0.133 mW, or -8.75 dBm, shown as -9; each tenfold voltage adds 20 dB.
    EXPECT_EQ(ranges, (QStringList{"Авто", "-9 дБм", "11 дБм", "31 дБм", "51 дБм"}));
    EXPECT_EQ(start, "24");
    EXPECT_EQ(refine.m_dFreqStop, 500000.0);
    EXPECT_EQ(refine.m_nRange, 2);
}

}  // namespace
}  // namespace olvendra
