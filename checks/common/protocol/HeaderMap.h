// Where a program keeps, in its protocol, each header value the check pages read: the channel's
// frequencies, its band, the receiver's carrier with its control signal and the counterpart's
// commands. Each program's profile holds its map; a page names the value by its field and never
// by a cell.
#pragma once

#include <climits>
#include <map>
#include <vector>

enum class CHeaderField {
    receive,           // the receiving frequency
    transmit,          // the transmitting frequency
    bandLower,         // the channel's band: its lower edge F0
    bandUpper,         // and its upper edge
    carrier,           // the receiver's carrier
    controlOffset,     // the control signal's offset from the carrier
    commandCount,      // the counterpart's number of commands
    counterpartIndex,  // the counterpart's index in the header's list
    commandTones,      // each command's tones as offsets from the carrier
    year,              // the device's year of make
    controlVoltage,    // the voltage that drives the commands, V
    controlLevel,      // the control signal's nominal level, dBm
    automationLevel,   // the automation signals' nominal level, dBm
    longCommand,       // the command sent in long mode
};

struct CHeaderCell {
    // What the cell's number is: a frequency in kHz or in Hz, or a plain number.
    enum class Unit { khz, hz, number };

    // The protocol type holding the cell (2: the header).
    int nType = 2;
    int nCell = 0;
    Unit unit = Unit::khz;
    // For a field of one value per command: the cells from one command's to the next's.
    int nStride = 1;
    // The range a whole number read from the cell is kept in (after the unit's scaling).
    int nMin = INT_MIN;
    int nMax = INT_MAX;
};

struct CHeaderMap {
    std::map<CHeaderField, CHeaderCell> cells;
    // A channel frequency below this is none: the header was never filled in.
    double dLowestChannelHz = 24000.0;
    // Where a page that runs without a channel frequency puts the channel.
    double dUnfilledChannelHz = 100000.0;

    // The cell of `field` (null: the program keeps no such value).
    const CHeaderCell* Find(CHeaderField field) const;
    // The protocol types the map's cells lie in.
    std::vector<int> Types() const;
};
