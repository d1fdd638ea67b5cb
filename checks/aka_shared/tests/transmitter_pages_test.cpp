// The transmitters' signal pages and the switch-on voltages' page in a sheet over a recording frame on the manual clock, the
// readings answered as the host does: the command transmission parameters' levels in dB, the
// retuning of the selective voltmeter, its range coupled to the HF multimeter's, "Дальше" before
// a reading; the output power's cells and norms, also from stored cells.
#include "AkaTransmitterProfile.h"
#include "AkaTxPageProv102.h"
#include "AkaTxPageProv122.h"
#include "AkaTxPageProv262.h"
#include "AkaTxPageProv92.h"
#include "CommandList.h"
#include "CommandValue.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <tuple>
#include <vector>

namespace transmitter_pages_test {

using pagetest::Sent;

constexpr int kHeader = CPageProtocolView::kHeaderType;

template <class Body>
class Ticked : public Body {
public:
    using Body::Body;
    void Tick() { this->OnTimer(this->m_nTimerId); }
};

class TransmitterPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 2344;  // 100 ms
        m_frame.m_setup.m_nTizm[3] = 2344;
        ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 1, "100"));
        m_frame.onMessage = [this](const Sent& sent) { Answer(sent); };
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    // The host fills the readings in before the request returns.
    void Answer(const Sent& sent)
    {
        auto& pribor = m_frame.m_pribor;
        if (sent.message == UM_HFMULT && sent.code == CMD_READ_F_U)
            pribor.m_HMult.m_dFreqU.Set(m_dFreq);
        if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
            pribor.m_HMult.m_dU.Set(m_dU);
        if (sent.message == UM_HFMULT && sent.code == CMD_READ_I)
            pribor.m_HMult.m_dI.Set(m_dI);
        if (sent.message == UM_SELV && sent.code == CMD_READ_U)
            pribor.m_SelV.m_dU.Set(m_dSelV);
    }
    void Open(CPageProv& page)
    {
        page.Attach({m_frame.m_host, m_view});
        m_sheet.AddPage(&page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_sheet.resize(m_sheet.sizeHint());
        page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    bool Picture(const std::string& name)
    {
        QApplication::processEvents();
        return zemiltest::SavePicture(m_sheet, name);
    }
    static std::string Text(CPageProv& page, int id) { return page.GetDlgItemText(id).toStdString(); }
    static bool Coloured(CPageProv& page, int id, QColor colour)
    {
        return page.GetDlgItem(id)->palette().color(QPalette::Base) == colour;
    }
    // Only row `row` ticked.
    static void TickOnly(aka::tx::CSignalRunPage& page, int row)
    {
        for (int r = 0; r < page.m_nRows; ++r)
            page.List()->SetCheck(r, r == row);
    }

    const CCheckProfile m_profile = aka::AkaTransmitterProfile("16");
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка"), &m_frame};
    double m_dFreq = 0.0, m_dU = 0.0, m_dI = 0.0, m_dSelV = -9999.0;
};

using Transmission = Ticked<aka::tx::CPageProv102>;
using Power = Ticked<aka::tx::CPageProv122>;

// КЧ1 at 0.775 V, then (ПА1 at 1.55 V): the level in dB against 0.775 V, the offset from Fн;
// the frequency seen again within a ten-thousandth keeps the voltmeter's tuning and shows
// green; "Дальше" before any reading keeps "не изм.".
TEST_F(TransmitterPagesTest, TransmissionLevelsOffsetsAndTheVoltmetersTuning)
{
    Transmission page(&m_frame.m_host);
    Open(page);
    ASSERT_EQ(page.m_nRows, 18) << "16 commands and two control frequencies";
    EXPECT_EQ(page.List()->GetItemText(17, 0).toStdString(), "ПА16");
    m_frame.m_pribor.m_SelV.m_nRange.Set(3);
    page.SendCommand(aka::tx::CSignalRunPage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    const std::vector<Sent> start = m_frame.Take();
    ASSERT_GE(start.size(), 7u);
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_HFMULT, CMD_ON, 2344},
                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                 {UM_HFMULT, CMD_ON, PART_FREQ_U},
                                 {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                 {UM_HFMULT, CMD_RESTART_FREQ, 1},
                                 {UM_HFMULT, CMD_SET_FREQ_SOURCE, 0}}));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 100000.0);
    EXPECT_EQ(page.m_strCell[101], "не изм.") << "every cell of the page";

    m_dFreq = 101000.0;
    m_dSelV = 0.775;
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_F_U, 0},
                                                 {UM_SELV, CMD_SET_FREQ_HF, 10100000},
                                                 {UM_SELV, CMD_READ_U, 0}}));
    EXPECT_TRUE(Coloured(page, aka::tx::CSignalRunPage::IDC_SECOND_READING, QColor(255, 0, 0)));
    m_dFreq = 101009.0;
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_F_U, 0}, {UM_SELV, CMD_READ_U, 0}}))
        << "9 Hz is within a ten-thousandth of 101 kHz";
    EXPECT_TRUE(Coloured(page, aka::tx::CSignalRunPage::IDC_SECOND_READING, QColor(0, 127, 0)));
    EXPECT_TRUE(Coloured(page, aka::tx::CSignalRunPage::IDC_FIRST_READING, QColor(0, 127, 0)));
    EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_FIRST_READING), "0.775");
    EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_SECOND_READING), "101009.0");
    EXPECT_TRUE(Picture("tornwiske_page_140_run.png"));
    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_EQ(page.m_strCell[0], "1009.0");
    EXPECT_EQ(page.m_strCell[1], "0.775");
    EXPECT_EQ(page.m_strCell[2], "0.000");

    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_EQ(page.m_nRow, 2) << "КЧ2 left before a reading";
    EXPECT_EQ(page.m_strCell[3], "не изм.");
    m_frame.m_pribor.m_SelV.m_nRange.Set(4);
    m_dSelV = 1.55;
    page.Tick();
    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_EQ(page.m_strCell[7], "1.550");
    EXPECT_EQ(page.m_strCell[8], "6.021");
    TickOnly(page, -1);
    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning()) << "no row ticked after ПА2";
}

