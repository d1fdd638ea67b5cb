// The frequency response sweep: set-up, the point loop, the passes, switch-off.
#include "Abstract_AFCSweep.h"

#include "CommandValue.h"
#include "InstrumentPairs.h"
#include "MeasureDialog.h"
#include "MeasureSettings.h"
#include "SweepExtreme.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>

namespace nimbrocal {

using measurement::SweepPoint;

namespace {

constexpr int kSettlingMs = 2000;
constexpr int kPassStartMs = 1000;
constexpr int kHfGeneratorStepMs = 10;

}  // namespace

CAbstract_AFCSweep::CAbstract_AFCSweep(measurement::CSweepWorker& worker, AFCSweepParameters parameters,
                                       AFCRecords records, std::function<double(double)> drawn,
                                       AFCSweepResults& results)
    : m_worker(worker), m_p(std::move(parameters)), m_records(records), m_drawn(std::move(drawn)), m_results(results)
{
}

int CAbstract_AFCSweep::PassPoints(int count)
{
    return count < 0 ? 1 : std::min(count, kMostPoints);
}

int CAbstract_AFCSweep::CountOf(double start, double stop, double step)
{
    const double count = (stop - start) / step + 1.0;
    if (!std::isfinite(count))
        return 0;
    return int(std::clamp(count, -2147483647.0, 2147483647.0));
}

bool CAbstract_AFCSweep::IsLfPair() const { return measurement::IsLFPair(m_p.pair); }

int CAbstract_AFCSweep::Tizm(int slot) const { return m_records.setup ? int(m_records.setup->m_nTizm[slot]) : 0; }

unsigned CAbstract_AFCSweep::Run()
{
    m_worker.RemoteMode(CMD_ON);
    Pass p;
    StartOfRun(p);
    GeneratorOn(p.D);
    MetersOn(p.D);
    m_worker.Wait(kSettlingMs);
    for (;;) {
        if (m_worker.StopRequested() || p.i >= PassPoints(p.G)) {
            OffPribor(m_worker, m_p.pair);
            if (!m_worker.StopRequested())
                m_worker.PostEnd(measurement::IDC_START_STOP);
            m_worker.RemoteMode(CMD_OFF);
            return 0;
        }
        m_worker.Post(measurement::kPointFrequencySet, {.Freq = p.D, .Index = p.i, .Count = p.G, .Pass = p.pass});
        TuneGenerator(p.D);
        if (IsSelectivePair())
            m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(p.D));
        if (p.i == 0)
            m_worker.Wait(kPassStartMs);
        const SweepPoint point = ReadPoint(p);
        if (m_p.procedure == measurement::procedureAuto && p.pass == 0)
            m_passPoints.emplace_back(p.D, m_drawn(point.Value1));
        m_worker.Post(measurement::kPointValuesRead, point);
        if (!Next(p))
            p.G = 0;
    }
}

void CAbstract_AFCSweep::StartOfRun(Pass& p)
{
    p.D = m_p.start;
    p.w = m_p.step;
    switch (m_p.procedure) {
    case measurement::procedureAuto:
        p.w = (m_p.stop - m_p.start) / (m_p.coarseSteps - 1);
        m_results.threshold = 0.0;
        p.G = measurement::SweepCount(m_p.coarseSteps);
        break;
    case measurement::procedureTable:
        p.G = int(m_p.table.size());
        p.D = m_p.table.empty() ? 0.0 : m_p.table.front();
        break;
    default:
        p.G = CountOf(m_p.start, m_p.stop, p.w);
    }
}

void CAbstract_AFCSweep::GeneratorOn(double D) const
{
    if (IsLfPair()) {
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_ON, 0);
        TuneGenerator(D);
        return;
    }
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, FrequencyParam(D));
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, LevelParam(m_p.level));
}

void CAbstract_AFCSweep::TuneGenerator(double D) const
{
    const bool lf = IsLfPair();
    const plat::UINT generator = lf ? UM_LFGEN : UM_HFGEN;
    m_worker.SendMessageToFrame(generator, lf ? CMD_SET_FREQ_LF : CMD_SET_FREQ_HF, FrequencyParam(D));
    m_worker.SendMessageToFrame(generator, lf ? CMD_SET_LEVEL_LF : CMD_SET_LEVEL_HF, LevelParam(m_p.level));
}

// The selective voltmeter is set up from the host's request record.
void CAbstract_AFCSweep::MetersOn(double D) const
{
    const int range = m_p.range;
    const measurement::CSweepWorker& w = m_worker;
    switch (m_p.pair) {
    case 0:
    case 1:
        if (halvorsk::tagSELV_W* request = m_records.selvRequest) {
            request->m_nAux1 = m_p.band;
            request->m_nRange = range;
            request->m_dFreq = D;
            request->m_nAux4 = Tizm(3);
        }
        w.SendMessageToFrame(UM_SELV, CMD_ON, plat::LPARAM(m_records.selvRequest));
        w.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, range);
        break;
    case 2:
    case 7:
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(2));
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, range < 1 ? 0 : range + 1);
        break;
    case 3:
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(2));
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, range);
        break;
    case 4:
    case 6:
    case 8:
    case 9:
        w.SendMessageToFrame(UM_LFMULT, CMD_ON, Tizm(1));
        w.SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, range);
        w.SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, m_p.pair >= 8 ? 1 : 0);
        break;
    case 5:
        w.SendMessageToFrame(UM_LFMULT, CMD_ON, Tizm(1));
        w.SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_I, range);
        break;
    default:
        break;
    }
}

