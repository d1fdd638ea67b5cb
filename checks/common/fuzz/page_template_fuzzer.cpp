// Fuzz target of the page composer's placeholder scan and of its removal of hidden elements:
// any bytes as one template line, composed with three lists of cells that hold placeholders,
// markup and text of their own, with placeholders of a step and a cell over a table of such
// cells, and as a whole template.
#include "HiddenElements.h"
#include "PageComposer.h"
#include "ProtocolData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CCheckProfile profile = [] {
        CCheckProfile p;
        p.m_placeholders = {{1, 99, 0}, {101, 199, 1}, {201, 299, 2}};
        return p;
    }();
    static const CPageComposer composer(profile);
    static const std::vector<CCellList> lists = [] {
        std::vector<CCellList> l = composer.EmptyLists();
        for (size_t k = 0; k < l.size(); ++k)
            for (size_t i = 0; i < l[k].size(); ++i)
                l[k][i] = i % 3 == 0 ? "<%" + std::to_string(i + 1) + "%>" : i % 3 == 1 ? "a<b&\"" : "T" + std::to_string(i);
        return l;
    }();
    static const CCheckProfile stepProfile = [] {
        CCheckProfile p = profile;
        p.m_nCells = {6, 6, 8, 14, 3, 0};
        p.m_bStepPlaceholders = true;
        return p;
    }();
    static const ProtocolData table = [] {
        ProtocolData t(stepProfile);
        t.m_arrays[1].cells[0] = "<%1-0%>";
        return t;
    }();
    static const CPageComposer stepComposer(stepProfile, CPageComposer::Use::view, &table);
    const std::string text(reinterpret_cast<const char*>(data), size);
    composer.ComposeLine(text, lists);
    stepComposer.ComposeLine(text, lists);
    DropHiddenElements(text);
    return 0;
}