// A level that takes the selective voltmeter from range 5 to 4 sets the HF multimeter to 3 and
// shows nothing in that tick; a reading without a value keeps the level and shows red.
TEST_F(TransmitterPagesTest, TransmissionRangeChangeMovesBothMeters)
{
    Transmission page(&m_frame.m_host);
    Open(page);
    TickOnly(page, 2);
    page.SendCommand(aka::tx::CSignalRunPage::IDC_START_STOP);
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 5) << "a command's row";
    m_frame.m_pribor.m_SelV.m_nRange.Set(5);
    m_frame.Take();
    m_dFreq = 102000.0;
    m_dSelV = 5.0;
    page.Tick();
    const std::vector<Sent> sent = m_frame.Take();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()),
              (std::vector<Sent>{{UM_SELV, CMD_SET_RANGE_U, 4}, {UM_HFMULT, CMD_SET_RANGE_U, 3}}));
    EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_FIRST_READING), "");
    m_frame.m_pribor.m_SelV.m_nRange.Set(4);
    page.Tick();
    EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_FIRST_READING), "5.000");
    m_dSelV = -9999.0;
    page.Tick();
    EXPECT_EQ(page.m_dLevel, 5.0);
    EXPECT_TRUE(Coloured(page, aka::tx::CSignalRunPage::IDC_FIRST_READING, QColor(255, 0, 0)));
    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[6], "2000.0");
    EXPECT_EQ(page.m_strCell[7], "5.000");
}

