// The calibration or verification log of the day, "<n>_<date>_калибровка.txt" or
// "<n>_<date>_поверка.txt" in the instrument's folder of "c:\auto_cfg\", and the times its lines
// and the dated files carry (local time, C month names).
#pragma once

#include <string>

namespace kestrubal {

class CCalibrationLog {
public:
    enum class Work { calibration, verification };

    // Makes the folders; the log of the work on device n for today.
    explicit CCalibrationLog(int device, Work work = Work::calibration);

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
    // The time a calibration or verification started, as its log gives it.
    static constexpr char kStartTime[] = "начало %H:%M:%S %d %B %Y \n";

private:
    std::string m_strPath;
};

}  // namespace kestrubal
