// CPairStep: the list of the wizard's lines and the value of the chosen one.
#include "PairStep.h"

#include "InstrumentPairs.h"
#include "StepControls.h"
#include "StepIds.h"
#include "StepTemplate.h"

#include <algorithm>

namespace measurement {

namespace {

using plat::DialogControl;

// Shows one list and converts between the chosen row and the pair value it stands for. GiveMembers
// brings the value in from the settings, DoDataExchange turns it into a row and back, and
// TakeMembers hands it on. Rows are counted over the lines that the model lists, not over all
// lines, so filling the list and both conversions have to use the same model flag.
constexpr int kLfSelectivePair = 1;  // "ГНЧ/селективник"

plat::DialogTemplate Template(const PairList& list)
{
    plat::DialogTemplate t{215, 123, {
        {DialogControl::label, plat::IDC_STATIC, {10, 12, 195, 10}, list.label, list.labelEn},
        {DialogControl::custom, IDC_PAIR, {10, 28, 195, 12}, "", nullptr, 0, NewTeskList},
    }};
    AddWizardButtons(t.items, t.cx, 100, kNoBackButton);
    return t;
}

}  // namespace

std::vector<PairLine> PairList::Listed(bool newerModel) const
{
    // The order is kept and a hidden line moves the later ones up: in the instrument pair list on
    // the older model, pair 1 is left out and pair 2 stands in row 1.
    std::vector<PairLine> listed;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(listed),
                 [newerModel](const PairLine& line) { return newerModel || !line.newerModelOnly; });
    return listed;
}

int PairList::PairOfLine(int line, bool newerModel) const
{
    const std::vector<PairLine> listed = Listed(newerModel);
    // The empty list has to be handled before the fallback below, because front() needs at least
    // one line. A negative row or one past the end takes the value of the first listed line.
    if (listed.empty())
        return 0;
    return line >= 0 && size_t(line) < listed.size() ? listed[size_t(line)].pair : listed.front().pair;
}

int PairList::LineOfPair(int pair, bool newerModel) const
{
    const std::vector<PairLine> listed = Listed(newerModel);
    const auto at = std::find_if(listed.begin(), listed.end(), [pair](const PairLine& line) { return line.pair == pair; });
    // A pair whose line is hidden counts as not found, so pair 1 on the older model gives row 0.
    return at == listed.end() ? 0 : int(at - listed.begin());
}

PairList InstrumentPairList()
{
    PairList list{"Настройка параметров измерения АЧХ, Шаг 1 из ...", "Measurement settings, step 1 of ...",
                  "Выберите какую пару приборов задействовать :", "Choose the pair of instruments to use:", {}};
    // The line index equals the pair value only in this full list; once a line is filtered out
    // they differ, which is why each line carries its pair.
    for (int pair = 0; pair < kPairCount; ++pair)
        list.lines.push_back({Pair(pair)->text, pair, pair == kLfSelectivePair});
    return list;
}

CPairStep::CPairStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, PairList list, bool newerModel)
    : CStepDialog(templateId, parent, helpContext), m_bNewModel(newerModel), m_list(std::move(list))
{
}

void CPairStep::BuildTemplate()
{
    // The controls are created here, so the list can be filled only afterwards.
    plat::BuildDialogTemplate(*this, Template(m_list));
    setWindowTitle(TemplateText(m_list.caption, m_list.captionEn));
    QStringList lines;
    for (const PairLine& line : m_list.Listed(m_bNewModel))
        lines << QString::fromUtf8(line.text);
    SetListLines(*this, IDC_PAIR, lines);
}

void CPairStep::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
}

void CPairStep::TakeMembers(CMeasureSettings& s, int&) const
{
    // The mode is left as it was; this step changes the pair alone.
    s.m_nPair = m_nPair;
}

void CPairStep::DoDataExchange(plat::CDataExchange* pDX)
{
    // The row is worked out in both directions: it is what a load shows, and on a save the
    // exchange replaces it with the box's row. A pair without a listed line is therefore changed
    // by a save: 1 on the older model shows as row 0 and is stored as that line's pair, 0.
    int line = m_list.LineOfPair(m_nPair, m_bNewModel);
    DDX_CBIndex(pDX, IDC_PAIR, line);
    if (pDX->m_bSaveAndValidate)
        m_nPair = m_list.PairOfLine(line, m_bNewModel);
}

}  // namespace measurement