// No row ticked: Start switches the meters off and the page stays stopped.
TEST_F(TransmitterPagesTest, StartWithoutATickedRowSwitchesOff)
{
    Transmission page(&m_frame.m_host);
    Open(page);
    TickOnly(page, -1);
    page.SendCommand(aka::tx::CSignalRunPage::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(page.m_strCell[0], "");
}

// The output power of КЧ1, КЧ2 and ПА1 as the host's meter reads them, КЧ2 at a command's power
// out of its norm; the norms at their ends.
TEST_F(TransmitterPagesTest, PowerCellsAndNorms)
{
    Power page(&m_frame.m_host);
    Open(page);
    struct Row {
        int row;
        double u, i;
        std::vector<std::string> cells;  // U, I, P, dBm
        bool pass;
    };
    const Row rows[] = {{0, 9.72, 0.1296, {"9.720", "0.130", "1.260", "31.003"}, true},
                        {1, 48.0, 0.640, {"48.000", "0.640", "30.720", "44.874"}, false},
                        {2, 48.7, 0.64935, {"48.700", "0.649", "31.623", "45.000"}, true}};
    page.SendCommand(aka::tx::CSignalRunPage::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 2344},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 5},
                                                 {UM_HFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_HFMULT, CMD_SET_RANGE_I, 2}}));
    EXPECT_EQ(page.m_strCell[135], "не изм.");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        while (page.m_nRow < row.row)
            page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
        m_frame.m_pribor.m_HMult.m_nRangeU.Set(row.u > 10.0 ? 5 : 4);
        m_frame.m_pribor.m_HMult.m_nRangeI.Set(2);
        m_dU = row.u;
        m_dI = row.i;
        page.Tick();
        page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
        const int r = row.row;
        EXPECT_EQ((std::vector<std::string>{page.m_strCell[3 * r], page.m_strCell[3 * r + 1], page.m_strCell[3 * r + 2],
                                            page.m_strCell[102 + r]}),
                  row.cells);
        EXPECT_EQ(page.m_bPass[size_t(r)], row.pass);
    }
    EXPECT_EQ(page.m_strCell[9], "не изм.") << "ПА2 not reached";
    EXPECT_TRUE(Picture("tornwiske_page_142_run.png"));
    for (auto [row, dbm, pass] : {std::tuple{0, 30.5, true}, {1, 31.5, true}, {0, 30.4, false}, {2, 44.5, true},
                                  {5, 45.5, true}, {17, 45.6, false}})
        EXPECT_EQ(aka::tx::CPageProv122::InNorm(row, dbm), pass) << row << " " << dbm;
}

// Stored powers judged again when the check opens; "T…" and "не изм." are not judged.
TEST_F(TransmitterPagesTest, PowerRowsOutOfNormFromStoredCells)
{
    Power page(&m_frame.m_host);
    const std::vector<std::string> stored = {"30.4", "44.874", "не изм.", "45.000", "45.6", "T108"};
    for (size_t r = 0; r < stored.size(); ++r)
        page.m_strCell[102 + r] = stored[r];
    Open(page);
    EXPECT_EQ(std::vector<int>(page.m_bPass.begin(), page.m_bPass.begin() + 6), (std::vector<int>{0, 0, 1, 1, 0, 1}));
    EXPECT_TRUE(Picture("tornwiske_page_142_stored.png"));
}

// Nine ticks without a value show nothing; the tenth shows the reading, which "Дальше" does
// not record.
TEST_F(TransmitterPagesTest, PowerTenthReadingWithoutAValueIsShownNotRecorded)
{
    Power page(&m_frame.m_host);
    Open(page);
    page.SendCommand(aka::tx::CSignalRunPage::IDC_START_STOP);
    m_dU = -9999.0;
    m_dI = 0.1;
    for (int tick = 1; tick <= 9; ++tick) {
        page.Tick();
        EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_FIRST_READING), "") << tick;
    }
    page.Tick();
    EXPECT_EQ(Text(page, aka::tx::CSignalRunPage::IDC_FIRST_READING), "-9999.000");
    page.SendCommand(aka::tx::CSignalRunPage::IDC_NEXT);
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    EXPECT_EQ(page.m_strCell[102], "не изм.");
}

}  // namespace transmitter_pages_test

namespace transmitter_pages_test {

using Switching = Ticked<aka::tx::CPageProv92>;

// A stand-in of the command input: the generator's level times the step-up's gain on the input,
// D1 closed (0) from the switch-on voltage on. The inputs a read reports are those of the host's
// last scan, one every 75 ms of the clock, as the host does.
class SwitchOnTest : public TransmitterPagesTest {
protected:
    static constexpr int64_t kScanMs = 75;

