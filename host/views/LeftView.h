// The mode tree: the left pane of the main window. Every item is a mode named by the id of its
// text; starting an item sends the frame the run message of its mode, selecting one shows its
// help page in the right pane. The tree also takes the calibrator's answers for the frame.
#pragma once

#include "platform/window.h"

#include <QPixmap>
#include <QTreeWidget>

#include <string>
#include <vector>

class CHollcarnAppBase;
class CMainFrameBase;

class CLeftView : public QTreeWidget, public plat::Window {
public:
    // The mode ids of the groups and the items that change with the model.
    enum : unsigned {
        ID_MANUAL = 32798,
        ID_GROUP_SPECIAL = 32799,
        ID_GROUP_TESTS = 32800,
        ID_GROUP_CALIBRATION = 32801,
        ID_CALIBR_LGEN = 32811,
        ID_CALIBR_OPERTOK = 32812,
        ID_CALIBR_LGEN_PRECISE = 32813,
        ID_CALIBR_ZGEN_HF = 32814,
        ID_CALIBR_ZGEN_LF = 32815,
        ID_CALIBR_DC_15V = 32816,
        ID_CALIBR_ZGEN_MULT = 32820,
        ID_FIRST_PROGRAM = 32822,
        ID_LAST_PROGRAM = 32899,
    };

    // `app` gives the model flags the tree is built by; `mainFrame` is the application's main
    // window, which keeps the calibrator's last answer; the tree's window is a child of
    // `parentFrame`'s.
    CLeftView(CHollcarnAppBase& app, CMainFrameBase& mainFrame, plat::HWND parentFrame = 0,
              QWidget* parent = nullptr);

    // The frame that gets the run messages and the right pane that gets the selection.
    void SetPanes(plat::HWND parentFrame, plat::HWND rightPane);
    // Builds the tree once: a tree that holds items already stays as it is.
    void OnInitialUpdate();
    // Sends the frame the run message of a mode; nothing for a group or an unknown id.
    void SendTreeCommand(unsigned modeId);
    // The run message of a mode id, 0 for none.
    static plat::UINT RunMessageOf(unsigned modeId);
    // The calibration items of the DC source model and of the narrow or wide band.
    void AdaptToDcSourceModel(double lfGenUMax, bool newHF25);

    // The mode id of an item (0 for none).
    static unsigned ModeId(const QTreeWidgetItem* item);
    QTreeWidgetItem* FindItem(unsigned modeId) const;

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The column is never narrower than the pane, so that the whole row is the item's.
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, int position, unsigned modeId, int image,
                                bool bold, const std::string& text = {});
    QIcon ImagePair(int image) const;
    void SetItemMode(QTreeWidgetItem* item, unsigned modeId);
    void InsertSpecialPrograms(QTreeWidgetItem* group);
    void OnSelectionChanged(QTreeWidgetItem* current);

    CHollcarnAppBase& m_app;
    CMainFrameBase& m_mainFrame;
    plat::HWND m_hParentFrame = 0;
    plat::HWND m_hRightPane = 0;
    std::vector<QPixmap> m_imageList;  // bitmaps 219 ... 232, white transparent
};
