// What a meter read sent to the main frame costs beside the 75 ms scanning tick: the handler's
// scaling, correction, averaging and record stores on a value the scanning left in the kernel,
// outside remote mode (with the device-program notification) and in remote mode.
#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

// A host without an instrument in a private world.
class Host {
public:
    Host()
    {
        plat::TestAnswerer answers(std::vector<int>(10, plat::IDNO));
        answers.AnswerFile("");  // the coefficient file's choice cancelled
        m_app.InitInstance();
        m_frame = m_app.MainFrame();
        m_frame->m_bScanEnabled = 0;
    }
    ~Host()
    {
        m_frame->close();
        m_app.ExitInstance();
    }

    TestWorld m_world;
    CHollcarnApp m_app;
    CMainFrame* m_frame = nullptr;
};

void Read(benchmark::State& state, plat::UINT message, plat::WPARAM code)
{
    Host host;
    CKernelZemilHF& kernel = *host.m_frame->m_link.m_pKernel;
    kernel.Get_Vars_HF_Multimetr()->m_bNewU = 1;
    kernel.Get_Vars_HF_Multimetr()->m_dU = 0.5;
    kernel.Get_Vars_LF_Multimetr()->m_bNewFU = 1;
    kernel.Get_Vars_LF_Multimetr()->m_dFU = 0.001;
    kernel.Get_Vars_SelVoltmetr()->m_bNew1 = 1;
    kernel.Get_Vars_SelVoltmetr()->m_dValue1 = 0.2;
    host.m_frame->m_bRemoteMode = int(state.range(0));
    for (auto _ : state)
        plat::SendMessage(host.m_frame->GetSafeHwnd(), message, code, 0);
}

void BM_HfVoltageRead(benchmark::State& state) { Read(state, UM_HFMULT, CMD_READ_U); }
void BM_LfFrequencyRead(benchmark::State& state) { Read(state, UM_LFMULT, CMD_READ_F_U); }
void BM_SelectiveLevelRead(benchmark::State& state) { Read(state, UM_SELV, CMD_READ_U); }

}  // namespace

// Argument: 0 outside remote mode, 1 in remote mode.
BENCHMARK(BM_HfVoltageRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LfFrequencyRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectiveLevelRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
