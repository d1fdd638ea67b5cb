// The check in the channel, its first record page (dialog 220): the attenuation of the coupling
// filter with the HF cable from the values measured on site at the post (Iвых, Uвых) and at the
// load (Iнагр, Rнагр), typed by the user; the page works out Pвых, Pнагр and the attenuation
// on "Пересчитать P и затухание" and again when the sheet closes. It drives no instrument.
#pragma once

#include "CheckPageKit.h"
#include "TypedEntryPage.h"

namespace morvane {

class CPageProv152ADD : public CTypedEntryPage {
public:
    enum : int {
        IDD = 220,
        IDC_RECALCULATE = 1133,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 277,
    };

    explicit CPageProv152ADD(CHostConnection* host);

    plat::BOOL OnSetActive() override;
    void OnRecalculate();

protected:
    CPageProv152ADD(plat::UINT templateId, const char* title, plat::DialogTemplate dialog, CHostConnection* host);

    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDestroy() override;
    void OnFirstActivation() override;
    // The circuit shown in static 1135 scaled into its place.
    void FitPicture();

    // The template of both record pages: the circuit in static 1135 at the top, fixed in the
    // template or loaded by the page.
    static plat::DialogTemplate RecordDialog(bool fixedCircuit);

    CCheckPageKit m_kit;
};

}  // namespace morvane
