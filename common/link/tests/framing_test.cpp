// Both framings byte for byte against a scripted port, written out by hand: requests, replies,
// checksums, the protocol test, the nibble framing's echo rules, questions and failure codes.
#include "common/link/ZHFLink.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <random>
#include <thread>

namespace {

using Bytes = std::vector<uint8_t>;

// Plays the instrument: every byte written may be answered by the script, and waits can be
// told to time out or fail.
class FakePort : public CLinkPort {
public:
    Bytes written;
    std::deque<uint8_t> input;
    std::function<void(FakePort&, uint8_t)> answer;  // called for each byte written
    // Results are handed out one per wait. An entry other than done leaves the pending transfer as
    // it is, so a caller that waits again after timedOut still gets its bytes moved. An empty
    // queue counts as done.
    std::deque<Wait> writeWaits, readWaits;           // scripted results before "done"
    int purges = 0;
    std::vector<uint32_t> deviceTimeouts;

    void StartRead(uint8_t* dest, uint32_t n) override
    {
        m_dest = dest;
        m_wanted = n;
    }
    void StartWrite(const uint8_t* src, uint32_t n) override
    {
        m_src = src;
        m_toWrite = n;
    }
    // The bytes move here and not in StartWrite, so a write whose wait is scripted to fail leaves
    // nothing in written. Each byte is recorded before answer is called, which lets a script use
    // written.size() as the one-based position of the byte it is answering.
    Wait WaitWrite(uint32_t) override
    {
        if (Wait w = Scripted(writeWaits); w != done)
            return w;
        for (uint32_t i = 0; i < m_toWrite; ++i) {
            written.push_back(m_src[i]);
            if (answer)
                answer(*this, m_src[i]);
        }
        m_toWrite = 0;
        return done;
    }
    // Hands over what input holds and reports timedOut if that is too little. m_dest and m_wanted
    // keep their progress, so another wait goes on behind the bytes already stored. The time
    // argument is ignored: the fake returns at once.
    Wait WaitRead(uint32_t) override
    {
        if (Wait w = Scripted(readWaits); w != done)
            return w;
        while (m_wanted && !input.empty()) {
            *m_dest++ = input.front();
            input.pop_front();
            --m_wanted;
        }
        return m_wanted ? timedOut : done;
    }
    // Forgets the unread input and both pending transfers, as a real purge would. Tests compare
    // the count to tell failures that clean the line from those that do not.
    void Purge() override
    {
        ++purges;
        input.clear();
        m_wanted = m_toWrite = 0;
    }
    void SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs) override
    {
        deviceTimeouts.push_back(readMs);
        deviceTimeouts.push_back(writeMs);
    }
    void Push(const Bytes& bytes) { input.insert(input.end(), bytes.begin(), bytes.end()); }

private:
    static Wait Scripted(std::deque<Wait>& script)
    {
        if (script.empty())
            return done;
        Wait w = script.front();
        script.pop_front();
        return w;
    }
    uint8_t* m_dest = nullptr;
    uint32_t m_wanted = 0;
    const uint8_t* m_src = nullptr;
    uint32_t m_toWrite = 0;
};

// An instrument of the nibble framing: echoes every byte.
void Echo(FakePort& port, uint8_t b) { port.input.push_back(b); }

// An instrument of the nibble framing that answers the data bytes of an SX frame from reply.
struct NibbleInstrument {
    Bytes reply;
    // Position within the current frame, restarted by 'S' (0x53). Length and data bytes cannot
    // restart it by accident, because they lie between 0x40 and 0x4F.
    int at = 0;
    bool sx = false;
    void operator()(FakePort& port, uint8_t b)
    {
        if (b == 0x53)
            at = 0;
        if (at == 1)
            sx = b == 0x58;
        uint8_t out = b;
        // Positions 0 to 3 are the two letters and the two length nibbles, which are echoed. From
        // position 4 on, two bytes fetch one reply byte, low nibble first: 0x3C comes back as
        // 0x4C, then 0x43. Behind the end of reply the instrument sends zeros, that is 0x40.
        if (sx && at >= 4) {
            size_t k = size_t(at - 4) / 2;
            uint8_t d = k < reply.size() ? reply[k] : 0;
            out = uint8_t(0x40 | ((at - 4) % 2 == 0 ? d & 15 : d >> 4));
        }
        ++at;
        port.input.push_back(out);
    }
};

// The block reply of command 22 once its request is complete.
void Ready(FakePort& port, uint8_t b)
{
    // 0x54 is the checksum that closes the request 0x53 0x43 0x16. The two zeros are the checksum
    // and the status of a reply without data.
    if (b == 0x54)
        port.Push({0x00, 0x00});
}

