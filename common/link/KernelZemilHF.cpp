// The kernel's system, status and register operations: relays, filter and power switches,
// back status and alarms, firmware version, and the control registers of the three meters.
#include "common/link/KernelZemilHF.h"

namespace {

// Bits 0-2 of the HF control register by range, for voltage variants 0 and 1.
uint32_t HfRangeBits(uint32_t variant, long range)
{
    // The host's range codes are sparse: 5 to 9 share one entry and 10 to 14 are codes of their
    // own. Variant 0 with range 2 gives 7, variant 1 with the same range gives 3.
    static const uint8_t table[2][15] = {
        {2, 3, 7, 1, 5, 5, 5, 5, 5, 5, 0, 6, 4, 2, 0},
        {0, 1, 3, 4, 6, 5, 5, 5, 5, 5, 0, 6, 4, 2, 0},
    };
    // The variant comes from set_HF_Metr_VersionU unchecked, and a negative one arrives as a huge
    // unsigned number. This test keeps it from indexing past the two rows.
    if (variant > 1)
        return 0;
    // A range outside 0..14 gets 5, the same bits as ranges 5 to 9.
    return range >= 0 && range < 15 ? table[variant][range] : 5;
}

// Sets or clears the bits of mask in word.
void Put(uint32_t& word, uint32_t mask, bool on)
{
    word = on ? word | mask : word & ~mask;
}

}  // namespace

CKernelZemilHF::CKernelZemilHF() = default;
// The memberwise copy compiles because CKernelCommand defines its own copy operations; its lock
// holds a recursive_mutex, which cannot be copied. The link pointer is copied as a pointer, so
// both objects then refer to the host's one link.
CKernelZemilHF::CKernelZemilHF(const CKernelZemilHF& other) = default;
CKernelZemilHF& CKernelZemilHF::operator=(const CKernelZemilHF& other) = default;
CKernelZemilHF::~CKernelZemilHF() = default;

void CKernelZemilHF::SetLinkDLL(CZHFLink* link)
{
    m_pLink = link;
    m_Command.SetLink(link);
}

// Nothing is configured on a link just switched: the first selection sets its channel up.
void CKernelZemilHF::systemLinkOnOff(int on)
{
    m_dwScanPos = 0;
    m_dwConfigured = kNoChannel;
    m_Command.SetEnabled(on);
}

// Relay 0 is bit 0 and relay 1 is bit 1 of the system control word. The stored word changes before
// it is sent and stays changed when the command fails, so the next system command carries it
// again.
int CKernelZemilHF::system_SetRele(long relay, long on)
{
    if (relay != 0 && relay != 1)
        return 0;
    Put(m_dwSystemControl, relay == 0 ? 0x01 : 0x02, on != 0);
    return SendSystemControl();
}

// Answers from the stored word without asking the instrument; system_GetBackControl refreshes that
// word. A relay other than 0 or 1 gives 2, which is neither state.
long CKernelZemilHF::system_GetRele(long relay) const
{
    if (relay == 0)
        return m_dwSystemControl & 0x01;
    if (relay == 1)
        return (m_dwSystemControl >> 1) & 0x01;
    return 2;
}

int CKernelZemilHF::system_ControlFilterLF(int on)
{
    Put(m_dwSystemControl, 0x40, on != 0);
    return SendSystemControl();
}

// The two arguments have opposite senses: a = 1 sets bit 5, while b = 0 sets bit 7. From a zero
// word, a = 1 and b = 0 give 0xA0. Any other value keeps its bit, and the word is sent in either
// case.
int CKernelZemilHF::system_ControlHF_ACDCPower(int a, int b)
{
    if (a == 1 || a == 0)
        Put(m_dwSystemControl, 0x20, a == 1);
    if (b == 0 || b == 1)
        Put(m_dwSystemControl, 0x80, b == 0);
    return SendSystemControl();
}

int CKernelZemilHF::system_GetBackStatusMK()
{
    int8_t v[8];
    if (!m_Command.ReadBackStatus(v))
        return 0;
    // The present alarm state is replaced at each read, but a nonzero alarm flag is kept until
    // system_GetAvaryFlag takes it, so a later reading of 0 does not lose it.
    m_nAlarmStatus = v[4];
    if (v[5] != 0)
        m_nAlarmFlag = v[5];
    // The cast to uint8_t stops sign extension from spoiling the sum: bytes 0x80 and 0x01 give 128
    // + 256 = 384.
    m_Contact.m_dwInputs = uint32_t(uint8_t(v[6])) + 256 * uint32_t(uint8_t(v[7]));
    return 1;
}

// Replaces the four stored control words with what the instrument reports, so that later bit
// changes build on its real state. When the read fails they stay as they were.
int CKernelZemilHF::system_GetBackControl()
{
    int8_t v[8];
    if (!m_Command.ReadBackStatus(v))
        return 0;
    // The bytes are sign-extended, so 0x80 is stored as 0xFFFFFF80. The senders cut the word to
    // uint8_t, so the upper bits never reach the instrument.
    m_HfMetr.m_dwControl = uint32_t(int32_t(v[0]));
    m_LfMetr.m_dwControl = uint32_t(int32_t(v[1]));
    m_dwSystemControl = uint32_t(int32_t(v[2]));
    m_SelV.m_dwControl = uint32_t(int32_t(v[3]));
    return 1;
}

