// The records' start values, the profile's settings read into them and written back, the
// frequency limits of the two HF models, and the built-in generator tables.
#include "RecordSettings.h"

#include "coefficients/InstrumentData.h"
#include "include/HollcarnAppBase.h"
#include "MeasurementHelpers.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/text.h"

using namespace halvorsk;

namespace {

// Frequency limits of the two HF models: wide band, then the older one.
struct FrequencyLimits {
    // The upper limit only; the lower one, 24000, is the same for both models and is set in
    // ApplyModelFrequencyLimits.
    double hFreqMax;
    double selVFreqMin;
    double selVFreqMax;
    // Both arrays are copied index by index by the loop over 5 in ApplyModelFrequencyLimits, so
    // their length and that loop must change together.
    double selVCalib[5];
    double hGenCalib[5];
};
// The values follow the order of the fields; as all are doubles, swapping two fields would still
// compile and silently exchange the limits.
constexpr FrequencyLimits kLimitsHF25 = {2500000, 300, 2500000,
                                         {5000, 500000, 1400000, 2000000, 2500000},
                                         {24000, 1250000, 2000000, 2000000, 2000000}};
constexpr FrequencyLimits kLimitsHF = {630000, 24000, 630000,
                                       {50000, 250000, 400000, 500000, 600000},
                                       {24000, 70000, 200000, 450000, 630000}};

// The highest table number read for each generator; it also bounds K2, so LF entries have K2 from
// 1 to 16 and HF entries from 1 to 6.
constexpr int kLfTables = 16;
constexpr int kHfTables = 6;

// Appends the tables "<prefix>1" ... "<prefix><count>" of the file: K2 the table, K1 the position.
void AppendTables(const CInstrumentData& data, const char* prefix, int count,
                  std::vector<CCALIBR_K1_K2_Uout>& points)
{
    for (int table = 1; table <= count; ++table) {
        const std::vector<double>& values = data.Values(plat::Format("%s%d", prefix, table));
        // K1 counts from 0 while K2 counts from 1: the third value of "LF2" becomes the entry with
        // K1 = 2 and K2 = 2. A table without values adds nothing.
        for (size_t k1 = 0; k1 < values.size(); ++k1)
            points.emplace_back(values[k1], long(k1), long(table));
    }
}

}  // namespace

// Only the reference is kept, so the application must outlive this object, and its record pointers
// need to be set only before the methods are called.
CRecordSettings::CRecordSettings(CHollcarnAppBase& app) : m_app(app) {}

void CRecordSettings::SetInitialRecordValues()
{
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    vp.m_LMult.m_nRangeU = 4;
    vp.m_LMult.m_nModeU = 0;
    vp.m_LMult.m_nRangeI = 2;
    vp.m_LMult.m_nAux1 = 1;
    vp.m_HMult.m_nRangeU = 5;
    vp.m_HMult.m_nModeU = 0;
    vp.m_HMult.m_nRangeI = 2;
    vp.m_SelV.m_nRange = 5;
    vp.m_SelV.m_nMode = 0;
    vp.m_SelV.m_nAux1 = 1;
    vp.m_SelV.m_nAux2 = 0;
    vp.m_DigInOut.m_nAux3 = 0;
    vp.m_DigInOut.m_nAux4 = 0;
    vp.m_DigInOut.m_nAux5 = 0;
    tagMSEC_W& msec = vp.m_MSec;
    msec.m_nAux2 = 1;
    msec.m_nAux3 = 0;
    msec.m_dAux1 = 0.1;
    msec.m_nAux4 = 1;
    msec.m_nAux5 = 1;
    msec.m_nAux6 = 1;
    msec.m_nAux7 = 0;
    msec.m_dAux2 = 10.0;
    msec.m_nAux8 = 2;
    msec.m_nAux9 = 2;
    msec.m_nAux10 = 1;
    msec.m_nAux11 = 1;
    msec.m_dAux3 = 50.0;
    msec.m_dAux4 = 100000.0;
    msec.m_dAux5 = 10.0;
    msec.m_nAux12 = 0;
    // m_nAux6 is also a profile setting: running this after ReadProfileValues would put the value
    // read back to 0, and the next WriteProfileValues would store that 0.
    vp.m_HGen.m_nAux5 = 0;
    vp.m_HGen.m_nAux6 = 0;
    vp.m_HGen.m_nAux9 = 0;
}

