// The Parameters dialog: the port list from the COMn table, the attached USB instruments of
// the emulator, the port and wide-band rules, OK, the link opened on the instrument chosen,
// and a picture of the dialog.
#include "dialogs/DlgSetupDebug.h"

#include "common/link/LinkSettings.h"
#include "emulator/Emulator.h"
#include "platform/registry.h"
#include "platform/ui.h"

#include "HostTestApp.h"
#include "TestPicture.h"
#include "TestWorld.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

// The entries in the order the list shows them. The cast is unchecked, so the widget passed must
// be a combo box.
QStringList Items(QWidget* combo)
{
    QStringList items;
    auto* box = static_cast<QComboBox*>(combo);
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Points ZEMIL_D2XX at a folder of the test's own, the one the emulator later serves its USB
// instruments in, so a test finds only the instruments it attached. m_folder is initialised from
// m_world and must stay declared after it.
class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder / "d2xx");
        m_world.SetEnv("ZEMIL_D2XX", (m_folder / "d2xx").string());
    }
    // Gives the COMn table exactly these names.
    void ComTable(std::initializer_list<const char*> names)
    {
        // Removed first, so names from an earlier call in the same test do not linger. With no
        // names the key is still created, which gives an empty table as distinct from a missing
        // one.
        plat::RegDeleteTree(plat::HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyEx(plat::HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                                       nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  plat::ERROR_SUCCESS);
        int n = 0;
        for (const char* name : names) {
            const std::string device = "/dev/pts/test" + std::to_string(n++);
            // The device path is the value's name and the COM name its data; the length counts the
            // terminating zero, as REG_SZ data does.
            plat::RegSetValueEx(key, device.c_str(), 0, plat::REG_SZ,
                                reinterpret_cast<const plat::BYTE*>(name), plat::DWORD(strlen(name) + 1));
        }
        plat::RegCloseKey(key);
    }
    // Asks isHidden and not isVisible: the dialog itself is mostly never shown here, and isVisible
    // would then be false for every control in it.
    bool Shown(CDlgSetupDebug& dialog, int id) { return !dialog.GetDlgItem(id)->isHidden(); }

    TestWorld m_world;
    const std::filesystem::path m_folder = m_world.Folder();
    plat::TestAnswerer m_answerer;
};

TEST_F(SetupDialogTest, PortsComeFromTheComTable)
{
    // Leaves no table at all, the case in which the list falls back to fixed names.
    plat::RegDeleteTree(plat::HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
    plat::RegDeleteKey(plat::HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
    std::vector<std::string> ports = CDlgSetupDebug::EnumeratePorts();
    ASSERT_EQ(ports.size(), 17u);  // no table: COM1 ... COM16, each once, and USB
    EXPECT_EQ(std::set<std::string>(ports.begin(), ports.end()).size(), 17u);
    EXPECT_EQ(ports.back(), "USB");
    ComTable({});
    EXPECT_EQ(CDlgSetupDebug::EnumeratePorts(), ports) << "an empty table lists the same";

    ComTable({"COM7", "COM3", "COM12"});
    CDlgSetupDebug dialog;
    dialog.m_nComPort = 3;
    // Set so that the wide-band box found hidden below is hidden because of the COM port, even
    // with the option on.
    dialog.m_bNewHF25 = 1;
    dialog.OnInitDialog();
    // The names come out in text order, not by number or table order: COM12 precedes COM3 because
    // "1" sorts before "3". USB follows the COM ports.
    EXPECT_EQ(Items(dialog.GetDlgItem(CDlgSetupDebug::IDC_PORT)),
              (QStringList{"COM12", "COM3", "COM7", "USB"}));
    EXPECT_EQ(static_cast<QComboBox*>(dialog.GetDlgItem(CDlgSetupDebug::IDC_PORT))->currentText(), "COM3");
    // On a COM port: no instrument numbers, no wide-band box.
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES_LABEL));
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES));
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_NEW_HF25));

    dialog.m_nComPort = 5;  // not in the table: the first port
    dialog.OnInitDialog();
    EXPECT_EQ(static_cast<QComboBox*>(dialog.GetDlgItem(CDlgSetupDebug::IDC_PORT))->currentText(), "COM12");
}

