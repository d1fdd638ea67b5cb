// The automatic calibration and verification from the host's launcher on the emulated wide-band
// instrument with the emulated calibrator on COM7. Calibration: step 0 calibration, step 1 "1 В"
// and "1 В широкополосник"; the calibrator gets the reset and each cell's commands, decade 2 of
// the records holds the raw readings of the calibrator's known levels through the wired gains,
// the day's automatic file loads back with them, and the log begins as the system writes it.
// Verification: groups 1 and 2 on ideal selective records; the calibrator gets each point's
// commands, and the protocol, read back with openpyxl, holds the number, the date and each
// point's reading through the wired gain, and nothing else changed. The dialogs are pictured,
// the attention dialog during a sweep and the progress notice while it confirms.
#include "CalibrationLog.h"
#include "KestrubalIds.h"
#include "KestrubalTestHost.h"
#include "Kestrubalstep3_1.h"
#include "Kestrubalstep5_2.h"
#include "VerificationFiles.h"
#include "VerificationPoint.h"
#include "VerificationProtocol.h"
#include "FasterClock.h"
#include "tests/FrameOnEmulator.h"

#include "Attention_Calibration.h"
#include "TestPicture.h"
#include "Wait.h"
#include "emulator/calibrator/Calibrator.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <map>

#include <regex>

namespace {

using namespace kestrubal;

constexpr plat::WPARAM ID_MODE_SELV_AUTO_CALIBR = 32910;
constexpr double kSelectiveRawPerVolt = 4000.0;  // millivolts times the meter factor 4
constexpr double kWideRawPerVolt = 1000.0;       // millivolts, no factor

class KestrubalInHost : public FrameOnEmulator {
protected:
    // The calibrator on COM7 feeding the emulator's source "cal", wired by the lines given, and
    // the host on the wide-band model.
    void Start(const std::vector<std::string>& wiringLines)
    {
        plat::SetRegistryKey("Talvirex\\Zemil KLD");
        plat::SetProfileName("Hollcarn");
        plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
        CWiring wiring;
        for (const std::string& line : wiringLines)
            ASSERT_TRUE(wiring.Parse(line)) << line;
        m_emulator.Model().SetWiring(wiring);
        m_calibrator.m_calibrator.m_onOutput = [this](double volts, double hertz) {
            m_emulator.Model().SetCalibratorOutput(volts, hertz);
        };
        ASSERT_TRUE(m_calibrator.Start("COM7"));
        StartOnEmulator("COM73", {"--model", "new-hf"});
        m_app->m_pSetup->m_nTizm[3] = 782;
        m_nDevice = m_app->m_pVirtualPribor->m_nDeviceNumber;
    }
    void TearDown() override
    {
        m_calibrator.Stop();
        FrameOnEmulator::TearDown();
    }
    // One limit's run, pictured with its attention dialog during the first sweep (a timer looks,
    // as the sweep runs inside the run's own tick).
    void RunOfALimit(const std::string& picture)
    {
        m_answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([picture](plat::CDialog& d) {
                QTimer look;
                bool pictured = false;
                QObject::connect(&look, &QTimer::timeout, [&] {
                    for (QWidget* widget : QApplication::allWidgets()) {
                        auto* attention = dynamic_cast<calibframe::CAttention_Calibration*>(widget);
                        if (!pictured && attention && attention->isVisible()) {
                            pictured = zemiltest::SavePicture(d, picture + ".png")
                                && zemiltest::SavePicture(*attention, "dialog_1207.png");
                        }
                    }
                });
                look.start(20);
                EXPECT_TRUE(kestrubaltest::WaitUntil([&d] { return !static_cast<CKestrubalstep3_1&>(d).Kit().m_bRunning; }));
                EXPECT_TRUE(pictured);
            })
            .EndsItself();
        m_answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    }

    CCalibratorEmulator m_calibrator;
    int m_nDevice = 0;
};

// The cells of the result that differ from the template's, read with openpyxl: "sheet cell
// value" per line, numbers as Python writes them; Debian's python3-openpyxl.
std::map<std::string, std::string> ChangedCells(const std::string& original, const std::string& result)
{
    static const char script[] = R"(
import sys, openpyxl
a = openpyxl.load_workbook(sys.argv[1]); b = openpyxl.load_workbook(sys.argv[2])
assert a.sheetnames == b.sheetnames, (a.sheetnames, b.sheetnames)
for i, name in enumerate(a.sheetnames, 1):
    sa, sb = a[name], b[name]
    for row in range(1, max(sa.max_row, sb.max_row) + 1):
        for col in range(1, max(sa.max_column, sb.max_column) + 1):
            va, vb = sa.cell(row, col).value, sb.cell(row, col).value
            if va != vb:
                print(i, sb.cell(row, col).coordinate, repr(vb) if isinstance(vb, float) else vb)
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, QString::fromStdString(original), QString::fromStdString(result)});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::map<std::string, std::string> changed;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(' ');
        if (fields.size() >= 3)
            changed[(fields[0] + " " + fields[1]).toStdString()] = line.section(' ', 2).toStdString();
    }
    return changed;
}

