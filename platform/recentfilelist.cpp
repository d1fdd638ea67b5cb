// The recent-file list on the application's profile.
#include "platform/recentfilelist.h"

#include "platform/profile.h"
#include "platform/text.h"

#include <algorithm>

namespace plat {

namespace {

// Keeps paths in memory with the newest first, loads them from the profile once and rewrites all
// entries after each Add.
constexpr char kSection[] = "Recent File List";

std::string EntryName(int index) { return Format("File%d", index + 1); }

}  // namespace

CRecentFileList::CRecentFileList(int size) : m_nSize(size)
{
    for (int i = 0; i < size; ++i) {
        // Gaps close up: with only File1 and File3 stored, they become indexes 0 and 1.
        std::string name = GetProfileString(kSection, EntryName(i).c_str());
        if (!name.empty())
            m_arrNames.push_back(name);
    }
}

std::string CRecentFileList::operator[](int index) const
{
    return index >= 0 && index < int(m_arrNames.size()) ? m_arrNames[index] : std::string();
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Removing the path first avoids a duplicate and keeps a relisted file from pushing out the
    // last one.
    m_arrNames.erase(std::remove(m_arrNames.begin(), m_arrNames.end(), path), m_arrNames.end());
    m_arrNames.insert(m_arrNames.begin(), path);
    if (int(m_arrNames.size()) > m_nSize)
        m_arrNames.resize(m_nSize);
    WriteList();
}

void CRecentFileList::WriteList() const
{
    // Runs over all slots, not just the filled ones, so that nullptr deletes entries beyond the
    // list's end.
    for (int i = 0; i < m_nSize; ++i) {
        std::string name = (*this)[i];
        WriteProfileString(kSection, EntryName(i).c_str(), name.empty() ? nullptr : name.c_str());
    }
}

}  // namespace plat
