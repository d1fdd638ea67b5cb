// The copy table of the set-up notification, one function per window class.
#include "InstrumentRefresh.h"

#include "DCGen.h"
#include "DigInOut.h"
#include "FACGen.h"
#include "MSec.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "NGen.h"
#include "SelectV.h"
#include "ZemilMessages.h"

namespace {

using Updates = std::vector<CWindowUpdate>;

Updates Refresh(unsigned message) { return {{CWindowUpdate::Form::message, message, CMD_REFRESH, 0}}; }

// A range of 0 is "Авто": the window keeps its own choice then.
void CopyRange(int& member, int host)
{
    // The window's own value decides, not the host's: with the window at 2 a host range of 3 is
    // taken, with the window at 0 it is ignored. A host range of 0 is copied too, and from then on
    // the window stays at 0 until something else sets it.
    if (member != 0)
        member = host;
}

Updates CopyLfMultimeter(const halvorsk::tagLMULT_W& r, jovastrel::CMultimetrN& w)
{
    w.m_dU = r.m_dU;
    w.m_dI = r.m_dI;
    w.m_dF_U = r.m_dFreqU;
    w.m_dF_I = r.m_dFreqI;
    w.m_bVoltOn = r.m_bScan[0];
    w.m_bAmpOn = r.m_bScan[1];
    w.m_bFreqOn = r.m_bScan[2];
    w.m_bFreq2On = r.m_bScan[3];
    w.m_nFilter = r.m_nAux1;
    w.m_nMethod = r.m_nAux2;
    // Only the voltage range respects the window's "Авто"; the current range below follows the
    // host without condition.
    CopyRange(w.m_nRangeU, r.m_nRangeU);
    w.m_nRangeI = r.m_nRangeI;
    w.m_nUnits = r.m_nModeU;
    // Bits set in either field end up in the one mode of the window: kinds 1 and 2 give 3, kinds 0
    // and 2 give 2.
    w.m_nACDC = r.m_nKindU | r.m_nKindI;
    w.m_nFreqSource = r.m_nModeI;
    // Only a status of exactly 1 sets the sign flag; every other value clears it.
    w.m_bSignU = r.m_nStatusU == 1;
    w.m_bSignI = r.m_nStatusI == 1;
    // A negative voltage turns the refresh into an overload message, while 0 is still an ordinary
    // reading.
    Updates updates = {{CWindowUpdate::Form::message, UM_LFMULT_UPDATE,
                        plat::WPARAM(r.m_dU < 0 ? CMD_OVERLOAD : CMD_REFRESH), 0}};
    // A negative current adds no reading. With a voltage of -1 and a current of 0.5 the list is
    // the overload message followed by the reading 0.5.
    if (r.m_dI >= 0)
        updates.push_back({CWindowUpdate::Form::reading, UM_LFMULT_UPDATE, CMD_NEW_I, r.m_dI});
    return updates;
}

Updates CopyHfMultimeter(const halvorsk::tagHMULT_W& r, irsellane::CMultimetr& w)
{
    w.m_dU = r.m_dU;
    w.m_dI = r.m_dI;
    w.m_dF = r.m_dFreqU;
    w.m_dF_I = r.m_dFreqI;
    w.m_bOnU = r.m_bScan[0];
    w.m_bOnI = r.m_bScan[1];
    w.m_bOnF = r.m_bScan[2];
    w.m_bOnF2 = r.m_bScan[3];
    CopyRange(w.m_nRangeU, r.m_nRangeU);
    w.m_nRangeI = r.m_nRangeI;
    w.m_nUnit = r.m_nModeU;
    w.m_nFreqChannel = r.m_nModeI;
    // One plain refresh whatever the values are: unlike the LF multimeter, this window gets no
    // overload message and no separate current reading.
    return Refresh(UM_HFMULT_UPDATE);
}

Updates CopyHfGenerator(const halvorsk::tagHGEN_W& r, embrathil::CFACGen& w)
{
    w.m_bOnUAC = r.m_bOn;
    w.m_bOnFAC2 = r.m_nAux4;
    w.m_nManipulation = r.m_nAux9;
    w.m_dUAC = r.m_dU;
    w.m_dFAC = r.m_dFreq;
    return Refresh(UM_GEN_UPDATE);
}

Updates CopyLfGenerator(const halvorsk::tagLGEN_W& r, ostravane::CNGen& w)
{
    w.m_bOnNU = r.m_bOn;
    w.m_bOnNF = r.m_nAux4;
    w.m_dNU = r.m_dU;
    w.m_dNF = r.m_dFreq;
    // m_nAux9 is the mode here but m_nManipulation for the HF generator, so the numbered fields
    // must be matched for each instrument separately.
    w.m_nRegim = r.m_nAux9;
    w.m_nOutMode = r.m_nAux10;
    return Refresh(UM_LFGEN_UPDATE);
}

Updates CopyDcSource(const instr::tagVirtualPribor& pribor, abelvorn::CDCGen& w, const QString& caption)
{
    w.m_bOnUDC = pribor.m_OperTok.m_bOn;
    w.m_dUDC = pribor.m_OperTok.m_dU;
    // The title is set before the update is returned, so it is in place when the window is told to
    // refresh.
    SetDcVariant(w, pribor, caption);
    return Refresh(UM_DCSOURCE_UPDATE);
}

Updates CopySelectiveVoltmeter(const halvorsk::tagSELV_W& r, glassvorn::CSelectV& w)
{
    w.m_bOnV = r.m_bScan[0];
    w.m_bOnGen = r.m_bScan[1];
    CopyRange(w.m_nRangeRadio, r.m_nRange);
    w.m_nUnit = r.m_nMode;
    w.m_dLevel = r.m_dU;
    w.m_dWideLevel = r.m_dAux2;
    w.m_nBand = r.m_nAux1;
    w.m_bPrefilter = r.m_nAux2;
    return Refresh(UM_SELV_UPDATE);
}

Updates CopyBinaryIo(const halvorsk::tagDIGINOUT_W& r, dolvarest::CDigInOut& w)
{
    w.m_bOn = r.m_bScan;
    // The cast keeps the low 32 bits, so the top bit counts as an input and not as a sign.
    w.m_dwInputs = uint32_t(r.m_nInputs.Get());
    return Refresh(UM_DIGIO_UPDATE);
}

Updates CopyStopwatch(const halvorsk::tagMSEC_W& r, corvinel::CMSec& w)
{
    w.m_bOn = r.m_nAux1;
    w.m_nStarts = r.m_nAux2;
    w.m_nMode = r.m_nAux3;
    w.m_nAux4 = r.m_nAux4;
    w.m_nAux5 = r.m_nAux5;
    w.m_nStopBy = r.m_nAux6;
    w.m_nStartBy = r.m_nAux7;
    w.m_nAux8 = r.m_nAux8;
    w.m_nAux9 = r.m_nAux9;
    w.m_nContactStart = r.m_nAux10;
    w.m_nContactStop = r.m_nAux11;
    w.m_bStarted = r.m_nAux12;
    w.m_nTimeCount = r.m_nAux18;
    w.m_dPause = r.m_dAux1;
    w.m_dWaitTime = r.m_dAux2;
    w.m_dGenFreq = r.m_dAux3;
    w.m_dGenFreq2 = r.m_dAux4;
    w.m_dGenLevel = r.m_dAux5;
    // The list stays empty because the stopwatch has no update message, its entry in
    // InstrumentTable being 0; the copied members are all it gets.
    return {};
}

}  // namespace

