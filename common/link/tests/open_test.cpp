// Opening the link: the COM settings in the registry and their defaults, the boxes of each
// failure, USB opening and the USB device list on virtual devices.
#include "LinkFixture.h"

#include "common/link/LinkSettings.h"
#include "common/link/ZHFLink.h"
#include "emulator/Emulator.h"
#include "platform/registry.h"
#include "platform/serial.h"

#include <cstring>
#include <fstream>

namespace {

// Drives CZHFLink's opening on a pseudo terminal and on a folder of virtual USB devices, so no
// hardware is needed. The fixture opens a fresh terminal for each test, and the serial tests alias
// a COM name to its slave end before opening the link. What the link leaves in the registry is
// read back as raw type and bytes, and message boxes are answered and recorded by m_answerer. The
// USB tests write the device files themselves or let CEmulator serve them, then compare the
// listing with the link closed and open.
constexpr const char* kLinkKey = CLinkSettings::kLinkKey;
constexpr const char* kPortKey = CLinkSettings::kPortKey;

class Open : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_master = plat::OpenPseudoTerminal(m_slave);
        ASSERT_GE(m_master, 0);
    }
    // Runs even when the assertion in SetUp fails; m_master is then negative and close merely
    // returns an error.
    void TearDown() override
    {
        ::close(m_master);
        LinkFixture::TearDown();
    }
    // A value of the link's PORT key: type and bytes.
    std::pair<plat::DWORD, std::string> Value(const char* name)
    {
        plat::HKEY key = nullptr;
        // A missing key and a missing value both come back as type 0 with no bytes, so a test can
        // assert absence by the type alone.
        if (plat::RegOpenKeyEx(plat::HKEY_CURRENT_USER, kPortKey, 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
            return {0, ""};
        char data[300];
        // size goes in as the buffer's capacity and comes back as the stored length, so a string's
        // terminating null is part of the result.
        plat::DWORD type = 0, size = sizeof data;
        plat::LONG result = plat::RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<plat::BYTE*>(data), &size);
        plat::RegCloseKey(key);
        return result == plat::ERROR_SUCCESS ? std::pair{type, std::string(data, size)} : std::pair{plat::DWORD(0), std::string()};
    }
    void Device(int index, const std::string& serial, const std::string& description)
    {
        // The file name carries the device index, the first line the serial and the second the
        // description. Writing an index again replaces that device.
        std::ofstream(D2xxFolder() + "/" + std::to_string(index) + ".info") << serial << '\n' << description << '\n';
    }

    int m_master = -1;
    std::string m_slave;
};

