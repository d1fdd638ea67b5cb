// What the host puts into its records at the start and keeps of them in the profile: the
// records' start values, the profile's settings (measuring times, averaging, model flags) read
// into them and written back at the end, the frequency limits of the two HF models, and the
// built-in generator tables.
#pragma once

#include "tagCALIBR_K1_K2_Uout.h"

#include <string>
#include <vector>

class CHollcarnAppBase;
namespace halvorsk { struct tagSetup; }

class CRecordSettings {
public:
    explicit CRecordSettings(CHollcarnAppBase& app);

    void SetInitialRecordValues();
    void ReadProfileValues();
    // The settings back into the profile, with the link switch `linkOn`.
    void WriteProfileValues(int linkOn);
    // The frequency limits of the model the setup names (wide band or the older one).
    static int ApplyModelFrequencyLimits(halvorsk::tagSetup& setup);

    // The built-in generator tables into the application, each sorted by level; an empty
    // path reads the instrument data file beside the program.
    void FillGeneratorTables(const std::string& path = {});
    static void SortCalibPoints(std::vector<halvorsk::CCALIBR_K1_K2_Uout>& points);

private:
    CHollcarnAppBase& m_app;
};
