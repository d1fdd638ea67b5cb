// The calibration log of the day, "<n>_<date>_калибровка.txt" in the instrument's folder of
// "c:\auto_cfg\", and the times its lines and the dated coefficient file carry (local time, C
// month names).
#pragma once

#include <string>

namespace kestrubal {

class CCalibrationLog {
public:
    // Makes the folders; the log of device n for today.
    explicit CCalibrationLog(int device);

    // Appends the text; a log that cannot be written loses it.
    void Append(const std::string& text) const;
    // Appends the current time formatted (strftime) by format.
    void AppendTime(const char* format) const;

    const std::string& Path() const { return m_strPath; }
    // The instrument's folder, "/" at the end.
    static std::string Folder(int device);
    // The current local time formatted, month names as the C library writes them.
    static std::string Now(const char* format);
    // "<folder><n>_<date>.cfg", the automatic coefficient file of today.
    static std::string CoefficientFileName(int device);

    static constexpr char kDashLine[] = "------------------------------------------------ \n";

private:
    std::string m_strPath;
};

}  // namespace kestrubal
