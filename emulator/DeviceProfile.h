// A device profile: the text file that tells the emulator how one kind of device under test
// behaves on the instrument's sockets. Lines before the first "[name]" are the device at rest;
// each section is laid over them when the emulator's input selects it (a probe moved, the
// supply set, a re-wiring). "#" starts a comment. Line kinds (levels V, currents A, Hz, ms):
//   path FROM TO [gain G | response F G [F G]... | limit L | series R]...   stages in order
//   point METER LEVEL [FREQUENCY]                                    a test point under a probe
//   load FROM lf-i|hf-i resistance R | impedance F Z [F Z]... [phase F DEGREES [F DEGREES]...]
//        | current U I [U I]...
//   transmitter LEVEL FREQUENCY                                      the source "tx"
//   contact INPUT [SIGNAL TRIP [band LOW HIGH] [below] [release LEVEL] [pulse MS]] [delay PICK [DROP]]
//           [open|closed]
//   command INPUT SIGNAL TRIP TONE [TONE] width W [delay PICK [DROP]] [open|closed]
//                                                 a contact picked while every tone (±W/2) holds TRIP
//   follow INPUT relay R|input N [delay PICK [DROP]] [open|closed]
//   discriminator FROM TO F V [F V]...                               a signed direct level by frequency
//   noise TO DENSITY LOW HIGH [tone LEVEL FREQUENCY]   a floor of DENSITY V/√Hz over LOW..HIGH, one tone
// path, point, load, transmitter, discriminator and noise lines may end in "while relay R" or
// "unless relay R".
// Every other line is a wiring line (as --wire takes it) and belongs before the first section.
// In a layer, lines to one target add up; a section's lines to a target replace those of the
// layers under it.
#pragma once

#include "emulator/DeviceLine.h"
#include "emulator/Wiring.h"

#include <string>
#include <vector>

class CDeviceProfile {
public:
    struct Layer {
        std::string name;  // empty for the device at rest
        std::vector<device::Line> lines;
    };

    // False with "line N: ..." for the first line that cannot be taken; the profile is then
    // left as it was.
    bool Read(const std::string& text, std::string& error);
    bool ReadFile(const std::string& path, std::string& error);
    // The profile of that name in the folder the build installs them to.
    static std::string InstalledPath(const std::string& name);

    // The device at rest first, then the sections in the file's order.
    const std::vector<Layer>& Layers() const { return m_layers; }
    const Layer* Section(const std::string& name) const;
    // The binary inputs some line of the profile drives.
    uint16_t DrivenInputs() const;
    // The profile's wiring lines, as --wire lines given after the others.
    void ApplyWiring(CWiring& wiring) const;

private:
    std::vector<Layer> m_layers{Layer{}};
    std::vector<std::string> m_wiring;
};