    void SetUp() override
    {
        TransmitterPagesTest::SetUp();
        m_frame.m_setup.m_nTizm[1] = 4688;
        m_frame.m_setup.m_dLGenUMin.Set(0.0);
        m_frame.m_setup.m_dLGenUMax.Set(3.0);
        m_frame.onMessage = [this](const Sent& sent) {
            ScanDue();
            if (sent.message == UM_LFGEN && sent.code == CMD_SET_LEVEL_LF)
                m_dGenerator = double(sent.value) / 1000.0;
            if (sent.message == UM_LFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU.Set(m_dGenerator * m_dGain);
            if (sent.message == UM_RELAYS && sent.code == CMD_READ_INPUTS)
                m_frame.m_pribor.m_DigInOut.m_nInputs.Set(m_nScanned);
        };
    }
    // The scans since the last message, each reading D1 at the level that stood since then.
    void ScanDue()
    {
        for (; m_nextScanAt <= m_frame.m_clock.Now(); m_nextScanAt += kScanMs)
            m_nScanned = m_bClosedAtStart || m_dGenerator * m_dGain >= m_dSwitchOn ? 0 : 1;
    }
    void Expect(unsigned stringId, int button = plat::IDOK) { m_answerer.Answer(button, plat::LoadString(stringId)); }
    // Ticks until the page stops or `ticks` have passed.
    void RunTicks(Switching& page, int ticks)
    {
        for (int tick = 0; tick < ticks && page.IsRunning(); ++tick)
            page.Tick();
    }

    plat::TestAnswerer m_answerer;
    double m_dGenerator = 0.0, m_dGain = 50.0, m_dSwitchOn = 147.75;
    bool m_bClosedAtStart = false;
    int64_t m_nextScanAt = 0;
    int m_nScanned = 1;
};

// The variant from the cell: its norm, start level and range; "24 В" starts at 0 V on range 3;
// an unknown text takes 220 V.
TEST_F(SwitchOnTest, TheVariantComesFromItsCell)
{
    const struct {
        const char* cell;
        int variant;
        const char* text;
    } cases[] = {{"110В (77±3)В", 1, "110В (77±3)В"}, {"24В (16±2)В", 2, "24В (16±2)В"}, {"T33", 0, "220В (148±5)В"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto page = std::make_unique<Switching>(&m_frame.m_host);
        page->m_strCell[32] = c.cell;
        page->m_strCell[0] = "77.0";
        page->Attach({m_frame.m_host, m_view});
        plat::CPropertySheet sheet(QStringLiteral("Проверка"), &m_frame);
        sheet.AddPage(page.get());
        ASSERT_TRUE(sheet.CreateModeless("#32770"));
        page->m_pFrame = &m_frame;
        EXPECT_EQ(page->m_nVariant, c.variant);
        EXPECT_EQ(page->m_strCell[32], c.text);
        EXPECT_EQ(page->IsDlgButtonChecked(aka::tx::CPageProv92::IDC_220V + c.variant), 1);
        EXPECT_EQ(page->m_bPass[0], c.variant == 1) << "77 V is in the 110 V norm alone";
        m_frame.Take();
        page->SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
        const std::vector<Sent> sent = m_frame.Take();
        const auto& variant = aka::tx::CPageProv92::Variants()[size_t(c.variant)];
        EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, int(variant.dStartLevel * 1000)}), sent.end());
        EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFMULT, CMD_SET_RANGE_U, variant.nMeterRange}), sent.end());
        page->SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
        sheet.DestroyWindow();
    }
    for (auto [volts, pass] : {std::pair{143.0, true}, {153.0, true}, {153.1, false}, {142.9, false}}) {
        Switching page(&m_frame.m_host);
        page.CheckNorm(0, volts);
        EXPECT_EQ(page.m_bPass[0], pass) << volts;
    }
}

// D1 open: the instruments in their order; D1 closed at the start: "Неверная схема подключения".
TEST_F(SwitchOnTest, StartReadsTheContactFirst)
{
    Switching page(&m_frame.m_host);
    page.m_strCell[32] = "110В (77±3)В";
    Open(page);
    page.SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON},
                                                 {UM_LFGEN, CMD_ON, 4688},
                                                 {UM_LFGEN, CMD_SET_LEVEL_LF, 1400},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 5000},
                                                 {UM_LFMULT, CMD_ON, 4688},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER}}));
    EXPECT_TRUE(page.GetDlgItem(aka::tx::CPageProv92::IDC_UPDOWN)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(aka::tx::CPageProv92::IDC_LIST)->isEnabled());
    page.SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
    m_bClosedAtStart = true;
    m_frame.m_clock.Advance(kScanMs);
    Expect(32795);
    page.SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
}

