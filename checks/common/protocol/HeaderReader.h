// The header values a check page reads, by field, through its view of the protocol and the
// program's header map: frequencies as atof reads the cells, whole numbers as atoi reads them,
// the channel frequency with the rule that one below the lowest channel is none, and the side
// of the band the receiver's carrier lies on. A field the program keeps no cell for reads 0.
// A value a page cannot use comes back with its refusal; the page tells the user.
#pragma once

#include "HeaderMap.h"

#include <string>

class CPageProtocolView;

// Why a header value cannot be used: the id of the program's message that tells the user.
enum class CHeaderRefusal : unsigned {
    none = 0,
    bandNotFilled = 32862,  // "The header's band was never filled in: enter the channel's frequencies."
};

class CHeaderReader {
public:
    explicit CHeaderReader(const CPageProtocolView& view);

    // The field's frequency in Hz, or in kHz; a plain number as it stands.
    double Hz(CHeaderField field) const;
    double KHz(CHeaderField field) const;
    // The whole number at the head of the field's cell (kHz turned into Hz), kept in the
    // cell's range.
    int Whole(CHeaderField field) const;

    // Whether `hz` is a channel's frequency at all: a header never filled in gives less.
    bool IsChannel(double hz) const;
    // `hz`, or the map's channel for a page that runs without one when it is none.
    double ChannelOrUnfilled(double hz) const;
    // The field's frequency plus `offsetHz` in `hz`; bandNotFilled when that is no channel.
    CHeaderRefusal Channel(CHeaderField field, double& hz, double offsetHz = 0.0) const;

    // The band's edge the carrier (whole Hz) lies on: +1 the lower, -1 the upper, 0 neither.
    int CarrierSide(int carrierHz) const;
    // The side the control signal lies on from a carrier in kHz: above one within 1 kHz of
    // the band's lower edge (+1), else below (-1).
    int ControlSide(double carrierKHz) const;
    // The control signal's frequency in Hz: the carrier with its offset on that side.
    double ControlFrequency() const;
    // The offset from the carrier (Hz) of command `command`'s first (0) or second (1) tone.
    double CommandTone(int command, int tone) const;

    // The text of the field's cell as the protocol holds it, for a field of one value per
    // command the command's cell and its `part`.
    std::string Text(CHeaderField field, int command = 0, int part = 0) const;

private:
    const CPageProtocolView& m_view;
    const CHeaderMap& m_map;
};
