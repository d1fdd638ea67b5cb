// Exchanges per second of a typical command (27, the back status: no payload, 8 reply bytes)
// against the emulator on a pseudo-terminal in both framings, and the link's own software time
// per exchange on a port that answers from memory. At 28 800 baud (10 bits a byte) the block
// exchange's 14 bytes take 4.86 ms on the wire; the nibble exchange's 24 bytes, each echoed, 16.7 ms.
// The paced exchange is the yardstick of a polling timer: one exchange every 10 ms, the thread
// asleep between them as an idle event loop is, and the thread's own processor time per exchange
// (counter "cpu_us"), the emulator's thread not counted. Beside each, its floor: the same bytes
// exchanged over a bare pseudo-terminal with a thread that answers at once, as the emulator is
// a thread (the link's exchange can only be slower), and 1 byte each way, the least exchange.
#include "OpenOnEmulator.h"
#include "PtyEcho.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <poll.h>

namespace {

constexpr uint32_t kCommand = 27;
constexpr uint32_t kReply = 8;

void OverPty(benchmark::State& state, CEmulator::Framing framing, double wireBytes)
{
    CEmulator emulator;
    CZHFLink link;
    if (!StartLinkOnEmulator(state, emulator, link, framing))
        return;
    if (link.zemilSendCommand(kCommand, 0, nullptr, kReply) != 0) {
        state.SkipWithError("no exchange");
        return;
    }
    for (auto _ : state)
        if (link.zemilSendCommand(kCommand, 0, nullptr, kReply) != 0)
            state.SkipWithError("exchange failed");
    state.counters["exchanges/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["wire_ms_at_28800"] = wireBytes * 10 / 28800 * 1000;
}

// Exchanges of `request` bytes answered with `reply` bytes, `count` of them in a row.
void BareOverPty(benchmark::State& state, int request, int reply, int count)
{
    PtyEcho echo(request, reply, PtyEcho::Partner::thread);
    if (!echo.IsOpen())
        return state.SkipWithError("no pseudo-terminal");
    for (auto _ : state)
        for (int i = 0; i < count; ++i)
            if (!echo.Exchange())
                return state.SkipWithError("the partner ended");
}

void BM_BareByteOverPty(benchmark::State& state) { BareOverPty(state, 1, 1, 1); }
void BM_BareBlockExchangeOverPty(benchmark::State& state) { BareOverPty(state, 4, kReply + 2, 1); }
// The nibble framing echoes every byte before the next is sent.
void BM_BareNibbleExchangeOverPty(benchmark::State& state) { BareOverPty(state, 1, 1, 4 + 4 + 2 * kReply); }

void BM_BlockExchangeOverPty(benchmark::State& state) { OverPty(state, CEmulator::block, 4 + kReply + 2); }
void BM_NibbleExchangeOverPty(benchmark::State& state) { OverPty(state, CEmulator::nibble, 2 * (4 + 4 + 2 * kReply)); }

double ThreadCpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Paced exchanges, one every 10 ms: the calling thread's processor time per exchange.
template <typename Exchange>
void Paced(benchmark::State& state, Exchange exchange)
{
    constexpr int kPeriodMs = 10;
    constexpr int kExchanges = 200;
    double used = 0;
    for (auto _ : state) {
        const double before = ThreadCpuMicroseconds();
        for (int i = 0; i < kExchanges; ++i) {
            ::poll(nullptr, 0, kPeriodMs);
            if (!exchange())
                return state.SkipWithError("exchange failed");
        }
        used += ThreadCpuMicroseconds() - before;
    }
    state.counters["cpu_us"] = used / double(state.iterations() * kExchanges);
}

void BM_PacedBlockExchangeOverPty(benchmark::State& state)
{
    CEmulator emulator;
    CZHFLink link;
    if (!StartLinkOnEmulator(state, emulator, link, CEmulator::block))
        return;
    Paced(state, [&] { return link.zemilSendCommand(kCommand, 0, nullptr, kReply) == 0; });
}

void BM_PacedBareBlockExchangeOverPty(benchmark::State& state)
{
    PtyEcho echo(4, kReply + 2, PtyEcho::Partner::thread);
    if (!echo.IsOpen())
        return state.SkipWithError("no pseudo-terminal");
    Paced(state, [&] { return echo.Exchange(); });
}

// Answers every block request at once with a fixed reply.
class MemoryPort : public CLinkPort {
public:
    void StartRead(uint8_t* dest, uint32_t n) override
    {
        m_dest = dest;
        m_n = n;
    }
    void StartWrite(const uint8_t*, uint32_t) override {}
    Wait WaitWrite(uint32_t) override { return done; }
    Wait WaitRead(uint32_t) override
    {
        std::memset(m_dest, 0, m_n);
        return done;
    }
    void Purge() override {}

private:
    uint8_t* m_dest = nullptr;
    uint32_t m_n = 0;
};

void BM_BlockExchangeSoftwareOnly(benchmark::State& state)
{
    CZHFLink link;
    link.OpenLinkPort(std::make_unique<MemoryPort>(), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(link.zemilSendCommand(kCommand, 0, nullptr, kReply));
}

}  // namespace

BENCHMARK(BM_BlockExchangeOverPty)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NibbleExchangeOverPty)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BlockExchangeSoftwareOnly);
BENCHMARK(BM_PacedBlockExchangeOverPty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BareByteOverPty)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareBlockExchangeOverPty)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareNibbleExchangeOverPty)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PacedBareBlockExchangeOverPty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