// 220 V, gain 50, switching on at 147.75 V: 2.80 to 2.96 V in 16 steps, 148.0 V in norm; OK at
// "Переключите команду" starts ПА2 at 2.8 V, where it is judged only once the host has scanned
// the contact again (not as ПА1 left it closed); a contact that never closes ends at the maximum
// with "Контакт не сработал".
TEST_F(SwitchOnTest, TheLevelClimbsToTheContact)
{
    Switching page(&m_frame.m_host);
    Open(page);
    for (int row = 0; row < page.m_nCommands; ++row)
        page.List()->SetCheck(row, row < 2);
    page.SendCommand(aka::tx::CPageProv92::IDC_START_STOP);
    m_frame.Take();
    int steps = 0;
    Expect(32857);
    while (page.IsRunning() && page.m_nCommand == 0 && steps < 50) {
        page.Tick();
        ++steps;
    }
    EXPECT_EQ(steps, 17) << "16 steps and the tick that reads the contact closed";
    EXPECT_EQ(page.m_strCell[0], "148.0");
    EXPECT_EQ(page.m_bPass[0], 1);
    EXPECT_EQ(page.m_nCommand, 1);
    EXPECT_EQ(m_dGenerator, 2.8) << "the next command from the start level";
    const std::vector<Sent> first = m_frame.Take();
    EXPECT_EQ(std::count(first.begin(), first.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 2960}), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 2970}), 0);
    EXPECT_TRUE(Picture("tornwiske_page_139_run.png"));
    m_dSwitchOn = 1000.0;
    Expect(32859);
    RunTicks(page, 40);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_dGenerator, 3.0) << "driven up to the maximum";
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_EQ(page.m_strCell[1], "") << "ПА2 never taken";
}

}  // namespace transmitter_pages_test

namespace transmitter_pages_test {

using Emission = Ticked<aka::tx::CPageProv262>;

// A stand-in of the transmitter's line under the selective voltmeter: a level in volts at each
// frequency it is tuned to, its range set as the page asks.
class EmissionTest : public TransmitterPagesTest {
protected:
    void SetUp() override
    {
        TransmitterPagesTest::SetUp();
        ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 2, "104"));
        m_frame.m_setup.m_dHFreqMin.Set(24000.0);
        m_frame.m_setup.m_dHFreqMax.Set(1000000.0);
        m_frame.onMessage = [this](const Sent& sent) {
            auto& selv = m_frame.m_pribor.m_SelV;
            if (sent.message != UM_SELV)
                return;
            if (sent.code == CMD_ON) {
                m_dTuned = m_frame.m_selv.m_dFreq.Get();
                selv.m_nRange.Set(m_frame.m_selv.m_nRange.Get());
            }
            if (sent.code == CMD_SET_FREQ_HF)
                m_dTuned = FrequencyOfParam(sent.value);
            if (sent.code == CMD_SET_RANGE_U)
                selv.m_nRange.Set(int(sent.value));
            if (sent.code == CMD_READ_U) {
                selv.m_dU.Set(m_level(m_dTuned));
                m_reads.push_back({m_dTuned, sent.value});
            }
        };
    }
    void Expect(const std::string& text) { m_answerer.Answer(plat::IDOK, text); }
    void Run(Emission& page, int ticks)
    {
        for (int tick = 0; tick < ticks && page.IsRunning(); ++tick)
            page.Tick();
    }

    plat::TestAnswerer m_answerer;
    double m_dTuned = 0.0;
    std::function<double(double)> m_level = [](double hertz) { return hertz / 1e6; };
    std::vector<std::pair<double, plat::LPARAM>> m_reads;
};

