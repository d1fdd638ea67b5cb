// The panorama's steps as the user meets them: the pass bands offered by the start frequency,
// the start refused below 5 kHz with "Авто" on the newer model, the full-scale lines in dBn,
// Enter in the unit list moving on, the neighbourhood's span check, the pair list, "Помощь" in
// every step, and the scheme pictures of both models.
#include "PanoramaIds.h"
#include "PanoramaScheme.h"
#include "PanoramaTestHost.h"
#include "Panorama_SelVParamAuto.h"
#include "Panorama_SelVstep1.h"
#include "Panorama_SelVstep2.h"
#include "Panorama_SelVstep21.h"
#include "Panorama_SelVstep3.h"
#include "Panorama_SelVstepNEIGHBOURHOOD.h"
#include "TestPicture.h"
#include "tagSetup.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace zintobar {
namespace {

using namespace measurement;

QStringList Lines(plat::CDialog& d, int id)
{
    QStringList lines;
    const auto* box = d.Item<QComboBox>(id);
    for (int i = 0; i < box->count(); ++i)
        lines << box->itemText(i);
    return lines;
}

class PanoramaSteps : public ::testing::Test {
protected:
    PanoramaSteps() { NewerModel(m_app.m_setup); }
    // The sweep step open on the start values with the full-scale code given.
    void Open(CPanorama_SelVstep2& step, int range, double start = 24.0)
    {
        CMeasureSettings s = CPanorama_SelV::StartValues(false);
        s.m_nRange = range;
        s.m_dFreqStart = start;
        step.GiveMembers(s, 1, 1);
        ASSERT_TRUE(step.CreateModeless("CPanorama_SelVstep2"));
    }
    void LeaveStart(CPanorama_SelVstep2& step, const char* text)
    {
        step.SetDlgItemText(IDC_FREQ_START, text);
        step.SendCommand(IDC_FREQ_START, plat::EN_KILLFOCUS);
    }

    plat::ResourceModuleGuard m_module{"zintobar"};
    measurement::testhost::RecordsApp m_app;
    plat::TestAnswerer m_answerer;
};

// Up to "10 В" the newer model measures from 0.3 kHz: 0.5 kHz offers 25 and 400 Hz, 1 kHz also
// 1.74 kHz (a chosen 3.1 kHz falls back to it), 2 kHz all four again, appended in order.
TEST_F(PanoramaSteps, ThePassBandsFollowTheStartFrequency)
{
    CPanorama_SelVstep2 step(nullptr, m_app.m_setup);
    Open(step, 4);
    step.Item<QComboBox>(IDC_BAND)->setCurrentIndex(3);
    LeaveStart(step, "1");
    EXPECT_EQ(Lines(step, IDC_BAND), (QStringList{"25 Гц", "400 Гц", "1.74 кГц"}));
    EXPECT_EQ(step.GetDlgItemText(IDC_BAND), "1.74 кГц");
    LeaveStart(step, "0.5");
    EXPECT_EQ(Lines(step, IDC_BAND), (QStringList{"25 Гц", "400 Гц"}));
    LeaveStart(step, "2");
    EXPECT_EQ(Lines(step, IDC_BAND), (QStringList{"25 Гц", "400 Гц", "1.74 кГц", "3.1 кГц"}));
    EXPECT_TRUE(m_answerer.Texts().empty());
    step.DestroyWindow();
}

// With "Авто" (or "100 В") the start begins at 5 kHz: 1 kHz is refused with the bounds 5 and
// 2499.99 and the field shows the last accepted start; with "10 В" 1 kHz is taken, and choosing
// "Авто" then raises it to 5.
TEST_F(PanoramaSteps, WithAutoTheStartIsRefusedBelowFiveKilohertz)
{
    CPanorama_SelVstep2 automatic(nullptr, m_app.m_setup);
    Open(automatic, 6);
    m_answerer.Answer(plat::IDOK, "5 и 2499.99");
    LeaveStart(automatic, "1");
    EXPECT_EQ(automatic.GetDlgItemText(IDC_FREQ_START), "24");
    automatic.DestroyWindow();

    CPanorama_SelVstep2 tenVolts(nullptr, m_app.m_setup);
    Open(tenVolts, 4);
    LeaveStart(tenVolts, "1");
    EXPECT_EQ(tenVolts.m_dFreqStart, 1.0);
    tenVolts.Item<QComboBox>(IDC_FULL_SCALE)->setCurrentIndex(5);
    tenVolts.SendCommand(IDC_FULL_SCALE, plat::EN_KILLFOCUS);
    EXPECT_EQ(tenVolts.GetDlgItemText(IDC_FREQ_START), "5");
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    tenVolts.DestroyWindow();
}

TEST_F(PanoramaSteps, TheFullScalesFollowTheUnitAndEnterInTheUnitListMovesOn)
{
    bool ended = true;
    QStringList dBn;
    int line = -1;
    m_answerer.Dialog(IDD_ORDINARY)
        .Select(IDC_UNIT, unitDBn)
        .Call([&](plat::CDialog& d) {
            d.SendCommand(IDC_UNIT, CBN_CLOSEUP);
            dBn = Lines(d, IDC_FULL_SCALE);
            line = d.Item<QComboBox>(IDC_FULL_SCALE)->currentIndex();
            d.GetDlgItem(IDC_UNIT)->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &press);
            ended = d.ModalEnded();
        })
        .End(plat::IDCANCEL, "dialog_1102_dbn.png");
    CPanorama_SelVstep2 step(nullptr, m_app.m_setup);
    CMeasureSettings s = CPanorama_SelV::StartValues(false);
    step.GiveMembers(s, 1, 1);
    EXPECT_EQ(step.RunModal(), plat::IDCANCEL);
    EXPECT_EQ(dBn, (QStringList{"-38 дБн", "-18 дБн", "2 дБн", "22 дБн", "42 дБн", "Авто"}));
    EXPECT_EQ(line, 5);
    EXPECT_FALSE(ended);
}