// Reading clears the flag, so one alarm is reported to one caller only.
long CKernelZemilHF::system_GetAvaryFlag()
{
    long flag = m_nAlarmFlag;
    m_nAlarmFlag = 0;
    return flag;
}

int CKernelZemilHF::UpdateVersion()
{
    uint8_t b[6];
    if (!m_Command.ReadVersion(b))
        return 0;
    // The outer words are two bytes each, high byte first (1 and 2 make 258); the middle ones are
    // single signed bytes, so 0xFF reads as -1.
    m_Version.m_nWord[0] = b[0] * 256 + b[1];
    m_Version.m_nWord[1] = int8_t(b[2]);
    m_Version.m_nWord[2] = int8_t(b[3]);
    m_Version.m_nWord[3] = b[4] * 256 + b[5];
    return 1;
}

// Builds the new register from the stored one and sends it even when every argument is null, which
// simply repeats the stored value. From a zero register, a = 0, b = 1, c = 0 and d = 1 give 0x18 +
// 0x01 + 0x04 + 0x40 = 0x5D.
int CKernelZemilHF::set_LF_Metr_RegisterCotrol(long* a, long* b, long* c, long* d)
{
    uint32_t& reg = m_LfMetr.m_dwControl;
    if (a)
        reg = (reg & ~0x18u) | (*a ? 0x08 : 0x18);
    if (b)
        reg = (reg & ~0x03u) | (*b == 0 ? 3 : *b == 1 ? 1 : *b == 2 ? 2 : 0);
    // Inverted: 0 sets the bit, anything else clears it.
    if (c)
        Put(reg, 0x04, *c == 0);
    if (d)
        Put(reg, 0x40, *d != 0);
    return m_Command.SetLfMetrControl(uint8_t(reg));
}

int CKernelZemilHF::set_HF_Metr_RegisterCotrol(long* a, long* b, long* c)
{
    uint32_t& reg = m_HfMetr.m_dwControl;
    if (a)
        reg = (reg & ~0x30u) | (*a ? 0x20 : 0x30);
    // The bits depend on the voltage variant at the time of this call. Changing the variant later
    // does not touch the register until a range is set again.
    if (b)
        reg = (reg & ~0x07u) | HfRangeBits(m_HfMetr.m_dwVersionU, *b);
    if (c)
        Put(reg, 0x08, *c == 0);
    return m_Command.SetHfMetrControl(uint8_t(reg));
}

int CKernelZemilHF::selvm_SetRegisterControl(long* range, long* channel)
{
    uint32_t& reg = m_SelV.m_dwControl;
    if (range) {
        // bits 7..5, and bit 3 (-1: kept)
        struct Bits {
            long range;
            uint32_t high;
            int bit3;
        };
        static const Bits table[] = {
            {0, 7, -1}, {1, 6, -1}, {2, 2, -1}, {3, 4, -1}, {10, 0, 0}, {20, 0, 0}, {21, 0, 0}, {11, 1, 0},
            {22, 1, 0}, {12, 0, 1}, {13, 2, 1}, {14, 4, 1}, {23, 3, 0}, {24, 5, 0},
        };
        // This default serves a range missing from the table: bits 7..5 become 0 and bit 3 is
        // kept.
        Bits bits{*range, 0, -1};
        for (const Bits& row : table)
            if (row.range == *range)
                bits = row;
        // Range 13, for example, has high 2 and bit3 1: bits 7..5 become 0x40 and bit 3 adds 0x08.
        // Range 2 also gives 0x40 but leaves bit 3 alone.
        reg = (reg & ~0xE0u) | bits.high << 5;
        if (bits.bit3 >= 0)
            Put(reg, 0x08, bits.bit3 == 1);
        m_SelV.m_nRange = int(*range);
        m_SelV.m_bOverload = 0;
    }
    if (channel)
        Put(reg, 0x10, *channel == 0);
    return SendSelvmControl();
}

// Takes two commands: the control register, whose bit 1 is set for band 3 alone, and then the band
// code. If the first fails, the band is not sent.
int CKernelZemilHF::selvm_SetBandFrequency(long band)
{
    Put(m_SelV.m_dwControl, 0x02, band == 3);
    if (!SendSelvmControl())
        return 0;
    static const uint8_t codes[] = {3, 5, 8, 16};
    // Bands 0 to 3 are translated, so band 2 sends 8; any other number is sent as its low byte.
    return m_Command.SetBand(band >= 0 && band <= 3 ? codes[band] : uint8_t(band));
}

int CKernelZemilHF::selvm_SetBPFilter(long word)
{
    // Only the low 16 bits go out, together with the control register in the same command.
    m_SelV.m_dwBPFilter = uint32_t(word);
    return SendSelvmControl();
}

int CKernelZemilHF::selvm_SetAnadigmControl(int on)
{
    Put(m_SelV.m_dwControl, 0x04, on != 0);
    return SendSelvmControl();
}

int CKernelZemilHF::selvm_SetAnadigmConfig(unsigned long length, const uint8_t* bytes)
{
    return m_Command.AnadigmConfig(uint32_t(length), bytes);
}
