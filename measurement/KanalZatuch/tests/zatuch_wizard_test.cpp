// The attenuation wizard run by the answerer: the role's own parameter step and measurement
// dialog, the pause and wait the parameter step hands back, Back from the measurement with the
// values kept, the older instrument's band lowering the stop; pictures of every step.
#include "KanalZatuch.h"
#include "KanalZatuchIds.h"
#include "MeasureDialog.h"
#include "PluginHost.h"
#include "RecordsApp.h"
#include "TableOfFreq.h"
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

// The table step a caller builds on the main object: thousandths of a hertz kept in 64 bits and
// compared by sign, so 2.5 MHz sorts after 24 kHz; OK stores whole hertz through the owner.
TEST(ZatuchWizard, TheTableVariantSortsMegahertzAfterKilohertzAndStoresWholeHertz)
{
    WizardRun run;
    run.app.m_setup.m_dHFreqMax = 2630000.0;
    run.app.m_setup.m_dSelVFreqMax = 2630000.0;
    const measurement::StepEnvironment env{&run.app.m_setup, false, IDH_ZATUCH};
    std::vector<plat::DWORD_PTR> data;
    run.answerer.Dialog(measurement::IDD_TABLE_OF_FREQ)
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
        })
        .End(plat::IDOK, "zatuch_table.png");
    measurement::CTableOfFreq table(&run.zatuch, nullptr, env, CKanalZatuch::TableOptions());
    measurement::CMeasureSettings given = CKanalZatuch::StartValues();
    given.m_dPause = 0.005;
    given.m_dWait = 0.02;
    table.GiveMembers(given, 1, 0);
    EXPECT_EQ(table.DoModal(), plat::IDOK);
    EXPECT_EQ(data, (std::vector<plat::DWORD_PTR>{24000000, 2500000000}));
    EXPECT_EQ(run.zatuch.m_arrFreqTable, (std::vector<double>{24000.0, 2500000.0}));
}

}  // namespace
}  // namespace ferrostek
