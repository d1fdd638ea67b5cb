// The application's coefficient-file operations: loading a file into the calibration records,
// saving them with the name checks, attempts and verification, the backup before a
// calibration, and the loops that ask until a file is loaded or the user gives up.
#pragma once

#include "CoefficientFile.h"
#include "include/HollcarnAppBase.h"

#include <functional>
#include <string>

class CCoefficientFiles {
public:
    explicit CCoefficientFiles(CHollcarnAppBase& app);

    // The link to the instrument is open (the frame's m_bLinkOn); false when not set.
    std::function<bool()> m_isLinkOn;
    // The title and status show a new coefficient-file name.
    std::function<void()> m_titleChanged;

    // LoadCoefficientFile without its closing notification: 1, 3 or 0 as the application's.
    int Load(std::string& name, int ask);
    // SaveCoefficientFile.
    int Save(std::string& name, int ask, int version, int quiet, int backup);
    // The dated backup of every record before a calibration run, in "c:\auto_cfg\BAK_CFG\"
    // under the data root; 1 when written.
    int SaveBackup();

    // Loads with the application's operation, first with firstAsk, then with the file dialog
    // while a file error was reported; a cancelled dialog asks whether to go on without
    // coefficients ("отсутствует").
    void LoadUntilDone(std::string& name, int firstAsk);
    // At start: the file the registry names, without asking first.
    void LoadAtStart();
    // The menu command: LoadUntilDone with the file dialog first (a first Cancel ends it).
    void OnLoadCoefficients();

    // The open or save dialog of coefficient files; false on Cancel.
    static bool AskFileName(bool open, std::string& name);

private:
    std::string CurrentFileName() const;
    void SetCfgFileName(const std::string& name);
    void StoreCurrentFileName(const std::string& name);
    std::string Numbered(const char* text, int first) const;
    bool ConfirmNames(const std::string& name, int quiet, int backup);
    bool Confirm(const std::string& text, unsigned icon, const char* countdown, int quiet, int backup);
    bool WriteAndVerify(const std::string& name, int version);
    void Commit(const CCoefficientFile& file);
    void CommitDefaults();
    bool IsLinkOn() const { return m_isLinkOn && m_isLinkOn(); }
    void TitleChanged() const;

    CHollcarnAppBase& m_app;
};
