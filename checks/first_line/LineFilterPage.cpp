// CLineFilterPage: the texts, readings and curve both line filter pages keep.
#include "LineFilterPage.h"

#include "platform/text.h"

#include <algorithm>

namespace {

// Nine bad readings in a row are repeated and the tenth is let through, so a dead meter cannot
// hold the sweep at one frequency for ever.
constexpr int kBadReadings = 10;

}  // namespace

const CLineFilterVariant* VariantServing(const std::vector<CLineFilterVariant>& variants, double hertz)
{
    // The first match wins, so the variants must be listed by rising band top. With tops of 100
    // and 200 kHz, 150 kHz gets the second. The low edge is not tested: a frequency below every
    // band gets the first variant. The pointer refers into the caller's vector.
    const auto serving = std::find_if(variants.begin(), variants.end(),
                                      [hertz](const CLineFilterVariant& v) { return v.range.bandHigh >= hertz; });
    return serving != variants.end() ? &*serving : nullptr;
}

CLineFilterPage::CLineFilterPage(plat::UINT templateId, int nCells, CFirstLinePageRule rule, CSweptCurveRule curve,
                                 CHostConnection* host)
    : CFirstLinePage(templateId, nCells, std::move(rule), 100, host), m_sweep(std::move(curve))
{
}

void CLineFilterPage::ShowGeneratorTexts()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_sweep.Frequency() / 1000.0);
    UpdateDataGuarded(plat::FALSE);
}

bool CLineFilterPage::Accepted()
{
    // The negated comparison also catches an attenuation that is not a number, which a plain test
    // for below 0 would let pass.
    if (m_dU1 < 0.0 || m_dU2 < 0.0 || !(m_dAtten >= 0.0)) {
        if (++m_nBadCount < kBadReadings)
            return false;
    }
    m_nBadCount = 0;
    return true;
}

void CLineFilterPage::ShowReading()
{
    m_strAtten = plat::Format("%0.3f", m_dAtten);
    m_strMeasured = plat::Format("%0.3f", m_dU1);
    m_strU2 = plat::Format("%0.3f", m_dU2);
}

void CLineFilterPage::ClearRunTexts()
{
    m_strLevel.clear();
    m_strFreqKHz.clear();
    m_strAtten.clear();
    m_strU2.clear();
}