struct Framing : ::testing::Test {
    CZHFLink link;
    // Borrowed: the link owns the fake after Open, and this pointer serves to script and inspect
    // it. It must be taken anew with each Open, since every opening makes another fake.
    FakePort* port = nullptr;

    // With usb set the link uses the block framing at once; without it the first exchange begins
    // with the protocol test. Questions are switched off here, so a test that wants them has to
    // call SetShowMessage(1) after opening.
    void Open(bool usb, std::function<void(FakePort&, uint8_t)> answer = {})
    {
        auto fake = std::make_unique<FakePort>();
        port = fake.get();
        port->answer = std::move(answer);
        ASSERT_EQ(link.OpenLinkPort(std::move(fake), usb), 1);
        link.SetShowMessage(0);
    }
    // Opens a COM-like port on a nibble instrument and runs the protocol test.
    void OpenNibble()
    {
        Open(false, Echo);
        ASSERT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), 0);
        ASSERT_EQ(link.IsNewProtocol(), 0);
        // The protocol test and command 22 are dropped from the record, so a test compares its own
        // bytes alone. Waits scripted after this point hit the next command and not the protocol
        // test.
        port->written.clear();
    }
};

TEST_F(Framing, BlockRequestsByteForByte)
{
    struct Case {
        uint32_t command;
        Bytes payload;
        Bytes request;
    };
    // The last byte brings the sum of the whole request to 0 modulo 256. For command 22, 0x53 +
    // 0x43 + 0x16 = 0xAC, and 0xAC + 0x54 = 0x100. With a payload, the SV part and the SC part
    // share one checksum: for command 21 the bytes add up to 0x180, so 0x80 follows. The length
    // byte here is the plain count, 2.
    const Case cases[] = {
        {22, {}, {0x53, 0x43, 0x16, 0x54}},
        {21, {0x00, 0x2A}, {0x53, 0x56, 0x02, 0x00, 0x2A, 0x53, 0x43, 0x15, 0x80}},
        {0x6A, {}, {0x53, 0x43, 0x6A, 0x00}},  // the sum is 0 already: checksum 0
    };
    Open(true);
    for (const Case& c : cases) {
        port->written.clear();
        port->Push({0x00, 0x00});
        EXPECT_EQ(link.zemilSendCommand(c.command, uint32_t(c.payload.size()), c.payload.data(), 0), 0);
        EXPECT_EQ(port->written, c.request) << c.command;
        EXPECT_TRUE(port->input.empty()) << "expects exactly 2 reply bytes";
    }
}

TEST_F(Framing, BlockReplyGivesStatusAndData)
{
    Open(true);
    // The checksum comes first, then the status, then the data. 0x0A is 1 + 2 + 3 + 4, the sum of
    // the four data bytes, and 0xFF is the status.
    port->Push({0x0A, 0xFF, 0x01, 0x02, 0x03, 0x04});
    ASSERT_EQ(link.zemilSendCommand(25, 0, nullptr, 4), 0);
    EXPECT_EQ(link.zemilGetReturnCmd(), -1);  // the status is a signed byte
    uint8_t data[4] = {};
    EXPECT_EQ(link.zemilGetResvData(data, 4), 4u);
    EXPECT_EQ(Bytes(data, data + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(port->deviceTimeouts, (std::vector<uint32_t>{200, 200}));  // lowered after the first
    port->Push({0x00, 0x00});
    ASSERT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), 0);
    EXPECT_EQ(port->deviceTimeouts.size(), 2u);
}

TEST_F(Framing, BlockFailuresAreRetriedOnceWithTheSameRequest)
{
    struct Case {
        const char* what;
        std::function<void(FakePort&)> spoil;
        int code;
        int purges;
    };
    // A complete reply with a wrong checksum leaves the line in step, so there is no purge; a
    // missing or short reply and a failed write purge once per attempt. In the first two cases the
    // four bytes pushed serve two attempts of two bytes each. In the last case one attempt fails
    // and the other times out, and both end in code 1.
    const Case cases[] = {
        {"wrong checksum twice", [](FakePort& p) { p.Push({0x01, 0x00, 0x01, 0x00}); }, 4, 0},
        {"wrong checksum once", [](FakePort& p) { p.Push({0x01, 0x00, 0x00, 0x00}); }, 0, 0},
        {"no reply", [](FakePort&) {}, 3, 2},
        {"short reply twice", [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { if (b == 0x54) q.Push({0}); }; }, 3, 2},
        {"write fails twice",
         [](FakePort& p) { p.writeWaits = {CLinkPort::failed, CLinkPort::timedOut}; }, 1, 2},
    };
    for (const Case& c : cases) {
        Open(true);
        c.spoil(*port);
        EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), c.code) << c.what;
        EXPECT_EQ(port->purges, c.purges) << c.what;
        const Bytes twice{0x53, 0x43, 0x16, 0x54, 0x53, 0x43, 0x16, 0x54};
        // Code 1 means that neither write was completed, so the fake has recorded nothing. In the
        // other cases the request must appear twice, even where the second attempt succeeds.
        EXPECT_EQ(port->written, c.code == 1 ? Bytes{} : twice) << c.what;
        link.CloseLink();
    }
}

