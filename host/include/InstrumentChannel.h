// A plug-in's channel to the host's instruments: one call per instrument message, the command
// code and its value in its own unit, sent to the main frame (from the GUI thread) or to the
// control window "ZemilHF Control Window" (from any thread, in remote mode). A read returns
// the reading the frame stored before the send came back.
#pragma once

#include "CommandValue.h"
#include "MainFrameBase.h"
#include "ZemilMessages.h"
#include "platform/window.h"

class CInstrumentChannel {
public:
    CInstrumentChannel(plat::HWND target, const CMainFrameBase& frame) : m_hTarget(target), m_frame(&frame) {}

    plat::HWND Target() const { return m_hTarget; }

    // A level or a DC voltage; the calibration level travels in millionths.
    plat::LRESULT Send(plat::UINT message, int code, Volts level) const
    {
        const intptr_t lParam = code == CMD_SET_LEVEL_CALIBR ? CalibrLevelParam(level.value) : LevelParam(level.value);
        return Raw(message, code, lParam);
    }
    plat::LRESULT Send(plat::UINT message, int code, Amperes current) const
    {
        return Raw(message, code, LevelParam(current.value));
    }
    plat::LRESULT Send(plat::UINT message, int code, Hertz frequency) const
    {
        return Raw(message, code, FrequencyParam(frequency.value));
    }
    // A code whose value is a number of its own: a part code, a range, a sample count, a relay.
    plat::LRESULT Send(plat::UINT message, int code, int value = 0) const { return Raw(message, code, value); }
    // CMD_ON of the selective voltmeter takes the request record it is set up from.
    plat::LRESULT Send(plat::UINT message, int code, const void* record) const
    {
        return Raw(message, code, reinterpret_cast<intptr_t>(record));
    }

    template <class Value = int>
    plat::LRESULT DcSource(int code, Value value = {}) const { return Send(UM_DCSOURCE, code, value); }
    template <class Value = int>
    plat::LRESULT HfGen(int code, Value value = {}) const { return Send(UM_HFGEN, code, value); }
    template <class Value = int>
    plat::LRESULT LfGen(int code, Value value = {}) const { return Send(UM_LFGEN, code, value); }
    template <class Value = int>
    plat::LRESULT HfMult(int code, Value value = {}) const { return Send(UM_HFMULT, code, value); }
    template <class Value = int>
    plat::LRESULT LfMult(int code, Value value = {}) const { return Send(UM_LFMULT, code, value); }
    template <class Value = int>
    plat::LRESULT SelV(int code, Value value = {}) const { return Send(UM_SELV, code, value); }
    template <class Value = int>
    plat::LRESULT Relays(int code, Value value = {}) const { return Send(UM_RELAYS, code, value); }
    template <class Value = int>
    plat::LRESULT Stopwatch(int code, Value value = {}) const { return Send(UM_STOPWATCH, code, value); }

    // A meter read (CMD_READ_U, CMD_READ_I, CMD_READ_F_U, CMD_READ_F_I of the multimeters;
    // CMD_READ_U, CMD_POLL of the selective voltmeter) with its lParam (READ_RAW, READ_AC or a
    // sample count), and the frame's reading it filled: V, A or Hz, -9999.0 for none.
    double Read(plat::UINT meter, int code, int how = 0) const
    {
        Raw(meter, code, how);
        return Reading(meter, code);
    }

    // The frame's field that a read of `meter` with `code` fills; -9999.0 for a read that has none.
    double Reading(plat::UINT meter, int code) const
    {
        const CMainFrameBase& f = *m_frame;
        if (meter == UM_SELV)
            return code == CMD_READ_U ? f.m_dSelVLevel : code == CMD_POLL ? f.m_dSelVPoll : -9999.0;
        const bool hf = meter == UM_HFMULT;
        if (!hf && meter != UM_LFMULT)
            return -9999.0;
        switch (code) {
        case CMD_READ_U:
            return hf ? f.m_dHfU : f.m_dLfU;
        case CMD_READ_I:
            return hf ? f.m_dHfI : f.m_dLfI;
        case CMD_READ_F_U:
            return hf ? f.m_dHfFU : f.m_dLfFU;
        case CMD_READ_F_I:
            return hf ? f.m_dHfFI : f.m_dLfFI;
        case CMD_POLL:
            return hf ? f.m_dHfFU : -9999.0;
        default:
            return -9999.0;
        }
    }

private:
    plat::LRESULT Raw(plat::UINT message, int code, intptr_t lParam) const
    {
        return plat::SendMessage(m_hTarget, message, plat::WPARAM(code), plat::LPARAM(lParam));
    }

    plat::HWND m_hTarget;
    const CMainFrameBase* m_frame;
};
