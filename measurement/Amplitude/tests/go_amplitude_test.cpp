// The plug-in's one export, bound by name from the library loaded by its absolute path as the
// host would: run with the user cancelling the first step, it opens nothing else.
#include "AmplitudeIds.h"
#include "AmplitudeTestHost.h"
#include "BuildTree.h"
#include "platform/plugin.h"

#include <gtest/gtest.h>

namespace lumbrecht {
namespace {

TEST(GoAmplitude, BoundByNameRunsTheWizardUntilTheFirstStepIsCancelled)
{
    plat::Plugin library;
    ASSERT_TRUE(library.Load(zemiltest::InBuildTree(LUMBRECHT_LIBRARY))) << library.Error();
    using Entry = void (*)(const CPluginHost*);
    const auto go = library.Function<Entry>("GoAmplitude");
    ASSERT_NE(go, nullptr);
    WizardRun run;
    run.answerer.Dialog(IDD_PAIR).End(plat::IDCANCEL);
    const CPluginHost host = run.Host();
    go(&host);
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_PAIR}));
}

}  // namespace
}  // namespace lumbrecht
