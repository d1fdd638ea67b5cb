// The selective voltmeter's dialog template: its controls, ids and captions.
#include "SelectV.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace glassvorn {

namespace {

void GreenOnBlack(QWidget* w, const QColor& text)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

}  // namespace

void CSelectV::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);

    auto* freq = AddControl(1048, new QGroupBox(QStringLiteral("Частота (%0.0f - %0.0f кГц)"), this));
    auto* fGrid = new QGridLayout(freq);
    m_pFreqEdit = AddControl(1118, new instr::CChangeColorEdit(freq));
    m_pFreqEdit->setFixedSize(260, 40);
    m_pFreqEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fGrid->addWidget(m_pFreqEdit, 0, 0);
    fGrid->addWidget(AddUpDown(1119, freq), 0, 1);
    auto* step = new QHBoxLayout;
    step->addWidget(new QLabel(QStringLiteral("Шаг"), freq));
    auto* stepEdit = AddControl(1127, new controls::CTeskEdit(freq));
    stepEdit->setFixedWidth(70);
    step->addWidget(stepEdit);
    step->addWidget(AddUpDown(1130, freq));
    step->addWidget(new QLabel(QStringLiteral("Гц"), freq));
    step->addWidget(AddControl(1131, new QPushButton(QStringLiteral("Сброс F"), freq)));
    fGrid->addLayout(step, 0, 2);
    fGrid->addWidget(AddSlider(1124, freq), 1, 0, 1, 3);
    top->addWidget(freq);

    auto* band = new QGroupBox(QStringLiteral("Ширина полосы селективного приема"), this);
    auto* bRow = new QHBoxLayout(band);
    const int bandIds[4] = {1116, 1113, 1120, 1115};
    const char* const bandTexts[4] = {"3.1 кГц", "1.74 кГц", "400 Гц", "25 Гц"};
    for (int i = 0; i < 4; ++i)
        bRow->addWidget(AddRadio(1116, bandIds[i], QString::fromUtf8(bandTexts[i]), band));
    top->addWidget(band);

    auto* level = AddControl(1047, new QGroupBox(QStringLiteral("Напряжение"), this));
    auto* lGrid = new QGridLayout(level);
    m_pScreen = AddControl(1133, new instr::CScreenUR(level));
    m_pScreen->setFixedSize(340, 96);
    lGrid->addWidget(m_pScreen, 0, 0, Qt::AlignTop);
    auto* ranges = new QVBoxLayout;
    ranges->setSpacing(2);
    const int rangeIds[7] = {1132, 1107, 1106, 1108, 1109, 1110, 1111};
    const char* const rangeTexts[7] = {"Auto", "10 мВ", "100 мB", "1 В", "10 В", "100 В", "3 В"};
    for (int i = 0; i < 7; ++i)
        ranges->addWidget(AddRadio(1132, rangeIds[i], QString::fromUtf8(rangeTexts[i]), level));
    GetDlgItem(1111)->hide();
    GetDlgItem(1111)->setEnabled(false);
    lGrid->addLayout(ranges, 0, 1, 2, 1, Qt::AlignTop);
    auto* units = new QVBoxLayout;
    units->setSpacing(2);
    const char* const unitTexts[4] = {"В", "dBv", "дБн", "дБм"};
    for (int i = 0; i < 4; ++i)
        units->addWidget(AddRadio(1040, 1040 + i, QString::fromUtf8(unitTexts[i]), level));
    GetDlgItem(1041)->hide();
    lGrid->addLayout(units, 0, 2, 2, 1, Qt::AlignTop);
    auto* below = new QVBoxLayout;
    m_pWideEdit = AddControl(1052, new controls::CTeskEdit(level));
    m_pWideEdit->setReadOnly(true);
    GreenOnBlack(m_pWideEdit, QColor(0, 255, 0));
    m_pWideEdit->hide();
    below->addWidget(m_pWideEdit);
    auto* warning = AddControl(1054, new QLabel(QStringLiteral("Внимание !!! Вход перегружен !"), level));
    GreenOnBlack(warning, QColor(255, 0, 0));
    warning->hide();
    below->addWidget(warning);
    auto* options = new QHBoxLayout;
    for (auto [id, text] : {std::pair{1129, "префильтр"}, std::pair{1056, "-20 дБ"}}) {
        auto* box = AddControl(id, new QCheckBox(QString::fromUtf8(text), level));
        box->hide();
        box->setEnabled(false);
        options->addWidget(box);
    }
    below->addLayout(options);
    lGrid->addLayout(below, 1, 0);
    top->addWidget(level);

    auto* bottom = new QHBoxLayout;
    auto* time = new QGroupBox(QStringLiteral("T изм, с"), this);
    auto* tRow = new QHBoxLayout(time);
    const char* const timeTexts[4] = {"0.2", "0.5", "1.0", "2.0"};
    for (int i = 0; i < 4; ++i)
        tRow->addWidget(AddRadio(1137, 1137 + i, QString::fromLatin1(timeTexts[i]), time));
    bottom->addWidget(time);
    auto* spinner = AddControl(1135, new QLabel(QStringLiteral("-"), this));
    spinner->setFixedWidth(24);
    spinner->setAlignment(Qt::AlignCenter);
    bottom->addWidget(spinner);
    for (auto [id, text] : {std::pair{1049, "ku"}, std::pair{1136, "Static"}, std::pair{1053, "Полоса"}}) {
        auto* label = AddControl(id, new QLabel(QString::fromUtf8(text), this));
        label->hide();
        bottom->addWidget(label);
    }
    top->addLayout(bottom);
}

}  // namespace glassvorn
