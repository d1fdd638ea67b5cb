// Check 140 of Morvane run from its tree against the real host on the emulator with the
// ПВЗ-90 profile: the program in this process, the protocol's header giving 455 kHz, the check's
// sheet played by the answerer (its check page started and served until the page stops, OK
// then), and what the run left in the protocol. Shared by the end-to-end test and the timed
// command.
#pragma once

#include "MorvaneOnHostSetup.h"

#include "CheckPageRun.h"
#include "PageProv102.h"
#include "TestPicture.h"

#include <string>
#include <vector>

struct Check140Result {
    std::string error;                // empty when the run could be made
    std::vector<std::string> cells;   // cells 0..4 of the check's protocol type
    int64_t runMs = 0;                // Start to the page's own stop, real time
    double softwareS = 0.0;           // the program's processor time over the run, its threads'
    double wireS = 0.0;               // the run's exchanges on the instrument's wire
    std::vector<std::string> boxes;   // the boxes the run showed
    std::string shownPage;            // the check's page in the HTML pane after OK
};

class Check140Run {
public:
    // The pictures of the sheet during the search of D2 and after the run, when named.
    std::string m_strRunningPicture;
    std::string m_strDonePicture;

    Check140Result Run(const std::string& com)
    {
        Check140Result result;
        MorvaneOnHost morvane;
        // The header's receiving frequency, kHz.
        result.error = morvane.Start(com, [](ProtocolData& table) { SetProtocolValue(table, 2, 9, "455"); });
        if (!result.error.empty())
            return result;
        morvane.RunFromTree(140, [&](plat::CPropertySheet& sheet) { PlaySheet(sheet, morvane.Emulator(), result); });
        for (int i = 0; i < 5; ++i)
            result.cells.push_back(morvane.Cell(10, i));
        result.boxes = morvane.Boxes();
        result.shownPage = morvane.ShownPage();
        return result;
    }

private:
    // The check page of the sheet started and served until it stops by itself.
    void PlaySheet(plat::CPropertySheet& sheet, CEmulator& emulator, Check140Result& result)
    {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv102>(sheet);
        if (!page) {
            result.error = "the sheet has no sensitivity page";
            return;
        }
        bool pictured = m_strRunningPicture.empty();
        const CheckPageRun run = PlayPageToEnd(*page, 1059, emulator, [&] {
            if (!pictured && page->m_nPoint == 2)
                pictured = zemiltest::SavePicture(sheet, m_strRunningPicture);
        });
        result.runMs = run.runMs;
        result.softwareS = run.softwareS;
        result.wireS = run.wireS;
        if (!run.ended)
            result.error = "the run did not end";
        if (!m_strDonePicture.empty())
            zemiltest::SavePicture(sheet, m_strDonePicture);
    }
};