// Band 100-104 kHz: 49 points from 90 to 114 kHz after one discarded reading carrying -9999;
// the results at 92, 96, 108 and 112 kHz; 0.1 V is -8.751 dBm, 1 mV below -40.
TEST_F(EmissionTest, TheSweepAroundTheBandAndItsResults)
{
    Emission page(1, &m_frame.m_host);
    Open(page);
    EXPECT_EQ(page.windowTitle(), "ПА1");
    EXPECT_EQ(page.m_strCell[0], "102");
    EXPECT_EQ(Text(page, aka::tx::CPageProv262::IDC_LOW_RANGE), "92");
    EXPECT_EQ(Text(page, aka::tx::CPageProv262::IDC_HIGH_RANGE), "112");
    m_level = [](double hertz) { return hertz == 96000.0 ? 0.1 : hertz == 108000.0 ? 0.001 : hertz / 1e6; };
    Expect("В режиме теста подайте сигнал ПА1");
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 1) << "the 1740 Hz band";
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 90000.0);
    EXPECT_EQ(page.m_strCell[1], "не изм.");
    EXPECT_EQ(page.m_strCell[150 - 1], "-999999");
    Run(page, 200);
    EXPECT_FALSE(page.IsRunning());
    ASSERT_FALSE(m_reads.empty());
    EXPECT_EQ(m_reads.front().second, -9999);
    EXPECT_EQ(std::count_if(m_reads.begin(), m_reads.end(), [](auto& r) { return r.second == -9999; }), 1);
    EXPECT_EQ(page.m_strCell[7], "90000.00000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 48], "114000.00000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 49], "-999999") << "49 points";
    EXPECT_EQ(page.m_strCell[3], plat::Format("%0.3f", 10.0 * std::log10(0.092 * 0.092 / 75.0 / 0.001)));
    EXPECT_EQ(page.m_strCell[4], "-8.751");
    EXPECT_EQ(page.m_strCell[5], " < -40");
    EXPECT_EQ(page.m_strCell[6], plat::Format("%0.3f", 10.0 * std::log10(0.112 * 0.112 / 75.0 / 0.001)));
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_TRUE(Picture("tornwiske_page_143_run.png"));
}

// A band wider than 15 kHz keeps its first 71 points of the 81 it draws: a 72nd would have its
// level past the page's 150 cells (cell 149 keeps "-999999").
TEST_F(EmissionTest, AWideBandKeepsSeventyTwoPoints)
{
    ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 2, "120"));
    Emission page(0, &m_frame.m_host);
    Open(page);
    Expect("В режиме теста подайте сигнал КЧ1");
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
    Run(page, 300);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_graph.GetCountPoints(), 81) << "90 to 130 kHz";
    EXPECT_EQ(page.m_strCell[7 + 2 * 70], plat::Format("%0.5f", 90000.0 + 70 * 500.0));
    EXPECT_NE(page.m_strCell[8 + 2 * 70], aka::tx::CPageProv262::kNoPoint);
    EXPECT_EQ(page.m_strCell[149], aka::tx::CPageProv262::kNoPoint);
}

// Opened on 71 stored points the page draws the first 60; a start clears every cell again.
TEST_F(EmissionTest, StoredPointsRedrawnAndClearedAtStart)
{
    Emission page(0, &m_frame.m_host);
    for (int i = 0; i < 71; ++i) {
        page.m_strCell[size_t(7 + 2 * i)] = plat::Format("%0.5f", 90000.0 + 500.0 * i);
        page.m_strCell[size_t(8 + 2 * i)] = "-45.00000";
    }
    Open(page);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 60);
    Expect("В режиме теста подайте сигнал КЧ1");
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
    EXPECT_EQ(page.m_strCell[3], "не изм.");
    EXPECT_EQ(page.m_strCell[7], "-999999");
    EXPECT_EQ(page.m_strCell[149], "-999999");
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
}

// A band never filled in refuses to start.
TEST_F(EmissionTest, ABandNeverFilledInStartsNothing)
{
    ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 1, "T2"));
    Emission page(0, &m_frame.m_host);
    Open(page);
    m_answerer.Answer(plat::IDOK, plat::LoadString(32858));
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_TRUE(m_reads.empty());
}

// A sweep that begins below the allowed band measures its first point and stops at the next
// with the band's bounds.
TEST_F(EmissionTest, TheSweepStopsOutsideTheAllowedBand)
{
    ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 1, "34"));
    ASSERT_TRUE(SetProtocolValue(m_table, kHeader, 2, "38"));
    Emission page(0, &m_frame.m_host);
    Open(page);
    Expect("В режиме теста подайте сигнал КЧ1");
    Expect("Частота на выходе вышла за границы рабочего диапазона (34000.0...990000.0 Гц), \nпроверьте правильность подключения");
    page.SendCommand(aka::tx::CPageProv262::IDC_START_STOP);
    Run(page, 20);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[7], "24000.00000");
    EXPECT_EQ(page.m_strCell[9], "-999999");
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
}

}  // namespace transmitter_pages_test
