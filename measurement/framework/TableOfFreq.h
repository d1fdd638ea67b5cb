// The table procedure's step (template 1001): the user builds the list of frequencies the
// measurement visits, saves it to and loads it from .tbl files, and sets the parameter block
// of the sweep steps. Going forward replaces the owner's table with the list. The variants of
// the other wizards choose how a frequency is kept, whether the parameter block is there,
// what happens to a frequency outside the band and whether labels can be edited.
#pragma once

#include "FrequencyList.h"
#include "FreqTableOwner.h"
#include "StepIds.h"
#include "SweepStepDialog.h"

namespace plat {
class CListCtrl;
}

namespace measurement {

struct TableOfFreqOptions {
    bool thousandths = false;    // items keep thousandths of a hertz
    bool parameterBlock = true;  // the sweep steps' instrument parameters
    enum OutOfBand { silent, message, cap3100kHz };
    OutOfBand outOfBand = silent;  // the band's bounds skip silently, or with a message; or only 3.1 MHz caps
    bool labelEditing = true;      // items edited in place, with the context menu 1030
    bool storeByCommand = false;   // OK hands the list over by CN_TABLE_STORE
    plat::UINT templateId = IDD_TABLE_OF_FREQ;
    // The entry's number is checked within 0..1000 (told, and added all the same) and listed
    // as typed with the unit chosen.
    bool entryAsTyped = false;
};

class CTableOfFreq : public CSweepStepDialog {
public:
    CTableOfFreq(CFreqTableOwner* owner, QWidget* parent, const StepEnvironment& env,
                 const TableOfFreqOptions& options = {});

    CFreqTableOwner* m_pOwner;
    double m_dFreqValue = 0.0;
    int m_nFreqUnit = 0;  // 0 "Гц", 1 "кГц", 2 "МГц"

    // Adds one frequency, Hz; a negative one is taken from the entry fields.
    void AddToTable(double freq);
    int Sort();
    static int CompareFunc(plat::LPARAM item1, plat::LPARAM item2, plat::LPARAM);
    void SetStateNextButton();
    // The frequencies of the list, Hz in list order.
    std::vector<double> Frequencies() const { return m_table.Frequencies(); }
    plat::CListCtrl* List() const;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT OnNotify(const plat::NMITEM& nm) override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnOK() override;

    void OnDelFromTable();
    void OnLoadTable();
    void OnSaveTable();
    void OnEditItem();

protected:
    void BuildTemplate() override;

private:
    FrequencyListOptions ListOptions();
    void BeginEditLabel(int item);
    void EndEditLabel(int item, const QString& text);
    void ShowList();
    void ShowOutOfBand(double hz, bool below) const;

    TableOfFreqOptions m_options;
    CFrequencyList m_table;
};

// The table commands of an owner whose step keeps thousandths of a hertz: CN_TABLE_STORE takes
// the list's items (data / 1000, in list order) into `table`, CN_TABLE_LOAD adds the table's
// frequencies to the step. False for another command.
bool ThousandthsTableCommand(std::vector<double>& table, plat::UINT id, plat::UINT code, CTableOfFreq& step);

}  // namespace measurement
