// Coefficient files: every load goes into a scratch set that is committed whole (a file's
// values, or the defaults when it is damaged), and every save is verified from a temporary
// file before that file replaces the old one, so the records and the files on disk always hold
// one file's values, never a mix.
#include "CoefficientFiles.h"

#include "CoefficientText.h"
#include "FileErrors.h"
#include "PathHelpers.h"
#include "RegistryHelpers.h"
#include "TextFunctions.h"
#include "TimedMessageBox.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QString>

#include <cstdlib>
#include <ctime>
#include <filesystem>

using namespace halvorsk;
using tessaprim::StExt;
using tessaprim::StFileNameNoExt;

namespace {

// Reading and storing the current file's name both go through this index, so they reach the same
// registry entry.
constexpr int kOptionKey = 10;
constexpr char kNoFile[] = "отсутствует";
constexpr char kNotConnected[] = "(не подключен)";
constexpr int kSaveAttempts = 3;
constexpr uint32_t kConfirmTimeoutMs = 15000;
constexpr char kBackupFolder[] = "c:\\auto_cfg\\BAK_CFG\\";

constexpr char kOldFileQuestion[] =
    "Файлы коэффициентов устарели, возможна некорректная работа устройства.  Обратитесь в "
    "сервисный центр.\n\nЗагрузить устаревший файл коэффициентов?";
constexpr char kDamagedFile[] = "Файл %1 не содержит коэффициентов или поврежден";
constexpr char kForeignFile[] =
    "Вы загружаете файл коэффициентов для Земила N%1, а Вы работаете с Земилом N%2";
constexpr char kNameMismatch[] =
    "В имени файла коэф. содержится номер Земила N%1, а Вы работаете с Земилом N%2. \n\n\n"
    "                                   ЗАПИСЬ ЗАПРЕЩЕНА !!!";
// Numbered fills %1 and %2 in the question texts; the %lu of a countdown text is left for
// TimedMessageBox, which gets it as a separate argument.
constexpr char kNameCountdown[] = "\nвсё равно запись будет произведенена через %lu сек !";
constexpr char kLoadedMismatch[] =
    "Вы хотите (пере)записать файл коэффициентов для Земила N%1, а Вы работаете с Земилом N%2. "
    "Вы уверены?";
constexpr char kLoadedCountdown[] = "\n   Да будем уверены через %lu сек !";
constexpr char kWriteFailed[] = "Ошибка при записи, не возможно записать файл коэф. на диск";
constexpr char kLoadQuestion[] =
    "Для получения достоверных результатов измерений требуется загрузка корректирующих "
    "коэффициентов.\nВ режиме просмотра загрузка коэффициентов необязательна.\n\nЗагрузить?";

// The last 500 characters of the file's name without folder and extension.
std::string ShownName(const std::string& name)
{
    // The cut is made on a QString, because cutting the UTF-8 bytes could split a Cyrillic letter.
    return QString::fromStdString(StFileNameNoExt(name)).right(500).toStdString();
}

// The instrument number a file's name carries; 0 when it carries none.
int NumberInName(const std::string& name)
{
    return int(std::strtol(LeaveOnlyNumerals(StFileNameNoExt(name)).c_str(), nullptr, 10));
}

}  // namespace

CCoefficientFiles::CCoefficientFiles(CHollcarnAppBase& app) : m_app(app) {}

// The name goes both ways: its folder is where the dialog opens, and it is overwritten only after
// a choice, so Cancel leaves the caller's name as it was.
bool CCoefficientFiles::AskFileName(bool open, std::string& name)
{
    plat::FileDialogRequest request;
    request.open = open;
    request.defaultExt = "cfg";
    request.fileName = "*.cfg";
    request.filter = "Файлы коэффициентов(*.cfg)|*.cfg|Все файлы (*.*)|*.*||";
    // Beside the file named so far; a file saved over is asked about first.
    request.folder = std::filesystem::path(name).parent_path().string();
    request.overwritePrompt = !open;
    std::optional<std::string> chosen = plat::FileDialog(request);
    if (!chosen)
        return false;
    name = *chosen;
    return true;
}

void CCoefficientFiles::TitleChanged() const
{
    if (m_titleChanged)
        m_titleChanged();
}

