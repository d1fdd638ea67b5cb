// The verification step's template, its group toggles and its masks.
#include "Kestrubalstep5.h"

#include "KestrubalIds.h"
#include "MeasurementHelpers.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstring>

namespace kestrubal {

namespace {

using plat::DialogControl;

// Lays out the dialog from the point table and turns its check boxes into one bit mask per group.
// The template is computed from the groups and their inner boxes, so its height follows the table.
// Control ids are a base plus the point or group index, and this arithmetic links the template,
// the data exchange and the command handler. Only the point flags enter the masks; a group toggle
// works by overwriting its points' flags. The titles here are indexed by group number and must
// keep the table's group order.
const char* const kGroupTitles[kVerificationGroups] = {
    "F = 1 кГц (400 Гц)", "F = 300 кГц (3.1 кГц)", "F = 2500 кГц (3.1 кГц)", "коэф.пер.при изм. частоты; \"1 В\""};

constexpr int kBoxWidth = 70;
constexpr int kLine = 12;

// The inner box a point stands in: its limit, or in the frequency-response group its band.
const char* InnerTitle(int k)
{
    const VerificationPoint& point = VerificationPointAt(k);
    return GroupOfPoint(k) == 3 ? point.bandText : point.limitText;
}

// The box's label: the voltage, or in the frequency-response group the frequency.
const char* PointLabel(int k)
{
    // Point 29 is the 2500 kHz point of the 3.1 kHz band; its label lacks the space that the
    // table's text has, while the log and the notice take the table's text.
    if (k == 29)
        return "2500кГц";
    const VerificationPoint& point = VerificationPointAt(k);
    return GroupOfPoint(k) == 3 ? point.frequencyText : point.voltageText;
}

// The points of group g split into their inner boxes.
std::vector<std::vector<int>> InnerBoxes(int g)
{
    std::vector<std::vector<int>> boxes;
    for (int k = FirstPointOfGroup(g); k <= LastPointOfGroup(g); ++k) {
        // A new box starts when the title differs from that of the box before, so points of one
        // limit or band must be neighbours in the table. Group 0 gives {0,1}, {2,3}, {4,5}, {6}.
        if (boxes.empty() || std::strcmp(InnerTitle(boxes.back().front()), InnerTitle(k)) != 0)
            boxes.emplace_back();
        boxes.back().push_back(k);
    }
    return boxes;
}

// Group g at `top`, its inner boxes left to right and its toggle at the right; the next top.
int AddGroup(plat::DialogTemplate& t, int g, int top)
{
    const std::vector<std::vector<int>> boxes = InnerBoxes(g);
    size_t lines = 0;
    for (const std::vector<int>& box : boxes)
        lines = std::max(lines, box.size());
    // The longest box sets the height of all boxes in the group. Two lines give 15 + 24 = 39, a
    // frame of 56 and a next top 60 lower.
    const int innerHeight = 15 + kLine * int(lines);
    t.items.push_back({DialogControl::group, plat::IDC_STATIC, {7, top, 446, innerHeight + 17}, kGroupTitles[g]});
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The fifth box starts at 14 + 74 * 4 = 310 and ends at 380, just left of the toggle at
        // 396; a sixth would run under it.
        const int x = 14 + (kBoxWidth + 4) * int(i);
        t.items.push_back({DialogControl::group, plat::IDC_STATIC, {x, top + 11, kBoxWidth, innerHeight},
                           InnerTitle(boxes[i].front())});
        for (size_t j = 0; j < boxes[i].size(); ++j)
            t.items.push_back({DialogControl::check, IDC_POINT + boxes[i][j],
                               {x + 6, top + 23 + kLine * int(j), kBoxWidth - 10, 10}, PointLabel(boxes[i][j])});
    }
    t.items.push_back({DialogControl::check, IDC_GROUP + g, {396, top + 23, 50, 10}, "вкл/выкл"});
    return top + innerHeight + 21;
}

plat::DialogTemplate MakeStep5Template()
{
    plat::DialogTemplate t{460, 0, {}};
    int top = 7;
    for (int g = 0; g < kVerificationGroups; ++g)
        top = AddGroup(t, g, top);
    t.items.insert(t.items.end(), {
        {DialogControl::check, IDC_CHECK_REPLY, {7, top + 4, 160, 10}, "Контроль ответа калибратора вкл"},
        {DialogControl::combo, IDC_PORT_LIST, {190, top + 2, 50, 14}, "COM1\nCOM2\nCOM3\nCOM4\nCOM5\nCOM6"},
        {DialogControl::button, IDC_CONNECT, {245, top + 2, 50, 14}, "Connect"},
        {DialogControl::button, IDC_PORT_TEST, {300, top + 2, 70, 14}, "Тест порта (R)"},
        {DialogControl::button, IDC_CONNECT_2, {375, top + 2, 50, 14}, "Connect"},
        {DialogControl::button, IDC_BACK, {238, top + 24, 50, 14}, "Назад"},
        {DialogControl::button, plat::IDOK, {293, top + 24, 50, 14}, "Старт", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDCANCEL, {348, top + 24, 50, 14}, "Выход"},
        {DialogControl::button, plat::IDHELP, {403, top + 24, 50, 14}, "Помощь"},
    });
    // The height is known only after the groups are placed: their tops are 7, 67, 139 and 199, the
    // controls start from 295, and the dialog becomes 340 high.
    t.cy = top + 45;
    return t;
}

}  // namespace

