// The older R, |Z| measurement dialog (template 1010): four graphs, R, |Z|, X and Fi, a wait
// of the measuring time after every read with the ranges tested after all three, the current
// taken as read, no point log, and characteristic files of the R graph alone (.afc, .afz).
// The plug-in exports it beside CRZFistep4.
#pragma once

#include "RZFistep4.h"

namespace olvendra {

class CRZFistep4_old : public CRZFistep4 {
public:
    CRZFistep4_old(QWidget* parent, std::optional<CPluginHost> host);
    ~CRZFistep4_old() override { Worker().Stop(); }

    graph::CGraphAFC m_graphX;
    graph::CGraphAFC m_graphFi;

    void AddPointToColl(double x, double y, int graph) override;
    // The R1 and R2 fields by the pair, the R graph's range, conversion and value view.
    void InitializeAfterLoad() override;

protected:
    void BuildTemplate() override;
    void PlaceGraphs() override;
    void ShowValues(const measurement::SweepPoint& point) override;
    RZFiSweepParameters SweepParameters() const override;
    RZFiValues Values(const measurement::SweepPoint& point) const override
    {
        return ComputeRZFi(m_dLevel, point, false);
    }
};

}  // namespace olvendra
