// The LF generator's dialog template: its controls, ids and captions.
#include "NGen.h"

#include "ChangeColorEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ostravane {

namespace {

struct ValueIds {
    int group, edit, spin, slider, step, stepSpin, reset, unitLabel;
    const char* title;
    const char* unit;
    const char* resetText;
};

}  // namespace

void CNGen::BuildTemplate()
{
    auto* columns = new QHBoxLayout(this);
    auto* values = new QVBoxLayout;
    const auto group = [&](const ValueIds& v) {
        auto* box = AddControl(v.group, new QGroupBox(QString::fromUtf8(v.title), this));
        auto* grid = new QGridLayout(box);
        auto* edit = AddControl(v.edit, new instr::CChangeColorEdit(box));
        edit->setFixedSize(290, 44);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(edit, 0, 0);
        grid->addWidget(AddUpDown(v.spin, box), 0, 1);
        auto* step = new QHBoxLayout;
        step->addWidget(new QLabel(QStringLiteral("Шаг"), box));
        auto* stepEdit = AddControl(v.step, new QLineEdit(box));
        stepEdit->setFixedWidth(70);
        step->addWidget(stepEdit);
        step->addWidget(AddUpDown(v.stepSpin, box));
        auto* unit = new QLabel(QString::fromUtf8(v.unit), box);
        if (v.unitLabel)
            AddControl(v.unitLabel, unit);
        step->addWidget(unit);
        step->addStretch();
        step->addWidget(AddControl(v.reset, new QPushButton(QString::fromUtf8(v.resetText), box)));
        grid->addLayout(step, 1, 0, 1, 2);
        grid->addWidget(AddSlider(v.slider, box), 2, 0, 1, 2);
        values->addWidget(box);
    };
    group({1045, 1018, 1019, 1022, 1025, 1028, 1029, 0, "Частота (20 Гц - 24 кГц)", "Гц", "Сброс F"});
    group({1042, 1017, 1016, 1020, 1021, 1023, 1024, 1064, "Напряжение (0 - 75 В)", " дБм", "Сброс U"});
    GetDlgItem(1020)->hide();  // the level slider only follows the level
    columns->addLayout(values);

    auto* side = new QVBoxLayout;
    auto* range = new QLabel(QStringLiteral("Диапазон"), this);
    range->setEnabled(false);
    side->addWidget(range);
    auto* ranges = new QHBoxLayout;
    for (auto [id, text] : {std::pair{1012, "4 В"}, std::pair{1013, "120 В"}}) {
        QWidget* radio = AddRadio(1012, id, QString::fromUtf8(text), this);
        radio->setEnabled(false);
        ranges->addWidget(radio);
    }
    side->addLayout(ranges);
    auto* mode = new QGroupBox(this);
    auto* modeColumn = new QVBoxLayout(mode);
    modeColumn->addWidget(AddRadio(1043, 1043, QStringLiteral("20 Гц - 24 кГц (макс 5В)"), mode));
    modeColumn->addWidget(AddRadio(1043, 1044, QStringLiteral("50 Гц (макс 75В)"), mode));
    modeColumn->addWidget(AddControl(1050, new QCheckBox(QStringLiteral("мощный НЧ генератор"), mode)));
    GetDlgItem(1043)->setEnabled(false);
    GetDlgItem(1044)->setEnabled(false);
    side->addWidget(mode);
    side->addWidget(AddControl(1051, new QPushButton(QStringLiteral("Настройка"), this)));
    // Service display of the host's level words; it stays hidden.
    for (int id : {1036, 1037, 1038})
        AddControl(id, new QLabel(this))->hide();
    side->addStretch();
    columns->addLayout(side);
}

}  // namespace ostravane
