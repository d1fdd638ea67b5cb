// What the transmitters' pages that run through their signals share: a list of the signals
// ("КЧ1", "КЧ2" and one row per command, each with its check box choosing whether a run takes
// it), "Старт"/"Стоп", "Дальше" recording the highlighted row and moving to the next ticked one,
// and two live readings each red while it still changes and green once it stands. The number of
// commands comes from the header. A page passes its dialog's texts, its columns and its rows'
// labels, and fills in its instruments, its tick and what a row records.
#pragma once

#include "PageProv.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CCommandList;
class CLayoutTies;
struct CListColumn;

namespace aka::tx {

// The rows' labels: the control frequencies "КЧ%d" (1, 2), the commands "ПА%d" with their
// number; a program may name one command's row otherwise (-1: none).
struct CSignalRowLabels {
    const char* commandLabel = "ПА%d";
    int nOwnLabelRow = -1;
    const char* ownLabel = nullptr;
};

// The dialog's texts that differ between the pages.
struct CSignalRunDialog {
    const char* title;
    const char* group;
    const char* firstUnit;
    const char* secondUnit;
};

class CSignalRunPage : public CPageProv {
public:
    enum : int {
        IDC_FIRST_READING = 1069,
        IDC_SECOND_READING = 1070,
        IDC_OFFSET = 1071,
        IDC_GROUP = 1136,
        IDC_FIRST_UNIT = 1137,
        IDC_SECOND_UNIT = 1138,
        IDC_NEXT = 1176,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
    };
    enum State : int { notMeasured = 0, changing = 1, stable = 2 };
    static constexpr int kMaxRows = 34;
    static constexpr double kNone = -9999.0;

    CSignalRunPage(plat::UINT templateId, int nCells, CPageProvRule rule, CSignalRunDialog dialog,
                   CSignalRowLabels labels, CHostConnection* host);
    ~CSignalRunPage() override;

    // The label of row `row`.
    std::string RowLabel(int row) const;
    static bool IsControlRow(int row) { return row < 2; }
    CCommandList* List() const { return m_pList; }
    void OnInvertSelection();
    // "Дальше": the current row recorded, the next ticked one taken or the run stopped.
    void OnNextRow();

    int m_nRows = 0;
    int m_nRow = 0;
    // The first and the second live reading: their states and the last values they are held
    // against.
    std::array<int, 2> m_nState = {notMeasured, notMeasured};
    std::array<double, 2> m_dLast = {kNone, kNone};
    // Whether a tick showed a reading of the current row ("Дальше" records nothing before).
    bool m_bShown = false;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void resizeEvent(QResizeEvent* e) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void AfterStartWait() override;
    void OnStopRun() override;

    // The list's columns after "Команда", and the texts of a row's columns after its label.
    virtual std::vector<CListColumn> ResultColumns() const = 0;
    virtual std::vector<std::string> ResultTexts(int row) const = 0;
    virtual bool OutOfNorm(int) const { return false; }
    // The current row's cells from the readings shown.
    virtual void RecordRow(int row) = 0;
    // The page's own set-up at its first activation, the rows and the list's columns made.
    virtual void OnRowsKnown() {}
    // Both readings held against nothing again, for a new row.
    void StartRow();
    // The two live edits coloured by their states.
    void PaintReadings();
    void ShowReadings(const std::string& first, const std::string& second);

    CCommandList* m_pList = nullptr;

private:
    void SwitchOffAll();

    std::unique_ptr<CLayoutTies> m_pTies;

    CSignalRunDialog m_dialog;
    CSignalRowLabels m_labels;
};

}  // namespace aka::tx