void CRecordSettings::ReadProfileValues()
{
    tagSetup& setup = *m_app.m_pSetup;
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    setup.m_nMassFreqMax[0] = int(plat::GetProfileInt("Settings", "MassLMult_FreqMax", 3));
    // The profile holds a code that GetkoefMetrLimit turns into the record's value;
    // WriteProfileValues goes back through GetiT. The index in m_nTizm is one higher than in
    // m_nMassFreqMax for the same device, here 1 against 0.
    setup.m_nTizm[1] = int(GetkoefMetrLimit(int(plat::GetProfileInt("Settings", "LMULT_Tizm", 0))));
    setup.m_nMassFreqMax[1] = int(plat::GetProfileInt("Settings", "MassHMult_FreqMax", 3));
    setup.m_nTizm[2] = int(GetkoefMetrLimit(int(plat::GetProfileInt("Settings", "HMULT_Tizm", 0))));
    setup.m_nMassFreqMax[2] = int(plat::GetProfileInt("Settings", "MassSelV_FreqMax", 3));
    setup.m_nTizm[3] = int(GetkoefMetrLimit(int(plat::GetProfileInt("Settings", "SELV_Tizm", 0))));
    m_app.m_nDebugOption = int(plat::GetProfileInt("Settings", "DebugOption", 0));
    // The option is held twice, and WriteProfileValues saves the application's copy, so a change
    // made only in the setup is not kept.
    setup.m_nDebugOption = m_app.m_nDebugOption;
    m_app.m_bPriborNew200 = int(plat::GetProfileInt("Settings", "Pribor_NEW_200", 0));
    vp.m_OperTok.m_nAux5 = m_app.m_bPriborNew200;
    // Both maxima follow from the flag and are not stored themselves: 15 and 5 with it set, 250
    // and 75 without. Code that changes the flag later has to set them again.
    setup.m_dOperTokUMax = m_app.m_bPriborNew200 ? 15.0 : 250.0;
    setup.m_dLGenUMax = m_app.m_bPriborNew200 ? 5.0 : 75.0;
    setup.m_bNewHF25 = int(plat::GetProfileInt("Settings", "Pribor_NEW_HF25", 0));
    setup.m_bNewHF25_2Freq = int(plat::GetProfileInt("Settings", "Pribor_NEW_HF25_2FREQ", 0));
    setup.m_bSinchro = int(plat::GetProfileInt("Settings", "Pribor_Sinchro", 0));
    setup.m_bAnadigma = int(plat::GetProfileInt("Settings", "Pribor_Anadigma", 0));
    // Has to come after m_bNewHF25 is read, since that flag chooses the limits.
    ApplyModelFrequencyLimits(setup);
    vp.m_HMult.m_bNewHMult = int(plat::GetProfileInt("Settings", "Pribor_NEW_HMULT", 0));
    setup.m_dHGenUMax = plat::GetProfileInt("Settings", "i_HGEN_U", 0) ? 20.0 : 10.0;
    vp.m_nOutInfo = int(plat::GetProfileInt("Settings", "Pribor_OUT_INFO", 0));
    vp.m_HGen.m_nAux6 = int(plat::GetProfileInt("Settings", "HGEN_U_OUT_0_dBn", 0));
}