void CCoefficientFiles::SetCfgFileName(const std::string& name)
{
    m_app.m_pVirtualPribor->m_szCfgFileName.SetText(ShownName(name));
    TitleChanged();
}

void CCoefficientFiles::StoreCurrentFileName(const std::string& name)
{
    SaveCfgFileNameToReestor(CHollcarnAppBase::kOptionRoot,
                             m_app.m_pSetup->m_szWndKey[kOptionKey].Text().c_str(), name);
}

// The assignment through the base class replaces the records alone and leaves the rest of the
// application object untouched. The file's number and m_dAux2 live in the virtual instrument, so
// they are copied separately.
void CCoefficientFiles::Commit(const CCoefficientFile& file)
{
    static_cast<CCoefficientRecords&>(m_app) = file.m_Records;
    m_app.m_pVirtualPribor->m_nCfgDeviceNumber = file.m_nDeviceNumber;
    m_app.m_pVirtualPribor->m_LGen.m_dAux2 = file.m_dLGenAux2;
}

void CCoefficientFiles::CommitDefaults()
{
    m_app.ResetRecords();
}

// Returns 3 when the dialog is cancelled or an old file is refused, 0 after a file or archive
// error, and 1 otherwise, even when a damaged file was replaced by the defaults. LoadUntilDone
// steers by these values. After every failure past the dialog, name holds kNoFile.
int CCoefficientFiles::Load(std::string& name, int ask)
{
    if (ask && !AskFileName(true, name))
        return 3;
    // Items an older file lacks keep their defaults; the points and the file's number keep
    // what they held.
    CCoefficientFile file;
    // Commit later copies these three back whatever the version. A version 115 file has a number
    // but no points and no m_dLGenAux2, so the points and the extra value seeded here return
    // unchanged.
    file.m_Records.m_arrLGenPoints = m_app.m_arrLGenPoints;
    file.m_nDeviceNumber = m_app.m_pVirtualPribor->m_nCfgDeviceNumber;
    file.m_dLGenAux2 = m_app.m_pVirtualPribor->m_LGen.m_dAux2;
    SetCfgFileName(name);
    bool whole = false;
    try {
        plat::Archive ar = plat::LoadArchiveFile(name, kCoefficientFileMaxSize);
        // A file that is too short or has another extension is not parsed at all: whole stays
        // false and the damaged-file branch below handles it.
        if (ar.Bytes().size() > kCoefficientFileMinSize && StExt(name) == "cfg") {
            int32_t version = CCoefficientFile::LoadVersion(ar);
            // The version is settled before any record is read. Version 116 brings up the question
            // and 117 does not; 118 or a negative number skips both the question and file.Load and
            // ends as a damaged file.
            if (version >= 0 && version < kCoefficientFileVersion
                && plat::AfxMessageBox(kOldFileQuestion, plat::MB_ICONWARNING | plat::MB_YESNO) != plat::IDYES) {
                // Refusing an old file does not keep the earlier records: the defaults take their
                // place.
                CommitDefaults();
                name = kNoFile;
                SetCfgFileName(name);
                return 3;
            }
            whole = version >= 0 && version <= kCoefficientFileVersion && file.Load(ar, version);
        }
    } catch (const plat::FileError& error) {
        // The defaults go in before the message, so the records are already one complete set while
        // the user reads it. The half-read scratch file is simply dropped.
        CommitDefaults();
        WorkWithFileError(error.cause(), 0);
        name = kNoFile;
        SetCfgFileName(name);
        return 0;
    } catch (const plat::ArchiveError& error) {
        CommitDefaults();
        WorkWithFileError(error.cause(), 1);
        name = kNoFile;
        SetCfgFileName(name);
        return 0;
    }
    if (!whole) {
        CommitDefaults();
        std::string text = kDamagedFile;
        // The message needs the real name, so it must come before name is overwritten with
        // kNoFile.
        plat::AfxMessageBox(ReplaceStr(text, "%1", name), plat::MB_OK);
        name = kNoFile;
        SetCfgFileName(name);
        // The result 1 keeps LoadUntilDone from asking for another file. The registry is not
        // written on this path, so the stored name is still the earlier one.
        return 1;
    }
    // The application's records change only here, once every record has been read with its own id.
    Commit(file);
    StoreCurrentFileName(name);
    int deviceNumber = m_app.m_pVirtualPribor->m_nDeviceNumber;
    // This only informs, since the file is already committed. A file for instrument 12 with
    // instrument 15 connected brings the warning; a file number of 0 or less, or a closed link,
    // does not.
    if (IsLinkOn() && file.m_nDeviceNumber > 0 && file.m_nDeviceNumber != deviceNumber)
        plat::AfxMessageBox(Numbered(kForeignFile, file.m_nDeviceNumber), plat::MB_ICONWARNING);
    return 1;
}

