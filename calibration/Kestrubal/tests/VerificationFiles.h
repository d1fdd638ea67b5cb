// What a verification leaves in the instrument's folder, as the tests read it: the saved
// protocol workbooks and the minute their names carry, a part of one, and the value of a cell
// in a worksheet's XML.
#pragma once

#include "CalibrationLog.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace kestrubaltest {

// The protocols saved in the folder of device n.
inline std::vector<std::string> SavedProtocols(int device)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kestrubal::CCalibrationLog::Folder(device), error))
        if (entry.path().extension() == ".xlsx")
            found.push_back(entry.path().string());
    return found;
}

inline void RemoveSavedProtocols(int device)
{
    for (const std::string& path : SavedProtocols(device))
        std::filesystem::remove(path);
}

// The minute a protocol of device n names in its file name ("... от 050327 14-07.xlsx"), or -1
// for a path that is not such a protocol in the device's folder.
inline std::time_t ProtocolStamp(int device, const std::string& path)
{
    const std::string folder = kestrubal::CCalibrationLog::Folder(device);
    const std::regex name("Протокол Поверки ЗЕМИЛ-ВЧ25 №" + std::to_string(device)
                          + R"( от (\d\d)(\d\d)(\d\d) (\d\d)-(\d\d)\.xlsx)");
    std::smatch stamp;
    const std::string file = path.substr(std::min(path.size(), folder.size()));
    if (path.compare(0, folder.size(), folder) != 0 || !std::regex_match(file, stamp, name))
        return -1;
    std::tm local{};
    local.tm_mday = std::stoi(stamp[1]);
    local.tm_mon = std::stoi(stamp[2]) - 1;
    local.tm_year = 100 + std::stoi(stamp[3]);
    local.tm_hour = std::stoi(stamp[4]);
    local.tm_min = std::stoi(stamp[5]);
    local.tm_isdst = -1;
    return std::mktime(&local);
}

inline plat::ZipParts PartsOfFile(const std::string& path)
{
    plat::ZipParts parts;
    std::string error;
    parts.Read(plat::ReadRegularFile(path, 1 << 24), error);
    return parts;
}

inline std::string PartOf(const plat::ZipParts& parts, const std::string& name)
{
    const plat::ZipPart* part = parts.Find(name);
    return part ? part->data : std::string();
}

// The number or inline text of a cell in a worksheet's XML; "<none>" when the cell holds
// neither (empty or missing).
inline std::string CellValue(const std::string& sheetXml, const std::string& cell)
{
    std::smatch match;
    const std::regex number("<c r=\"" + cell + "\"[^>]*><v>([^<]*)</v>");
    const std::regex text("<c r=\"" + cell + "\"[^>]*><is><t[^>]*>([^<]*)</t>");
    if (std::regex_search(sheetXml, match, number) || std::regex_search(sheetXml, match, text))
        return match[1];
    return "<none>";
}

}  // namespace kestrubaltest
