// The verification protocol: a copy of the template workbook beside the program, the device
// number and the date on its first sheet, one value per measured verification point on its
// fourth, saved under the minute's name in the instrument's folder. The values go through the
// spreadsheet calls as automation would take them; no application is shown.
#pragma once

#include "platform/office.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrubal {

class CCalibrationLog;

class CVerificationProtocol {
public:
    explicit CVerificationProtocol(const CCalibrationLog& log) : m_log(log) {}

    // "<program folder>Протокол Поверки ЗЕМИЛ-ВЧ25.xlsx".
    static std::string TemplatePath();
    // Opens a copy of the template, writes C1 and M1 of sheet 1 and holds sheet 4; false when
    // the template is missing or no workbook, which is shown and logged.
    bool Open(const std::string& templatePath, int device);
    // Point k's cell with the reported reading in volts: the reading times the point's scale,
    // or "---" when the reading is negative (no valid one); the value logged.
    void WritePoint(int k, double reading);
    // Saves the workbook in the instrument's folder under the date and minute, then, after a
    // second, lets it go. The path saved to; empty when it could not be saved (logged).
    std::string SaveAndClose(int device);

    // The cell of point k: D9..D15, D21..D31, D33, O9..O15, O22..O35.
    static std::string CellOfPoint(int k);
    // Of the valid readings, the one farthest from the nominal (the first of equals); without
    // any, the last value read.
    static double ReportedReading(const std::vector<double>& valid, double lastRead, double nominal);
    // "<folder>Протокол Поверки ЗЕМИЛ-ВЧ25 №<n> от <ddmmyy HH-MM>.xlsx".
    static std::string ResultPath(int device);

private:
    void Put(plat::IDispatch* sheet, const std::string& address, const plat::VARIANT& value);

    const CCalibrationLog& m_log;
    std::shared_ptr<plat::Workbook> m_book;
    plat::VARIANT m_sheet4;
};

}  // namespace kestrubal
