// A check page the user fills in by hand (the protocol header, the inspection, the insulation):
// cell i is the text of edit 998 + i, stored as typed, with no instrument, timer or check of
// its own; from the first activation on the frame box 991 keeps 7 px to the page's sides. A
// page passes its dialog as data.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "platform/dialogtemplate.h"

class CEntryPage : public CPP, public CCheckCells {
public:
    enum : int { IDC_FRAME = 991, IDC_FIRST_CELL = 998 };

    CEntryPage(plat::UINT templateId, const char* title, int nCells, plat::DialogTemplate dialog,
               int firstCell = IDC_FIRST_CELL);

    plat::BOOL OnSetActive() override;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void resizeEvent(QResizeEvent* e) override;
    // The page's own set-up at its first activation, before it is laid out.
    virtual void OnFirstActivation() {}

    bool m_bLaidOut = false;

private:
    void FitFrame();

    plat::DialogTemplate m_dialog;
    int m_nFirstCell;
};
