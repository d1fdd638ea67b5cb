// What the host application offers its frame and its plug-ins: the views of the four shared
// records, the profile flags the frame sets, the host's instance number, the calibration
// records and the coefficient-file operations.
#pragma once

#include "CoefficientRecords.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <string>
#include <vector>

class CHollcarnAppBase : public CCoefficientRecords {
public:
    virtual ~CHollcarnAppBase() = default;

    // The host's registry key of its options and of the coefficient files' names.
    static constexpr char kOptionRoot[] = "software\\Talvirex\\Zemil KLD";

    halvorsk::tagSetup* m_pSetup = nullptr;
    halvorsk::tagVirtualPribor* m_pVirtualPribor = nullptr;
    halvorsk::tagSELV_W* m_pSelVW = nullptr;
    halvorsk::tagMSEC_W* m_pMSecW = nullptr;
    int m_nDebugOption = 0;   // profile "DebugOption", set by the frame
    int m_bPriborNew200 = 1;  // profile "Pribor_NEW_200", set by the frame
    int m_nInstance = 0;      // this copy's number, part of every shared record's name
    // The built-in generator tables, sorted by level: the level measured for each pair of words.
    std::vector<halvorsk::CCALIBR_K1_K2_Uout> m_arrLGenTable;
    std::vector<halvorsk::CCALIBR_K1_K2_Uout> m_arrHGenTable;

    // Loads the file `name`, or one the user picks when ask is nonzero (stored back into name):
    // 1 loaded or reported damaged, 3 cancelled or an old file refused, 0 a file error.
    virtual int LoadCoefficientFile(std::string& name, int ask, int unused) = 0;
    // Writes the records to `name` (or a file the user picks); version 0 writes the current
    // one; quiet asks with count-down boxes; backup writes without any question and without
    // making the file the current one. 1 written, 0 cancelled, refused or failed.
    virtual int SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup) = 0;
    virtual int OnCoefficientsSaved(int) { return 0; }
};
