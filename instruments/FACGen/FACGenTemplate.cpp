// The HF generator's dialog template: its controls, ids, captions and places. The controls are
// placed, not laid out, since the two-frequency layout moves them.
#include "FACGen.h"

#include "ChangeColorEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace embrathil {

namespace {

// The ids of one value group's controls, all placed relative to the group's top.
struct GroupIds {
    int group, frame, stepLabel, unitLabel, edit, spin, slider, step, stepSpin, reset;
    const char* title;
    const char* unit;
    const char* reset_text;
};

}  // namespace

void CFACGen::BuildTemplate()
{
    setFixedSize(630, 270);
    const auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    };
    // Group boxes first: the controls made after them lie on top.
    const auto group = [&](int id, const char* title, int top) {
        place(AddControl(id, new QGroupBox(QString::fromUtf8(title), this)), 8, top, 460, 124);
    };
    const auto values = [&](const GroupIds& g, int top) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        if (g.frame)
            AddControl(g.frame, frame);
        place(frame, 340, top + 22, 120, 66);
        auto* edit = new instr::CChangeColorEdit(this);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(AddControl(g.edit, edit), 16, top + 24, 296, 44);
        place(AddUpDown(g.spin, this), 314, top + 34, 18, 24);
        auto* stepLabel = new QLabel(QStringLiteral("Шаг"), this);
        if (g.stepLabel)
            AddControl(g.stepLabel, stepLabel);
        place(stepLabel, 346, top + 26, 30, 18);
        place(AddControl(g.step, new QLineEdit(this)), 346, top + 44, 62, 22);
        place(AddUpDown(g.stepSpin, this), 410, top + 43, 18, 24);
        auto* unit = new QLabel(QString::fromUtf8(g.unit), this);
        if (g.unitLabel)
            AddControl(g.unitLabel, unit);
        place(unit, 430, top + 46, 34, 18);
        place(AddControl(g.reset, new QPushButton(QString::fromUtf8(g.reset_text), this)), 346, top + 92, 114, 24);
        place(AddSlider(g.slider, this), 16, top + 92, 316, 24);
    };
    const GroupIds first = {1050, 0, 0, 0, 1018, 1019, 1024, 1027, 1030, 1031,
                            "Частота %s (%0.0f - %0.0f кГц)", "Гц", "Сброс F"};
    const GroupIds level = {1042, 1072, 1078, 1067, 1017, 1016, 1022, 1023, 1025, 1026,
                            "Напряжение (0 - %0.0f В)", " дБм", "Сброс U"};
    const GroupIds second = {1051, 1073, 1074, 1075, 1020, 1021, 1028, 1044, 1045, 1047,
                             "Частота 2 (%0.0f - %0.0f кГц)", "Гц", "Сброс F"};
    // The second frequency waits below the visible area until the two-frequency layout.
    const int tops[3] = {6, 136, 272};
    const GroupIds* groups[3] = {&first, &level, &second};
    for (int i = 0; i < 3; ++i)
        group(groups[i]->group, groups[i]->title, tops[i]);
    for (int i = 0; i < 3; ++i)
        values(*groups[i], tops[i]);

    place(new QLabel(QStringLiteral("Диапазон"), this), 480, 8, 140, 18)->setEnabled(false);
    place(AddRadio(1005, 1005, QStringLiteral("2 В"), this), 480, 28, 64, 20)->setEnabled(false);
    place(AddRadio(1005, 1007, QStringLiteral("50 В"), this), 548, 28, 70, 20)->setEnabled(false);
    place(new QGroupBox(QStringLiteral("Манипуляция"), this), 476, 54, 146, 124);
    const int keyingIds[4] = {1033, 1034, 1035, 1046};
    const char* const keyingTexts[4] = {"нет", "50 Гц", "600 Гц", "Синхр.\nс сетью"};
    for (int i = 0; i < 4; ++i)
        place(AddRadio(1033, keyingIds[i], QString::fromUtf8(keyingTexts[i]), this), 486, 74 + 22 * i, 130, i == 3 ? 34 : 20);
    place(AddControl(1043, new QPushButton(QStringLiteral("Настройка"), this)), 476, 184, 146, 26);
    place(AddControl(1079, new QCheckBox(QStringLiteral("Две частоты"), this)), 480, 214, 140, 20)->hide();
    // Service display of the host's level words.
    const int debugIds[3] = {1036, 1037, 1038};
    const int debugLabels[3] = {1039, 1040, 1041};
    const char* const debugTexts[3] = {"k1", "k2", "Uout"};
    const int debugX[3] = {476, 516, 556};
    const int debugWidth[3] = {38, 38, 66};
    for (int i = 0; i < 3; ++i) {
        place(AddControl(debugLabels[i], new QLabel(QString::fromLatin1(debugTexts[i]), this)), debugX[i], 232, debugWidth[i], 16)->hide();
        place(AddControl(debugIds[i], new QLabel(QStringLiteral("0"), this)), debugX[i], 250, debugWidth[i], 16)->hide();
    }
}

}  // namespace embrathil
