// What a check's pages read of the protocol besides their own cells: the header, the cells the
// program's header map names, and the types their check's dispatch row lends them (another
// check's results a page works with). The pages read it while their sheet runs and never write
// it; their own cells go back to the protocol through the dispatcher only.
#pragma once

#include <string>
#include <vector>

class ProtocolData;
struct CHeaderMap;

class CPageProtocolView {
public:
    // The protocol type of the header, in every program.
    static constexpr int kHeaderType = 2;

    // A view of no protocol: every cell reads "", and the header map names none.
    CPageProtocolView() = default;
    // The view keeps `protocol` by reference: it must outlive the view. The header map is the
    // one of the protocol's profile; the types its cells lie in are lent as well.
    CPageProtocolView(const ProtocolData& protocol, std::vector<int> readOnlyTypes);

    // Cell `index` of the header; "" past its cells in use.
    std::string HeaderCell(int index) const;
    // Cell `index` of the header or of a lent type; "" for a type the view does not lend or
    // past its cells.
    std::string Cell(int type, int index) const;
    // Where the header values lie in this protocol.
    const CHeaderMap& HeaderMap() const;

private:
    std::string Read(int type, int index) const;

    const ProtocolData* m_pProtocol = nullptr;
    std::vector<int> m_readOnlyTypes;
};
