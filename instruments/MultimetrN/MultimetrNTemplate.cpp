// The LF multimeter's dialog template: its indicators, setting groups, ids and captions.
#include "MultimetrN.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

namespace jovastrel {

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

void CMultimetrN::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);
    // A row of radios in a group box; the first id starts the group.
    const auto radios = [this](QBoxLayout* layout, QWidget* parent, const int* ids, const char* const* texts,
                               int n) {
        for (int i = 0; i < n; ++i)
            layout->addWidget(AddRadio(ids[0], ids[i], QString::fromUtf8(texts[i]), parent));
    };

    auto* volts = new QGroupBox(QStringLiteral("Вольтметр"), this);
    auto* vGrid = new QGridLayout(volts);
    m_pScreenU = AddControl(1110, NewIndicator(volts));
    vGrid->addWidget(m_pScreenU, 0, 0);
    const int rangeIds[5] = {1114, 1118, 1119, 1115, 1113};
    const char* const rangeTexts[5] = {"Авто", "300 мВ", "3 В", "30 В", "300 В"};
    radios(Column(vGrid, 0, 1), volts, rangeIds, rangeTexts, 5);
    const int unitIds[4] = {1100, 1101, 1102, 1103};
    const char* const unitTexts[4] = {"В", "dBv", "дБн", "дБм"};
    radios(Column(vGrid, 0, 2), volts, unitIds, unitTexts, 4);
    auto* warning = AddControl(1145, new QLabel(QStringLiteral("Измените полярность сигнала на входе !!!"), volts));
    warning->setAlignment(Qt::AlignCenter);
    warning->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(255, 0, 0); font-weight: bold; }"));
    vGrid->addWidget(warning, 1, 0, 1, 3);
    top->addWidget(volts);

    auto* amps = new QGroupBox(QStringLiteral("Амперметр"), this);
    auto* aGrid = new QGridLayout(amps);
    m_pScreenI = AddControl(1112, NewIndicator(amps));
    aGrid->addWidget(m_pScreenI, 0, 0);
    const int currentIds[3] = {1116, 1120, 1121};
    const char* const currentTexts[3] = {"Авто", "100 мA", "1 A"};
    radios(Column(aGrid, 0, 1), amps, currentIds, currentTexts, 3);
    const int acdcIds[2] = {1104, 1105};
    const char* const acdcTexts[2] = {"~", "="};
    radios(Column(aGrid, 0, 2), amps, acdcIds, acdcTexts, 2);
    top->addWidget(amps);

    auto* freq = new QGroupBox(QStringLiteral("Частотомер (0 - 24 кГц)"), this);
    auto* fGrid = new QGridLayout(freq);
    m_pScreenF = AddControl(1117, NewIndicator(freq));
    fGrid->addWidget(m_pScreenF, 0, 0);
    const int sourceIds[2] = {1106, 1107};
    const char* const sourceTexts[2] = {"U", "I"};
    radios(Column(fGrid, 0, 1), freq, sourceIds, sourceTexts, 2);
    fGrid->setColumnStretch(2, 1);
    top->addWidget(freq);

    auto* bottom = new QHBoxLayout;
    auto* time = new QGroupBox(QStringLiteral("T изм, с"), this);
    const int timeIds[4] = {1137, 1138, 1139, 1140};
    const char* const timeTexts[4] = {"0.2", "0.5", "1.0", "2.0"};
    radios(new QHBoxLayout(time), time, timeIds, timeTexts, 4);
    bottom->addWidget(time);
    auto* filter = new QGroupBox(QStringLiteral("Фильтр"), this);
    const int filterIds[2] = {1141, 1142};
    const char* const filterTexts[2] = {"Вкл", "Выкл"};
    radios(new QHBoxLayout(filter), filter, filterIds, filterTexts, 2);
    bottom->addWidget(filter);
    auto* method = new QGroupBox(QStringLiteral("Измерение"), this);
    const int methodIds[2] = {1143, 1144};
    const char* const methodTexts[2] = {"1", "2"};
    radios(new QHBoxLayout(method), method, methodIds, methodTexts, 2);
    bottom->addWidget(method);
    auto* activity = AddControl(1122, new QLabel(QStringLiteral("-"), this));
    activity->setFixedWidth(24);
    activity->setAlignment(Qt::AlignCenter);
    bottom->addWidget(activity);
    top->addLayout(bottom);

    auto* debug = new QHBoxLayout;
    const int labelIds[3] = {1132, 1133, 1134};
    const char* const labelTexts[3] = {"ku", "kf", "ki"};
    const int fieldIds[3] = {1131, 1129, 1130};
    for (int i = 0; i < 3; ++i) {
        auto* label = AddControl(labelIds[i], new QLabel(QString::fromLatin1(labelTexts[i]), this));
        auto* field = AddControl(fieldIds[i], new QLabel(this));
        label->hide();
        field->hide();
        debug->addWidget(label);
        debug->addWidget(field, 1);
    }
    top->addLayout(debug);
}

}  // namespace jovastrel
