// What the host's set-up notification does to an instrument window object: the host's state of
// that instrument, from the read-only tagVirtualPribor, into the window's members that mirror
// the same fields, and what the window is then told to show again. The one table of both check
// program lines.
#pragma once

#include "InstrumentKind.h"
#include "InstrumentWnd.h"

#include <QString>

#include <vector>

struct CWindowUpdate {
    enum class Form {
        message,  // the window's update message with `code`
        reading,  // ShowReading(code, value)
    };
    Form form;
    unsigned message;
    plat::WPARAM code;
    double value;
    bool operator==(const CWindowUpdate&) const = default;
};

// Copies into `window` (of the kind's plug-in class) and returns its updates, in order; they are
// for a created window only. `dcVariantCaption` is the DC source's caption while the host
// reports the DC-source variant.
std::vector<CWindowUpdate> CopyHostState(InstrumentKind kind, const instr::tagVirtualPribor& pribor,
                                         instr::CInstrumentWnd& window, const QString& dcVariantCaption);

// The DC source window's variant flag and caption from the host's option (+624).
void SetDcVariant(instr::CInstrumentWnd& window, const instr::tagVirtualPribor& pribor,
                  const QString& dcVariantCaption);