// The bytes in host order, as Value returns them for a REG_DWORD.
std::string Dword(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

TEST_F(Open, FirstOpeningWritesEveryDefault)
{
    ASSERT_TRUE(plat::SetComAlias("COM1", m_slave));
    CZHFLink link;
    // COM9 has no alias here; the opening succeeds because the key's own name, COM1 by default, is
    // used instead.
    ASSERT_EQ(link.OpenLink(plat::HKEY_CURRENT_USER, kLinkKey, 0, nullptr, "COM9", 0), 1);
    EXPECT_TRUE(m_answerer.Shown().empty());
    // Five bytes: four characters and the terminating null.
    EXPECT_EQ(Value("NAME"), (std::pair<plat::DWORD, std::string>{plat::REG_SZ, std::string("COM1", 5)}));
    const std::pair<const char*, uint32_t> defaults[] = {
        {"BaudRate", 28800}, {"fParty", 0},  {"fOutxCtsFlow", 0}, {"fOutxDsrFlow", 0}, {"fDsrSensitivity", 0},
        {"fDtrControl", 0},  {"fTXContinueOnXoff", 0}, {"fOutX", 0}, {"fInX", 0}, {"fErrorChar", 0},
        {"fNull", 0},        {"fRtsControl", 0}, {"fAbortOnError", 0}, {"XonLim", 12}, {"XoffLim", 12},
        {"ByteSize", 8},     {"Parity", 0},  {"StopBits", 0},  {"XonChar", 17}, {"XoffChar", 19},
        {"ErrorChar", 24},   {"EofChar", 0}, {"EvtChar", 7},
    };
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(Value(name), (std::pair{plat::DWORD(plat::REG_DWORD), Dword(value)})) << name;
    // Type 0 means not found: the value is stored under the name fParty, and no second one appears
    // under this name.
    EXPECT_EQ(Value("fParity").first, 0u);
    // the port is the one the key names, not the one given
    plat::SerialPort other;
    // The open fails because the link already holds this terminal, which proves that COM1 was the
    // port opened.
    EXPECT_FALSE(other.Open(m_slave));
    EXPECT_EQ(link.CyclePort(), 0);
    EXPECT_EQ(link.ProgramEEPROM(nullptr), 0);
}

TEST_F(Open, StoredValuesAreUsedAndSpoiltOnesRewritten)
{
    ASSERT_TRUE(plat::SetComAlias("COM12", m_slave));
    plat::HKEY key = nullptr;
    ASSERT_EQ(plat::RegCreateKeyEx(plat::HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr,
                                   &key, nullptr),
              plat::ERROR_SUCCESS);
    plat::RegSetValueEx(key, "NAME", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>("COM12"), 6);
    // A string where a number is expected: the opening replaces it with the default 28800 and does
    // not parse the 9600.
    plat::RegSetValueEx(key, "BaudRate", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>("9600"), 5);
    // Big-endian 7, a readable number of the right size, so its type survives the opening.
    const plat::BYTE big[4] = {0, 0, 0, 7};
    plat::RegSetValueEx(key, "ByteSize", 0, plat::REG_DWORD_BIG_ENDIAN, big, 4);
    // Eight bytes cannot be a 32-bit number, so XonLim returns to its default of 12.
    const plat::BYTE wide[8] = {1};
    plat::RegSetValueEx(key, "XonLim", 0, plat::REG_BINARY, wide, 8);
    plat::RegCloseKey(key);

    CZHFLink link;
    ASSERT_EQ(link.OpenLink(plat::HKEY_CURRENT_USER, kLinkKey, 0, nullptr, nullptr, 0), 1);
    EXPECT_EQ(Value("BaudRate"), (std::pair{plat::DWORD(plat::REG_DWORD), Dword(28800)}));
    EXPECT_EQ(Value("ByteSize").first, plat::DWORD(plat::REG_DWORD_BIG_ENDIAN));  // valid: kept
    EXPECT_EQ(Value("XonLim"), (std::pair{plat::DWORD(plat::REG_DWORD), Dword(12)}));
}

TEST_F(Open, EachFailureShowsItsBox)
{
    for (const char* box : {"Открытие COM-порта =usb", "Связь уже создана", "Открытие COM-порта =COM3", "Ошибка чтения реестра"})
        m_answerer.Answer(plat::IDOK, box);
    CZHFLink link;
    // With a null root key the given name is used. Lower-case "usb" ends in the COM port box,
    // whereas failed openings of "USB" in DeviceListingCases show none.
    EXPECT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "usb", 0), 0);
    ASSERT_EQ(m_answerer.Shown().size(), 1u);
    EXPECT_EQ(m_answerer.Shown()[0].caption, "Открытие COM-порта =usb");
    EXPECT_EQ(m_answerer.Shown()[0].text, "2 - No such file or directory");
    EXPECT_EQ(m_answerer.Shown()[0].type & plat::MB_ICONMASK, plat::MB_ICONERROR);

    ASSERT_TRUE(plat::SetComAlias("COM3", m_slave));
    ASSERT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "COM3", 0), 1);
    // The refusal leaves the first opening in force, which is why the second link below finds the
    // port taken.
    EXPECT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "COM3", 0), 0);
    EXPECT_EQ(m_answerer.Texts().back(), "Связь уже создана");

    CZHFLink second;  // the port is not shared
    EXPECT_EQ(second.OpenLink(nullptr, nullptr, 0, nullptr, "COM3", 0), 0);
    EXPECT_EQ(m_answerer.Shown().back().caption, "Открытие COM-порта =COM3");

    // a registry that cannot be written
    std::ofstream(m_folder / "blocker") << "x";
    // blocker is a plain file, so no hives directory can be made beneath it.
    m_world.SetEnv("ZEMIL_REGISTRY_DIR", (m_folder / "blocker" / "hives").string());
    CZHFLink third;
    EXPECT_EQ(third.OpenLink(plat::HKEY_CURRENT_USER, kLinkKey, 0, nullptr, nullptr, 0), 0);
    EXPECT_EQ(m_answerer.Texts().back(), "Ошибка чтения реестра");
    // One box for each of the four failures; the successful opening added none.
    EXPECT_EQ(m_answerer.Shown().size(), 4u);
}

