// The About box: the program's version and build date, the instrument program's version, and
// the instrument's number, date of manufacture and options as its passport gave them.
#pragma once

#include <QDialog>

#include <cstdint>
#include <map>
#include <string>

class QLabel;

// The program's file version and build number, as the build sets them.
inline constexpr int HOLLCARN_FILE_VERSION[4] = {4, 6, 15, 0};
inline constexpr int HOLLCARN_BUILD_NUMBER = 117;

// What the box shows, as the application collects it.
struct CAboutInfo {
    int m_bLinkOn = 0;
    std::string m_strProgramFile;  // the program's own file, for its date
    int m_nFirmware[3] = {};       // the version record's words 0, 1, 2: year, month, day
    long m_nDeviceNumber = 0;
    uint32_t m_nFlashOptions2 = 0;
    int m_nPassportDay = 0, m_nPassportMonth = 0, m_nPassportYear = 0;
    double m_dLGenUMax = 0.0, m_dHGenUMax = 0.0;
    int m_bHMultOption = 0;
};

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The texts of the box for this information.
    void Fill(const CAboutInfo& info);
    // The build date: the file's modification day (UTC), "2004" when it cannot be read.
    static std::string BuildDate(const std::string& programFile);

    // The texts by control id (1029 program version ... 1049 prefilter).
    QString Text(int id) const;

private:
    void SetText(int id, const std::string& text);

    std::map<int, QLabel*> m_controls;
};
