// The attenuation wizard run by the answerer: the role's own parameter step and measurement
// dialog, the pause and wait the parameter step hands back, Back from the measurement with the
// values kept, the older instrument's band lowering the stop; pictures of every step.
#include "KanalZatuch.h"
#include "KanalZatuchIds.h"
#include "MeasureDialog.h"
#include "PluginHost.h"
#include "RecordsApp.h"
#include "ZatuchTableOfFreq.h"
#include "platform/dialog.h"
#include "platform/listctrl.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace ferrostek {
namespace {

struct WizardRun {
    plat::ResourceModuleGuard module{"ferrostek"};
    measurement::testhost::RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer;
    CKanalZatuch zatuch;

    int Go() { return zatuch.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

std::vector<unsigned> DialogsShown(const plat::TestAnswerer& answerer)
{
    std::vector<unsigned> ids;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::modalDialog)
            ids.push_back(box.templateId);
    return ids;
}

TEST(ZatuchWizard, EachRoleGoesThroughItsOwnStepsAndTheStepsTimesComeBack)
{
    for (int role : {0, 1}) {
        WizardRun run;
        run.app.m_setup.m_dHFreqMax = 630000.0;  // the older band: the stop comes down to 630 kHz
        std::string stopShown, caption;
        double pause = 0.0, wait = 0.0;
        const std::string suffix = role ? "receiver" : "generator";
        run.answerer.Dialog(IDD_ROLE).Select(IDC_ROLE, role).End(plat::IDOK, "zatuch_step1_" + suffix + ".png");
        run.answerer.Dialog(role ? IDD_RECEIVER_PARAMETERS : IDD_GENERATOR_PARAMETERS)
            .Call([&](plat::CDialog& d) {
                stopShown = d.GetDlgItemText(measurement::IDC_FREQ_STOP).toStdString();
                caption = d.windowTitle().toStdString();
            })
            .End(plat::IDOK, "zatuch_step2_" + suffix + ".png");
        run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "zatuch_step3_" + suffix + ".png");
        run.answerer.Dialog(role ? IDD_RECEIVER : IDD_GENERATOR)
            .Call([&](plat::CDialog& d) {
                auto& s = dynamic_cast<measurement::CMeasureSettings&>(d);
                pause = s.m_dPause;
                wait = s.m_dWait;
            })
            .End(plat::IDCANCEL, "zatuch_step4_" + suffix + ".png");
        EXPECT_EQ(run.Go(), 0);
        EXPECT_EQ(DialogsShown(run.answerer),
                  (std::vector<unsigned>{IDD_ROLE, unsigned(role ? IDD_RECEIVER_PARAMETERS : IDD_GENERATOR_PARAMETERS),
                                         IDD_SCHEME, unsigned(role ? IDD_RECEIVER : IDD_GENERATOR)}));
        EXPECT_EQ(stopShown, "630") << role;
        EXPECT_NE(caption.find("Шаг 2 из"), std::string::npos) << caption;
        EXPECT_DOUBLE_EQ(pause, 0.005) << role;
        // The measuring time of code 0; the generator raises it to its sample count's time / 400.
        EXPECT_DOUBLE_EQ(wait, role ? 0.2 : 0.5) << role;
        EXPECT_EQ(run.zatuch.Role(), role);
    }
}

TEST(ZatuchWizard, BackFromTheMeasurementKeepsTheLevelChangedThere)
{
    WizardRun run;
    run.answerer.Dialog(IDD_ROLE).Select(IDC_ROLE, 1).End(plat::IDOK);
    run.answerer.Dialog(IDD_RECEIVER_PARAMETERS).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_RECEIVER).Text(IDC_GEN_LEVEL, "-7").End(measurement::IDBACK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDCANCEL);
    run.Go();
    EXPECT_DOUBLE_EQ(run.zatuch.m_dLevel, -7.0);
}

