// A program's help table of one page with a section for each context: the context opens
// "<page>#<context>". Listed for its lifetime, as the table it holds.
#pragma once

#include "platform/help.h"

#include <string>
#include <vector>

class CHelpSections {
public:
    CHelpSections(const std::string& page, const std::vector<plat::DWORD>& contexts);

private:
    std::vector<std::string> m_targets;  // before the table, which points into them
    plat::HelpContextTable m_table;
};
