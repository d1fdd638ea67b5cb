// The hook of a wizard's last state: a registered factory makes the measurement dialog, an
// empty one gives the wizard's own back, and each wizard class keeps a hook of its own.
#include "MeasurementDialogHook.h"
#include "PluginHost.h"
#include "RecordsApp.h"

#include <gtest/gtest.h>

#include <string>

namespace measurement_dialog_hook_test {

using namespace measurement;

// A dialog that says who made it.
class NamedStep : public CWizardStep {
public:
    explicit NamedStep(std::string maker) : m_maker(std::move(maker)) {}
    void GiveMembers(const CMeasureSettings&, int, int) override {}
    int RunModal() override { return 0; }
    void TakeMembers(CMeasureSettings&, int&) const override {}
    std::string m_maker;
};

class OwnStep : public NamedStep {
public:
    OwnStep(QWidget*, const CPluginHost&) : NamedStep("own") {}
};

template <class Owner>
class Wizard : public CMeasurementDialogHook<Owner> {
public:
    static std::string Made(const CPluginHost& host)
    {
        const std::unique_ptr<CWizardStep> step = Wizard::template MeasurementDialog<OwnStep>(nullptr, host);
        return static_cast<NamedStep&>(*step).m_maker;
    }
};
class FirstWizard : public Wizard<FirstWizard> {};
class SecondWizard : public Wizard<SecondWizard> {};

TEST(MeasurementDialogHook, TheRegisteredFactoryStandsInForItsOwnWizardOnly)
{
    testhost::RecordsApp app;
    CMainFrameBase frame;
    const CPluginHost host(app, frame, nullptr, 0);
    EXPECT_EQ(FirstWizard::Made(host), "own");
    FirstWizard::RegisterMeasurementDialog([&](QWidget*, const CPluginHost& given) {
        EXPECT_EQ(&given, &host);
        return std::make_unique<NamedStep>("double");
    });
    EXPECT_EQ(FirstWizard::Made(host), "double");
    EXPECT_EQ(SecondWizard::Made(host), "own");
    FirstWizard::RegisterMeasurementDialog({});
    EXPECT_EQ(FirstWizard::Made(host), "own");
}

}  // namespace measurement_dialog_hook_test
