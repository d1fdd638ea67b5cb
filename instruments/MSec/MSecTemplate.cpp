// The millisecond timer's dialog template: start and stop settings with their contacts, the time
// indicator, the series settings and results, and the buttons.
#include "MSec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvinel {

namespace {

enum : plat::UINT { CBN_CLOSEUP = 8 };

QLabel* Readout(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

void CMSec::BuildTemplate()
{
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);  // the contacts lie over the placeholders

    auto* mode = AddControl(1045, new QComboBox(this));
    mode->addItem(QStringLiteral("Дискретный вход - дискретный вход"));
    mode->addItem(QStringLiteral("Контактный выход - дискретный вход"));
    QObject::connect(mode, &QComboBox::activated, this, [this] { SendCommand(1045, CBN_CLOSEUP); });
    top->addWidget(mode);

    auto* events = new QGridLayout;
    const auto event = [this, events](int row, const QString& text, int comboId, int placeholderId) {
        events->addWidget(new QLabel(text, this), row, 0);
        auto* combo = AddControl(comboId, new QComboBox(this));
        combo->setMinimumWidth(70);
        events->addWidget(combo, row, 1);
        auto* placeholder = AddControl(placeholderId, new QLabel(QStringLiteral("contact"), this));
        placeholder->setFixedSize(44, 28);
        events->addWidget(placeholder, row, 2);
    };
    event(0, QStringLiteral("Старт по"), 1046, 1050);
    event(1, QStringLiteral("Стоп по"), 1047, 1051);
    auto* stopBy = Item<QComboBox>(1047);
    for (int n = 1; n <= 8; ++n)
        stopBy->addItem(QStringLiteral("D%1").arg(n));
    events->setColumnStretch(3, 1);
    top->addLayout(events);

    m_pScreenTime = AddControl(1004, new instr::CScreenUR(this));
    m_pScreenTime->setFixedSize(320, 84);
    top->addWidget(m_pScreenTime, 0, Qt::AlignHCenter);

    auto* series = new QGridLayout;
    const auto field = [this, series](int row, const QString& text, int id) {
        series->addWidget(new QLabel(text, this), row, 0);
        auto* edit = AddControl(id, new QLineEdit(this));
        edit->setFixedWidth(70);
        series->addWidget(edit, row, 1);
    };
    field(0, QStringLiteral("Tпаузы, с"), 1021);
    field(1, QStringLiteral("пусков"), 1040);
    series->addWidget(AddUpDown(1043, this), 1, 2);
    field(2, QStringLiteral("Время ожидания, с"), 1022);
    const auto readout = [this, series](int row, const QString& text, int id) {
        series->addWidget(new QLabel(text, this), row, 3, Qt::AlignRight);
        series->addWidget(AddControl(id, Readout(this)), row, 4);
    };
    readout(0, QStringLiteral("Тмин"), 1031);
    readout(1, QStringLiteral("Тср"), 1032);
    readout(2, QStringLiteral("Тмакс"), 1033);
    readout(3, QStringLiteral("Счёт"), 1048);
    series->addWidget(new QLabel(QStringLiteral("Текущее"), this), 3, 0);
    series->addWidget(AddControl(1049, Readout(this)), 3, 1, 1, 2);
    series->setColumnMinimumWidth(2, 20);
    top->addLayout(series);

    auto* buttons = new QHBoxLayout;
    for (auto [id, text] : {std::pair{1053, "Старт"}, std::pair{1028, "Стоп"}, std::pair{1029, "Сброс"},
                            std::pair{1044, "Таблица"}}) {
        auto* button = AddControl(id, new QPushButton(QString::fromUtf8(text), this));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* activity = AddControl(1002, new QLabel(QStringLiteral("-"), this));
    activity->setFixedWidth(24);
    activity->setAlignment(Qt::AlignCenter);
    buttons->addWidget(activity);
    top->addLayout(buttons);
}

}  // namespace corvinel
