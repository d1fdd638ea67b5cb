// The transmitter's output pages on the recording frame: the HF multimeter's start, a tick's
// reads and waits with the frequency counted on range 4, the record with the typed or the
// measured current, the steps with the typed-current edit of the point writable, the refresh
// held while that edit has the focus and a current typed during a reading kept, and the cells
// of the HF cable page.
#include "PageProv71.h"
#include "PageProv72.h"

#include "PointPageTestKit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

using morvane::CPageProv71;
using morvane::CPageProv72;
using pagetest::Sent;

template <class Page>
class TransmitterPageTest : public PageOnFrameTest<Page> {
protected:
    void SetUp() override
    {
        PageOnFrameTest<Page>::SetUp();
        this->m_frame.onMessage = [this](const Sent& s) {
            if (s.message != UM_HFMULT)
                return;
            halvorsk::tagVirtualPribor& p = this->Pribor();
            if (s.code == CMD_READ_U)
                p.m_HMult.m_dU = m_volts;
            if (s.code == CMD_READ_I)
                p.m_HMult.m_dI = m_amperes;
            if (s.code == CMD_READ_F_U)
                p.m_HMult.m_dFreqU = m_hertz;
        };
    }
    void Type(int id, const char* text)
    {
        this->P().SetDlgItemText(id, QString::fromUtf8(text));
        this->P().SendCommand(plat::UINT(id), plat::EN_KILLFOCUS);
    }

    double m_volts = 20.0, m_amperes = 0.25, m_hertz = 455000.04;
};

using PageProv71Test = TransmitterPageTest<CPageProv71>;
using PageProv72Test = TransmitterPageTest<CPageProv72>;

TEST_F(PageProv71Test, ATickReadsCurrentVoltageAndTheFrequencyOnRangeFourWithItsWaits)
{
    Open();
    Click(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 5},
                                                 {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                                 {UM_HFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U}}));
    EXPECT_EQ(Text(1064), "Оперативное питание 0,8 Uном, В");
    const int64_t before = m_frame.m_clock.Now();
    P().Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_I, 0},
                                                 {UM_HFMULT, CMD_READ_U, 0},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_HFMULT, CMD_READ_F_U, 0},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 5}}));
    EXPECT_GE(m_frame.m_clock.Now() - before, 3200);  // 16 T of 200 ms
    EXPECT_LE(m_frame.m_clock.Now() - before, 3205);
    EXPECT_EQ(Text(1112), "20.000");
    EXPECT_EQ(Text(1110), "0.250");
    EXPECT_EQ(Text(1111), "455000.0");

    // No voltage: the tick ends after the two reads.
    m_volts = -9999.0;
    m_hertz = 0.0;
    P().Tick();
    EXPECT_EQ(m_frame.Take().size(), 2u);
    EXPECT_EQ(Text(1112), "20.000");
    EXPECT_EQ(P().m_bBusy, 0);
}

// 20 V with 0.5 A typed: 10 W and 40 dBm; nothing typed and 0.25 A measured: 5 W and 36.99 dBm;
// 0.00005 A counts as none, 0.0001 A as typed; "0,5" reads 0.
TEST_F(PageProv71Test, RecordWorksThePowerOutWithTheTypedCurrentOrElseTheMeasuredOne)
{
    Open();
    Click(1059);
    P().Tick();
    struct Case {
        const char* typed;
        const char* power;
        const char* level;
    } const cases[] = {
        {"0.5", "10.000", "40.000"}, {"", "5.000", "36.990"},      {"0.00005", "5.000", "36.990"},
        {"0.0001", "0.002", "3.010"}, {"0,5", "5.000", "36.990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(1000, c.typed);
        Click(1058);
        EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"455000.040", "0.250", c.typed, "20.000", c.power, c.level}));
    }
    m_volts = 0.0;
    P().Tick();
    Click(1056);
    Click(1058);
    EXPECT_EQ(Cells(6, 6), (std::vector<std::string>{"455000.040", "0.250", "", "0.000", "0.000", "не опр."}));
    EXPECT_EQ(Background(1004), Blue());
    EXPECT_NE(Background(1006), Blue());  // the typed current is written in a plain edit
    EXPECT_NE(Background(998), Blue());
    EXPECT_TRUE(Picture("morvane_page71_point2.png"));
}

TEST_F(PageProv71Test, OnlyThePointsTypedCurrentIsWritableAndItsFocusHoldsTheReadings)
{
    Open();
    auto edit = [&](int id) { return P().template Item<QLineEdit>(id); };
    EXPECT_TRUE(edit(1000)->isReadOnly());
    Click(1059);
    EXPECT_FALSE(edit(1000)->isReadOnly());
    EXPECT_TRUE(edit(1006)->isReadOnly());
    Click(1056);
    Click(1056);
    EXPECT_FALSE(Enabled(1056));
    EXPECT_TRUE(edit(1000)->isReadOnly());
    EXPECT_FALSE(edit(1012)->isReadOnly());
    EXPECT_EQ(Text(1064), "Оперативное питание 1,1 Uном, В");
    P().Tick();
    m_frame.Take();

    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(edit(1012), &focusIn);
    m_volts = 30.0;
    P().Tick();
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(Text(1112), "20.000");
    EXPECT_EQ(Text(1060), "\\");  // the indicator still turns
    edit(1012)->setText("0.3");
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(edit(1012), &focusOut);
    EXPECT_EQ(P().m_strCell[14], "0.3");
    P().Tick();
    EXPECT_EQ(Text(1112), "30.000");

    Click(1059);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(edit(1012)->isReadOnly());
    for (int id : {1056, 1057, 1058})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Text(1064), "");
}

// The user starts typing the current while a tick's reads wait: the reading's write-back
// leaves the typed text, and "Записать" works the power out with it.
TEST_F(PageProv71Test, ACurrentTypedWhileATickReadsSurvivesTheReadingAndIsRecorded)
{
    Open();
    Click(1059);
    auto* typed = P().template Item<QLineEdit>(1000);
    m_frame.onMessage = [this, typed, read = m_frame.onMessage](const Sent& s) {
        read(s);
        if (s.message == UM_HFMULT && s.code == CMD_READ_F_U) {
            QFocusEvent focusIn(QEvent::FocusIn);
            QApplication::sendEvent(typed, &focusIn);
            typed->setText("0.5");
        }
    };
    P().Tick();
    EXPECT_EQ(Text(1112), "20.000");  // the reading was shown
    EXPECT_EQ(typed->text().toStdString(), "0.5");
    EXPECT_TRUE(P().IsEditing());
    Click(1058);
    EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"455000.040", "0.250", "0.5", "20.000", "10.000", "40.000"}));
    EXPECT_EQ(typed->text().toStdString(), "0.5");
}

TEST_F(PageProv72Test, TheCablePageHasItsOwnHintBoxAndTheSameRecords)
{
    Open();
    Click(1059);
    EXPECT_EQ(Text(1176), "Оперативное питание 0,8 Uном, В");
    P().Tick();
    Click(1058);
    EXPECT_EQ(P().m_strCell[4], "5.000");
    EXPECT_EQ(P().windowTitle(), "Выходная мощность и частота передатчика на ВЧ-кабель");
    EXPECT_TRUE(Picture("morvane_page72_point1.png"));
}

}  // namespace
