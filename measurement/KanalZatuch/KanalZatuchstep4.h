// The receiver run (template 1005), the wizard's last state in the selective-voltmeter role
// and the host's viewer of saved attenuation characteristics. While it is open its monitoring
// thread shows the attenuation at the start frequency; Start runs the receiving sweep in the
// common 5 s rhythm and draws each frequency's attenuation, the distant generator's level less
// the level received; the characteristic is saved and loaded as .zkn or text.
#pragma once

#include "GraphZatuch.h"
#include "MeasureDialog.h"
#include "ReceiverMonitor.h"

#include <memory>
#include <vector>

namespace ferrostek {

class CKanalZatuch;

class CKanalZatuchstep4 : public measurement::CMeasureDialog {
public:
    // `host`: the records and, with a parent (the host's frame), the frame the monitor drives;
    // `owner`: the main object whose frequency table commands the dialog may ask (none).
    CKanalZatuchstep4(QWidget* parent, std::optional<CPluginHost> host, const CKanalZatuch* owner = nullptr);
    ~CKanalZatuchstep4() override;

    CGraphZatuch m_graph;
    int m_bBack = 0;
    std::vector<double> m_arrCollection;  // Hz; filled only by the owner's table command

    // A negative frequency empties the collection, any other is appended.
    void AddToColl(double f);
    // Static 1227 shows f (Hz).
    void SetFreqOnScreen(double f);
    // Edit 1289: the distant generator's level; empty is 0, a text that is not a number
    // leaves it unchanged.
    void OnUGenChange();
    CReceiverMonitor* ReceiverMonitorOf() { return m_monitor.get(); }

    unsigned OnProcess() override { return 0; }  // the monitor sweeps
    void OnStep(plat::WPARAM kind, const measurement::SweepPoint& point) override;
    void AddPointToColl(double x, double y, int graph) override;

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;
    QString CannotStart() const override { return {}; }
    void ClearGraphsForRun() override;
    void StartSweep() override;
    void StopSweep() override;
    void InitializeAfterLoad() override;
    measurement::SettingSlots BlockSlots() override;

private:
    ReceiverParameters Parameters() const;
    void PlaceGraph();
    void EndMonitor();

    const CKanalZatuch* m_pOwner;
    std::unique_ptr<CReceiverMonitor> m_monitor;
    int m_nSweep = 0;
};

}  // namespace ferrostek
