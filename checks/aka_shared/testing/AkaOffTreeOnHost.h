// The АКА checks no tree offers, played against the real host (ProgramOnHostTest.h) as each
// program's tests run them on its own device: the line filter's input resistance at typed rows,
// and the carrier board's two socket pairs. A program's test gives the values worked out from its
// device's profile.
#pragma once

#include "ProgramOnHostTest.h"

#include "AkaPageProv72.h"
#include "AkaTxPageProv152.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace akatest {

// A row of check 137 as typed, and the resistance the profile gives at its frequency (Ω; below
// 0: the row is passed over and keeps "не изм.").
struct CResistanceRow {
    const char* kHz;
    const char* volts;
    double ohms;
};

// A socket pair of check 145: the nominal typed, and the level (mV) and frequency (Hz) of the
// profile's test point.
struct CCarrierPoint {
    const char* nominal;
    const char* level;
    const char* frequency;
};

template <class Program>
class AkaOffTreeOnHost : public ProgramOnHostTest<Program> {
protected:
    static constexpr int kInputResistanceType = 7;
    static constexpr int kCarrierType = 15;

    // Check 137 with the device's input resistance under the HF multimeter: every row's R cell
    // within 0.1 % of the profile's resistance.
    void ExpectInputResistanceRows(int nRows, const std::vector<CResistanceRow>& rows, const std::string& picture)
    {
        ASSERT_TRUE(this->Select("Входное сопротивление ЛФ"));
        this->template RunCheck<aka::CPageProv72>(137, [&](aka::CPageProv72& page, plat::CPropertySheet& sheet) {
            for (size_t r = 0; r < rows.size(); ++r) {
                page.SetDlgItemText(aka::CPageProv72::kIds.Cell(int(r)), rows[r].kHz);
                page.SetDlgItemText(aka::CPageProv72::kIds.Cell(2 * nRows + int(r)), rows[r].volts);
            }
            ASSERT_TRUE(this->PlayToEnd(page));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
        for (size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(rows[r].kHz);
            const std::string cell = this->Cell(kInputResistanceType, nRows + int(r));
            if (rows[r].ohms < 0.0)
                EXPECT_EQ(cell, "не изм.");
            else
                EXPECT_NEAR(std::atof(cell.c_str()), rows[r].ohms, rows[r].ohms * 0.001) << cell;
        }
    }

    // Check 145 with both pairs: the HF multimeter moved to each pair as the prompt names it,
    // "Дальше" once the live readings show the profile's point; the cells hold them after OK.
    void ExpectCarrierPoints(const CCarrierPoint (&points)[2], const std::string& picture)
    {
        this->WhileBoxShows([this](const std::string& text) {
            for (const char* pair : {"3-4", "6-7"})
                if (text.ends_with(pair))
                    this->Select(std::string("Гнезда ") + pair);
        });
        using aka::tx::CPageProv152;
        this->template RunCheck<CPageProv152>(145, [&](CPageProv152& page, plat::CPropertySheet& sheet) {
            page.SetDlgItemText(CPageProv::IDC_FIRST_CELL, points[0].nominal);
            page.SetDlgItemText(CPageProv::IDC_FIRST_CELL + 1, points[1].nominal);
            this->AnswerBoxes(2);
            page.SendCommand(plat::UINT(CPageProv::IDC_START_STOP));
            ASSERT_TRUE(page.IsRunning());
            for (const CCarrierPoint& point : points) {
                SCOPED_TRACE(point.nominal);
                ASSERT_TRUE(this->RunUntil([&] {
                    return page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() == point.level
                        && page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() == point.frequency;
                })) << page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() << " mV, "
                    << page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() << " Hz";
                page.SendCommand(CPageProv152::IDC_NEXT);
            }
            EXPECT_FALSE(page.IsRunning());
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            for (int cell = 2; cell < 6; ++cell)
                EXPECT_TRUE(page.NormOk(cell)) << cell;
        });
        std::vector<std::string> cells = this->Cells(kCarrierType);
        cells.resize(6);
        EXPECT_EQ(cells, (std::vector<std::string>{points[0].nominal, points[1].nominal, points[0].level, points[1].level,
                                                   points[0].frequency, points[1].frequency}));
    }
};

}  // namespace akatest
