// The generator run (template 1011), the wizard's last state in the generator role: on Start a
// worker switches the HF generator on at the start frequency and level, lets the user raise
// the level in CGenLevel, then steps the generator through the frequencies, each held 5 s from
// the moment CGenLevel closed, and switches it off; the run ends by itself after the last
// frequency. The host is in remote mode for each run. It draws nothing and has no files.
#pragma once

#include "DialogM.h"
#include "MeasureSettings.h"
#include "PluginHost.h"
#include "SweepWorker.h"
#include "WizardStep.h"
#include "WorkerPacer.h"

#include <atomic>
#include <optional>

namespace ferrostek {

class CKanalZatuchstep4_2 : public halvorsk::CDialogM,
                            public measurement::CWizardStep,
                            public measurement::CMeasureSettings {
public:
    // `host`: the records, and with a parent (the host's frame) the frame the run drives.
    CKanalZatuchstep4_2(QWidget* parent, std::optional<CPluginHost> host);
    ~CKanalZatuchstep4_2() override;

    int m_nMode = 0;
    int m_nStep = 0;
    double m_dFreq = 0.0;  // the generator's frequency now, Hz
    std::atomic<int> m_bRunning{0};

    // Each frequency is held this long (ms).
    static constexpr int kHoldMs = 5000;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    int RunModal() override { return int(DoModal()); }
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    void OnStart();
    // The number of frequencies of a run from start to stop.
    static int PointCount(double start, double stop, double step);
    // f raised to the HF band's bottom, then lowered to its top.
    void CheckMinMaxF(double& f) const;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
    // The close box and Exit stop a running sweep first.
    void OnCancel() override;

protected:
    void BuildTemplate() override;

private:
    void OnProcess(int run);
    // On the GUI thread: CGenLevel at the start frequency; false on Cancel. `level` becomes the
    // level it ended with.
    bool AskLevel(double f, double& level);
    void ShowOnDialog(int id, const std::string& text);
    void Lock(bool running);
    void Stop();

    std::optional<CPluginHost> m_host;
    measurement::CSweepWorker m_worker;
    CWorkerPacer m_pacer;
    int m_nRun = 0;  // the run whose own end is awaited
};

}  // namespace ferrostek
