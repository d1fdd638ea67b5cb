// Fentrasp's connection schemes: every picture of its checks decodes upright at its size for
// each instrument model, each scheme shows what its pages work with, and a sheet's scheme tab
// shows the newer model's picture while the host's set-up names it, the older one's otherwise.
#include "CheckSheet.h"
#include "FentraspChecks.h"
#include "FentraspSchemes.h"
#include "PageProtocolView.h"
#include "PageProvShema.h"
#include "PngBitmap.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "SchemeTies.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace scheme_pictures_test {

TEST(FentraspSchemes, EveryPictureDecodesAtItsSize)
{
    const struct {
        unsigned id;
        int width, height;
    } pictures[] = {{255, 562, 318}, {285, 562, 318}, {263, 516, 316}, {278, 500, 300}, {264, 516, 316},
                    {277, 500, 300}, {265, 516, 316}, {276, 527, 325}, {266, 500, 275}, {282, 500, 275},
                    {267, 500, 333}, {284, 500, 275}, {273, 500, 331}, {281, 501, 373}, {269, 500, 308},
                    {283, 502, 398}, {270, 500, 275}, {280, 500, 275}, {274, 500, 275}, {275, 500, 275},
                    {271, 500, 275}, {279, 500, 275}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.id);
        const CpngBitmap bitmap(picture.id);
        ASSERT_TRUE(bitmap.HasPicture());
        EXPECT_EQ(bitmap.m_nWidth, picture.width);
        EXPECT_EQ(bitmap.m_nHeight, picture.height);
        EXPECT_EQ(bitmap.Image().bytesPerLine(), (picture.width * 3 + 3) / 4 * 4);
        // Upright and in its colours: as the drawing the program was built with.
        const CSchemeDrawing* drawing = nullptr;
        for (const CSchemeDrawing& scheme : FentraspSchemes())
            if (scheme.nOlder == picture.id || scheme.nNewer == picture.id)
                drawing = &scheme;
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(bitmap.Image(), DrawScheme(*drawing, "И6-DODO-DUVU", drawing->nNewer == picture.id)
                                      .convertToFormat(QImage::Format_RGB888));
    }
}

TEST(FentraspSchemes, EachSchemeShowsWhatItsPagesWorkWith)
{
    // Check 153's scheme names a picture the program does not hold (its tab stays empty).
    CCheckTable table = fentrasp::FentraspCheckTable();
    std::erase_if(table.sheets, [](const CSheetRow& sheet) { return sheet.nCheckId == 153; });
    EXPECT_TRUE(plat::LoadPicture(272).isNull());
    schemetie::ExpectSchemesShowTheirPagesInstruments(table, FentraspSchemes(), 22, "fentrasp_scheme_");
}

// The schemes wire the instruments to the terminals the pages name in their prompts: check 139's
// source and multimeter to the commands' control inputs and D1 to the relay (the page's
// "Соберите схему от ВЧП-10 к УПР.ОБЩ_УПР.%d ... по изменению D1"), check 145's HF multimeter
// to the НЕС board's socket pairs ("Подключите ВЧ мультиметр к плате НЕС %i-%i").
TEST(FentraspSchemes, TheSchemesWireTheTerminalsTheirPagesName)
{
    using Terminals = std::vector<std::string>;
    const Terminals control = {"УПР.ОБЩ - УПР.1...14"};
    for (unsigned picture : {278u, 263u}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(schemetie::TerminalsOf(FentraspSchemes(), picture, UM_LFGEN), control);
        EXPECT_EQ(schemetie::TerminalsOf(FentraspSchemes(), picture, UM_DCSOURCE), control);
        EXPECT_EQ(schemetie::TerminalsOf(FentraspSchemes(), picture, UM_LFMULT), control);
        EXPECT_EQ(schemetie::TerminalsOf(FentraspSchemes(), picture, UM_RELAYS), Terminals{"Контакт реле команды"});
    }
    for (unsigned picture : {282u, 266u}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(schemetie::TerminalsOf(FentraspSchemes(), picture, UM_HFMULT), Terminals{"Гнезда 3-4 и 6-7 платы НЕС"});
    }
    EXPECT_TRUE(zemiltest::SavePicture(plat::LoadPicture(278), "fentrasp_scheme_139_older.png"));
    EXPECT_TRUE(zemiltest::SavePicture(plat::LoadPicture(282), "fentrasp_scheme_145_older.png"));
}

TEST(FentraspSchemes, TheSchemeTabShowsThePictureOfTheHostsModel)
{
    pagetest::RecordingPageFrame frame;
    CCheckProfile profile;
    ProtocolData table{profile};
    const CPageProtocolView view{table, {}};
    const struct {
        unsigned checkId, older, newer;
    } sheets[] = {{150, 275, 274}, {151, 279, 271}};
    for (const auto& c : sheets)
        for (bool newModel : {false, true}) {
            SCOPED_TRACE(std::to_string(c.checkId) + (newModel ? " newer" : " older"));
            CCheckSheet sheet(*fentrasp::FentraspCheckTable().FindSheet(c.checkId), fentrasp::FentraspCheckTable().scheme,
                              &frame, newModel, CPageContext{frame.m_host, view});
            ASSERT_TRUE(sheet.CreateModeless("#32770"));
            ASSERT_NE(sheet.SchemePage(), nullptr);
            const unsigned picture = newModel ? c.newer : c.older;
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, picture);
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_sheet_" + std::to_string(c.checkId) +
                                                          (newModel ? "" : "_older") + ".png"));
            sheet.DestroyWindow();
        }
}

}  // namespace scheme_pictures_test
