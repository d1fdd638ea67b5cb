// "Помощь" in every step of the plug-in and in its measurement dialog opens the help window on
// the plug-in's page; the scheme step shows each pair's picture, the wide-band model's own.
#include "AmplitudeIds.h"
#include "AmplitudeSchemes.h"
#include "AmplitudeTestHost.h"
#include "Amplitudestep1.h"
#include "Amplitudestep2.h"
#include "Amplitudestep3.h"
#include "Amplitudestep4.h"
#include "TestPicture.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <memory>

namespace lumbrecht {
namespace {

using namespace measurement;

TEST(AmplitudeHelp, EveryStepAndTheMeasurementOpenThePluginsPage)
{
    plat::ResourceModuleGuard module("lumbrecht");
    RecordsApp app;
    CMainFrameBase frame;
    const StepEnvironment env{&app.m_setup, false, IDH_AMPLITUDE};
    EXPECT_EQ(plat::HelpTarget(IDH_AMPLITUDE), "amplitude.html#settings");
    // The step is made by a function and not kept ready, so each dialog is built in its own turn
    // of the loop, after the answerer that will serve it.
    struct Step {
        unsigned templateId;
        std::function<std::unique_ptr<CWizardStep>()> make;
    };
    const std::vector<Step> steps = {
        {IDD_PAIR, [] { return std::make_unique<CAmplitudestep1>(nullptr); }},
        {IDD_PARAMETERS, [&] { return std::make_unique<CAmplitudestep2>(nullptr, env); }},
        {IDD_SCHEME, [&] { return std::make_unique<CAmplitudestep3>(nullptr, app.m_setup); }},
        {IDD_MEASURE, [&] { return std::make_unique<CAmplitudestep4>(nullptr, CPluginHost(app, frame, nullptr, 0)); }},
    };
    for (const Step& s : steps) {
        plat::TestAnswerer answerer;
        QString page;
        bool anchorThere = false;
        answerer.Dialog(s.templateId)
            .Click(plat::IDHELP)
            .Call([&](plat::CDialog&) {
                // Read while the step is still open. Without a help window the page stays empty
                // and the anchor false, so the checks below fail instead of a null pointer being
                // followed.
                page = plat::HelpView() ? plat::HelpView()->LocationPath() : QString();
                anchorThere = plat::HelpView() && plat::HelpView()->PageSource().contains("id=\"settings\"");
            })
            .End(plat::IDCANCEL);
        const auto step = s.make();
        // Default settings are enough to open each step, but they must be given before it runs.
        step->GiveMembers(CMeasureSettings{}, 1, 1);
        EXPECT_EQ(step->RunModal(), plat::IDCANCEL) << s.templateId;
        // The file name alone is compared, because the folder depends on where the program was
        // built.
        EXPECT_EQ(QFileInfo(page).fileName(), "amplitude.html") << s.templateId;
        EXPECT_TRUE(anchorThere) << s.templateId;
    }
}

TEST(AmplitudeSchemes, EachPairHasItsPictureInBothModels)
{
    struct Case {
        int pair;
        bool wide;
        unsigned id;
    };
    // The numbers do not rise with the pair: pair 2 has 1022 while pair 3 has 1021 in the wide
    // model. A new pair needs its own entry and cannot be worked out from its neighbours.
    for (const Case& c : {Case{0, false, 1016}, Case{0, true, 1017}, Case{2, false, 1022}, Case{3, true, 1021},
                          Case{6, false, 1030}, Case{7, true, 1029}}) {
        EXPECT_EQ(SchemeBitmapId(c.pair, c.wide), c.id) << c.pair;
        const QImage picture = SchemePicture(c.id);
        EXPECT_EQ(picture.size(), QSize(kSchemeWidth, kSchemeHeight)) << c.pair;
        EXPECT_EQ(picture.depth(), 24);
    }
    // A pair outside the table gives 0, and a number without a picture gives a null image, so
    // callers can test for both.
    EXPECT_FALSE(SchemeBitmapId(8, false));
    EXPECT_TRUE(SchemePicture(1015).isNull());
    // Guards against one picture having been stored under both numbers, which the checks of size
    // and depth would not notice.
    EXPECT_NE(SchemePicture(1024), SchemePicture(1025));  // the models' versions differ
    EXPECT_TRUE(zemiltest::SavePicture(SchemePicture(1025), "lumbrecht_scheme_1025.png"));
}

}  // namespace
}  // namespace lumbrecht
