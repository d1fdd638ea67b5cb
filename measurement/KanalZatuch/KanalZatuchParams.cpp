// CKanalZatuchParams: the two templates, the bounds and clamps on opening, and the exchange.
#include "KanalZatuchParams.h"

#include "KanalZatuchIds.h"
#include "MeasurementHelpers.h"
#include "Rounding.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "tagSetup.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace ferrostek {

namespace {

using namespace measurement;
using plat::DialogControl;

// Shows, limits and reads the sweep parameters for both roles, with m_bReceiver choosing the
// template and the checks. GiveMembers copies the settings record into the members and keeps the
// whole record aside. OnInitDialog then runs ApplyBounds, whose band limits the later exchange
// relies on, before the base class opens the dialog. DoDataExchange moves values between controls
// and members, and TakeMembers lays the members over the kept record.
constexpr double kSmallest = 0.01;  // kHz
constexpr double kLevelSpan = 60.0;  // dB below the generator's largest output

// The position in this list is the number stored in m_nBand, so 3 means 25 Hz; reordering the
// lines would change the meaning of stored settings.
const QStringList kBands{QStringLiteral("3.1 кГц"), QStringLiteral("1.74 кГц"), QStringLiteral("400 Гц"),
                         QStringLiteral("25 Гц")};
const QStringList kTimes{QStringLiteral("0.2 c"), QStringLiteral("0.5 c"), QStringLiteral("1 c"), QStringLiteral("2 c"),
                         QStringLiteral("0.033 c (точность ±26%)"), QStringLiteral("0.05 c (точность ±12%)"),
                         QStringLiteral("0.1 с (точность ±6%)")};

// The receiver's full scales as levels, "Авто" first.
QStringList ReceiverScales()
{
    // This line takes index 0, so the fixed scales count from 1: m_nRange 1 is -38 dBn and 5 is 42
    // dBn.
    QStringList lines{QStringLiteral("Авто")};
    for (const char* level : {"-38", "-18", "2", "22", "42"})
        lines << QString::fromUtf8(level) + QStringLiteral(" дБн");
    return lines;
}

struct Texts {
    const char *start, *stop, *pause, *wait, *band;
};

// Both roles share this layout and its control ids; only the five labels in Texts differ, so a
// control added here appears in both dialogs.
plat::DialogTemplate MakeTemplate(const Texts& x)
{
    plat::DialogTemplate t{300, 196, {}};
    const RowColumns columns{10, 110, 124, 50, 178, 24};
    AddRows(t.items, columns, 8, 16, {
        {IDC_FREQ_START, x.start, "start frequency", NewTeskEdit, "кГц", "kHz"},
        {IDC_FREQ_STOP, x.stop, "stop frequency", NewTeskEdit, "кГц", "kHz"},
        {IDC_FREQ_STEP, "шаг по частоте", "frequency step", NewTeskEdit, "кГц", "kHz"},
        {IDC_LEVEL, "Uвыхода (Rвых 75 Ом)", "Output level (75 Ohm)", NewTeskEdit, "дБн", "dBn", IDC_UNIT_LABEL},
        {IDC_PAUSE, x.pause, "Wait time", NewTeskEdit, "c", "s"},
        {IDC_WAIT, x.wait, "Output time", NewTeskEdit, "c", "s"},
    });
    AddRows(t.items, {10, 110, 124, 90, 218, 10}, 104, 16, {
        {IDC_BAND, x.band, "pass band", NewTeskList, nullptr, nullptr, plat::IDC_STATIC, IDC_BAND_LABEL},
        {IDC_RANGE, "полная шкала измерителя", "meter full scale", NewTeskList, nullptr, nullptr, plat::IDC_STATIC,
         IDC_RANGE_LABEL},
        {IDC_TIME, "T измерения", "Measuring time", NewTeskList},
    });
    AddRows(t.items, {200, 16, 218, 40, 262, 20}, 8, 16, {
        {IDC_R1, "R1", "R1", NewTeskEdit, "Ом", "Ohm", IDC_R1_OHM, IDC_R1_LABEL},
        {IDC_R2, "R2", "R2", NewTeskEdit, "Ом", "Ohm", IDC_R2_OHM, IDC_R2_LABEL},
    });
    AddWizardButtons(t.items, t.cx, 172, kAllButtons);
    return t;
}

const plat::DialogTemplate& GeneratorTemplate()
{
    // Built on the first call and kept, so the returned reference stays valid for later dialogs.
    static const plat::DialogTemplate t =
        MakeTemplate({"начальная частота", "конечная частота", "T ожидания", "T выдачи", "полоса пропускания "});
    return t;
}

const plat::DialogTemplate& ReceiverTemplate()
{
    static const plat::DialogTemplate t = MakeTemplate(
        {"нач. частота сканирования", "кон. частота сканирования", "T ожидания", "T изм", "ширина полосы приема"});
    return t;
}

}  // namespace

