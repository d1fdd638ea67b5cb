// The HF generator's level command end to end: the host, loaded with the emulated instrument's
// factory coefficient file as a user's host is, sets levels from 10 mV to the full scale at the
// bottom, the middle and the top of the band, on both HF generator models; the HF voltmeter,
// wired straight to the generator, reads each back as asked, keyed or not. Below 0.4 V the new model's words
// come from the small-level table, the old model's from its coarse and fine words with their
// frequency compensation.
#include "FrameOnEmulator.h"

#include "ZemilMessages.h"
#include "commands/MeterCommands.h"
#include "emulator/FactoryCoefficients.h"
#include "RegistryHelpers.h"
#include "platform/archive.h"

#include <cmath>
#include <sstream>

namespace hf_generator_levels_host_test {

constexpr uint32_t kMeasureMs = 50;

struct ModelAtFrequency {
    const char* model;  // the emulator's --model
    double frequency;   // Hz
};

// The case as the test's name shows it: the same from one build to the next, as the test times
// kept by name need (the bytes gtest prints otherwise hold the text's address).
void PrintTo(const ModelAtFrequency& c, std::ostream* out) { *out << c.model << " at " << c.frequency << " Hz"; }

// Dense where the words change their source: the small-level table below 0.4 V (the run of
// millivolts where a device check searches its trip level), the coarse words that the old
// model compensates by frequency (15 and 16 near 1.1 V, 47 and 48 near 3.6 V, 95 and 96 near
// 7.4 V), and the full scale.
std::vector<double> Levels()
{
    std::vector<double> levels = {0.01, 0.015, 0.02, 0.03, 0.05, 0.07, 0.1};
    for (int mv = 128; mv <= 145; ++mv)
        levels.push_back(mv / 1000.0);
    for (double v : {0.2, 0.25, 0.3, 0.35, 0.39, 0.399, 0.4, 0.42, 0.45, 0.5, 0.7, 1.0, 1.1, 1.15, 1.5, 2.0,
                     3.0, 3.6, 3.7, 5.0, 7.4, 7.5, 10.0, 14.0, 20.0})
        levels.push_back(v);
    return levels;
}

class HfGeneratorLevels : public FrameOnEmulator, public testing::WithParamInterface<ModelAtFrequency> {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        CModelVariant variant;
        ASSERT_TRUE(variant.Parse("--model", GetParam().model));
        StartEmulator("COM38", variant);
        WriteFactoryFile();
        StartHost();
        ASSERT_EQ(m_app->m_pVirtualPribor->m_nCfgDeviceNumber.Get(), 1001) << "the factory file loaded";
        CWiring wiring;
        wiring.SetGain(CWiring::hfGen, CWiring::hfU, 1.0);
        m_emulator.Model().SetWiring(wiring);
        Send(UM_REMOTE_MODE, CMD_ON, 0);
        m_frame->m_bAutoRangeHfU = 1;
        Send(UM_HFGEN, CMD_ON, 0);
        Send(UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(std::lround(GetParam().frequency * 100)));
    }
    // The registry names the emulated instrument's factory file, which the host loads at start.
    void WriteFactoryFile()
    {
        const std::string path = (m_folder / "1001.cfg").string();
        plat::SaveArchiveFile(plat::Archive(FactoryCoefficients()), path);
        halvorsk::SaveCfgFileNameToReestor("software\\Talvirex\\Zemil KLD", "Option", path);
    }
    void Send(plat::UINT message, plat::WPARAM code, plat::LPARAM value)
    {
        plat::SendMessage(m_frame->GetSafeHwnd(), message, code, value);
    }
    double ReadBack(double level)
    {
        Send(UM_HFGEN, CMD_SET_LEVEL_HF, plat::LPARAM(std::lround(level * 1000)));
        m_frame->m_pMeterCommands->AutoRangeMeter(UM_HFMULT, CMD_READ_U, kMeasureMs);
        return m_frame->m_dHfU;
    }
};

// Within 1 % and 0.35 mV: below 0.4 V the old model's coarse word is at least 2, whose fine
// step is 20 V x 2 / 255 / 255 = 0.62 mV, so a word lands within 0.31 mV of the level; the
// new model's table steps by 0.31 mV at its finest; the voltmeter resolves 0.25 mV. Above, a
// fine word of at least 125 keeps each step within 0.4 %; the small-level table's reference
// (the 0.4 V words) lies 0.1 % above 0.4 V and its offset of 1.4 mV within 0.35 % of it.
TEST_P(HfGeneratorLevels, EveryLevelReadsBackAsAsked)
{
    const double full = m_app->m_pSetup->m_dHGenUMax;
    ASSERT_EQ(full, 20.0);
    std::ostringstream off;
    for (const double level : Levels()) {
        const double read = ReadBack(level);
        if (std::fabs(read - level) > 0.01 * level + 0.00035)
            off << level << " V read " << read << "; ";
    }
    EXPECT_EQ(off.str(), "") << GetParam().model << " at " << GetParam().frequency << " Hz";
}

// "Манипуляция" keys the output on and off, marks and spaces equal: the voltmeter reads
// 1/sqrt(2) of the level, also of a level set while keying runs; off again, the level itself.
TEST_P(HfGeneratorLevels, KeyingReadsOneOverRootTwoOfTheLevel)
{
    const double keyed = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR(ReadBack(5.0), 5.0, 0.05);
    for (int keying : {1, 2}) {
        SCOPED_TRACE(keying);
        Send(UM_HFGEN, CMD_SET_KEYING, keying);
        EXPECT_NEAR(ReadBack(5.0), 5.0 * keyed, 0.01 * 5.0);
        EXPECT_NEAR(ReadBack(2.0), 2.0 * keyed, 0.01 * 2.0);
    }
    Send(UM_HFGEN, CMD_SET_KEYING, 0);
    EXPECT_NEAR(ReadBack(2.0), 2.0, 0.02);
}

// The old model's band ends at 630 kHz; its compensation of coarse words 47, 48 and 79 to 96
// has no meaning above 1 / 1.657e-6 Hz (about 600 kHz), so it is read at the band's bottom
// and middle only.
INSTANTIATE_TEST_SUITE_P(BothModels, HfGeneratorLevels,
                         testing::Values(ModelAtFrequency{"new-hf", 24000.0}, ModelAtFrequency{"new-hf", 455000.0},
                                         ModelAtFrequency{"new-hf", 1000000.0},
                                         ModelAtFrequency{"old-hf", 24000.0},
                                         ModelAtFrequency{"old-hf", 455000.0}),
                         [](const testing::TestParamInfo<ModelAtFrequency>& info) {
                             return std::string(info.param.model[0] == 'n' ? "New" : "Old") +
                                    std::to_string(std::lround(info.param.frequency / 1000)) + "kHz";
                         });

}  // namespace hf_generator_levels_host_test
