// CHelpSections: the anchors of one help page as a help table.
#include "HelpSections.h"

namespace {

// Builds a help table for one page by turning each context into a target: page "help.htm" and
// context 12 give "help.htm#12".
std::vector<std::string> Targets(const std::string& page, const std::vector<plat::DWORD>& contexts)
{
    std::vector<std::string> targets;
    targets.reserve(contexts.size());
    for (plat::DWORD context : contexts)
        targets.push_back(page + "#" + std::to_string(context));
    return targets;
}

std::vector<plat::HelpTopic> Topics(const std::vector<plat::DWORD>& contexts, const std::vector<std::string>& targets)
{
    std::vector<plat::HelpTopic> topics;
    topics.reserve(contexts.size());
    for (size_t i = 0; i < contexts.size(); ++i)
        topics.push_back({contexts[i], targets[i].c_str()});
    return topics;
}

}  // namespace

// Members are initialised in declaration order, so m_targets is complete before Topics takes
// c_str() pointers from its strings.
CHelpSections::CHelpSections(const std::string& page, const std::vector<plat::DWORD>& contexts)
    : m_targets(Targets(page, contexts)), m_table(Topics(contexts, m_targets))
{
}
