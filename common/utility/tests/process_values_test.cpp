// The process-wide values: the document path keeps its backslashes doubled.
#include "ProcessValues.h"

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

TEST(ProcessValues, DocumentPathBufferAndVersion)
{
    SetActiveDocPathName("c:\\123\\a.cir");
    EXPECT_EQ(GetActiveDocPathName(), "c:\\\\123\\\\a.cir");
    FillStrBuff("текст");
    EXPECT_EQ(GetStrBuff(), "текст");
    ClearStrBuff();
    EXPECT_EQ(GetStrBuff(), "");
    EXPECT_EQ(GetVersionOfLoadedCircuit(), 0);
    SetVersionOfLoadedCircuit(7);
    EXPECT_EQ(m_CurentVersionCircuit, 7);
    EXPECT_EQ(GetVersionOfLoadedCircuit(), 7);
}

}  // namespace
}  // namespace tessaprim