// The text with %1 the number given and %2 the connected instrument's number.
std::string CCoefficientFiles::Numbered(const char* text, int first) const
{
    std::string result = text;
    ReplaceStr(result, "%1", std::to_string(first));
    std::string instrument = IsLinkOn() ? std::to_string(int(m_app.m_pVirtualPribor->m_nDeviceNumber))
                                        : std::string(kNotConnected);
    return ReplaceStr(result, "%2", instrument);
}

// Without quiet: the question itself decides (an error icon only refuses). With quiet: a
// timed box that goes ahead by itself. A backup asks nothing.
bool CCoefficientFiles::Confirm(const std::string& text, unsigned icon, const char* countdown,
                                int quiet, int backup)
{
    // The backup flag counts only together with quiet; SaveBackup passes both as 1.
    if (quiet && backup)
        return true;
    // Anything but an explicit No goes ahead, including the 15 seconds running out, for which
    // IDYES is passed as the answer.
    if (quiet)
        return TimedMessageBox(icon | plat::MB_YESNO, text, "Внимание !!!", kConfirmTimeoutMs,
                               plat::IDYES, countdown) != unsigned(plat::IDNO);
    if (icon == plat::MB_ICONERROR) {
        plat::AfxMessageBox(text, plat::MB_ICONERROR);
        return false;
    }
    return plat::AfxMessageBox(text, icon | plat::MB_YESNO) == plat::IDYES;
}

bool CCoefficientFiles::ConfirmNames(const std::string& name, int quiet, int backup)
{
    int deviceNumber = m_app.m_pVirtualPribor->m_nDeviceNumber;
    int inName = NumberInName(name);
    // A name without a number gives 0 and so counts as a mismatch for instrument 12. Without quiet
    // this refuses the save outright, because the icon is the error one.
    if (inName != deviceNumber
        && !Confirm(Numbered(kNameMismatch, inName), plat::MB_ICONERROR, kNameCountdown, quiet, backup))
        return false;
    int loaded = m_app.m_pVirtualPribor->m_nCfgDeviceNumber;
    // A negative loaded number skips the check, while 0 is compared like any other number. Here
    // the user can still agree, because the icon is only a warning.
    return !(loaded >= 0 && loaded != deviceNumber)
           || Confirm(Numbered(kLoadedMismatch, loaded), plat::MB_ICONWARNING, kLoadedCountdown, quiet,
                      backup);
}

// One attempt: the file is written beside the old one, read back into a scratch set and
// compared, and only then renamed over the old one.
bool CCoefficientFiles::WriteAndVerify(const std::string& name, int version)
{
    CCoefficientFile written;
    written.m_Records = m_app;
    // The file is stamped with the connected instrument's number, not with the number of the file
    // loaded earlier.
    written.m_nDeviceNumber = m_app.m_pVirtualPribor->m_nDeviceNumber;
    written.m_dLGenAux2 = m_app.m_pVirtualPribor->m_LGen.m_dAux2;
    plat::Archive out;
    written.Store(out, version);

    plat::TempFileBeside temporary(name);
    temporary.Write(out.Bytes());
    plat::Archive in = plat::LoadArchiveFile(temporary.Path(), kCoefficientFileMaxSize);
    CCoefficientFile verified;
    int32_t readVersion = CCoefficientFile::LoadVersion(in);
    // Bytes left over mean that Store and Load disagree about this version's layout, which is as
    // much a failure as a wrong record id.
    if (readVersion != version || !verified.Load(in, version) || in.Remaining() != 0)
        return false;
    plat::Archive again;
    verified.Store(again, version);
    // Storing the read-back set again and comparing bytes covers exactly the items this version
    // carries, so items an older layout drops cannot cause a false mismatch.
    if (again.Bytes() != out.Bytes())
        return false;
    temporary.Commit();
    // From 114 on the layout carries the number, as kWithDeviceNumber in CoefficientFile.cpp says,
    // and the two must change together. For older layouts verified holds just the default 0, which
    // must not overwrite the number in use.
    if (version >= 114)
        m_app.m_pVirtualPribor->m_nCfgDeviceNumber = verified.m_nDeviceNumber;
    return true;
}

