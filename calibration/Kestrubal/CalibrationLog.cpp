// The log's folder and name, its lines and the C-locale times.
#include "CalibrationLog.h"

#include "CalibrationMain.h"
#include "platform/files.h"
#include "platform/text.h"

#include <ctime>
#include <locale.h>

namespace kestrubal {

// Names the day's log and coefficient file in the instrument's folder, appends to the log and
// formats local time. The constructor makes the folders and fixes the path once, so Append and
// AppendTime stay with the same file even when a run passes midnight.
CCalibrationLog::CCalibrationLog(int device, Work work)
{
    plat::CreateFolders(Folder(device));
    m_strPath = plat::Format(work == Work::calibration ? "%s%d_%s_калибровка.txt" : "%s%d_%s_поверка.txt",
                             Folder(device).c_str(), device, Now("%d_%B_%Y").c_str());
}

std::string CCalibrationLog::Folder(int device)
{
    return plat::DataPath(plat::Format("c:\\auto_cfg\\%d\\", device));
}

std::string CCalibrationLog::Now(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[128] = "";
    if (!localtime_r(&now, &local))
        return text;
    // A C locale made for this call keeps the month names English whatever locale the process runs
    // in; if it cannot be made, the text stays empty.
    if (const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0))) {
        strftime_l(text, sizeof text, format, &local, c);
        freelocale(c);
    }
    return text;
}

std::string CCalibrationLog::CoefficientFileName(int device)
{
    return plat::Format("%s%d_%s.cfg", Folder(device).c_str(), device, Now("%d_%B_%Y").c_str());
}

void CCalibrationLog::Append(const std::string& text) const
{
    calibframe::CCalibrationMain::SaveStrToFileTxt(m_strPath, text);
}

void CCalibrationLog::AppendTime(const char* format) const
{
    Append(Now(format));
}

}  // namespace kestrubal
