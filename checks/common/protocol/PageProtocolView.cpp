// CPageProtocolView: the header and the lent types read through the program's type map.
#include "PageProtocolView.h"

#include "ProtocolData.h"

#include <algorithm>

CPageProtocolView::CPageProtocolView(const ProtocolData& protocol, std::vector<int> readOnlyTypes)
    : m_pProtocol(&protocol), m_readOnlyTypes(std::move(readOnlyTypes))
{
}

std::string CPageProtocolView::HeaderCell(int index) const { return Read(kHeaderType, index); }

std::string CPageProtocolView::Cell(int type, int index) const
{
    if (std::find(m_readOnlyTypes.begin(), m_readOnlyTypes.end(), type) == m_readOnlyTypes.end())
        return {};
    return Read(type, index);
}

std::string CPageProtocolView::Read(int type, int index) const
{
    std::string text;
    if (m_pProtocol)
        GetProtocolValue(*m_pProtocol, type, index, text);
    return text;
}
