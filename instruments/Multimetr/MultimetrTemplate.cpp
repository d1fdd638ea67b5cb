// The HF multimeter's dialog template: its controls, ids and captions.
#include "Multimetr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace irsellane {

namespace {

QVBoxLayout* Column(QGridLayout* grid, int row, int column)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    grid->addLayout(layout, row, column, Qt::AlignTop);
    return layout;
}

instr::CScreenUR* NewIndicator(QWidget* parent)
{
    auto* indicator = new instr::CScreenUR(parent);
    indicator->setFixedSize(300, 84);
    return indicator;
}

}  // namespace

void CMultimetr::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);

    auto* volts = new QGroupBox(QStringLiteral("Вольтметр"), this);
    auto* vGrid = new QGridLayout(volts);
    m_pScreenU = AddControl(1107, NewIndicator(volts));
    vGrid->addWidget(m_pScreenU, 0, 0, 2, 1);
    QVBoxLayout* ranges = Column(vGrid, 0, 1);
    const int rangeIds[6] = {1110, 1113, 1114, 1111, 1109, 1116};
    const char* const rangeTexts[6] = {"Авто", "10 мВ", "100 мВ", "1 В", "10 В", "100 В"};
    for (int i = 0; i < 6; ++i)
        ranges->addWidget(AddRadio(1110, rangeIds[i], QString::fromUtf8(rangeTexts[i]), volts));
    GetDlgItem(1113)->hide();
    QVBoxLayout* units = Column(vGrid, 0, 2);
    const char* const unitTexts[4] = {"В", "dBv", "дБн", "дБм"};
    for (int i = 0; i < 4; ++i)
        units->addWidget(AddRadio(1100, 1100 + i, QString::fromUtf8(unitTexts[i]), volts));
    GetDlgItem(1101)->hide();
    top->addWidget(volts);

    auto* amps = new QGroupBox(QStringLiteral("Амперметр"), this);
    auto* aGrid = new QGridLayout(amps);
    m_pScreenI = AddControl(1108, NewIndicator(amps));
    aGrid->addWidget(m_pScreenI, 0, 0);
    QVBoxLayout* currents = Column(aGrid, 0, 1);
    const int currentIds[3] = {1112, 1115, 1117};
    const char* const currentTexts[3] = {"Авто", "100 мA", "1 A"};
    for (int i = 0; i < 3; ++i)
        currents->addWidget(AddRadio(1112, currentIds[i], QString::fromUtf8(currentTexts[i]), amps));
    top->addWidget(amps);

    auto* freq = new QGroupBox(QStringLiteral("Частотомер (24 кГц - 2.5 МГц)"), this);
    auto* fGrid = new QGridLayout(freq);
    m_pScreenF = AddControl(1118, NewIndicator(freq));
    fGrid->addWidget(m_pScreenF, 0, 0);
    QVBoxLayout* channel = Column(fGrid, 0, 1);
    channel->addWidget(AddRadio(1104, 1104, QStringLiteral("U"), freq));
    channel->addWidget(AddRadio(1104, 1105, QStringLiteral("I"), freq));
    top->addWidget(freq);

    auto* bottom = new QHBoxLayout;
    auto* time = new QGroupBox(QStringLiteral("T изм, с"), this);
    auto* tRow = new QHBoxLayout(time);
    const char* const timeTexts[4] = {"0.2", "0.5", "1.0", "2.0"};
    for (int i = 0; i < 4; ++i)
        tRow->addWidget(AddRadio(1137, 1137 + i, QString::fromLatin1(timeTexts[i]), time));
    bottom->addWidget(time);
    auto* spinner = AddControl(1120, new QLabel(QStringLiteral("-"), this));
    spinner->setFixedWidth(24);
    spinner->setAlignment(Qt::AlignCenter);
    bottom->addWidget(spinner);
    auto* save = AddControl(1133, new QPushButton(QStringLiteral("s"), this));
    save->hide();
    bottom->addWidget(save);
    const int debugIds[8] = {1121, 1122, 1123, 1124, 1129, 1130, 1131, 1132};
    const char* const debugTexts[8] = {"ki", "kf", "Vku", "ku", "Static", "Static", "Static", "Static"};
    for (int i = 0; i < 8; ++i) {
        auto* label = AddControl(debugIds[i], new QLabel(QString::fromLatin1(debugTexts[i]), this));
        label->hide();
        bottom->addWidget(label);
    }
    top->addLayout(bottom);
}

}  // namespace irsellane