// The table the plug-in offers, built on the main object: thousandths of a hertz kept in 64 bits
// and compared by sign, so 2.5 MHz sorts after 24 kHz; OK stores whole hertz through the owner.
// With the output-information option the set's level shows in dBn as it stands (0) and the
// check lowers 30 dBn to the generator's 10 V; the full scales are in dBn, the times raised to
// the band's least.
TEST(ZatuchWizard, TheTableVariantOfThePlugInKeepsTheSetsLevelInDBnAndStoresWholeHertz)
{
    WizardRun run;
    run.app.m_setup.m_dHFreqMax = 2630000.0;
    run.app.m_setup.m_dSelVFreqMax = 2630000.0;
    run.app.m_setup.m_dHGenUMax = 10.0;
    run.app.m_pribor.m_nOutInfo = 1;
    std::vector<plat::DWORD_PTR> data;
    std::string level, unit, checked, fullScale, pause, wait;
    run.answerer.Dialog(measurement::IDD_TABLE_OF_FREQ)
        .Call([&](plat::CDialog& d) {
            level = d.GetDlgItemText(measurement::IDC_LEVEL).toStdString();
            unit = d.GetDlgItemText(measurement::IDC_UNIT_LABEL).toStdString();
            fullScale = d.GetDlgItemText(measurement::IDC_RANGE).toStdString();
            pause = d.GetDlgItemText(measurement::IDC_PAUSE).toStdString();
            wait = d.GetDlgItemText(measurement::IDC_WAIT).toStdString();
        })
        .Text(measurement::IDC_FREQ_VALUE, "2.5")
        .Select(measurement::IDC_FREQ_UNIT, 2)
        .Click(measurement::IDC_ADD)
        .Text(measurement::IDC_FREQ_VALUE, "24")
        .Select(measurement::IDC_FREQ_UNIT, 1)
        .Click(measurement::IDC_ADD)
        .Call([&](plat::CDialog& d) {
            const auto* list = d.Item<plat::CListCtrl>(measurement::IDC_FREQ_LIST);
            for (int i = 0; i < list->GetItemCount(); ++i)
                data.push_back(list->GetItemData(i));
            d.SetDlgItemText(measurement::IDC_LEVEL, "30");
            d.SendCommand(measurement::IDC_LEVEL, plat::EN_KILLFOCUS);
            checked = d.GetDlgItemText(measurement::IDC_LEVEL).toStdString();
            d.SetDlgItemText(measurement::IDC_LEVEL, "0");
        })
        .End(plat::IDOK, "zatuch_table.png");
    CTableOfFreq table(&run.zatuch, CPluginHost(run.app, run.frame, nullptr, 0));
    EXPECT_EQ(table.DoModal(), plat::IDOK);
    EXPECT_EQ(level, "0");
    EXPECT_EQ(unit, " дБн");
    EXPECT_EQ(checked, "22.22");
    EXPECT_EQ(fullScale, "-17 дБн");
    EXPECT_EQ(pause, "0.033");
    EXPECT_EQ(wait, "0.033");
    EXPECT_EQ(data, (std::vector<plat::DWORD_PTR>{24000000, 2500000000}));
    EXPECT_EQ(run.zatuch.m_arrFreqTable, (std::vector<double>{24000.0, 2500000.0}));
}

// Without the option the level is in volts: the check raises a negative one to 0 and lowers one
// above the generator's highest to it.
TEST(ZatuchWizard, InVoltsTheTablesLevelCheckKeepsTheLevelWithinTheGenerators)
{
    WizardRun run;
    run.app.m_setup.m_dHGenUMax = 10.0;
    std::vector<std::string> checked;
    std::string unit;
    run.answerer.Dialog(measurement::IDD_TABLE_OF_FREQ)
        .Call([&](plat::CDialog& d) {
            unit = d.GetDlgItemText(measurement::IDC_UNIT_LABEL).toStdString();
            for (const char* typed : {"-1", "12", "2.5"}) {
                d.SetDlgItemText(measurement::IDC_LEVEL, typed);
                d.SendCommand(measurement::IDC_LEVEL, plat::EN_KILLFOCUS);
                checked.push_back(d.GetDlgItemText(measurement::IDC_LEVEL).toStdString());
            }
        })
        .End(plat::IDCANCEL, "zatuch_table_volts.png");
    CTableOfFreq table(&run.zatuch, CPluginHost(run.app, run.frame, nullptr, 0));
    EXPECT_EQ(table.DoModal(), plat::IDCANCEL);
    EXPECT_EQ(unit, "В");
    EXPECT_EQ(checked, (std::vector<std::string>{"0", "10", "2.5"}));
}

}  // namespace
}  // namespace ferrostek