// "Дальше" follows the span centre ± width / 2 with the step: no width, or a step above the
// width, disables it; a step of 0 keeps it enabled.
TEST_F(PanoramaSteps, TheNeighbourhoodsNextFollowsItsSpan)
{
    CPanorama_SelVstepNEIGHBOURHOOD step(nullptr);
    CMeasureSettings s = CPanorama_SelV::StartValues(false);
    s.m_dFreqStart = 100.0;
    s.m_dFreqStop = 50.0;
    step.GiveMembers(s, 1, 1);
    ASSERT_TRUE(step.CreateModeless("CPanorama_SelVstepNEIGHBOURHOOD"));
    for (const auto& [width, stepText, enabled] :
         {std::tuple{"0", "5", false}, {"50", "60", false}, {"50", "0", true}, {"50", "5", true}}) {
        step.SetDlgItemText(IDC_WIDTH, width);
        step.SetDlgItemText(IDC_FREQ_STEP, stepText);
        step.SendCommand(IDC_WIDTH, plat::EN_KILLFOCUS);
        EXPECT_EQ(step.GetDlgItem(plat::IDOK)->isEnabled(), enabled) << width << " " << stepText;
    }
    step.DestroyWindow();
}

TEST_F(PanoramaSteps, ThePairListsLineIsThePair)
{
    int pair = -1;
    m_answerer.Dialog(IDD_PAIR).Select(IDC_PAIR, 3).End(plat::IDOK, "dialog_1100.png");
    CPanorama_SelVstep1 step(nullptr);
    step.GiveMembers(CPanorama_SelV::StartValues(false), 1, 1);
    EXPECT_EQ(step.RunModal(), plat::IDOK);
    CMeasureSettings back;
    int mode = 0;
    step.TakeMembers(back, mode);
    pair = back.m_nPair;
    EXPECT_EQ(pair, 3);  // "ГНЧ/НЧ вольтметр"
}

TEST_F(PanoramaSteps, EveryStepOpensThePanoramaPage)
{
    EXPECT_EQ(plat::HelpTarget(IDH_PANORAMA), "panorama_selv.html");
    struct Step {
        unsigned templateId;
        std::function<std::unique_ptr<CWizardStep>()> make;
    };
    const std::vector<Step> steps = {
        {IDD_PAIR, [] { return std::make_unique<CPanorama_SelVstep1>(nullptr); }},
        {IDD_PROCEDURE, [] { return std::make_unique<CPanorama_SelVstep21>(nullptr); }},
        {IDD_ORDINARY, [&] { return std::make_unique<CPanorama_SelVstep2>(nullptr, m_app.m_setup); }},
        {IDD_NEIGHBOURHOOD, [] { return std::make_unique<CPanorama_SelVstepNEIGHBOURHOOD>(nullptr); }},
        {IDD_AUTO, [] { return std::make_unique<CPanorama_SelVParamAuto>(nullptr); }},
        {IDD_SCHEME, [&] { return std::make_unique<CPanorama_SelVstep3>(nullptr, m_app.m_setup); }},
    };
    CMeasureSettings given = CPanorama_SelV::StartValues(false);
    for (const Step& s : steps) {
        plat::TestAnswerer answerer;
        QString page;
        answerer.Dialog(s.templateId)
            .Click(plat::IDHELP)
            .Call([&](plat::CDialog&) { page = plat::HelpView() ? plat::HelpView()->LocationPath() : QString(); })
            .End(plat::IDCANCEL, "dialog_" + std::to_string(s.templateId) + ".png");
        const auto step = s.make();
        step->GiveMembers(given, 1, 2);
        EXPECT_EQ(step->RunModal(), plat::IDCANCEL) << s.templateId;
        EXPECT_EQ(QFileInfo(page).fileName(), "panorama_selv.html") << s.templateId;
    }
}

TEST(PanoramaScheme, BothModelsAreFullSizeTwentyFourBitDrawings)
{
    for (bool newer : {false, true}) {
        const QImage picture = PanoramaScheme(newer);
        EXPECT_EQ(picture.size(), QSize(kSchemeWidth, kSchemeHeight));
        EXPECT_EQ(picture.depth(), 24);
        EXPECT_NE(picture.pixelColor(20, 100), QColor(Qt::white));
        EXPECT_TRUE(zemiltest::SavePicture(picture, newer ? "zintobar_scheme_1114.png" : "zintobar_scheme_1113.png"));
    }
    EXPECT_NE(PanoramaScheme(false), PanoramaScheme(true));  // the markings differ
}

}  // namespace
}  // namespace zintobar
