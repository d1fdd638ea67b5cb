// The result protocol "Протокол испытания": one row per measured point with its values, the
// deviation in per cent and a verdict; rows outside the tolerance are red. When it opens it asks
// its owner for the rows (command 1248, code 1247, the protocol as the extra) and the owner adds
// them with AddToTable. The template, the columns and the tolerance are the plug-in's form: the
// common five columns, the self-tests' six with the pass band first or four without a frequency.
#pragma once

#include "DialogM.h"
#include "ProtocolListCtrl.h"

#include <string>
#include <vector>

namespace calibframe {

inline constexpr plat::UINT PROTOCOL_ROWS_ID = 1248;
inline constexpr int PROTOCOL_ROWS_REQUEST = 1247;

// What a protocol column shows of a row.
enum class ProtocolValue { band, frequency, nominal, measured, deviation, verdict };

struct ProtocolColumn {
    const char* heading;
    ProtocolValue value;
    const char* format;  // of the number; unused for the verdict
};

struct ProtocolForm {
    std::vector<ProtocolColumn> columns;
    double tolerance = 5.0;  // per cent, when AddToTable is given none
    plat::UINT templateId = 1204;
    int listId = 1104;
    bool help = false;  // "Помощь" opens the protocol's help topic
};

// The common form: frequency, nominal, measured, deviation, verdict; 5 %.
const ProtocolForm& StandardProtocol();

// A form of the leading columns given, then measured, deviation and verdict; 5 %.
ProtocolForm MeasuredProtocol(std::vector<ProtocolColumn> leading, plat::UINT templateId, int listId, bool help);

// One row of a protocol; a form shows the values it has columns for.
struct ProtocolRow {
    double freq = 0;
    int band = 0;
    double nominal = 0;
    double measured = 0;
};

// The window that owns a protocol: its command routing receives the rows request.
class CProtocolOwner {
public:
    virtual ~CProtocolOwner() = default;
    virtual plat::BOOL OnCmdMsg(plat::UINT nID, int nCode, void* pExtra) = 0;
};

class CProtocol : public halvorsk::CDialogM {
public:
    explicit CProtocol(CProtocolOwner* owner, const ProtocolForm& form = StandardProtocol(), QWidget* parent = nullptr);

    void AddToTable(double freq, double nominal, double measured);
    void AddToTable(double freq, double nominal, double measured, double tolerance);
    void AddToTable(double freq, int band, double nominal, double measured, double tolerance);
    void AddToTable(double nominal, double measured);
    void AddRow(const ProtocolRow& row, double tolerance);
    // Keeps the rows in their order.
    int Sort() { return 0; }
    static int CompareFunc(plat::LPARAM item1, plat::LPARAM item2, plat::LPARAM) { return int(item1 - item2); }

    CProtocolListCtrl* m_pList = nullptr;
    CProtocolOwner* m_pOwner;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    void InsertColumns();

    const ProtocolForm& m_form;
};

}  // namespace calibframe
