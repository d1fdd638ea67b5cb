// The host against the emulated instrument's flash: the passport read when the link opens
// (model limits, the old layout, a missing number), the factory coefficient file copied out
// through the flash dialog and loaded, stored lengths the flash cannot hold, and the About
// box's data.
#include "FrameOnEmulator.h"

#include "dialogs/DlgReadFlash.h"
#include "platform/registry.h"
#include "TestPicture.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <fstream>
#include <iterator>

namespace flash_passport_emulator_test {

const std::string kOldLayout =
    "Внимание прибор прошит не верно!!!\nПерепрошейте прибор с помощью утилиты Update.exe\n"
    "Утилиту можно получить в фирме Тальвира.\n";
const std::string kNoNumber =
    "Внимание данный прибор необходимо перепрошить, не существующий номер прибора !!! \n"
    "Обратитесь к разработчикам.";
const std::string kReflash = "Внимание данный прибор необходимо перепрошить !!! \nОбратитесь к разработчикам.";
const std::string kReadError = "Ошибка чтения из Земила";
const std::string kNoStoredFile = "В памяти Земила ВЧ нет файла заводских коэффициентов";

std::vector<uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CModelVariant Variant(int32_t number, int8_t options1, int16_t options2)
{
    CModelVariant variant;
    variant.m_nNumber = number;
    variant.m_cOptions1 = options1;
    variant.m_nOptions2 = options2;
    return variant;
}

class FlashPassport : public FrameOnEmulator {
protected:
    // The copy of the flash's coefficient file into `path` with the dialog, started and left
    // to run; true when the whole file was copied.
    bool CopyWithDialog(const std::filesystem::path& path)
    {
        CDlgReadFlash dialog(m_frame->m_link.m_passport, path.string());
        dialog.OnInitDialog();
        dialog.OnStart();
        EXPECT_EQ(dialog.m_bRunning, 0);
        EXPECT_EQ(dialog.GetDlgItemText(CDlgReadFlash::IDC_START), "Старт");
        return dialog.m_bDone;
    }
};

TEST_F(FlashPassport, OptionWordsAndWarningsOfThePassportReadAtStart)
{
    struct Case {
        int32_t number;
        int8_t options1;
        int16_t options2;
        std::vector<std::string> warnings;
        int optionsPage;  // 1 in the new layout, 32 in the old one or without a valid passport
        double hGenUMax, lGenUMax;
        int hMultOption, newHF25, sinchro, anadigma, twoFreq;
    } cases[] = {
        {123, 0x05, 0x0B, {}, 1, 20.0, 75.0, 1, 0, 0, 0, 0},
        {321, 0x0D, 0x7D, {}, 1, 20.0, 5.0, 0, 1, 1, 1, 1},  // wide band, every option but bit 2
        {124, 0x05, 0x06, {kOldLayout}, 32, 10.0, 5.0, 1, 0, 0, 0, 0},
        // Skipped options keep what the profile gave: 10 V, 75 V and no option.
        {0, 0x05, 0x0B, {kNoNumber}, 32, 10.0, 75.0, 0, 0, 0, 0, 0},
        {125, 0x07, 0x0B, {kReflash}, 32, 10.0, 75.0, 0, 0, 0, 0, 0},
    };
    StartEmulator("COM41");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        m_emulator.Model().SetVariant(Variant(c.number, c.options1, c.options2));
        PagesRead();
        StartHost();
        EXPECT_EQ(PassportTexts(), c.warnings);
        std::set<int> pages = PagesRead();
        EXPECT_TRUE(pages.count(0));
        EXPECT_TRUE(pages.count(c.optionsPage));
        EXPECT_FALSE(pages.count(c.optionsPage == 1 ? 32 : 1));
        const halvorsk::tagSetup& setup = *m_app->m_pSetup;
        const halvorsk::tagVirtualPribor& pribor = *m_app->m_pVirtualPribor;
        EXPECT_EQ(pribor.m_nDeviceNumber.Get(), c.number);
        EXPECT_EQ(m_frame->m_nInstrumentNumber, c.number);
        EXPECT_EQ(pribor.m_nStateBits.Get(), 0xFFFF);
        EXPECT_EQ(pribor.m_nPassportYear.Get(), 2026);
        EXPECT_EQ(setup.m_dHGenUMax.Get(), c.hGenUMax);
        EXPECT_EQ(setup.m_dLGenUMax.Get(), c.lGenUMax);
        EXPECT_EQ(setup.m_bHMultOption.Get(), c.hMultOption);
        EXPECT_EQ(setup.m_bNewHF25.Get(), c.newHF25);
        EXPECT_EQ(setup.m_bSinchro.Get(), c.sinchro);
        EXPECT_EQ(setup.m_bAnadigma.Get(), c.anadigma);
        EXPECT_EQ(setup.m_bNewHF25_2Freq.Get(), c.twoFreq);
        // The frequency limits are the model's the passport names, from the first start.
        EXPECT_EQ(setup.m_dHFreqMax.Get(), c.newHF25 ? 2500000.0 : 630000.0);
        EXPECT_EQ(setup.m_dSelVFreqMin.Get(), c.newHF25 ? 300.0 : 24000.0);
        StopHost();
        // The next start reads no profile this one wrote.
        plat::RegDeleteTree(plat::HKEY_CURRENT_USER, "Software\\Talvirex");
    }
}