void CRecordSettings::WriteProfileValues(int linkOn)
{
    // Declared ahead of the first write so that it is in scope for every one of them.
    plat::RegistryChangeSet changes;  // the hive written once for all of them
    const tagSetup& setup = *m_app.m_pSetup;
    const tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    plat::WriteProfileInt("Setup", "WorkWithZemil", linkOn);
    plat::WriteProfileInt("Settings", "MassLMult_FreqMax", setup.m_nMassFreqMax[0]);
    plat::WriteProfileInt("Settings", "LMULT_Tizm", GetiT(setup.m_nTizm[1]));
    plat::WriteProfileInt("Settings", "MassHMult_FreqMax", setup.m_nMassFreqMax[1]);
    plat::WriteProfileInt("Settings", "HMULT_Tizm", GetiT(setup.m_nTizm[2]));
    plat::WriteProfileInt("Settings", "MassSelV_FreqMax", setup.m_nMassFreqMax[2]);
    plat::WriteProfileInt("Settings", "SELV_Tizm", GetiT(setup.m_nTizm[3]));
    plat::WriteProfileInt("Settings", "DebugOption", m_app.m_nDebugOption);
    plat::WriteProfileInt("Settings", "Pribor_NEW_200", m_app.m_bPriborNew200);
    plat::WriteProfileInt("Settings", "Pribor_NEW_HMULT", vp.m_HMult.m_bNewHMult);
    plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", setup.m_bNewHF25);
    plat::WriteProfileInt("Settings", "Pribor_NEW_HF25_2FREQ", setup.m_bNewHF25_2Freq);
    plat::WriteProfileInt("Settings", "Pribor_Sinchro", setup.m_bSinchro);
    plat::WriteProfileInt("Settings", "Pribor_Anadigma", setup.m_bAnadigma);
    // The profile keeps a switch, not the voltage. 15 lies midway between the two values
    // ReadProfileValues sets, so 20 is stored as 1 and 10 as 0.
    plat::WriteProfileInt("Settings", "i_HGEN_U", setup.m_dHGenUMax > 15.0 ? 1 : 0);
    plat::WriteProfileInt("Settings", "Pribor_OUT_INFO", vp.m_nOutInfo);
    plat::WriteProfileInt("Settings", "HGEN_U_OUT_0_dBn", vp.m_HGen.m_nAux6);
}

// Works on the given setup alone and needs no CRecordSettings object; the result is 0 for either
// model.
int CRecordSettings::ApplyModelFrequencyLimits(tagSetup& setup)
{
    const FrequencyLimits& limits = setup.m_bNewHF25 ? kLimitsHF25 : kLimitsHF;
    setup.m_dHFreqMin = 24000;
    setup.m_dHFreqMax = limits.hFreqMax;
    setup.m_dSelVFreqMin = limits.selVFreqMin;
    setup.m_dSelVFreqMax = limits.selVFreqMax;
    for (int i = 0; i < 5; ++i) {
        setup.m_dSelVCalibFreq[i] = limits.selVCalib[i];
        setup.m_dHGenCalibFreq[i] = limits.hGenCalib[i];
    }
    return 0;
}

void CRecordSettings::FillGeneratorTables(const std::string& path)
{
    CInstrumentData data;
    data.Load(path.empty() ? CInstrumentData::DataFolder() + "generator_tables.txt" : path);
    // AppendTables only adds to the end, so without clearing, a second call would leave every
    // point twice.
    m_app.m_arrLGenTable.clear();
    m_app.m_arrHGenTable.clear();
    AppendTables(data, "LF", kLfTables, m_app.m_arrLGenTable);
    AppendTables(data, "HF", kHfTables, m_app.m_arrHGenTable);
    // Each entry carries its own K1 and K2, so the table and position of a level can still be told
    // after sorting.
    SortCalibPoints(m_app.m_arrLGenTable);
    SortCalibPoints(m_app.m_arrHGenTable);
}

// A Shell sort with halving gaps; entries of equal level keep their places within a pass.
void CRecordSettings::SortCalibPoints(std::vector<CCALIBR_K1_K2_Uout>& points)
{
    // Signed, because j drops below 0 to end the inner loop; an unsigned index would wrap round
    // instead. With fewer than two points the first gap is 0 and nothing is done.
    const long n = long(points.size());
    // Six points give the gaps 3 and 1. The last pass, with gap 1, is a plain insertion sort and
    // leaves the levels ascending: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3.
    for (long gap = n / 2; gap > 0; gap /= 2)
        for (long i = gap; i < n; ++i)
            for (long j = i - gap; j >= 0 && points[j + gap].m_dUout < points[j].m_dUout; j -= gap)
                std::swap(points[j], points[j + gap]);
}