CKestrubalstep5::CKestrubalstep5(QWidget* parent) : CCalibrationStep(IDD_STEP5, IDC_BACK, parent)
{
    std::fill(std::begin(m_bPoint), std::end(m_bPoint), 1);
    std::fill(std::begin(m_bGroup), std::end(m_bGroup), 1);
    // Until OnOK rebuilds them the masks have their low 31 bits set, which covers the largest
    // group, of 14 points.
    std::fill(std::begin(m_nPointMask), std::end(m_nPointMask), 0x7FFFFFFFu);
    setWindowTitle("Настройка параметров тестирования селективного вольтметра, Шаг %d из ...");
}

void CKestrubalstep5::BuildTemplate()
{
    // Built on the first call and shared by later dialogs, as nothing in it depends on the
    // instance.
    static const plat::DialogTemplate kTemplate = MakeStep5Template();
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CKestrubalstep5::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int k = 0; k < kVerificationPoints; ++k)
        plat::DDX_Check(pDX, IDC_POINT + k, m_bPoint[k]);
    for (int g = 0; g < kVerificationGroups; ++g)
        plat::DDX_Check(pDX, IDC_GROUP + g, m_bGroup[g]);
    plat::DDX_Check(pDX, IDC_CHECK_REPLY, m_bCheckReply);
}

plat::BOOL CKestrubalstep5::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= IDC_GROUP && id < IDC_GROUP + kVerificationGroups) {
        OnGroupToggle(id - IDC_GROUP);
        return plat::TRUE;
    }
    if (id == IDC_CONNECT || id == IDC_PORT_TEST || id == IDC_CONNECT_2)
        return plat::TRUE;  // the port belongs to the host
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CKestrubalstep5::OnGroupToggle(int group)
{
    // Reading all boxes first keeps the user's other clicks, which the write back at the end would
    // otherwise overwrite with old values.
    UpdateData(plat::TRUE);
    for (int k = FirstPointOfGroup(group); k <= LastPointOfGroup(group); ++k)
        m_bPoint[k] = m_bGroup[group];
    UpdateData(plat::FALSE);
}

void CKestrubalstep5::OnOK()
{
    // The masks are cleared first because the loop only adds bits. Point 20 sets bit 2 of mask 2.
    std::fill(std::begin(m_nPointMask), std::end(m_nPointMask), 0u);
    UpdateData(plat::TRUE);
    for (int k = 0; k < kVerificationPoints; ++k)
        if (m_bPoint[k])
            halvorsk::SetBit(m_nPointMask[GroupOfPoint(k)], BitOfPoint(k));
    CCalibrationStep::OnOK();
}

}  // namespace kestrubal
