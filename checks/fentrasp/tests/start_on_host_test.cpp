// Fentrasp started from the real host on the emulated instrument: its tree of groups, its main
// page, and the title with the host's instrument once the host's set-up has come.
#include "FentraspOnHostSetup.h"

#include "CheckDoc.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace start_on_host_test {

class FentraspStart : public FentraspOnHost {
protected:
    std::string StartWithoutDevice()
    {
        std::string error = StartEmulator("COM261", Device::none);
        if (!error.empty())
            return error;
        StartHost();
        return StartProgram();
    }
};

TEST_F(FentraspStart, TitleFollowsTheHostsInstrumentAndTheTreeHoldsItsGroups)
{
    ASSERT_EQ(StartWithoutDevice(), "");
    CCheckFrame& frame = *m_app.MainFrame();
    const std::string title = m_app.Document()->GetTitle();
    const bool connected = (Pribor().m_nStateBits.Get() & 0x8) != 0;
    EXPECT_EQ(title, connected ? "И6-DODO-DUVU - передатчик (прибор-" + std::to_string(Pribor().m_nDeviceNumber.Get()) +
                                     ", протокол - Без названия)"
                               : "И6-DODO-DUVU - передатчик - Демо режим (протокол - Без названия)")
        << Pribor().m_nStateBits.Get();
    CLeftView& tree = *frame.TreeView();
    std::vector<unsigned> order;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        order.push_back(unsigned(tree.GetItemData(*it)));
    EXPECT_EQ(order, (std::vector<unsigned>{130, 132, 133, 134, 135, 136, 137, 150, 138, 139, 140, 141, 143, 144, 151,
                                            145, 146, 147, 148, 149}));
    frame.resize(900, 600);
    zemiltest::SavePicture(frame, "fentrasp_main_window.png");
}

}  // namespace start_on_host_test
