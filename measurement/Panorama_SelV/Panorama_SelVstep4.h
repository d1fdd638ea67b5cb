// The panorama's measurement dialog (template 1105): the wizard's last state, where the
// selective voltmeter is tuned through the run's frequencies and each level is drawn against
// its frequency (in volts, dBn or dBm, as a line or as bars); the marker readouts beside the
// graph, the root-sum-square of a band's levels, the refinement of a part of the range onto
// the same graph, and the panorama files. Also the host's viewer of saved panoramas.
#pragma once

#include "GraphWnd.h"
#include "MeasureDialog.h"
#include "PanoramaFiles.h"

#include <memory>

namespace plat {
class CToolTipCtrl;
}

namespace zintobar {

class CPanorama_SelVstep4 : public measurement::CMeasureDialog {
public:
    // `host`: the records and, with a parent (the host's frame), the frame the sweep drives.
    CPanorama_SelVstep4(QWidget* parent, std::optional<CPluginHost> host);
    ~CPanorama_SelVstep4() override;

    graph::CGraphWnd m_graph;
    PanoramaSweepState m_state;
    QString m_strUd;    // 1254
    QString m_strWide;  // 1258
    int m_nGraphView = 0;  // 0 line, 1 bars
    double m_dExtra = 0.0;  // 1261, written into the host's selective-voltmeter record at a start
    std::vector<double> m_arrCollection;  // the table procedure's frequencies, Hz
    QString m_readouts[4];  // the marker readouts drawn beside the graph

    // The hand-over holds start and stop inside the HF band.
    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    // A negative frequency empties the collection, any other is appended.
    void AddToColl(double f);
    // Holds f (Hz) inside the HF band of the model.
    void CheckMinMaxF(double& f) const;
    // Static 1227 shows f (kHz) with its prefix, as "1.740 кГц".
    void SetFreqOnScreen(double f);

    unsigned OnProcess() override;
    void OnStep(plat::WPARAM kind, const measurement::SweepPoint& point) override;
    void AddPointToColl(double x, double y, int graph) override;
    void OnAfcSpecification() override;
    // Button 1255: the root-sum-square of the levels within [F мин, F макс], volts.
    void OnCalcUd();
    void OnBnClickedVidGraph();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;
    void paintEvent(QPaintEvent* event) override;
    void OnGraph() override;
    QString CannotStart() const override { return {}; }
    void ClearGraphsForRun() override;
    void TakeRunParameters() override;
    void PrepareRun() override;
    void AfterRun() override;
    measurement::SettingSlots BlockSlots() override;
    std::vector<std::pair<double, double>> FilePoints(int index) override;
    void SaveText(const std::string& path) override;
    void BeginTextLoad() override;
    void TakeText(const measurement::CharacteristicText& text) override;
    void LoadOtherExtension() override {}
    void AfterLoadAttempt() override;

private:
    void PlaceGraph();
    void AddInscriptions();
    void ShowFullScale();
    // The limit lines of a full scale of `volts`, in the dialog's unit.
    void SetLimitLines(double volts);
    // A level in volts as the graph shows it, and back.
    double Shown(double volts) const;
    double Volts(double shown) const;
    halvorsk::tagSetup* NewModelSetup() const;

    std::unique_ptr<plat::CToolTipCtrl> m_tips;
    bool m_bRunRangeSet = false;
};

}  // namespace zintobar