CKanalZatuchParams::CKanalZatuchParams(plat::UINT templateId, QWidget* parent, const halvorsk::tagSetup& setup,
                                       bool outInfo, bool receiver)
    : measurement::CStepDialog(templateId, parent, IDH_ZATUCH),
      m_setup(setup),
      m_bOutInfo(outInfo),
      m_bReceiver(receiver)
{
    m_bBackThroughOK = true;
}

void CKanalZatuchParams::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_bReceiver ? ReceiverTemplate() : GeneratorTemplate());
    setWindowTitle(TemplateText("Настройка параметров измерения затухания в канале, Шаг %d из ...",
                                "Channel attenuation settings, step %d of ..."));
    SetListLines(*this, IDC_BAND, kBands);
    SetListLines(*this, IDC_TIME, kTimes);
    SetListLines(*this, IDC_RANGE,
                 {QStringLiteral("10 мВ"), QStringLiteral("100 мВ"), QStringLiteral("1 В"), QStringLiteral("10 В"),
                  QStringLiteral("100 В")});
    // These four texts are fixed and not exchanged. The times repeat the initial values of
    // m_dPause and m_dWait, so a change there needs the same change here.
    SetDlgItemText(IDC_PAUSE, QStringLiteral("0.005"));
    SetDlgItemText(IDC_WAIT, QStringLiteral("0.02"));
    SetDlgItemText(IDC_R1, QStringLiteral("75"));
    SetDlgItemText(IDC_R2, QStringLiteral("400"));
}

// The pause and wait are not taken from the record, so the members keep their own 0.005 and 0.02.
void CKanalZatuchParams::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_given = s;
    m_nMode = mode;
    m_nStep = step;
    m_nRole = s.m_nPair;
    m_dR1 = s.m_dR1;
    m_dR2 = s.m_dR2;
    m_dFreqStart = s.m_dFreqStart;
    m_dFreqStop = s.m_dFreqStop;
    m_dFreqStep = s.m_dFreqStep;
    m_dLevel = s.m_dLevel;
    m_nBand = s.m_nBand;
    m_nRange = s.m_nRange;
    m_nTimeIndex = s.m_nTimeIndex;
}

void CKanalZatuchParams::TakeMembers(CMeasureSettings& s, int&) const
{
    // The kept record must go in first; copied last, it would overwrite the edited values below.
    // The role returns with it, as m_nRole is not written back.
    s = m_given;
    s.m_dR1 = m_dR1;
    s.m_dR2 = m_dR2;
    s.m_dFreqStart = m_dFreqStart;
    s.m_dFreqStop = m_dFreqStop;
    s.m_dFreqStep = m_dFreqStep;
    s.m_dLevel = m_dLevel;
    s.m_dPause = m_dPause;
    s.m_dWait = m_dWait;
    s.m_nBand = m_nBand;
    s.m_nRange = m_nRange;
    s.m_nTimeIndex = m_nTimeIndex;
}

