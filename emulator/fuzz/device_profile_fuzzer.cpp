// Fuzz target of the device profile reader: any text either is refused with a line number or
// gives a profile whose every section can be laid on the device and taken off, the meters and
// inputs worked out over a span of time.
#include "emulator/DeviceModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDeviceProfile profile;
    std::string error;
    if (!profile.Read(std::string(reinterpret_cast<const char*>(data), size), error)) {
        if (error.rfind("line ", 0) != 0)
            std::abort();
        return 0;
    }
    CWiring wiring;
    profile.ApplyWiring(wiring);
    CDeviceModel device(profile);
    DeviceSockets sockets;
    sockets.level[CWiring::hfGen] = 0.15;
    sockets.frequency[CWiring::hfGen] = 455000;
    sockets.level[CWiring::lfGen] = -2;
    device.Update(0, sockets);
    uint16_t inputs = 0;
    int64_t now = 0;
    for (const CDeviceProfile::Layer& layer : profile.Layers()) {
        for (const std::string& command : {layer.name, "-" + layer.name}) {
            now += 10;
            device.Select(command, now, sockets);
            sockets.relays ^= 1;
            sockets.secondHf = sockets.secondHf > 0 ? 0 : 456000;  // the generator's second tone
            device.Update(now, sockets);
            for (int meter = 0; meter < CWiring::meterCount; ++meter)
                device.MeterInput(CWiring::Meter(meter), sockets);
            for (int steps = 0; steps < 64 && device.NextChangeAt() <= now + 1000; ++steps) {
                const int64_t at = device.NextChangeAt();
                inputs = device.ApplyDue(at, inputs);
                device.FollowInputs(inputs, at);
            }
        }
    }
    return 0;
}