TEST_F(Framing, BlockRefusesWhatCannotBeFramed)
{
    Open(true);
    // One byte more than the length byte of the block framing can express.
    Bytes big(256, 1);
    EXPECT_EQ(link.zemilSendCommand(45, 256, big.data(), 0), -1);
    EXPECT_EQ(link.zemilSendCommand(26, 0, nullptr, 1023), -1);
    EXPECT_TRUE(port->written.empty());
    EXPECT_EQ(CZHFLink::zemilSendCommand(nullptr, 22, 0, nullptr, 0), -1);
}

TEST_F(Framing, ProtocolTestChoosesTheFraming)
{
    // silence: the block framing, after the port was purged
    Open(false, Ready);
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), 0);
    EXPECT_EQ(link.IsNewProtocol(), 1);
    // The first 0x53 is the protocol test. The block request behind it starts with an 'S' of its
    // own, unlike the nibble framing, which goes on from the test's byte.
    EXPECT_EQ(port->written, (Bytes{0x53, 0x53, 0x43, 0x16, 0x54}));
    EXPECT_EQ(port->purges, 1);
    link.CloseLink();

    // 0x18 once, then silence: the block framing
    Open(false, [n = 0](FakePort& p, uint8_t b) mutable {
        if (n++ == 0)
            p.Push({0x18});
        else
            Ready(p, b);
    });
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), 0);
    EXPECT_EQ(link.IsNewProtocol(), 1);
    EXPECT_EQ(port->written, (Bytes{0x53, 0x53, 0x53, 0x43, 0x16, 0x54}));
    link.CloseLink();

    // any other byte: -1, and the next exchange tests again
    Open(false, [](FakePort& p, uint8_t) { p.Push({0x41}); });
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), -1);
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), -1);
    // Each exchange sends the test byte and stops there; nothing of command 22 goes out while the
    // framing is undecided.
    EXPECT_EQ(port->written, (Bytes{0x53, 0x53}));
    link.CloseLink();

    // refusals without end: a bounded number of tries
    Open(false, [](FakePort& p, uint8_t) { p.Push({0x18}); });
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), -1);
    EXPECT_GT(port->written.size(), 1u);
    EXPECT_LE(port->written.size(), 100u);
}

TEST_F(Framing, NibbleTransfersByteForByte)
{
    Open(false, Echo);
    const uint8_t payload[] = {0x00, 0x2A};
    // SV carries the length minus one, high nibble first: 2 bytes give 0x40 0x41. Data bytes go
    // low nibble first, so 0x2A becomes 0x4A 0x42. The command 21 (0x15) is again high nibble
    // first: 0x41 0x45.
    ASSERT_EQ(link.zemilSendCommand(21, 2, payload, 0), 0);
    EXPECT_EQ(link.IsNewProtocol(), 0);
    // the test's 'S' is the SV frame's first byte, which is not sent again
    EXPECT_EQ(port->written, (Bytes{0x53, 0x56, 0x40, 0x41, 0x40, 0x40, 0x4A, 0x42, 0x53, 0x43, 0x41, 0x45}));

    // SC then SX of 2 bytes; the instrument answers 0x3C 0xA5 low nibble first
    port->written.clear();
    port->answer = NibbleInstrument{{0x3C, 0xA5}};
    ASSERT_EQ(link.zemilSendCommand(6, 0, nullptr, 2), 0);
    // The four 0x40 bytes at the end carry no data: the framing sends one byte for each nibble it
    // wants back, so 2 reply bytes take 4.
    EXPECT_EQ(port->written, (Bytes{0x53, 0x43, 0x40, 0x46, 0x53, 0x58, 0x40, 0x41, 0x40, 0x40, 0x40, 0x40}));
    uint8_t got[2] = {};
    EXPECT_EQ(link.zemilGetResvData(got, 2), 2u);
    EXPECT_EQ(Bytes(got, got + 2), (Bytes{0x3C, 0xA5}));
    EXPECT_EQ(link.zemilGetReturnCmd(), 0);
}