// The band both instruments cover, and the generator's output range in dBn.
void CKanalZatuchParams::ApplyBounds()
{
    // The shared band ends at the lower of the two maxima and starts at the higher of the two
    // minima. With maxima of 2000000 and 1500000 Hz the limit is 1500 kHz.
    m_fMax = std::min(double(m_setup.m_dHFreqMax), double(m_setup.m_dSelVFreqMax)) / 1000.0;
    m_fMin = std::max(double(m_setup.m_dHFreqMin), double(m_setup.m_dSelVFreqMin)) / 1000.0;
    m_uMax = tessaprim::dRound(halvorsk::ConvertVTodB(m_setup.m_dHGenUMax, 3, 75, 1, 400), 2);
    m_uMin = m_uMax - kLevelSpan;
    m_dR1 = std::max(m_dR1, 0.0);
    m_dR2 = std::max(m_dR2, 0.0);
    // The order matters, since the stop's limit uses the corrected start and the step's limit uses
    // both. In a band of 10 to 1000 kHz, a start of 1200 becomes 999.99, a stop of 500 becomes
    // 1000, and a step of 5 shrinks to 0.01.
    m_dFreqStart = std::min(std::max(m_dFreqStart, m_fMin), m_fMax - kSmallest);
    m_dFreqStop = std::min(std::max(m_dFreqStop, m_dFreqStart + kSmallest), m_fMax);
    m_dFreqStep = std::min(std::max(m_dFreqStep, kSmallest), m_dFreqStop - m_dFreqStart);
    // Here the limits follow the generator in the set-up; the check in ExchangeFrequencies uses
    // the fixed kLevelLow and kLevelHigh instead.
    m_dLevel = std::min(std::max(m_dLevel, m_uMin), m_uMax);
}

plat::BOOL CKanalZatuchParams::OnInitDialog()
{
    // Must precede the base opening, so that the controls are filled from values already inside
    // the bounds.
    ApplyBounds();
    measurement::CStepDialog::OnInitDialog();
    FormatCaption();
    ShowDlgItem(IDC_BAND_LABEL, true);
    ShowDlgItem(IDC_BAND, true);
    if (m_bReceiver) {
        // Six level lines replace the five voltage lines of BuildTemplate, so the selection is set
        // again afterwards against the new list.
        SetListLines(*this, IDC_RANGE, ReceiverScales());
        if (auto* list = Item<QComboBox>(IDC_RANGE))
            list->setCurrentIndex(m_nRange);
    }
    if (m_bOutInfo)
        SetDlgItemText(IDC_UNIT_LABEL, QStringLiteral(" дБн"));
    // The generator's DoDataExchange leaves this list out, so its line is selected by hand.
    if (auto* list = Item<QComboBox>(IDC_BAND); list && !m_bReceiver)
        list->setCurrentIndex(m_nBand);
    if (auto* list = Item<QComboBox>(IDC_TIME))
        list->setCurrentIndex(0);
    return plat::TRUE;
}

void CKanalZatuchParams::ExchangeFrequencies(plat::CDataExchange* pDX)
{
    using halvorsk::CDialogM;
    const auto exchange = [&](int id, double& member, double low, double high, bool check) {
        // After the first field that fails, the remaining ones are skipped and keep their members
        // as they were.
        if (pDX->m_bFailed)
            return;
        plat::DDX_Text(pDX, id, member);
        if (check && !pDX->m_bFailed)
            CDialogM::DDV_MinMaxDouble(pDX, id, member, low, high);
    };
    // The generator's template checks a field only while its range is not empty.
    exchange(IDC_FREQ_START, m_dFreqStart, m_fMin, m_fMax - kSmallest, m_bReceiver || m_fMax - kSmallest > m_fMin);
    // When the dialog is read, m_dFreqStart already holds the newly typed start, so a start of 100
    // requires a stop of at least 100.01.
    exchange(IDC_FREQ_STOP, m_dFreqStop, m_dFreqStart + kSmallest, m_fMax,
             m_bReceiver || m_dFreqStart + kSmallest < m_fMax);
    // The step may be as wide as the whole sweep: 100 to 105 kHz allows 0.01 to 5. The receiver
    // takes the distance without its sign and is checked even when the range is empty.
    exchange(IDC_FREQ_STEP, m_dFreqStep, kSmallest,
             m_bReceiver ? std::fabs(m_dFreqStop - m_dFreqStart) : m_dFreqStop - m_dFreqStart,
             m_bReceiver || m_dFreqStop - m_dFreqStart > kSmallest);
    exchange(IDC_LEVEL, m_dLevel, kLevelLow, kLevelHigh, true);
}

void CKanalZatuchParams::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeFrequencies(pDX);
    // Only the receiver's choices are read back; for the generator, m_nBand and m_nRange return as
    // given.
    if (m_bReceiver && !pDX->m_bFailed) {
        DDX_CBIndex(pDX, IDC_BAND, m_nBand);
        DDX_CBIndex(pDX, IDC_RANGE, m_nRange);
    }
}

}  // namespace ferrostek