// The command end to end on a stored file of 1000 bytes (31 whole pages and 8 bytes); so small
// a file is no coefficient file, and loading it says so.
TEST_F(FlashPassport, FactoryFileIsCopiedByteForByteAndOfferedForLoading)
{
    CModelVariant variant = Variant(512, 0x05, 0x0B);
    variant.m_coefficients.resize(1000);
    for (size_t i = 0; i < variant.m_coefficients.size(); ++i)
        variant.m_coefficients[i] = uint8_t(i * 7 + 3);
    StartEmulator("COM42", variant);
    StartHost();

    const std::filesystem::path copy = m_folder / "copy512.cfg";
    m_answerer.AnswerFile(copy.string());
    m_answerer.Answer(plat::IDYES);  // apply the copy
    m_answerer.Answer(plat::IDOK);
    m_answerer.Answer(plat::IDNO);
    int scanDuringCopy = -1;
    int progress = -1;
    OnModal<CDlgReadFlash>([&](CDlgReadFlash& dialog) {
        scanDuringCopy = m_frame->m_bScanEnabled;
        EXPECT_EQ(dialog.windowTitle(), "Чтение из памяти Земила ВЧ");
        dialog.OnStart();
        progress = dialog.Item<QProgressBar>(CDlgReadFlash::IDC_PROGRESS)->value();
        dialog.OnOK();
    });
    PagesRead();
    QAction* command = m_frame->MenuAction(32781);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();

    EXPECT_EQ(scanDuringCopy, 0) << "the frame timer rests during the copy";
    EXPECT_EQ(m_frame->m_bScanEnabled, 1);
    EXPECT_EQ(progress, 100);
    std::set<int> pages = PagesRead();
    EXPECT_EQ(*pages.begin(), 20);
    EXPECT_EQ(*pages.rbegin(), 21 + 31);
    EXPECT_EQ(FileBytes(copy), variant.m_coefficients);
    const std::vector<std::string> texts = m_answerer.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[texts.size() - 2], "Применить загруженные коэффициенты?");
    EXPECT_EQ(texts.back(), "Файл " + copy.string() + " не содержит коэффициентов или поврежден");
    EXPECT_EQ(m_app->m_pVirtualPribor->m_szCfgFileName.Text(), "отсутствует");

    // Without the link the command is greyed and does nothing.
    m_frame->m_link.OnToggleLink();
    m_frame->UpdateStatusPane();
    EXPECT_FALSE(command->isEnabled());
    m_frame->SendMessage(plat::WM_COMMAND, 32781, 0);
    EXPECT_EQ(m_answerer.Texts(), texts) << "no file dialog";
}

TEST_F(FlashPassport, StoredLengthsTheFlashCannotHoldCopyNothing)
{
    std::vector<uint8_t> file(700);
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = uint8_t(i * 13 + 1);
    struct Case {
        int64_t storedLength;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {kNoStoredFile}},
        {5, {kNoStoredFile}},
        {32, {kNoStoredFile}},
        {int64_t(CDevicePassport::kMaxStoredLength) + 1, {kReadError}},
        {0x7FFFFFFFFFFFLL, {kReadError}},
    };
    StartEmulator("COM43");
    StartHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLength);
        CModelVariant variant;
        variant.m_coefficients = file;
        variant.m_nStoredLength = c.storedLength;
        m_emulator.Model().SetVariant(variant);
        const size_t shown = m_answerer.Texts().size();
        for (const std::string& text : c.texts)
            m_answerer.Answer(plat::IDOK, text);
        const std::filesystem::path copy = m_folder / "copy.cfg";
        EXPECT_FALSE(CopyWithDialog(copy));
        EXPECT_FALSE(std::filesystem::exists(copy)) << "no part of a file is left behind";
        std::vector<std::string> texts = m_answerer.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + long(shown), texts.end()), c.texts);
    }
    // A few bytes more than a page are copied as they are.
    CModelVariant variant;
    variant.m_coefficients.assign(file.begin(), file.begin() + 37);
    m_emulator.Model().SetVariant(variant);
    EXPECT_TRUE(CopyWithDialog(m_folder / "short.cfg"));
    EXPECT_EQ(FileBytes(m_folder / "short.cfg"), variant.m_coefficients);
}

