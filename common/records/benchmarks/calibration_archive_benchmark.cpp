// Storing and loading a full set of calibration records, as a coefficient file holds them.
#include "tagCALIBR_FREQ.h"
#include "tagHGEN.h"
#include "tagHMULT.h"
#include "tagLGEN.h"
#include "tagLMULT.h"
#include "tagLMULT_DC.h"
#include "tagOPERTOK.h"
#include "tagSELV.h"
#include "tagZGEN.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace halvorsk {
namespace {

// Times packing twelve calibration records into an archive and unpacking them again. Both
// directions follow one member order, fixed by Serialize and Deserialize, so a change to one needs
// the same change to the other. The load run packs its input once before timing starts, while the
// store run packs anew on each pass.
struct CalibrationSet {
    tagHMULT hmult;
    tagLMULT lmult;
    tagSELV selv;
    tagHGEN hgen;
    tagLGEN lgen;
    tagOPERTOK opertok;
    tagZGEN zgen;
    tagLMULT_DC lmultDc;
    tagLGEN_FREQ lgenFreq;
    tagHGEN_FREQ hgenFreq;
    tagSELV_FREQ selvFreq;
    tagSELV selvHost;
};

// The order of the coefficient file.
void Serialize(plat::Archive& ar, const CalibrationSet& s)
{
    // The selv and selvHost records share a type, so swapping them in one operator alone would
    // still compile and would exchange their contents on loading.
    ar << s.hmult << s.lmult << s.selv << s.hgen << s.lgen << s.opertok << s.zgen << s.lmultDc
       << s.lgenFreq << s.hgenFreq << s.selvFreq << s.selvHost;
}

void Deserialize(plat::Archive& ar, CalibrationSet& s)
{
    ar >> s.hmult >> s.lmult >> s.selv >> s.hgen >> s.lgen >> s.opertok >> s.zgen >> s.lmultDc >>
        s.lgenFreq >> s.hgenFreq >> s.selvFreq >> s.selvHost;
}

void StoreCalibrationSet(benchmark::State& state)
{
    const CalibrationSet set;
    size_t bytes = 0;
    for (auto _ : state) {
        plat::Archive ar;
        Serialize(ar, set);
        // Each pass packs the same set, so the last size holds for all of them.
        bytes = ar.Bytes().size();
        benchmark::DoNotOptimize(ar.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(StoreCalibrationSet);

void LoadCalibrationSet(benchmark::State& state)
{
    const CalibrationSet source;
    plat::Archive stored;
    Serialize(stored, source);
    const std::vector<uint8_t> bytes = stored.Bytes();
    auto set = std::make_unique<CalibrationSet>();
    for (auto _ : state) {
        // Each pass needs a new archive, because the one before has been read through.
        plat::Archive ar(bytes);
        Deserialize(ar, *set);
        benchmark::DoNotOptimize(set.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadCalibrationSet);

}  // namespace
}  // namespace halvorsk
