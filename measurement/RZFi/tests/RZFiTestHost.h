// What Olvendra's tests run the wizard in: a host that offers only its records (no instrument
// behind it).
#pragma once

#include "MeasurementDouble.h"
#include "PluginHost.h"
#include "RecordingFrame.h"
#include "RecordsApp.h"
#include "RZFi.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace olvendra {

using measurement::testhost::BoxTexts;
using measurement::testhost::Readings;
using measurement::testhost::RecordingFrame;
using measurement::testhost::RecordsApp;
using measurement::testhost::Sent;

// The readings of a resistance R in the measuring circuit at level U with the current I: the
// HF voltmeter across R, the selective voltmeter after the series 150 Ω.
inline Readings ResistiveReadings(double U, double R, double I)
{
    return {U - I * (150.0 + R), I * R, I};
}

// A wizard run on the records: the host, the frame standing in for the host's frame, and the
// plug-in the resource module, as the host makes it.
struct WizardRun {
    plat::ResourceModuleGuard module{"olvendra"};
    RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer;
    CRZFi rzfi;

    int Go() { return rzfi.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

}  // namespace olvendra