int CCoefficientFiles::Save(std::string& name, int ask, int version, int quiet, int backup)
{
    if (ask && !AskFileName(false, name))
        return 0;
    if (!ConfirmNames(name, quiet, backup))
        return 0;
    int fileVersion = version ? version : kCoefficientFileVersion;
    try {
        bool saved = false;
        // Only a failed comparison is tried again, up to three times in all; a file or archive
        // error leaves the loop at once for the handlers below.
        for (int attempt = 0; attempt < kSaveAttempts && !saved; ++attempt)
            saved = WriteAndVerify(name, fileVersion);
        if (!saved) {
            plat::AfxMessageBox(kWriteFailed, plat::MB_OK);
            return 0;
        }
        CCoefficientText(m_app, *m_app.m_pSetup, m_app.m_pVirtualPribor->m_nDeviceNumber).Save(name);
    } catch (const plat::FileError& error) {
        WorkWithFileError(error.cause(), 0);
        return 0;
    } catch (const plat::ArchiveError& error) {
        WorkWithFileError(error.cause(), 1);
        return 0;
    }
    // A backup must not become the current file, or the next start would load it in place of the
    // user's own.
    if (!backup) {
        StoreCurrentFileName(name);
        SetCfgFileName(name);
    }
    TitleChanged();
    return 1;
}

int CCoefficientFiles::SaveBackup()
{
    std::string folder = plat::DataPath(kBackupFolder);
    if (!plat::CreateFolders(folder))
        return 0;
    // A time that cannot be told or formatted gives an empty text, as the name's stamp.
    char stamp[128] = "";
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // After strftime returns 0 the array's content is unspecified, so it has to be emptied before
    // it is formatted into the name.
    if (!local || std::strftime(stamp, sizeof stamp, "%d_%B_%Y__%H-%M-%S", local) == 0)
        stamp[0] = 0;
    std::string name = plat::Format("%s%d_%s_BAK.cfg", folder.c_str(),
                                    int(m_app.m_pVirtualPribor->m_nDeviceNumber), stamp);
    // No dialog, and version 0, which Save turns into the current one. With quiet and backup both
    // 1, Confirm agrees at once, so the stamp in the name cannot bring up a question about
    // numbers.
    return m_app.SaveCoefficientFile(name, 0, 0, 1, 1);
}

void CCoefficientFiles::LoadUntilDone(std::string& name, int firstAsk)
{
    // Any result but 0 ends it here, including the 3 of a cancelled first dialog, so the question
    // about going on without coefficients is asked only after a file error.
    if (m_app.LoadCoefficientFile(name, firstAsk, 0) != 0)
        return;
    for (;;) {
        int result = m_app.LoadCoefficientFile(name, 1, 0);
        if (result == 0)
            continue;
        if (result != 3)
            return;
        // Yes goes round to the file dialog again. No gives up, and only the shown name and the
        // caller's name change; the registry entry stays.
        if (plat::AfxMessageBox(kLoadQuestion, plat::MB_ICONWARNING | plat::MB_YESNO) != plat::IDYES) {
            name = kNoFile;
            SetCfgFileName(name);
            return;
        }
    }
}

std::string CCoefficientFiles::CurrentFileName() const
{
    std::string name;
    LoadCfgFileNameFromReestor(CHollcarnAppBase::kOptionRoot,
                               m_app.m_pSetup->m_szWndKey[kOptionKey].Text().c_str(), name);
    return name;
}

void CCoefficientFiles::LoadAtStart()
{
    std::string name = CurrentFileName();
    LoadUntilDone(name, 0);
}

void CCoefficientFiles::OnLoadCoefficients()
{
    std::string name = CurrentFileName();
    LoadUntilDone(name, 1);
}
