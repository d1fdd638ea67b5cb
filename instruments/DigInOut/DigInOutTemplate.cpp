// The binary inputs and outputs window's dialog template: the placeholders of the sixteen input
// and two output indicators with their labels.
#include "DigInOut.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dolvarest {

namespace {

QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

void CDigInOut::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);  // the indicators lie over the placeholders
    // A placeholder with its caption above it, in a grid cell.
    const auto place = [this](QGridLayout* grid, int row, int column, int id, const QString& text,
                              QWidget* parent) {
        grid->addWidget(Caption(text, parent), row, column);
        auto* placeholder = AddControl(id, new QLabel(QStringLiteral("contact"), parent));
        placeholder->setFixedSize(44, 28);
        grid->addWidget(placeholder, row + 1, column, Qt::AlignCenter);
    };

    auto* inputs = new QGroupBox(QStringLiteral("Дискретные входы"), this);
    auto* inRow = new QHBoxLayout(inputs);
    auto* first = new QGroupBox(QStringLiteral("D1, D2"), inputs);
    auto* firstGrid = new QGridLayout(first);
    place(firstGrid, 0, 0, 1033, QStringLiteral("D1"), first);
    place(firstGrid, 0, 1, 1040, QStringLiteral("D2"), first);
    firstGrid->setRowStretch(4, 1);
    inRow->addWidget(first);
    auto* rest = new QGroupBox(QStringLiteral("D3...D16"), inputs);
    auto* restGrid = new QGridLayout(rest);
    for (int n = 3; n <= kInputs; ++n) {
        const int i = n - 3;
        place(restGrid, (i / 7) * 2, i % 7, 1041 + i, QStringLiteral("D%1").arg(n), rest);
    }
    inRow->addWidget(rest);
    top->addWidget(inputs);

    auto* bottom = new QHBoxLayout;
    auto* outputs = new QGroupBox(QStringLiteral("Контактные выходы K1, K2"), this);
    auto* outGrid = new QGridLayout(outputs);
    place(outGrid, 0, 0, 1034, QStringLiteral("K1"), outputs);
    place(outGrid, 0, 1, 1055, QStringLiteral("K2"), outputs);
    bottom->addWidget(outputs);
    bottom->addStretch(1);
    auto* activity = AddControl(1011, new QLabel(QStringLiteral("-"), this));
    activity->setFixedWidth(24);
    activity->setAlignment(Qt::AlignCenter);
    bottom->addWidget(activity, 0, Qt::AlignBottom);
    top->addLayout(bottom);
}

}  // namespace dolvarest
