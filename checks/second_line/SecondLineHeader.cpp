// CSecondLineHeader: the header's cells as the second line's pages read them.
#include "SecondLineHeader.h"

#include "PageProtocolView.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The header's cells the pages read.
constexpr int kBandCell = 10;          // the band's lower edge, kHz
constexpr int kBandUpperCell = 11;     // its upper edge, kHz
constexpr int kCarrierCell = 16;       // kHz
constexpr int kOffsetCell = 17;        // the control signal's offset, Hz
constexpr int kCounterpartCell = 26;   // "Число команд, стыковка с аппаратурой"
constexpr int kCounterpartIndexCell = 30;
constexpr int kFirstCommandCell = 31;   // then two a command
constexpr double kLowestChannel = 24000.0;
constexpr unsigned kBandNotFilled = 32862;

}  // namespace

int CSecondLineHeader::HeaderNumber(int index) const { return std::atoi(m_view.HeaderCell(index).c_str()); }

double CSecondLineHeader::HeaderValue(int index) const { return std::atof(m_view.HeaderCell(index).c_str()); }

double CSecondLineHeader::BandFrequency() const { return HeaderValue(kBandCell) * 1000.0; }

double CSecondLineHeader::BandUpperFrequency() const { return HeaderValue(kBandUpperCell) * 1000.0; }

bool CSecondLineHeader::ChannelFrequency(double& f0) const { return TestFrequency(0.0, kBandCell, f0); }

bool CSecondLineHeader::TestFrequency(double offset, int bandCell, double& f) const
{
    f = HeaderValue(bandCell) * 1000.0 + offset;
    if (f >= kLowestChannel)
        return true;
    plat::AfxMessageBox(kBandNotFilled, plat::MB_ICONERROR);
    return false;
}

int CSecondLineHeader::CommandCount() const { return std::clamp(HeaderNumber(kCounterpartCell), 0, 32); }

int CSecondLineHeader::CounterpartIndex() const { return HeaderNumber(kCounterpartIndexCell); }

int CSecondLineHeader::Carrier() const { return HeaderNumber(kCarrierCell) * 1000; }

int CSecondLineHeader::ControlOffset() const { return HeaderNumber(kOffsetCell); }

int CSecondLineHeader::CarrierSide(int carrier) const
{
    if (HeaderNumber(kBandCell) * 1000 == carrier)
        return 1;
    return HeaderNumber(kBandUpperCell) * 1000 == carrier ? -1 : 0;
}

double CSecondLineHeader::CommandOffset(int command, int tone) const
{
    return HeaderValue(kFirstCommandCell + 2 * command + tone);
}
