// The protocol's workbook opened, written point by point and saved.
#include "VerificationProtocol.h"

#include "CalibrationLog.h"
#include "PathHelpers.h"
#include "SpreadsheetCalls.h"
#include "VerificationPoint.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>

namespace kestrubal {

namespace {

// Fills a workbook opened from a template, one cell per verification point, and saves it under a
// dated name. Open must succeed before WritePoint and SaveAndClose are called, because both rely
// on the workbook and sheet it keeps. A reading is chosen in volts, then scaled to the point's
// unit as it is written and logged. All cell writes pass through Put, which ignores failures.
constexpr char kTemplateName[] = "Протокол Поверки ЗЕМИЛ-ВЧ25.xlsx";

plat::VARIANT Text(const std::string& text)
{
    plat::VARIANT value;
    value.vt = plat::VT_BSTR;
    value.bstrVal = text;
    return value;
}

plat::VARIANT Number(double number)
{
    plat::VARIANT value;
    value.vt = plat::VT_R8;
    value.dblVal = number;
    return value;
}

}  // namespace

std::string CVerificationProtocol::TemplatePath()
{
    // The name is appended directly, so the program path has to end with a separator.
    return tessaprim::GetExePathName() + kTemplateName;
}

std::string CVerificationProtocol::ResultPath(int device)
{
    // Hours and minutes are joined by a hyphen because Windows file names cannot hold a colon. Two
    // saves for one device within the same minute get the same path.
    return plat::Format("%sПротокол Поверки ЗЕМИЛ-ВЧ25 №%d от %s.xlsx", CCalibrationLog::Folder(device).c_str(), device,
                        CCalibrationLog::Now("%d%m%y %H-%M").c_str());
}

std::string CVerificationProtocol::CellOfPoint(int k)
{
    // The offsets jump over rows between the blocks: point 6 is D15, 7 is D21, 17 is D31, 25 is
    // O15 and 26 is O22.
    if (k <= 6)
        return plat::Format("D%d", k + 9);
    if (k <= 17)
        return plat::Format("D%d", k + 14);
    if (k == 18)
        return "D33";
    if (k <= 25)
        return plat::Format("O%d", k - 10);
    return plat::Format("O%d", k - 4);
}

double CVerificationProtocol::ReportedReading(const std::vector<double>& valid, double lastRead, double nominal)
{
    if (valid.empty())
        return lastRead;
    double reported = valid.front();
    // With nominal 1 and readings 0.999, 1.003, 0.998 the result is 1.003. The strict comparison
    // keeps the earlier of two equally distant readings.
    for (double reading : valid)
        if (std::fabs(reading - nominal) > std::fabs(reported - nominal))
            reported = reading;
    return reported;
}

bool CVerificationProtocol::Open(const std::string& templatePath, int device)
{
    std::string error;
    m_book = plat::Workbook::Open(templatePath, error);
    if (!m_book) {
        const std::string text
            = plat::Format("Внимание!!!\n\nОтсутствует файл %s\n\nПродолжение не возможно !!!\n", templatePath.c_str());
        plat::AfxMessageBox(text);
        m_log.Append(text);
        return false;
    }
    plat::VARIANT sheet1;
    halvorsk::SelectWorksheets(m_book.get(), 1, 1, &sheet1);
    Put(sheet1.pdispVal.get(), "C1", Text(plat::Format("%d", device)));
    Put(sheet1.pdispVal.get(), "M1", Text(CCalibrationLog::Now("%d.%m.%y")));
    // Sheet 4 is kept in the member for the later WritePoint calls, while sheet 1 is needed only
    // here.
    halvorsk::SelectWorksheets(m_book.get(), 4, 1, &m_sheet4);
    return true;
}

// A failed write leaves the cell as it was.
void CVerificationProtocol::Put(plat::IDispatch* sheet, const std::string& address, const plat::VARIANT& value)
{
    plat::VARIANT range, unused;
    if (plat::SUCCEEDED(halvorsk::SelectRange(sheet, address, 1, &range)))
        halvorsk::SaveRange(range.pdispVal.get(), value.bstrVal, &value, &unused);
}

void CVerificationProtocol::WritePoint(int k, double reading)
{
    if (reading < 0) {
        Put(m_sheet4.pdispVal.get(), CellOfPoint(k), Text("---"));
        m_log.Append("---\n");
        return;
    }
    // Point 11 read as 0.015 V is stored in D25 as 15, since its 100 мВ limit has scale 1000.
    const double value = reading * ScaleOfPoint(k);
    Put(m_sheet4.pdispVal.get(), CellOfPoint(k), Number(value));
    m_log.Append(plat::Format("в протокол U = %0.5f %s\n", value, UnitOfPoint(k)));
}

std::string CVerificationProtocol::SaveAndClose(int device)
{
    plat::CreateFolders(CCalibrationLog::Folder(device));
    std::string path = ResultPath(device), error;
    if (!m_book->SaveAs(path, error)) {
        m_log.Append("протокол не сохранён: " + error + "\n");
        // The empty path tells the caller of the failure; the workbook is still released below.
        path.clear();
    }
    plat::SystemClock().Sleep(1000);
    // The sheet reference is dropped before the workbook it belongs to.
    m_sheet4 = plat::VARIANT();
    m_book.reset();
    return path;
}

}  // namespace kestrubal
