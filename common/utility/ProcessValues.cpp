// Process-wide values of the library.
#include "ProcessValues.h"

#include "StringHelpers.h"

namespace tessaprim {

// Holds the state that the library's parts share through plain accessors. Nothing here takes a
// lock, and the getters for the two strings return references, so a caller can change the stored
// text in place.
long m_CurentVersionCircuit = 0;

namespace {

std::string activeDocPathName;
std::string strBuff;

}  // namespace

std::string& GetActiveDocPathName()
{
    return activeDocPathName;
}

void SetActiveDocPathName(const char* path)
{
    // Text assigned through the getter's reference skips this doubling of backslashes.
    activeDocPathName = DoubleSlash(path);
}

std::string& GetStrBuff()
{
    return strBuff;
}

void FillStrBuff(const char* text)
{
    strBuff = text;
}

void ClearStrBuff()
{
    strBuff.clear();
}

long GetVersionOfLoadedCircuit()
{
    return m_CurentVersionCircuit;
}

void SetVersionOfLoadedCircuit(long version)
{
    m_CurentVersionCircuit = version;
}

}  // namespace tessaprim