TEST_F(KestrubalInHost, CalibratesTheOneVoltLimitsFromTheCalibratorsKnownLevels)
{
    Start({"gain cal selv-1 0.97", "gain cal selv-2 0.99"});
    FasterClock clock(20.0);
    m_answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    m_answerer.Dialog(IDD_STEP0).Check(IDC_CALIBRATION, 1).End(plat::IDOK, "host_dialog_1208.png");
    plat::DialogScript& limits = m_answerer.Dialog(IDD_STEP1);
    for (int column = 0; column < 4; ++column)
        limits.Check(IDC_COLUMN + column, 0);
    limits.Check(IDC_LIMIT + 6, 1).Check(IDC_LIMIT + 7, 1).End(plat::IDOK, "host_dialog_1200.png");
    RunOfALimit("host_dialog_1203");
    RunOfALimit("host_dialog_1203_wideband");
    m_answerer.Dialog(IDD_STEP1).End(plat::IDCANCEL);
    m_answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    const CCalibrationLog log(m_nDevice);
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_AUTO_CALIBR, 0);

    const char* const voltages[5] = {"V0.0000", "V100.00", "V200.00", "V500.00", "V1000.0"};
    std::string expected = "R\r\n";
    for (int run = 0; run < 2; ++run) {
        for (const char* voltage : voltages)
            expected += std::string(voltage) + "\r\nK100.00\r\nQ\r\n";
        expected += "R\r\n";
    }
    EXPECT_EQ(m_calibrator.Received(), expected);

    const double levels[5] = {0, 0.1, 0.2, 0.5, 1.0};
    const halvorsk::tagUBRENNOL_W& selective = m_app->m_SelV.m_Range[2];
    const halvorsk::tagUBRENNOL_W& wide = m_app->m_SelVWide.m_Range[2];
    for (int c = 0; c < 5; ++c) {
        for (int band = 0; band < 4; ++band)
            EXPECT_DOUBLE_EQ(selective.m_Band[band].m_Calibr[1].m_dPoint[c], 0.97 * levels[c] * kSelectiveRawPerVolt)
                << band << " " << c;
        EXPECT_DOUBLE_EQ(wide.m_Band[0].m_Calibr[1].m_dPoint[c], 0.99 * levels[c] * kWideRawPerVolt) << c;
    }
    EXPECT_DOUBLE_EQ(selective.m_dOverload, 0.99 * kWideRawPerVolt);

    std::string file = CCalibrationLog::CoefficientFileName(m_nDevice);
    EXPECT_NE(file.find(plat::Format("auto_cfg/%d/%d_", m_nDevice, m_nDevice)), std::string::npos) << file;
    const halvorsk::tagSELV calibrated = m_app->m_SelV;
    m_app->m_SelV = halvorsk::tagSELV();
    m_app->m_SelVWide = halvorsk::tagSELV();
    ASSERT_EQ(m_app->LoadCoefficientFile(file, 0, 0), 1);
    EXPECT_DOUBLE_EQ(m_app->m_SelV.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[4], calibrated.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[4]);
    EXPECT_DOUBLE_EQ(m_app->m_SelVWide.m_Range[2].m_Band[0].m_Calibr[1].m_dPoint[3], 0.99 * 0.5 * kWideRawPerVolt);

    const std::string head = plat::ToCp1251(plat::Format(
        "\r\n[Автоматическая калибровка с помощью калибратора Н5-3]\r\n[Номер Земила - %d ]\r\nначало ", m_nDevice));
    const std::string written = plat::ReadRegularFile(log.Path(), 1 << 20);
    EXPECT_EQ(written.substr(0, head.size()), head);
    const std::string started = written.substr(head.size(), written.find('\r', head.size()) - head.size());
    EXPECT_TRUE(std::regex_match(started, std::regex(R"(\d\d:\d\d:\d\d \d\d [A-Z][a-z]+ \d{4} )"))) << started;
    EXPECT_NE(started.find(CCalibrationLog::Now("%B %Y")), std::string::npos) << started;
}

