// CPageProtocolView: the header and the lent types read through the program's type map.
#include "PageProtocolView.h"

#include "ProtocolData.h"

#include <algorithm>

namespace {

// Gives pages read access to the header and to a list of types, extended by those the profile's
// header map uses. Cell checks that list, HeaderCell goes round it, and both end in Read. This
// empty map lets HeaderMap return a reference when there is no protocol.
const CHeaderMap kNoHeaderMap;

}  // namespace

CPageProtocolView::CPageProtocolView(const ProtocolData& protocol, std::vector<int> readOnlyTypes)
    : m_pProtocol(&protocol), m_readOnlyTypes(std::move(readOnlyTypes))
{
    // HeaderMap needs m_pProtocol, which the initialisers have set by now; a type already in the
    // list is not added again.
    for (int type : HeaderMap().Types())
        if (std::find(m_readOnlyTypes.begin(), m_readOnlyTypes.end(), type) == m_readOnlyTypes.end())
            m_readOnlyTypes.push_back(type);
}

std::string CPageProtocolView::HeaderCell(int index) const { return Read(kHeaderType, index); }

std::string CPageProtocolView::Cell(int type, int index) const
{
    if (type != kHeaderType && std::find(m_readOnlyTypes.begin(), m_readOnlyTypes.end(), type) == m_readOnlyTypes.end())
        return {};
    return Read(type, index);
}

const CHeaderMap& CPageProtocolView::HeaderMap() const
{
    return m_pProtocol ? m_pProtocol->Profile().m_header : kNoHeaderMap;
}

std::string CPageProtocolView::Read(int type, int index) const
{
    std::string text;
    // The return code is dropped: a bad index leaves "", but a type without an array gives one
    // space when the profile says blank.
    if (m_pProtocol)
        GetProtocolValue(*m_pProtocol, type, index, text);
    return text;
}
