// A step dialog of the panorama wizard: its help context, "Назад" through OK with the back
// flag, and Enter that moves the focus on from any control the step does not bind, so that
// only "Дальше", "Назад" and Enter in a bound field end the step.
#pragma once

#include "StepDialog.h"

#include <vector>

namespace zintobar {

class CPanoramaStep : public measurement::CStepDialog {
public:
    // `bound`: the controls the step binds to control objects of its own ("Дальше" is always).
    CPanoramaStep(plat::UINT templateId, QWidget* parent, std::vector<int> bound = {});

    void OnOK() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    bool FocusOnBoundControl() const;

    const std::vector<int> m_bound;
};

}  // namespace zintobar
