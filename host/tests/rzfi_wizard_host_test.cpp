// The R, |Z| measurement started from the mode tree of a host on the emulator: the wizard opens
// on its sweep step with the instrument's band, walks to the measurement and back with the
// values last confirmed while the plug-in is the resource module, and "Отмена" opens nothing
// else. The measurement dialog is a recording stand-in.
#include "FrameOnEmulator.h"

#include "RZFiIds.h"
#include "StepIds.h"
#include "tests/MeasurementDouble.h"
#include "views/LeftView.h"
#include "platform/dialog.h"
#include "platform/profile.h"
#include "platform/resources.h"

#include <string>
#include <vector>

namespace rzfi_wizard_host_test {

// Command id of the R, |Z| item in the mode tree; both tests start the wizard by sending it
// through the left view.
constexpr unsigned ID_MODE_RZFI = 32907;

// What one sweep step or scheme step held when its script reached the recording call. The fields
// are texts in the order start, stop, step, level, the frequencies in kHz.
struct Seen {
    std::string caption;
    std::vector<std::string> fields;
    std::string module;
};

// The returned callback holds a reference, so the Seen must outlive the run that shows the dialog.
// Fields are appended, not replaced: each visit needs its own Seen, or a second one would leave
// eight entries.
std::function<void(plat::CDialog&)> Record(Seen& seen)
{
    return [&seen](plat::CDialog& d) {
        seen.caption = d.windowTitle().toStdString();
        for (int id : {measurement::IDC_FREQ_START, measurement::IDC_FREQ_STOP, measurement::IDC_FREQ_STEP,
                       measurement::IDC_LEVEL})
            seen.fields.push_back(d.GetDlgItemText(id).toStdString());
        // Read while the dialog is open, as the plug-in is the resource module only for the length
        // of its run.
        seen.module = plat::CurrentResourceModule();
    };
}

// Template ids of the dialogs shown since `start`, a count of Shown() taken earlier, so that
// whatever the host showed while starting stays out of the comparison.
std::vector<unsigned> DialogsShownAfter(const plat::TestAnswerer& answerer, size_t start)
{
    std::vector<unsigned> ids;
    const auto shown = answerer.Shown();
    for (size_t i = start; i < shown.size(); ++i)
        ids.push_back(shown[i].templateId);
    return ids;
}

class RZFiInHost : public FrameOnEmulator {};

TEST_F(RZFiInHost, FromTheTreeToTheMeasurementAndBackWithTheValuesLastConfirmed)
{
    // The host knows the newer model from its last start.
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    plat::SetProfileName("Hollcarn");
    // Written before StartOnEmulator, since the host has to find it when it starts.
    plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
    StartOnEmulator("COM71", {"--model", "new-hf"});
    olvendra::MeasurementDouble measurement(*m_app->m_pSetup);
    measurement.Answer(measurement::IDBACK);
    Seen first, scheme, firstAgain;
    const size_t before = m_answerer.Shown().size();
    // The scripts stand in the order of the walk: sweep, scheme, (measurement), scheme, sweep.
    // Record runs before Text, so `first` holds the values the step opened with and not the 100
    // typed afterwards.
    m_answerer.Dialog(olvendra::IDD_ORDINARY).Call(Record(first)).Text(measurement::IDC_FREQ_START, "100")
        .End(plat::IDOK, "host_dialog_1002.png");
    m_answerer.Dialog(olvendra::IDD_SCHEME).Call(Record(scheme)).End(plat::IDOK, "host_dialog_1004.png");
    m_answerer.Dialog(olvendra::IDD_SCHEME).End(measurement::IDC_BACK);
    m_answerer.Dialog(olvendra::IDD_ORDINARY).Call(Record(firstAgain)).End(plat::IDCANCEL);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_RZFI);

    EXPECT_EQ(first.caption, "Настройка параметров измерения R, Z, X, Fi, Шаг 1 из ...");
    EXPECT_EQ(first.fields, (std::vector<std::string>{"24", "2500", "5", "10"}));
    EXPECT_EQ(first.module, "olvendra");
    EXPECT_EQ(scheme.caption, "Настройка параметров измерения R, Z, X, Fi, Шаг 2 из ...");
    ASSERT_EQ(measurement.Visits().size(), 1u);
    const olvendra::MeasurementVisit& visit = measurement.Visits()[0];
    EXPECT_EQ(visit.step, 3);
    EXPECT_EQ(visit.mode, 1);
    // The field is in kHz and the measurement is given Hz: 100 typed becomes 100000, and the
    // untouched 2500 becomes 2500000.
    EXPECT_EQ(visit.given.m_dFreqStart, 100000.0);
    EXPECT_EQ(visit.given.m_dFreqStop, 2500000.0);
    // The start is the 100 confirmed with OK, not the 24 of the first opening.
    EXPECT_EQ(firstAgain.fields, (std::vector<std::string>{"100", "2500", "5", "10"}));
    EXPECT_EQ(DialogsShownAfter(m_answerer, before),
              (std::vector<unsigned>{olvendra::IDD_ORDINARY, olvendra::IDD_SCHEME, olvendra::IDD_SCHEME,
                                     olvendra::IDD_ORDINARY}));
    EXPECT_NE(plat::CurrentResourceModule(), "olvendra");
}

TEST_F(RZFiInHost, TheOlderModelStopsAt630AndCancelOpensNothingElse)
{
    StartOnEmulator("COM72", {"--model", "old-hf"});
    olvendra::MeasurementDouble measurement(*m_app->m_pSetup);
    Seen first;
    const size_t before = m_answerer.Shown().size();
    m_answerer.Dialog(olvendra::IDD_ORDINARY).Call(Record(first)).End(plat::IDCANCEL);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_RZFI);

    // Only the stop differs from the newer model's 2500; start, step and level are the same.
    EXPECT_EQ(first.fields, (std::vector<std::string>{"24", "630", "5", "10"}));
    EXPECT_EQ(DialogsShownAfter(m_answerer, before), (std::vector<unsigned>{olvendra::IDD_ORDINARY}));
    EXPECT_TRUE(measurement.Visits().empty());
}

}  // namespace rzfi_wizard_host_test