TEST_F(Framing, NibbleStatusFromTheLastCommandByte)
{
    OpenNibble();
    // Command 31 is 0x1F and ends in 0x4F. Answering that byte with its complement 0xB0 is no
    // error but the way the instrument reports status 1; a plain echo gives status 0.
    port->answer = [](FakePort& p, uint8_t b) { p.input.push_back(b == 0x4F ? uint8_t(~b) : b); };
    ASSERT_EQ(link.zemilSendCommand(31, 0, nullptr, 0), 0);
    EXPECT_EQ(link.zemilGetReturnCmd(), 1);
}

TEST_F(Framing, NibbleLengthLimits)
{
    OpenNibble();
    Bytes payload(128, 0x5A);
    ASSERT_EQ(link.zemilSendCommand(45, 128, payload.data(), 0), 0);
    // 4 header bytes and 256 nibbles for the payload, then 4 bytes for the command. 128 is the
    // limit, and the refusals below must leave the line untouched.
    EXPECT_EQ(port->written.size(), 260u + 4u);
    port->written.clear();
    payload.push_back(0);
    EXPECT_EQ(link.zemilSendCommand(45, 129, payload.data(), 0), -1);
    EXPECT_EQ(link.zemilSendCommand(26, 0, nullptr, 129), -1);
    EXPECT_EQ(link.zemilSendData(0, payload.data()), -1);
    EXPECT_EQ(link.zemilResvData(129), 0);
    EXPECT_TRUE(port->written.empty());
}

// With the questions off every question counts as Yes.
TEST_F(Framing, NibbleFailuresWithoutQuestions)
{
    struct Case {
        const char* what;
        std::function<void(FakePort&)> spoil;
        uint32_t reply;
        int code;
        int purges;
    };
    // Command 22 is sent as 0x53 0x43 0x41 0x46, so the scripts keyed on 0x41 and 0x46 spoil one
    // known byte. A reply adds the four header bytes of SX, hence written.size() > 8 picks the
    // data bytes; 0x30 is bad there because a data answer has 4 as its high nibble.
    const Case cases[] = {
        {"0x18 answer", [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { q.input.push_back(b == 0x46 ? 0x18 : b); }; }, 0, 5, 0},
        {"echo mismatch", [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { q.input.push_back(b == 0x41 ? 0x42 : b); }; }, 0, 6, 1},
        {"bad data byte", [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { q.input.push_back(q.written.size() > 8 ? 0x30 : b); }; }, 1, 7, 1},
        {"no echo", [](FakePort& p) { p.answer = {}; }, 0, 4, 0},
        {"write timed out", [](FakePort& p) { p.writeWaits = {CLinkPort::timedOut}; }, 0, 2, 0},
        {"write failed", [](FakePort& p) { p.writeWaits = {CLinkPort::failed}; }, 0, 1, 0},
        {"read failed", [](FakePort& p) { p.readWaits = {CLinkPort::failed}; }, 0, 3, 0},
    };
    for (const Case& c : cases) {
        OpenNibble();
        c.spoil(*port);
        EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, c.reply), c.code) << c.what;
        EXPECT_EQ(port->purges, c.purges) << c.what;
        link.CloseLink();
    }
}

