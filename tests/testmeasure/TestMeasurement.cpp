// The stand-in measurement: one point of a sweep, as the measurement plug-ins take it.
#include "TestMeasurement.h"

#include "RemoteMode.h"

#ifdef ZEMIL_REACH_INTO_HOST
#include "host/frame/MainFrame.h"  // what a plug-in must not do: the build fails here
#endif

int CTestMeasurement::Go(const CPluginHost& host, int mode)
{
    Run& run = LastRun();
    run = Run();
    run.mode = mode;
    const CInstrumentChannel control = host.ToControlWindow();
    {
        CRemoteMode remote(control);
        run.remoteWhileRunning = host.Frame().m_bRemoteMode;
        control.HfGen(CMD_ON);
        control.HfGen(CMD_SET_FREQ_HF, Hertz{100e3});
        control.HfGen(CMD_SET_LEVEL_HF, Volts{1.5});
        control.HfMult(CMD_ON, PART_VOLTMETER);
        control.HfMult(CMD_SET_RANGE_U, 0);  // the host ranges
        run.hfU = control.Read(UM_HFMULT, CMD_READ_U);
    }
    run.remoteAfterwards = host.Frame().m_bRemoteMode;
    return 1;
}

CTestMeasurement::Run& CTestMeasurement::LastRun()
{
    static Run run;
    return run;
}
