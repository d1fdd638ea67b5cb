// The four source-against-meter self-tests on a stand-in host whose meters read what the source
// was set to: each one's start commands, and the tolerance of its first cell, a reading just
// inside passing and one just outside read ten times and failing.
#include "Cindrafel.h"
#include "Solvethic.h"
#include "Trennavel.h"
#include "Vendrosk.h"
#include "SelfTestRunStep.h"
#include "Wait.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <ostream>

namespace {

using calibtest::Sent;

constexpr plat::LPARAM kAnyValue = LONG_MIN;  // a record's address
constexpr int kTimeCode = 782;               // 33 ms

struct SelfTestCase {
    const char* module;
    std::function<void(const CPluginHost&)> go;
    std::vector<Sent> start;
    double level, hertz;  // the first cell's signal
    double tolerance;     // per cent
    plat::UINT meter;     // the message its reads go with
};

void PrintTo(const SelfTestCase& c, std::ostream* out) { *out << c.module; }

const SelfTestCase kCases[] = {
    {"cindrafel", [](const CPluginHost& h) { cindrafel::CCindrafel().Go(h); },
     {{UM_DCSOURCE, CMD_ON, -1}, {UM_LFMULT, CMD_ON, kTimeCode}, {UM_LFMULT, CMD_SET_RANGE_U, 3},
      {UM_LFMULT, CMD_ON, PART_VOLTMETER}},
     2.0, 0.0, 5.0, UM_LFMULT},
    {"trennavel", [](const CPluginHost& h) { trennavel::CTrennavel().Go(h); },
     {{UM_HFGEN, CMD_ON, -1}, {UM_HFMULT, CMD_ON, kTimeCode}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
      {UM_HFMULT, CMD_ON, PART_VOLTMETER}},
     2.0, 30000.0, 10.4, UM_HFMULT},
    {"vendrosk", [](const CPluginHost& h) { vendrosk::CVendrosk().Go(h); },
     {{UM_SELV, CMD_ON, kAnyValue}, {UM_HFGEN, CMD_ON, -1}, {UM_HFGEN, CMD_SET_FREQ_HF, 3000000},
      {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}},
     10.0, 30000.0, 5.0, UM_SELV},
    {"solvethic", [](const CPluginHost& h) { solvethic::CSolvethic().Go(h); },
     {{UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF}, {UM_LFGEN, CMD_ON, -1}, {UM_LFMULT, CMD_ON, kTimeCode},
      {UM_LFMULT, CMD_ON, PART_VOLTMETER}, {UM_LFMULT, CMD_SET_RANGE_U, 2}},
     0.3, 50.0, 13.0, UM_LFMULT},
};

class SelfTestVariants : public testing::TestWithParam<SelfTestCase> {
protected:
    calibtest::TestHost m_test;
    FasterClock m_clock{50};

    void SetUp() override
    {
        for (int slot = 1; slot <= 3; ++slot)
            m_test.app.m_setup.m_nTizm[slot] = kTimeCode;
        m_test.app.m_setup.m_dLGenUMax = 5.0;  // Solvethic's narrow table
    }
    // The run with the first cell read at `factor` times its level; its state at the end.
    int FirstCellAt(double factor)
    {
        const SelfTestCase& c = GetParam();
        // Only the first cell's reads: a cell of a later column may have the same signal.
        m_test.frame.m_meter = [&c, factor, left = false](double level, double frequency) mutable -> std::optional<double> {
            const bool first = std::fabs(level - c.level) < 1e-9 && std::fabs(frequency - c.hertz) < 1e-6;
            left |= !first;
            return first && !left ? level * factor : level;
        };
        int state = -1;
        m_test.answerer.Dialog(1301).End(plat::IDOK);
        m_test.answerer.Dialog(1302)
            .Click(1102)
            .Call([&state](plat::CDialog& d) {
                auto& step = static_cast<calibframe::CSelfTestRunStep&>(d);
                while (step.Kit().m_bRunning)
                    halvorsk::Wait(0.01);
                state = step.CellState(0, 0);
            })
            .End(plat::IDCANCEL);
        plat::ResourceModuleGuard module(c.module);
        c.go(m_test.host);
        return state;
    }
    long Reads() const
    {
        return std::count_if(m_test.frame.m_sent.begin(), m_test.frame.m_sent.end(), [](const Sent& s) {
            return std::get<0>(s) == GetParam().meter && (std::get<1>(s) == CMD_READ_U);
        });
    }
};

TEST_P(SelfTestVariants, StartCommandsAndAReadingJustInsideTheToleranceOfTheFirstCell)
{
    const SelfTestCase& c = GetParam();
    EXPECT_EQ(FirstCellAt(1.0 + c.tolerance / 100.0 - 1e-6), calibframe::cellPassed);
    const std::vector<Sent>& sent = m_test.frame.m_sent;
    ASSERT_GE(sent.size(), c.start.size());
    for (size_t k = 0; k < c.start.size(); ++k) {
        EXPECT_EQ(std::get<0>(sent[k]), std::get<0>(c.start[k])) << k;
        EXPECT_EQ(std::get<1>(sent[k]), std::get<1>(c.start[k])) << k;
        if (std::get<2>(c.start[k]) != kAnyValue) {
            EXPECT_EQ(std::get<2>(sent[k]), std::get<2>(c.start[k])) << k;
        }
    }
}

TEST_P(SelfTestVariants, AReadingJustOutsideTheToleranceIsReadTenTimesAndFails)
{
    const SelfTestCase& c = GetParam();
    const long others = [this] {
        const long before = Reads();
        FirstCellAt(1.0);
        return Reads() - before;
    }();
    m_test.frame.m_sent.clear();
    EXPECT_EQ(FirstCellAt(1.0 + c.tolerance / 100.0 + 1e-6), calibframe::cellFailed);
    EXPECT_EQ(Reads() - others, 9) << "nine reads more than a passing run";
}

INSTANTIATE_TEST_SUITE_P(FourTests, SelfTestVariants, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SelfTestCase>& info) { return std::string(info.param.module); });

}  // namespace