TEST_F(Framing, NibbleQuestionsDecideTheCode)
{
    struct Case {
        const char* what;
        std::function<void(FakePort&)> spoil;
        uint32_t reply;
        std::vector<int> answers;
        int code;
        std::vector<std::string> texts;
    };
    const std::string lost = "Передача не осуществляется. Сбросить команду?";
    const std::string none = "Нет ответного байта. Сбросить команду?";
    const std::string spoilt = "Искажение данных. Прервать команду?";
    auto mismatch = [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { q.input.push_back(b == 0x41 ? 0x42 : b); }; };
    // No means go on and Yes means drop the command. After No on a timeout the same transfer is
    // waited for again: the second read wait finds the echo still queued and the command ends with
    // 0. A mismatch let pass is still reported, as 7 and not 6. One reply byte takes two nibbles,
    // so bad data asks twice and ends in 8.
    const Case cases[] = {
        {"write waited for again", [](FakePort& p) { p.writeWaits = {CLinkPort::timedOut, CLinkPort::timedOut}; }, 0,
         {plat::IDNO, plat::IDYES}, 2, {lost, lost}},
        {"read waited for again", [](FakePort& p) { p.readWaits = {CLinkPort::timedOut}; }, 0, {plat::IDNO}, 0, {none}},
        {"mismatch let pass", mismatch, 0, {plat::IDNO}, 7, {spoilt}},
        {"mismatch stops", mismatch, 0, {plat::IDYES}, 6, {spoilt}},
        {"bad data let pass", [](FakePort& p) { p.answer = [](FakePort& q, uint8_t b) { q.input.push_back(q.written.size() > 8 ? 0x30 : b); }; },
         1, {plat::IDNO, plat::IDNO}, 8, {spoilt, spoilt}},
        {"fatal", [](FakePort& p) { p.readWaits = {CLinkPort::failed}; }, 0, {plat::IDOK}, 3, {"Неустранимая ошибка"}},
    };
    for (const Case& c : cases) {
        OpenNibble();
        link.SetShowMessage(1);
        c.spoil(*port);
        plat::TestAnswerer answerer(c.answers);
        EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, c.reply), c.code) << c.what;
        EXPECT_EQ(answerer.Texts(), c.texts) << c.what;
        for (const plat::ShownBox& box : answerer.Shown()) {
            EXPECT_EQ(box.caption, "Ошибка");
            EXPECT_EQ(box.type & plat::MB_ICONMASK, plat::MB_ICONERROR);
        }
        link.CloseLink();
    }

    // an ask window set: nothing is asked, the command is dropped at once
    OpenNibble();
    link.SetShowMessage(1);
    link.SetAskMessage(7, 0x471, 0, 99);
    mismatch(*port);
    plat::TestAnswerer answerer;
    // The same code as a question answered with Yes.
    EXPECT_EQ(link.zemilSendCommand(22, 0, nullptr, 0), 6);
    EXPECT_TRUE(answerer.Shown().empty());
}

// Seeded random answers (echoes, other bytes, silence) in either framing end every exchange
// with a code of the table, and the reply data stays inside the receive buffer.
TEST_F(Framing, RandomAnswersEndInCodesOfTheTable)
{
    std::mt19937 random(20261216);
    // The generator is captured by reference, so the copies of this script kept by the ports draw
    // from one running sequence and do not restart it in every round.
    auto answer = [&random](FakePort& p, uint8_t b) {
        switch (random() % 8) {
        case 0: return;
        case 1: p.input.push_back(uint8_t(random())); return;
        case 2: p.input.push_back(0x18); return;
        case 3: p.input.push_back(uint8_t(~b)); return;
        default: p.input.push_back(b); p.input.push_back(uint8_t(random()));
        }
    };
    for (int round = 0; round < 340; ++round) {
        // The first 40 rounds start with the protocol test; the other 300 go straight to the block
        // framing.
        Open(round >= 40, answer);
        Bytes payload(random() % 6, 0x5A);
        for (int command = 0; command < 4; ++command) {
            int code = link.zemilSendCommand(random() % 256, uint32_t(payload.size()), payload.data(), random() % 9);
            ASSERT_GE(code, -1);
            ASSERT_LE(code, 8);
            uint8_t data[255];
            // 511 bytes are asked for and 255 are granted, which is the size of data.
            ASSERT_EQ(link.zemilGetResvData(data, 0x1FF), 255u);
        }
        link.CloseLink();
    }
}

// A question asked by an exchange on another thread is shown on the GUI thread, and the
// exchange waits for the answer.
TEST_F(Framing, QuestionFromAnotherThreadShowsOnTheGuiThread)
{
    OpenNibble();
    link.SetShowMessage(1);
    port->answer = [](FakePort& q, uint8_t b) { q.input.push_back(b == 0x41 ? 0x42 : b); };
    // -100 lies outside the table of codes, so it marks an exchange still running. It is atomic
    // because the other thread stores it while the loop below reads it.
    std::atomic<int> code{-100};
    std::thread exchange([&] { code = link.zemilSendCommand(22, 0, nullptr, 0); });
    QThread* shownOn = nullptr;
    QString text;
    QTimer press;  // the box runs its own loop: it is answered from a timer inside it
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            shownOn = box->thread();
            text = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Да")
                    button->click();
            if (box->isVisible())
                box->reject();  // never leave the exchange waiting
        }
    });
    press.start(20);
    // The GUI thread has to keep handling events, or the question of the other thread could not
    // appear. The loop ends once a code has arrived or after 500 turns.
    for (int i = 0; i < 500 && code == -100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    exchange.join();
    EXPECT_EQ(shownOn, qApp->thread());
    EXPECT_EQ(text, "Искажение данных. Прервать команду?");
    EXPECT_EQ(code, 6);
}

}  // namespace