TEST_F(KestrubalInHost, VerifiesGroupsOneAndTwoIntoTheProtocolThroughTheWiredGain)
{
    Start({"gain cal selv-1 0.98", "fine selv-1"});
    StraightCurrentAndLevelCurves(true);
    kestrubaltest::RemoveSavedProtocols(m_nDevice);
    // Twenty times as fast as real time: the emulated calibrator's thread applies each point's
    // level within the host's settling wait also on a loaded machine.
    FasterClock clock(20.0);
    m_answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    m_answerer.Dialog(IDD_STEP0).Check(IDC_VERIFICATION, 1).End(plat::IDOK);
    m_answerer.Dialog(IDD_STEP5).Check(IDC_GROUP + 2, 0).Check(IDC_GROUP + 3, 0).End(plat::IDOK, "host_dialog_1209.png");
    m_answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    for (int k = 0; k <= 18; ++k)
        m_answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    m_answerer.Dialog(IDD_STEP5).End(plat::IDCANCEL);
    m_answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    QTimer look;
    bool pictured = false;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* progress = dynamic_cast<CKestrubalstep5_2*>(widget);
            if (!pictured && progress && progress->isVisible() && progress->m_strText3.empty()
                && progress->m_strText2.rfind("+++", 0) == 0)
                pictured = zemiltest::SavePicture(*progress, "host_dialog_1211.png");
        }
    });
    look.start(10);
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_AUTO_CALIBR, 0);
    look.stop();
    EXPECT_TRUE(pictured);

    std::string expected = "R\r\nR\r\n";
    for (int k = 0; k <= 18; ++k) {
        const VerificationPoint& point = VerificationPointAt(k);
        expected += CCalibratorProtocol::VerificationVoltageCommand(point.nominal * 1000) + "\r\n"
            + CCalibratorProtocol::VerificationFrequencyCommand(point.frequency / 1000) + "\r\nQ\r\n";
    }
    EXPECT_EQ(m_calibrator.Received(), expected);
    EXPECT_NE(expected.find("V1.5000\r\nK300.00\r\n"), std::string::npos);
    EXPECT_NE(expected.find("V150.00\r\nK300.00\r\n"), std::string::npos);
    EXPECT_NE(expected.find("V1500.0\r\nK300.00\r\n"), std::string::npos);
    EXPECT_NE(expected.find("V1.0000\r\nK1.0000\r\n"), std::string::npos);

    const std::vector<std::string> saved = kestrubaltest::SavedProtocols(m_nDevice);
    ASSERT_EQ(saved.size(), 1u);
    // Beside the pictures, for a look at the filled protocol in a spreadsheet program.
    std::filesystem::copy_file(saved[0], zemiltest::PicturePath("kestrubal_protocol.xlsx").toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
    const std::map<std::string, std::string> changed = ChangedCells(CVerificationProtocol::TemplatePath(), saved[0]);
    EXPECT_EQ(changed.size(), 2u + 19u);
    EXPECT_EQ(changed.count("1 C1") ? changed.at("1 C1") : "", std::to_string(m_nDevice));
    EXPECT_EQ(changed.count("1 M1") ? changed.at("1 M1") : "", CCalibrationLog::Now("%d.%m.%y"));
    // The emulated meter averages 782 exact samples of a measurement: it resolves 1.3 µV.
    for (int k = 0; k <= 18; ++k) {
        const std::string cell = "4 " + CVerificationProtocol::CellOfPoint(k);
        ASSERT_TRUE(changed.count(cell)) << cell;
        const double expectedValue = 0.98 * VerificationPointAt(k).nominal * ScaleOfPoint(k);
        EXPECT_NEAR(std::stod(changed.at(cell)), expectedValue, 1.3e-6 * ScaleOfPoint(k)) << cell;
    }
    EXPECT_NEAR(std::stod(changed.count("4 D25") ? changed.at("4 D25") : "0"), 14.7, 0.0013);

    const plat::ZipParts result = kestrubaltest::PartsOfFile(saved[0]);
    const plat::ZipParts original = kestrubaltest::PartsOfFile(CVerificationProtocol::TemplatePath());
    for (const plat::ZipPart& part : original.Parts())
        if (part.name != "xl/worksheets/sheet1.xml" && part.name != "xl/worksheets/sheet4.xml") {
            EXPECT_EQ(kestrubaltest::PartOf(result, part.name), part.data) << part.name;
        }
}

}  // namespace
