// What the second line's pages read from the protocol header: the channel's band, the test
// frequencies from it, the counterpart's number of commands and index, the receiver's carrier
// with its control signal and side, and each command's tones. Read through a page's view of
// the protocol, as atof and atoi read the cells.
#pragma once

class CPageProtocolView;

class CSecondLineHeader {
public:
    explicit CSecondLineHeader(const CPageProtocolView& view) : m_view(view) {}

    // The channel's frequency F0 in Hz from the protocol's header (cell 10, kHz); false, after
    // telling the user, when the header's band was never filled in.
    bool ChannelFrequency(double& f0) const;
    // The same without a word to the user (0 for a band never filled in), for what a page
    // shows before it runs.
    double BandFrequency() const;
    // The band's upper edge (header cell 11) the same way, Hz.
    double BandUpperFrequency() const;
    // A test frequency the same way: F0 from header cell `bandCell` plus `offset`, refused
    // below the lowest channel.
    bool TestFrequency(double offset, int bandCell, double& f) const;
    // The counterpart's number of commands at the head of header cell 26, 0 to 32.
    int CommandCount() const;
    // The counterpart's index in the header's list (0 to 8 as the header chose it).
    int CounterpartIndex() const;
    // The receiver's carrier (Hz), the control signal's offset from it (Hz), and the band's side
    // the carrier lies on: +1 the lower edge, -1 the upper, 0 neither.
    int Carrier() const;
    int ControlOffset() const;
    int CarrierSide(int carrier) const;
    // A header cell's number as atof reads it.
    double HeaderValue(int index) const;
    // The offset from the carrier (Hz) of a command's first (0) or second (1) tone, from header
    // cells 31 + 2i and 32 + 2i of command i (0 where a cell holds no number).
    double CommandOffset(int command, int tone) const;

private:
    int HeaderNumber(int index) const;

    const CPageProtocolView& m_view;
};
