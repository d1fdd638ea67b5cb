// One full scanning cycle of the kernel over the emulator on a pseudo-terminal, all ten meter
// channels on, with the timer step called back to back: the wall time per cycle, and the
// calling thread's CPU time (the kernel's and the link's software, system calls included)
// against it; the rest is waiting for the instrument (its answers and measuring times).
#include "OpenOnEmulator.h"

#include "common/link/KernelZemilHF.h"

#include <benchmark/benchmark.h>

namespace {

bool AllNew(CKernelZemilHF& k)
{
    const T_LF_Multimetr* lf = k.Get_Vars_LF_Multimetr();
    const T_HF_Multimetr* hf = k.Get_Vars_HF_Multimetr();
    const T_SelVoltmetr* s = k.Get_Vars_SelVoltmetr();
    return lf->m_bNewU && lf->m_bNewI && lf->m_bNewFU && lf->m_bNewFI && hf->m_bNewU && hf->m_bNewI && hf->m_bNewFU
           && hf->m_bNewFI && s->m_bNew1 && s->m_bNew2;
}

void ClearNew(CKernelZemilHF& k)
{
    T_LF_Multimetr* lf = k.Get_Vars_LF_Multimetr();
    T_HF_Multimetr* hf = k.Get_Vars_HF_Multimetr();
    T_SelVoltmetr* s = k.Get_Vars_SelVoltmetr();
    lf->m_bNewU = lf->m_bNewI = lf->m_bNewFU = lf->m_bNewFI = 0;
    hf->m_bNewU = hf->m_bNewI = hf->m_bNewFU = hf->m_bNewFI = 0;
    s->m_bNew1 = s->m_bNew2 = 0;
}

// state.range(0): the time code of every channel (in 256-period units of 6 MHz).
void ScanningCycle(benchmark::State& state)
{
    CEmulator emulator;
    CZHFLink link;
    if (!StartLinkOnEmulator(state, emulator, link, CEmulator::block))
        return;
    CKernelZemilHF kernel;
    kernel.SetLinkDLL(&link);
    kernel.systemLinkOnOff(1);
    kernel.genHF_Reset();
    kernel.genHF_SetFreqency(17895697, 0);  // 100 kHz
    kernel.genHF_SetLevelSignal(255, 255);
    kernel.genHF_Enable(1);
    const uint32_t code = uint32_t(state.range(0));
    kernel.Get_Vars_LF_Multimetr()->m_dwTimeCode = code;
    kernel.Get_Vars_HF_Multimetr()->m_dwTimeCode = code;
    kernel.Get_Vars_SelVoltmetr()->m_dwTimeCode = code;
    for (int part = 0; part < 4; ++part) {
        kernel.set_LF_Metr_ScanOnOff(part, 1);
        kernel.set_HF_Metr_ScanOnOff(part, 1);
    }
    kernel.selvm__ScanOnOff(0, 1);
    kernel.selvm__ScanOnOff(1, 1);
    kernel.Set_All_metr_On_Off(1);
    const size_t before = emulator.Model().Log().size();
    int64_t calls = 0;
    for (auto _ : state) {
        ClearNew(kernel);
        for (int i = 0; i < 100000 && !AllNew(kernel); ++i, ++calls)
            kernel.Calling_by_Timer();
        if (!AllNew(kernel)) {
            state.SkipWithError("the cycle did not complete");
            return;
        }
    }
    const double cycles = double(state.iterations());
    state.counters["exchanges"] = double(emulator.Model().Log().size() - before) / cycles;
    state.counters["timer_calls"] = double(calls) / cycles;
    state.counters["measuring_ms"] = 10 * code * 256 / 6000.0;
}

}  // namespace

// Time code 1 (0.04 ms): the cycle is nearly all exchanges; 117 (5 ms): measuring time too.
BENCHMARK(ScanningCycle)->Arg(1)->Arg(117)->Unit(benchmark::kMillisecond)->MinTime(2.0);
