// The R, |Z| measurement dialog (template 1005): the wizard's last state, where the sweep runs
// and its result is drawn on two characteristic graphs, R and |Z| against frequency, with the
// last point's readouts and the point log; also the host's viewer of saved characteristics.
#pragma once

#include "GraphAFC.h"
#include "MeasureDialog.h"
#include "RZFiComputation.h"
#include "RZFiSweep.h"
#include "platform/dialogtemplate.h"

#include <memory>

namespace olvendra {

// The controls both measurement templates hold without showing them: the value view, R1 and
// R2, the marker readouts, overlay, scan and T zero.
void AddUnseenMeasureControls(std::vector<plat::DialogItem>& items);

// The resistance entries and the attenuation check of both R, |Z| dialogs.
extern const measurement::PairControls kRZFiPairControls;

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
    // The older dialog's own template, layout and graphs.
    CRZFistep4(plat::UINT templateId, QWidget* parent, std::optional<CPluginHost> host,
               measurement::MeasureDialogLayout layout);
    void BuildTemplate() override;
    // The graphs into their places with their undo buttons, and the tooltips.
    virtual void PlaceGraphs();
    virtual void ShowValues(const measurement::SweepPoint& point);
    virtual RZFiSweepParameters SweepParameters() const;
    // The R, Z, X, Fi of a point as this dialog computes them (also for the extreme analysis).
    virtual RZFiValues Values(const measurement::SweepPoint& point) const { return ComputeRZFi(m_dLevel, point); }
    graph::CGraphAFC& Characteristic(int index);
    // Us, Um, R2, Im; then the progress, or the readouts emptied after Stop.
    void ShowMeterReadouts(const RZFiValues& v);
    // The circuit of the selective-voltmeter pairs, with readings no impedance gives.
    bool Undetermined(const RZFiValues& v) const;
    // The R value the graph gets for the point; NaN when it stays undetermined.
    double DrawnR(const measurement::SweepPoint& point) const;
    void OnZatuchOnOff();
    bool AmmeterPair() const { return m_nPair == 3 || m_nPair == 5; }

private:
    void ShowFrequencySet(const measurement::SweepPoint& point);
    RZFiRecords Records() const;
};

}  // namespace olvendra
