// The R, |Z| measurement dialog (template 1005): the wizard's last state, where the sweep runs
// and its result is drawn on two characteristic graphs, R and |Z| against frequency, with the
// last point's readouts and the point log; also the host's viewer of saved characteristics.
#pragma once

#include "GraphAFC.h"
#include "MeasureDialog.h"
#include "RZFiComputation.h"
#include "RZFiSweep.h"

#include <memory>

namespace plat {
class CToolTipCtrl;
}

namespace olvendra {

class CRZFistep4 : public measurement::CMeasureDialog {
public:
    // `host`: the records and, with a parent, the frame the sweep drives.
    CRZFistep4(QWidget* parent, std::optional<CPluginHost> host);
    ~CRZFistep4() override;

    graph::CGraphAFC m_graphR;
    graph::CGraphAFC m_graphZ;

    unsigned OnProcess() override;
    void OnStep(plat::WPARAM kind, const measurement::SweepPoint& point) override;
    void AddPointToColl(double x, double y, int graph) override;
    void OffPribor();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnAfcSpecification() override;

    // The log of every point, under the data root.
    static std::string LogPath();

protected:
    void BuildTemplate() override;

private:
    void PlaceGraph(graph::CGraphAFC& graph, const char* name, int placeholder, int undoId);
    void OnZatuchOnOff();
    void ShowFrequencySet(const measurement::SweepPoint& point);
    void ShowValues(const measurement::SweepPoint& point);
    RZFiSweepParameters SweepParameters() const;
    RZFiRecords Records() const;
    bool AmmeterPair() const { return m_nPair == 3 || m_nPair == 5; }

    std::unique_ptr<plat::CToolTipCtrl> m_tips;
};

}  // namespace olvendra
