// Every connection scheme of the transmitters' checks shows the instruments its check's pages
// work with, no more and no fewer; the alarm check's, whose page is typed by hand, shows the
// meter and the input the user reads and ties none to a page. Pictures of them, as Tornwiske
// draws them, for a person to look at.
#include "AkaTransmitterChecks.h"
#include "AkaTransmitterSchemes.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scheme_instruments_test {

constexpr unsigned kAlarmCheck = 141;

TEST(TornwiskeSchemes, EverySchemeShowsTheInstrumentsOfItsPages)
{
    CCheckTable measured = aka::AkaTransmitterCheckTable();
    std::erase_if(measured.sheets, [](const CSheetRow& sheet) { return sheet.nCheckId == kAlarmCheck; });
    schemetie::ExpectSchemesShowTheirPagesInstruments(measured, AkaTransmitterSchemes(), 17, "tornwiske_scheme_");
}

TEST(TornwiskeSchemes, TheAlarmSchemeShowsWhatTheUserReads)
{
    const CSheetRow* alarm = aka::AkaTransmitterCheckTable().FindSheet(kAlarmCheck);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->nPicture[0], 277u);
    EXPECT_EQ(alarm->nPicture[1], 252u);
    pagetest::RecordingPageFrame frame;
    for (const schemetie::CSchemeTie& tie : schemetie::SchemeTies(aka::AkaTransmitterCheckTable(), AkaTransmitterSchemes(), frame.m_host)) {
        if (tie.nCheckId != kAlarmCheck)
            continue;
        SCOPED_TRACE(tie.nPicture);
        ASSERT_NE(tie.pDrawing, nullptr);
        EXPECT_TRUE(tie.pages.empty());
        EXPECT_TRUE(tie.scheme.empty());
        const auto& links = tie.pDrawing->links;
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [](const CSchemeLink& l) { return std::string(l.socket) == "НЧ мультиметр"; }));
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [](const CSchemeLink& l) { return std::string(l.socket) == "Вход D1"; }));
        EXPECT_TRUE(zemiltest::SavePicture(plat::LoadPicture(tie.nPicture), "tornwiske_scheme_" + std::to_string(tie.nPicture) + ".png"));
    }
}

}  // namespace scheme_instruments_test
