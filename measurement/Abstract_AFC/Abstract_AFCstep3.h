// The connection-scheme step (template 1004) of the frequency response wizard: the picture of
// the pair's wiring, the wide-band model's own version when the instrument is one.
#pragma once

#include "SchemeStep.h"

namespace halvorsk {
struct tagSetup;
}

namespace nimbrocal {

class CAbstract_AFCstep3 : public measurement::CSchemeStep {
public:
    CAbstract_AFCstep3(QWidget* parent, const halvorsk::tagSetup& setup);

    const bool m_bWideBand;
    // The picture the step shows for its pair, if any.
    std::optional<unsigned> BitmapId() const;

protected:
    QImage Picture() const override;
};

}  // namespace nimbrocal
