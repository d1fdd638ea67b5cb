// The pages' readings and requests in the host's shared records.
#include "PageRecords.h"

#include "HostConnection.h"
#include "ZemilMessages.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

// Reads the host's shared records and fills its request records, keeping no copy of either. Each
// getter takes its field anew, so two calls may differ if the record changed between them. The
// request methods write into the shared record and return its address, so a second request of the
// same kind overwrites the first. The connection's record pointers must be set before any of these
// calls.
long CPageRecords::MeasureTimeCode(int meter) const { return m_host.m_pSetup->m_nTizm[meter].Get(); }

// The 0 for another meter cannot be told from a stored index of 0, so the caller has to pass a
// known meter.
int CPageRecords::MeterRange(unsigned meter) const
{
    const halvorsk::tagVirtualPribor& p = *m_host.m_pVirtualPribor;
    switch (meter) {
    case UM_HFMULT:
        return p.m_HMult.m_nRangeU.Get();
    case UM_LFMULT:
        return p.m_LMult.m_nRangeU.Get();
    case UM_SELV:
        return p.m_SelV.m_nRange.Get();
    default:
        return 0;
    }
}

// The selective voltmeter has a voltage range above but no case here, so it gives 0.
int CPageRecords::MeterCurrentRange(unsigned meter) const
{
    const halvorsk::tagVirtualPribor& p = *m_host.m_pVirtualPribor;
    if (meter == UM_HFMULT)
        return p.m_HMult.m_nRangeI.Get();
    if (meter == UM_LFMULT)
        return p.m_LMult.m_nRangeI.Get();
    return 0;
}

double CPageRecords::HfVoltage() const { return m_host.m_pVirtualPribor->m_HMult.m_dU.Get(); }

double CPageRecords::HfCurrent() const { return m_host.m_pVirtualPribor->m_HMult.m_dI.Get(); }

double CPageRecords::HfFrequency() const { return m_host.m_pVirtualPribor->m_HMult.m_dFreqU.Get(); }

double CPageRecords::LfVoltage() const { return m_host.m_pVirtualPribor->m_LMult.m_dU.Get(); }

double CPageRecords::LfCurrent() const { return m_host.m_pVirtualPribor->m_LMult.m_dI.Get(); }

double CPageRecords::LfFrequency() const { return m_host.m_pVirtualPribor->m_LMult.m_dFreqU.Get(); }

// The unsigned result lets a caller shift the bits down without copying the sign bit.
uint32_t CPageRecords::Inputs() const { return uint32_t(m_host.m_pVirtualPribor->m_DigInOut.m_nInputs.Get()); }

double CPageRecords::SelVLevel() const { return m_host.m_pVirtualPribor->m_SelV.m_dU.Get(); }

// This comes from a different field than SelVLevel, so the two are not interchangeable.
double CPageRecords::SelVPoll() const { return m_host.m_pVirtualPribor->m_SelV.m_dAux2.Get(); }

int CPageRecords::StopwatchStarted() const { return m_host.m_pVirtualPribor->m_MSec.m_nAux12.Get(); }

int CPageRecords::StopwatchCount() const { return m_host.m_pVirtualPribor->m_MSec.m_nAux18.Get(); }

double CPageRecords::TimerClockFrequency() const { return m_host.m_pSetup->m_dTimerClockFreq.Get(); }

// Whatever nonzero value is stored, the result is exactly 1.
int CPageRecords::NewHfModel() const { return m_host.m_pSetup->m_bNewHF25.Get() != 0 ? 1 : 0; }

// Only these four fields are written; the rest of the record keeps what it held.
const void* CPageRecords::RequestSelV(int range, int band, double hertz, long measureTimeCode)
{
    halvorsk::tagSELV_W& r = *m_host.m_pSelVRequest;
    r.m_nRange = range;
    r.m_nAux1 = band;
    r.m_dFreq = hertz;
    r.m_nAux4 = int(measureTimeCode);
    return &r;
}

const void* CPageRecords::RequestStopwatch(const CStopwatchRequest& request)
{
    halvorsk::tagMSEC_W& r = *m_host.m_pMSecRequest;
    // The fixed numbers here and below go out with every request; only the fields taken from
    // `request` vary.
    r.m_nAux2 = 1;
    r.m_nAux3 = request.nStartMode;
    r.m_dAux1 = 0.0;
    r.m_nAux4 = 1;
    r.m_nAux5 = 1;
    r.m_nAux6 = request.nStopInput;
    r.m_nAux7 = request.nStartInput;
    r.m_dAux2 = request.dActionTime;
    r.m_nAux8 = 2;
    r.m_nAux9 = 2;
    r.m_nAux10 = request.nStartCondition;
    r.m_nAux11 = request.nStopCondition;
    // The generator's fields are written in every start mode, so no values of an earlier request
    // remain in them.
    r.m_dAux3 = request.dGenFrequency;
    r.m_dAux4 = request.dGenFrequency2;
    r.m_dAux5 = request.dGenLevel;
    return &r;
}

plat::HWND CPageRecords::HostWindow() const { return m_host.m_hHostWnd; }
