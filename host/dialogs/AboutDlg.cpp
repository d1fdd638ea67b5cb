// The About box's texts from the version constants, the program file and the passport.
#include "AboutDlg.h"

#include "FileHelpers.h"
#include "common/records/MeasurementHelpers.h"
#include "platform/text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These ids are the keys of m_controls and the ids that Text takes. An id needs a row in the
// constructor's table before SetText or Text may use it.
constexpr int IDC_VERSION = 1029, IDC_FIRMWARE = 1031, IDC_NUMBER = 1035, IDC_DATE = 1037,
              IDC_HGEN = 1038, IDC_HMULT = 1039, IDC_LGEN = 1040, IDC_MAINS = 1041,
              IDC_PREFILTER = 1049;
// The fields whose content comes from the passport. Fill writes one reason into all of them when
// there is no passport data; the firmware and number fields are set apart because they differ
// between the two cases.
constexpr int optionIds[] = {IDC_DATE, IDC_HGEN, IDC_HMULT, IDC_LGEN, IDC_MAINS, IDC_PREFILTER};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Земил ВЧ");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    struct Row {
        int id;
        const char* label;
    } rows[] = {{IDC_VERSION, nullptr},
                {IDC_FIRMWARE, nullptr},
                {IDC_NUMBER, "Номер Земила"},
                {IDC_DATE, "Дата изготовления"},
                {IDC_HGEN, "ВЧ Генератор Uвых = "},
                {IDC_HMULT, "ВЧ Мультиметр Rвх = "},
                {IDC_LGEN, "НЧ Генератор Uвых = "},
                {IDC_MAINS, nullptr},
                {IDC_PREFILTER, nullptr}};
    int line = 0;
    // A row with a label takes two columns, caption and value. A row without one spans both,
    // because Fill writes its whole sentence, or a blank, into the single field.
    for (const Row& row : rows) {
        auto* text = new QLabel;
        m_controls[row.id] = text;
        if (row.label) {
            grid->addWidget(new QLabel(row.label), line, 0);
            grid->addWidget(text, line++, 1);
        } else {
            grid->addWidget(text, line++, 0, 1, 2);
        }
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

std::string CAboutDlg::BuildDate(const std::string& programFile)
{
    std::string day = tessaprim::FileModificationDay(programFile);
    return day.empty() ? "2004" : day;
}

// Looks the field up with at(), so an id that the constructor did not register throws
// std::out_of_range instead of adding a null entry to the map.
void CAboutDlg::SetText(int id, const std::string& text) { m_controls.at(id)->setText(QString::fromStdString(text)); }

QString CAboutDlg::Text(int id) const { return m_controls.at(id)->text(); }

// Ends in one of three ways: link off, instrument number below 1, or full data. Each way sets all
// nine fields, so a second call with other data leaves no text of the first one behind.
void CAboutDlg::Fill(const CAboutInfo& info)
{
    const int* v = HOLLCARN_FILE_VERSION;
    // The third version number is padded to three digits: 4, 6, 15 with build 117 reads
    // 4.6.015(117). The fourth element, v[3], is not shown.
    SetText(IDC_VERSION, plat::Format("Версия программы Земил ВЧ %d.%d.%03d(%d) от %s", v[0], v[1], v[2],
                                      HOLLCARN_BUILD_NUMBER, BuildDate(info.m_strProgramFile).c_str()));
    if (!info.m_bLinkOn) {
        SetText(IDC_FIRMWARE, "Версия программы MK Земил ВЧ нет данных (прибор выключен)");
        SetText(IDC_NUMBER, "0");
        for (int id : optionIds)
            SetText(id, "нет данных - прибор выключен");
        return;
    }
    // The words arrive as year, month, day and are printed in reverse, so {5, 3, 12} reads 12.3.5.
    SetText(IDC_FIRMWARE, plat::Format("Версия программы MK Земил ВЧ от %d.%d.%d", info.m_nFirmware[2],
                                       info.m_nFirmware[1], info.m_nFirmware[0]));
    SetText(IDC_NUMBER, std::to_string(info.m_nDeviceNumber));
    // The number itself is already shown as received; zero or a negative one means that the
    // passport fields are not used at all.
    if (info.m_nDeviceNumber < 1) {
        for (int id : optionIds)
            SetText(id, "нет данных - прибор не прошит");
        return;
    }
    const uint32_t& options = info.m_nFlashOptions2;
    SetText(IDC_LGEN, plat::Format("%0.1f В", info.m_dLGenUMax));
    SetText(IDC_HMULT, info.m_bHMultOption ? "100 кОм" : "10 кОм");
    SetText(IDC_HGEN, plat::Format("%0.1f В %s", info.m_dHGenUMax, halvorsk::GetBit(options, 7) ? "(двухчастотный)" : " "));
    SetText(IDC_MAINS, halvorsk::GetBit(options, 5) ? "синхронизация с сетью" : " ");
    SetText(IDC_PREFILTER, halvorsk::GetBit(options, 6) ? "предварительный фильтр sV" : " ");
    // Day, month and year are each checked against their own range. The zeros that CAboutInfo
    // starts with fail, which gives the "not recorded" text rather than 0.0.0.
    const bool valid = info.m_nPassportDay >= 1 && info.m_nPassportDay <= 31 && info.m_nPassportMonth >= 1 &&
                       info.m_nPassportMonth <= 12 && info.m_nPassportYear >= 1;
    SetText(IDC_DATE, valid ? plat::Format("%d.%d.%d", info.m_nPassportDay, info.m_nPassportMonth,
                                           info.m_nPassportYear)
                            : "не записана");
}
