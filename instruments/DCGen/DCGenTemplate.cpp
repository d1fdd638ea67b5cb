// The operating-current source's dialog template: its controls, ids and captions.
#include "DCGen.h"

#include "ChangeColorEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace abelvorn {

void CDCGen::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);
    auto* group = AddControl(1033, new QGroupBox(QStringLiteral("Напряжение (0 - %0.0f В)"), this));
    auto* grid = new QGridLayout(group);
    auto* value = AddControl(1017, new instr::CChangeColorEdit(group));
    value->setFixedSize(300, 48);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, 0, 0);
    grid->addWidget(AddUpDown(1016, group), 0, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Шаг"), group));
    auto* step = AddControl(1023, new QLineEdit(group));
    step->setFixedWidth(70);
    row->addWidget(step);
    row->addWidget(AddUpDown(1025, group));
    row->addWidget(new QLabel(QStringLiteral("B"), group));
    row->addStretch();
    row->addWidget(AddControl(1026, new QPushButton(QStringLiteral("Сброс"), group)));
    grid->addLayout(row, 1, 0, 1, 2);
    top->addWidget(group);

    // Range, slider and unit: in the template, never shown.
    auto* range = new QLabel(QStringLiteral("Предел"), this);
    range->hide();
    AddRadio(1005, 1005, QStringLiteral("4 В"), this)->hide();
    AddRadio(1005, 1007, QStringLiteral("250 В"), this)->hide();
    AddSlider(1022, this)->hide();
    AddRadio(1030, 1030, QStringLiteral("В"), this)->hide();
    AddRadio(1030, 1031, QStringLiteral("dBv"), this)->hide();
}

}  // namespace abelvorn
