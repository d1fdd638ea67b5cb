// The hand-guided point page: the user sets the device up for each point (a probe moved, the
// supply changed) while the page reads its meters every 100 ms (or at its rule's period) and
// shows the reading; "Назад" and "Дальше" step through the points, the cells of the current
// point are white on blue and a caption formatted from the point's row and column labels names
// it, and "Записать" stores the last reading into the point's cell. No wait at Start, no reset
// of the cells and no automatic recording. Edits the user types into stop the refresh while
// they have the focus, so that a tick cannot overwrite what is being typed: a reading that ends
// while one of them has the focus leaves its text as the user typed it. A page passes its ids,
// grid, caption, typed edits, dialog and meters as data and does its own reads.
#pragma once

#include "CheckPage.h"
#include "PointColours.h"
#include "platform/dialogtemplate.h"

#include <optional>
#include <vector>

struct CPointPageRule {
    int nPoints = 1;
    // The grid's cells are cells nFirstGridCell .. nFirstGridCell + nGridCells - 1, and a
    // reading is recorded into the grid; each point has nCellsPerPoint cells in a row, and the
    // points go round the grid: its cell i belongs to point (i / nCellsPerPoint) mod nPoints + 1.
    int nGridCells = 1;
    int nCellsPerPoint = 1;
    // The caption's format in the string table (0: the page sets no caption); its "%s" take
    // the texts of the labels of captionLabels (point n's at n - 1), in their order.
    unsigned nCaption = 0;
    // The edits whose focus holds the refresh.
    std::vector<int> typedEdits;
    std::vector<std::vector<int>> captionLabels;
    // The page's dialog without its foot line of run buttons, which the page adds under its
    // ids, and its title (a page that builds its own dialog leaves them empty).
    plat::DialogTemplate dialog{0, 0, {}};
    const char* title = "";
    // The grid's first cell and the page's protocol cells, used or not (last: some rules are
    // written in the order of the fields).
    int nFirstGridCell = 0;
    int nCapacity = 50;
    // The refresh's timer (none: every 100 ms).
    std::optional<CPageTimerRule> timer;
};

// A multimeter as a point page switches it on at Start: on with a measurement time, its voltage
// range and its current range, the parts it measures with, and its frequency count restarted.
struct CMeterSetup {
    plat::UINT message = 0;
    // CMD_ON's value: the measurement time at this element of the set-up's list, or the code
    // nOnCode when that is not 0 (the code of a count of samples).
    int nMeasureTime = 1;
    long nOnCode = 0;
    int nRangeU = 0;
    std::optional<int> rangeI;
    std::vector<int> parts;
    std::optional<int> restartFreq;
};

class CPointPage : public CCheckPage {
public:
    CPointPage(plat::UINT templateId, int nCells, CCheckPageRule rule, CPointPageRule points, CHostConnection* host);

    // The point a cell of the grid belongs to.
    int PointOfCell(int cell) const;
    bool IsEditing() const { return m_nTypedEdit != 0; }

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void OnFirstActivation() override;
    // The cells keep what was recorded before.
    void ResetResults() override {}
    void SetCurrentPoint(int point) override;
    // The last reading ("%0.3f") into the point's cell.
    void Record(int point, double value) override;
    // A tick with no typed edit focused reads the meters (the page's OnRead); m_bBusy is set.
    void OnTick() final;
    virtual void OnRead() { m_bBusy = 0; }
    // After "Назад" or "Дальше" has moved the point.
    virtual void OnPointChanged() {}
    // The rule's dialog with the run buttons along its foot, and its title.
    void BuildTemplate() override;

    // The skeleton's rule of a point page on the dialogs of `ids`: the meters it switches off,
    // the hint box of the current point and the reading's text (0: the family's own).
    static CCheckPageRule PointRule(const CCheckPageIds& ids, std::vector<plat::UINT> meters, int hintId,
                                    int measuredId = 0);
    // The buttons and the busy indicator of a run along the page's foot, under the page's ids.
    void AddRunControls(plat::DialogTemplate& dialog) const;
    // The meter switched on and set up as `meter` says.
    void SwitchOn(const CMeterSetup& meter);
    // The reading shown ("%0.3f") and kept for "Записать"; the tick ends.
    void ShowReading(double value);
    // A reading as a cell stores it: "не изм." for no value (negative).
    static std::string RecordText(const char* format, double value);
    // The reading of `meter` the host stored, after CMD_READ_U with `code`, without waiting.
    double ReadVoltage(plat::UINT meter, int code);

    CPointPageRule m_points;
    CPointColours m_colours;
    std::vector<QWidget*> m_pCellWnd;
    // The typed edit that has the focus (0: none).
    int m_nTypedEdit = 0;

private:
    bool IsTypedEdit(int id) const;
    // The cell shown in the edit `id` (-1: none).
    int CellOfEdit(int id) const;
    void PaintGrid(int point);
    QString Caption(int point) const;
};