double CAbstract_AFCSweep::Read(plat::UINT meter, int code) const
{
    m_worker.SendMessageToFrame(meter, plat::WPARAM(code), 0);
    return m_worker.Reading(meter, code);
}

SweepPoint CAbstract_AFCSweep::ReadPoint(const Pass& p) const
{
    SweepPoint point{.Freq = p.D, .Index = p.i, .Pass = p.pass};
    switch (m_p.pair) {
    case 0:
    case 1:
        m_worker.SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
        if (p.i == 0)
            m_worker.Wait(kPassStartMs);
        point.Value1 = m_worker.Reading(UM_SELV, CMD_READ_U);
        break;
    case 2:
    case 7: point.Value1 = Read(UM_HFMULT, CMD_READ_U); break;
    case 3: point.Value1 = Read(UM_HFMULT, CMD_READ_I); break;
    case 5: point.Value1 = Read(UM_LFMULT, CMD_READ_I); break;
    default: point.Value1 = Read(UM_LFMULT, CMD_READ_U); break;
    }
    return point;
}

bool CAbstract_AFCSweep::Next(Pass& p)
{
    ++p.i;
    if (p.i >= PassPoints(p.G))
        return EndOfPass(p);
    if (m_p.procedure == measurement::procedureTable) {
        p.D = m_p.table[size_t(p.i)];
        return true;
    }
    p.D += m_p.procedure == measurement::procedureAuto && p.pass == 2 ? -p.w : p.w;
    if (p.D >= m_p.start && p.D <= m_p.stop)
        return true;
    // The bound becomes the pass's last point, unless the pass could never reach its count.
    p.D = p.D < m_p.start ? m_p.start : m_p.stop;
    if (p.G - 1 < 0 || p.G - 1 >= kMostPoints)
        return EndOfPass(p);
    p.i = p.G - 1;
    return true;
}

bool CAbstract_AFCSweep::EndOfPass(Pass& p)
{
    const bool autoProcedure = m_p.procedure == measurement::procedureAuto;
    if (autoProcedure && p.pass == 0) {
        if (!ExtremeAnalysis(p))
            return false;
        p.w = m_p.fineStep;
        p.i = 0;
        return true;
    }
    if (autoProcedure && p.pass == 1) {
        p.pass = 2;
        p.D = p.F < 0 ? (m_p.start + m_p.stop) / 2.0 : p.F;
        p.G = m_results.leftCount;
        p.i = 0;
        return true;
    }
    if (!m_p.scan) {
        p.i = PassPoints(p.G);  // the loop's next check ends the run
        return true;
    }
    m_passPoints.clear();
    p = Pass{};
    StartOfRun(p);
    return true;
}

// A maximum for a band-pass, a minimum for a band-stop object; in the attenuation view the
// drawn values turn over, and so does the extreme sought.
bool CAbstract_AFCSweep::ExtremeAnalysis(Pass& p)
{
    const bool maximum = (m_p.filterType == 0) != m_p.attenuation;
    const std::optional<measurement::SweepExtreme> e =
        measurement::AnalyseExtreme(std::exchange(m_passPoints, {}), maximum, p.w, m_p.fineStep);
    if (!e)
        return false;
    p.F = e->frequency;
    m_results.threshold = e->threshold;
    p.G = e->rightCount;
    m_results.leftCount = e->leftCount;
    p.D = p.F < 0 ? (m_p.start + m_p.stop) / 2.0 : p.F;
    p.pass = 1;
    return true;
}

void CAbstract_AFCSweep::OffPribor(const measurement::CSweepWorker& worker, int pair)
{
    std::vector<plat::UINT> off;
    switch (pair) {
    case 0: off = {UM_HFGEN, UM_SELV}; break;
    case 1: off = {UM_LFGEN, UM_SELV}; break;
    case 2:
    case 3: off = {UM_HFGEN, UM_HFMULT}; break;
    case 4:
    case 5:
    case 9: off = {UM_LFGEN, UM_LFMULT}; break;
    case 6:
    case 8: off = {UM_HFGEN, UM_LFMULT}; break;
    case 7: off = {UM_LFGEN, UM_HFMULT}; break;
    default: break;
    }
    for (plat::UINT message : off)
        worker.SendMessageToFrame(message, CMD_OFF, CMD_OFF);
}

}  // namespace nimbrocal
