// The dangerous-voltage window: a red caption, a warning sign and the levels of the DC source
// and the two generators while one of them is at a dangerous level.
#pragma once

#include "DialogM.h"

#include <string>

class CHollcarnAppBase;
class QLabel;

namespace plat {
class CStaticText;
class Window;
}

class CAttention : public halvorsk::CDialogM {
public:
    // The window key from the records of `app`; its OK and close ask `frame` to take it away.
    CAttention(const CHollcarnAppBase& app, plat::Window& frame, QWidget* parent);

    // Makes the modeless window from the host's own resources; nonzero on success.
    int Create();
    // The three levels (V) in their fields.
    void ShowLevels(double dcLevel, double hfLevel, double lfLevel);

    const CHollcarnAppBase& m_app;
    plat::Window& m_frame;
    QLabel* m_pDcLevel = nullptr;      // 1018
    QLabel* m_pHfLevel = nullptr;      // 1019
    QLabel* m_pLfLevel = nullptr;      // 1020
    plat::CStaticText* m_pCaption = nullptr;  // 1015
    QLabel* m_pPicture = nullptr;      // 1017

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    std::string WindowKey() const;
};