TEST_F(FlashPassport, StopEndsTheTransferAndLeavesNoFile)
{
    CModelVariant variant;
    variant.m_coefficients.assign(4000, 0x5A);
    StartEmulator("COM44", variant);
    StartHost();
    const std::filesystem::path copy = m_folder / "stopped.cfg";
    CDlgReadFlash dialog(m_frame->m_link.m_passport, copy.string());
    dialog.OnInitDialog();
    dialog.show();
    QString running;
    // The click lands while the first page is awaited; the picture shows the running copy.
    QTimer::singleShot(0, &m_timers, [&] {
        running = dialog.GetDlgItemText(CDlgReadFlash::IDC_START);
        EXPECT_FALSE(dialog.GetDlgItem(plat::IDOK)->isEnabled());
        dialog.OnOK();  // refused while running
        dialog.OnStart();
    });
    dialog.OnStart();
    EXPECT_EQ(running, "Стоп");
    EXPECT_EQ(dialog.m_bDone, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetDlgItem(plat::IDOK)->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(FlashPassport, PictureOfTheFlashDialog)
{
    CModelVariant variant;
    variant.m_coefficients.assign(1200, 0x11);
    StartEmulator("COM45", variant);
    StartHost();
    CDlgReadFlash dialog(m_frame->m_link.m_passport, (m_folder / "picture.cfg").string(), m_frame);
    dialog.OnInitDialog();
    dialog.show();
    bool saved = false;
    QTimer::singleShot(900, &m_timers, [&] {
        saved = zemiltest::SavePicture(dialog, "flash_dialog.png");
    });
    dialog.OnStart();
    EXPECT_TRUE(dialog.m_bDone);
    EXPECT_TRUE(saved);
}

TEST_F(FlashPassport, AboutBoxDataFromTheInstrument)
{
    CModelVariant variant = Variant(777, 0x05, 0x7F);
    const uint8_t version[6] = {0x07, 0xDA, 11, 3, 0, 1};  // 3.11.2010
    std::copy(std::begin(version), std::end(version), variant.m_version);
    StartEmulator("COM46", variant);
    StartHost();
    CAboutInfo info = m_app->AboutInfo();
    EXPECT_EQ(info.m_bLinkOn, 1);
    EXPECT_EQ(info.m_nDeviceNumber, 777);
    EXPECT_EQ(info.m_nFlashOptions2, 0x7Fu);
    EXPECT_EQ(info.m_dLGenUMax, 5.0);
    CAboutDlg dialog;
    dialog.Fill(info);
    EXPECT_EQ(dialog.Text(1031), "Версия программы MK Земил ВЧ от 3.11.2010");
    EXPECT_EQ(dialog.Text(1035), "777");
    EXPECT_EQ(dialog.Text(1037), "16.12.2026");
    EXPECT_EQ(dialog.Text(1038), "20.0 В (двухчастотный)");
    EXPECT_EQ(dialog.Text(1049), "предварительный фильтр sV");
    EXPECT_NE(dialog.Text(1029).toStdString().find(CAboutDlg::BuildDate(info.m_strProgramFile)), std::string::npos);
    EXPECT_NE(CAboutDlg::BuildDate(info.m_strProgramFile), "2004") << "the test program's own file";
    // The menu command shows the same; a picture of the box as it is shown.
    QString shownNumber;
    bool pictureSaved = false;
    OnModal<CAboutDlg>([&](CAboutDlg& about) {
        shownNumber = about.Text(1035);
        pictureSaved = zemiltest::SavePicture(about, "about_box.png");
        about.accept();
    });
    m_frame->MenuAction(57664)->trigger();
    EXPECT_EQ(shownNumber, "777");
    EXPECT_TRUE(pictureSaved);

    m_frame->m_link.OnToggleLink();
    const size_t traffic = m_emulator.Model().Log().size();
    info = m_app->AboutInfo();
    EXPECT_EQ(info.m_bLinkOn, 0);
    EXPECT_EQ(m_emulator.Model().Log().size(), traffic) << "no version asked without the link";
}

}  // namespace flash_passport_emulator_test