void SetDcVariant(instr::CInstrumentWnd& window, const instr::tagVirtualPribor& pribor,
                  const QString& dcVariantCaption)
{
    // The cast is unchecked: the caller must pass the DC source's window.
    auto& source = static_cast<abelvorn::CDCGen&>(window);
    source.m_bOwnTitle = pribor.m_OperTok.m_nAux5 ? 1 : 0;
    // With the flag at 0 the title text is left as it was; only m_bOwnTitle changes.
    if (source.m_bOwnTitle)
        source.m_strTitle = dcVariantCaption;
}

// Writes the host's values into the window's members at once and returns the updates still to be
// delivered, in order; nothing is sent from here. `kind` must name the real class of `window`,
// since each case casts without a check and a wrong pair would write into a foreign object.
std::vector<CWindowUpdate> CopyHostState(InstrumentKind kind, const instr::tagVirtualPribor& pribor,
                                         instr::CInstrumentWnd& window, const QString& dcVariantCaption)
{
    switch (kind) {
    case InstrumentKind::LfMultimeter:
        return CopyLfMultimeter(pribor.m_LMult, static_cast<jovastrel::CMultimetrN&>(window));
    case InstrumentKind::HfMultimeter:
        return CopyHfMultimeter(pribor.m_HMult, static_cast<irsellane::CMultimetr&>(window));
    case InstrumentKind::HfGenerator:
        return CopyHfGenerator(pribor.m_HGen, static_cast<embrathil::CFACGen&>(window));
    case InstrumentKind::LfGenerator:
        return CopyLfGenerator(pribor.m_LGen, static_cast<ostravane::CNGen&>(window));
    case InstrumentKind::DcSource:
        return CopyDcSource(pribor, static_cast<abelvorn::CDCGen&>(window), dcVariantCaption);
    case InstrumentKind::SelectiveVoltmeter:
        return CopySelectiveVoltmeter(pribor.m_SelV, static_cast<glassvorn::CSelectV&>(window));
    case InstrumentKind::BinaryIo:
        return CopyBinaryIo(pribor.m_DigInOut, static_cast<dolvarest::CDigInOut&>(window));
    case InstrumentKind::Stopwatch:
        return CopyStopwatch(pribor.m_MSec, static_cast<corvinel::CMSec&>(window));
    }
    // Reached only by a value outside the enumeration. With no default case in the switch,
    // compilers can warn when a new kind is not handled.
    return {};
}