TEST_F(Open, DeviceListingCases)
{
    Device(0, "ZHF1201", "Zemil HF");
    Device(1, "", "Zemil HF spare");
    // 77 is a marker that shows whether index was written.
    uint32_t count = 0, index = 77;
    EXPECT_EQ(CZHFLink::GetDeviceNum(nullptr, &count, &index), 0);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(index, 77u);  // only a single instrument gives its index

    DEVICE_NODE nodes[4] = {};
    // Goes in as the room in nodes and comes back as the number of devices.
    uint32_t capacity = 4;
    ASSERT_EQ(CZHFLink::GetDeviceList(nullptr, &capacity, nodes, 0), 0);
    EXPECT_EQ(capacity, 2u);
    EXPECT_EQ(nodes[0].dwDeviceNum, 1201u);
    EXPECT_EQ(nodes[0].bSerialNumber, 1);
    EXPECT_EQ(nodes[0].bOpen, 0);
    EXPECT_EQ(nodes[1].dwIndex, 1u);
    EXPECT_EQ(nodes[1].bSerialNumber, 0);
    EXPECT_STREQ(nodes[1].szDescription, "Zemil HF spare");

    Device(2, "ZHF7", "");
    // Too little room is no failure: the call returns 0 and reports all three devices.
    capacity = 1;
    ASSERT_EQ(CZHFLink::GetDeviceList(nullptr, &capacity, nodes, 0), 0);
    EXPECT_EQ(capacity, 3u);
    EXPECT_EQ(CZHFLink::GetDeviceList(nullptr, nullptr, nodes, 0), -1);
    EXPECT_EQ(CZHFLink::GetDeviceList(nullptr, &capacity, nullptr, 0), -1);

    // Replaces device 1 with a serial that lacks the ZHF prefix; that one device makes the whole
    // listing fail, even with enough room.
    Device(1, "FT12AB", "foreign");
    capacity = 4;
    EXPECT_EQ(CZHFLink::GetDeviceList(nullptr, &capacity, nodes, 0), -1);
    CZHFLink link;
    // A foreign device and an index with no device are both refused without a box.
    EXPECT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 1), 0);
    EXPECT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 9), 0);
    EXPECT_TRUE(m_answerer.Shown().empty());
}

TEST_F(Open, ListingBesideAnOpenDevice)
{
    CEmulator emulator;
    ASSERT_TRUE(emulator.ServeD2xx(D2xxFolder(), {{"ZHF5", "Zemil HF"}, {"ZHF6", "Zemil HF"}}));
    emulator.Start();
    CZHFLink link;
    ASSERT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 0xFFFFFFFF), 1);  // -1 counts as 0
    EXPECT_EQ(link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 1), 0);  // already open: refused
    uint32_t count = 0;
    EXPECT_EQ(link.GetDeviceNum(&count, nullptr), 0);
    EXPECT_EQ(count, 2u);
    DEVICE_NODE nodes[3] = {};
    uint32_t capacity = 3;
    ASSERT_EQ(link.GetDeviceList(&capacity, nodes, 0), 0);
    ASSERT_EQ(capacity, 2u);
    EXPECT_EQ(nodes[0].bOpen, 1);
    EXPECT_EQ(nodes[0].dwDeviceNum, 5u);
    EXPECT_EQ(nodes[1].bOpen, 0);
    EXPECT_EQ(nodes[1].dwDeviceNum, 6u);
    uint32_t index = 9;
    // Leaves just the device that is open, so the count drops to 1 and its index is given.
    ASSERT_TRUE(std::filesystem::remove(D2xxFolder() + "/1.info"));
    EXPECT_EQ(link.GetDeviceNum(&count, &index), 0);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(index, 0u);  // the only instrument is the one this link holds

    plat::d2xx::ProgramData data;
    data.SerialNumber = "ZHF8";
    // A serial link also returns 0 here, so the proof of the new serial is the 8 read from the
    // listing at the end.
    EXPECT_EQ(link.ProgramEEPROM(&data), 0);
    EXPECT_EQ(link.CyclePort(), 0);
    link.CloseLink();
    EXPECT_EQ(CZHFLink::GetDeviceNum(nullptr, &count, &index), 0);
    EXPECT_EQ(count, 1u);
    // Reset because the earlier listing overwrote it with its device count.
    capacity = 1;
    ASSERT_EQ(CZHFLink::GetDeviceList(nullptr, &capacity, nodes, 0), 0);
    EXPECT_EQ(nodes[0].dwDeviceNum, 8u);
}

}  // namespace