TEST_F(SetupDialogTest, UsbListsTheAttachedInstrumentsAndTheLinkOpensOnTheOneChosen)
{
    ComTable({"COM1"});
    CEmulator emulator;
    // The number listed is the digits of the serial: ZHF512 appears as № 512, in the order served.
    ASSERT_TRUE(emulator.ServeD2xx((m_folder / "d2xx").string(), {{"ZHF512", "Zemil HF"}, {"ZHF77", "Zemil HF"}}));
    emulator.Start();

    CDlgSetupDebug dialog;
    dialog.m_bLinkOn = 1;
    // -1 stands for USB, whereas a positive value is the COM number.
    dialog.m_nComPort = -1;
    // Both averaging counts must lie within 1 to 100, or OnOK below would refuse and give no port
    // or device.
    dialog.m_nMassFreqMax[0] = dialog.m_nMassFreqMax[1] = 10;
    dialog.OnInitDialog();
    auto* port = static_cast<QComboBox*>(dialog.GetDlgItem(CDlgSetupDebug::IDC_PORT));
    auto* devices = static_cast<QComboBox*>(dialog.GetDlgItem(CDlgSetupDebug::IDC_DEVICES));
    EXPECT_EQ(port->currentText(), "USB");
    EXPECT_TRUE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES));
    EXPECT_EQ(Items(devices), (QStringList{"№ 512", "№ 77"}));

    // A COM port and back: the numbers come back, the wide-band box does not.
    port->setCurrentIndex(0);
    // Changing the index runs the dialog's handler at once, so the visibility can be checked on
    // the next line. Index 0 is COM1 and index 1 is USB.
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES));
    port->setCurrentIndex(1);
    EXPECT_TRUE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES));
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_NEW_HF25));

    // The second instrument is taken on purpose: the first would also be selected if the choice
    // were ignored.
    devices->setCurrentIndex(1);
    ASSERT_TRUE(dialog.OnOK());
    EXPECT_EQ(dialog.m_strPortName, "USB");
    EXPECT_EQ(dialog.m_chosenDevice.dwDeviceNum, 77u);

    // The frame's reopening: a new link on the port and device the dialog gave.
    CZHFLink link;
    // The link is opened by the device's index from the list, not by its number 77.
    ASSERT_EQ(link.OpenLink(plat::HKEY_CURRENT_USER, CLinkSettings::kLinkKey, 0, nullptr,
                            dialog.m_strPortName.c_str(), dialog.m_chosenDevice.dwIndex),
              1);
    // Listed through that link, the open instrument is the one selected.
    CDlgSetupDebug again(&link);
    // Nothing but the open link tells this dialog which instrument to select; № 77 is second in
    // the list, so a plain default to the first entry would fail here.
    again.m_nComPort = -1;
    again.OnInitDialog();
    auto* list = static_cast<QComboBox*>(again.GetDlgItem(CDlgSetupDebug::IDC_DEVICES));
    EXPECT_EQ(list->currentText(), "№ 77");
    link.CloseLink();
}

TEST_F(SetupDialogTest, NoInstrumentAndAveragingOutOfRange)
{
    ComTable({"COM1"});
    CDlgSetupDebug dialog;
    dialog.m_nComPort = -1;
    // Zero is just below the allowed range, while the other count is valid, so a single message is
    // expected.
    dialog.m_nMassFreqMax[0] = 0;
    dialog.m_nMassFreqMax[1] = 5;
    dialog.OnInitDialog();
    // With USB chosen the label stays even when there is nothing to list; only the list itself is
    // hidden.
    EXPECT_TRUE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES_LABEL));
    EXPECT_FALSE(Shown(dialog, CDlgSetupDebug::IDC_DEVICES));  // nothing attached
    // The answer is queued before OnOK, which puts up the message while it runs.
    m_answerer.Answer(plat::IDOK, "Введите целое число в диапазоне от 1 до 100.");
    EXPECT_FALSE(dialog.OnOK());
    ASSERT_EQ(m_answerer.Texts().size(), 1u);
    // 100 is the upper end of the range and is accepted. The same dialog goes on after the
    // refusal, and the corrected text reaches m_nMassFreqMax[0].
    static_cast<QLineEdit*>(dialog.GetDlgItem(CDlgSetupDebug::IDC_LMULT_AVERAGE))->setText("100");
    EXPECT_TRUE(dialog.OnOK());
    EXPECT_EQ(dialog.m_nMassFreqMax[0], 100);
    // Without an instrument OK still succeeds, and the device number stays 0.
    EXPECT_EQ(dialog.m_chosenDevice.dwDeviceNum, 0u);
}

TEST_F(SetupDialogTest, Picture)
{
    ComTable({"COM1", "COM2", "COM7"});
    CEmulator emulator;
    ASSERT_TRUE(emulator.ServeD2xx((m_folder / "d2xx").string(), {{"ZHF512", "Zemil HF"}}));
    emulator.Start();
    CDlgSetupDebug dialog;
    dialog.m_bLinkOn = 1;
    dialog.m_nComPort = -1;
    dialog.m_nMassFreqMax[0] = dialog.m_nMassFreqMax[1] = 10;
    dialog.m_iT[2] = 6;
    dialog.OnInitDialog();
    dialog.show();
    // Fits the dialog to its contents, after OnInitDialog has settled which controls are hidden,
    // so the picture has its final size.
    dialog.adjustSize();
    ASSERT_TRUE(zemiltest::SavePicture(dialog, "setup_dialog.png"));
}

}  // namespace
