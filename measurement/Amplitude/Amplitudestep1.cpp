// CAmplitudestep1: the four lines of the pair list and their exchange.
#include "Amplitudestep1.h"

#include "AmplitudeIds.h"
#include "InstrumentPairs.h"
#include "StepControls.h"
#include "StepTemplate.h"

#include <QComboBox>

#include <algorithm>
#include <array>

namespace lumbrecht {

namespace {

using plat::DialogControl;

constexpr std::array<int, 4> kLinePairs = {0, 2, 4, 6};

const plat::DialogTemplate& Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 123, {
            {DialogControl::label, plat::IDC_STATIC, {10, 12, 195, 10}, "Выберите какую пару приборов задействовать :",
             "Choose the pair of instruments to use:"},
            {DialogControl::custom, IDC_PAIR, {10, 28, 195, 12}, "", nullptr, 0, measurement::NewTeskList},
        }};
        measurement::AddWizardButtons(t.items, t.cx, 100, measurement::kNoBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

int PairOfLine(int line)
{
    return line >= 0 && line < int(kLinePairs.size()) ? kLinePairs[size_t(line)] : kLinePairs[0];
}

int LineOfPair(int pair)
{
    const auto at = std::find(kLinePairs.begin(), kLinePairs.end(), pair);
    return at == kLinePairs.end() ? 0 : int(at - kLinePairs.begin());
}

CAmplitudestep1::CAmplitudestep1(QWidget* parent) : measurement::CStepDialog(IDD_PAIR, parent, IDH_AMPLITUDE) {}

void CAmplitudestep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template());
    setWindowTitle(measurement::TemplateText("Настройка амплитудной характеристики, Шаг 1",
                                             "Amplitude characteristic settings, step 1"));
    QStringList lines;
    for (int pair : kLinePairs)
        lines << QString::fromUtf8(measurement::Pair(pair)->text);
    measurement::SetListLines(*this, IDC_PAIR, lines);
}

void CAmplitudestep1::GiveMembers(const measurement::CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nLine = LineOfPair(s.m_nPair);
}

void CAmplitudestep1::TakeMembers(measurement::CMeasureSettings& s, int&) const
{
    s.m_nPair = PairOfLine(m_nLine);
}

void CAmplitudestep1::DoDataExchange(plat::CDataExchange* pDX)
{
    measurement::DDX_CBIndex(pDX, IDC_PAIR, m_nLine);
}

plat::BOOL CAmplitudestep1::OnInitDialog()
{
    measurement::CStepDialog::OnInitDialog();
    Item<QComboBox>(IDC_PAIR)->setCurrentIndex(m_nLine);
    return plat::TRUE;
}

}  // namespace lumbrecht
