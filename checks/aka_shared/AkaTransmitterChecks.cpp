// The transmitters' sheet and dispatch rows. Every OK composes the check's page again and saves.
#include "AkaTransmitterChecks.h"

#include "AkaCheckRows.h"
#include "AkaOffTreeChecks.h"
#include "AkaPageProv21.h"
#include "AkaPageProv23.h"
#include "AkaPageProv24.h"
#include "AkaPageProv52.h"
#include "AkaPageProv72.h"
#include "AkaTransmitterPages.h"
#include "AkaTransmitterProfile.h"
#include "AkaTxPageProv111.h"
#include "AkaTxPageProv122.h"
#include "AkaTxPageProv141.h"
#include "AkaTxPageProv152.h"
#include "AkaTxPageProv262.h"
#include "AkaTxPageProv92.h"
#include "PageRow.h"

namespace aka {

namespace {

// A sheet whose scheme has a picture of its own for the newer instrument model.
CSheetRow ModelSheet(CSheetRow sheet, unsigned newerPicture)
{
    // The sheet arrives by value, so the caller's row is untouched and the changed copy is
    // returned. Slot 1 belongs to the newer model; the picture given to Sheet stays for the older
    // one.
    sheet.nPicture[1] = newerPicture;
    return sheet;
}

CSheetRow FixedSheet(CSheetRow sheet)
{
    sheet.bResizable = false;
    return sheet;
}

std::vector<CSheetRow> SheetRows(const CTransmitterTableRules& rules)
{
    // ModelSheet and FixedSheet each change a different member of the row, so they can be nested
    // in either order. Check 143 uses one page class twice and tells the two pages apart by the
    // index 0 or 1. Each check listed here also has a row in TransmitterDispatchRows, and a new
    // check needs both.
    return {
        Sheet(132,
              {Page<CPageProv21>(), RulePage<CPageProv22>(TransmitterBlocksSheet()),
               RulePage<CPageProv23>(TransmitterSoftwareSheet()), Untabbed(Page<CPageProv24>())},
              0, 163),
        Sheet(134, {RulePage<CPageProv41>(TransmitterInsulation())}, 0, 168),
        Sheet(135, {Page<CPageProv52>()}, 255, 169),
        Sheet(138, {RulePage<CPageProv82>(TransmitterLineFilter())}, 259, 222),
        FixedSheet(Sheet(139, {Page<tx::CPageProv92>()}, 263, 224)),
        FixedSheet(Sheet(140, {RulePage<tx::CPageProv102>(rules.transmission)}, 250, 179)),
        ModelSheet(Sheet(141, {Page<tx::CPageProv111>()}, rules.nAlarmPicture, 181), rules.nAlarmNewerPicture),
        FixedSheet(ModelSheet(Sheet(142, {Page<tx::CPageProv122>()}, 254, 183), 275)),
        Sheet(143, {IndexedPage<tx::CPageProv262>(0), IndexedPage<tx::CPageProv262>(1)}, 276, 222),
        Sheet(144, {Page<tx::CPageProv141>()}, 0, 225),
        // Off the tree, opened by its number; the other checks off the tree are every АКА program's.
        Sheet(145, {Page<tx::CPageProv152>()}, 266, tx::CPageProv152::IDD),
    };
}

std::vector<CDispatchRow> TransmitterDispatchRows()
{
    CDispatchRow header = Dispatch(132, false);
    // The header's OK may have changed the number of channels, so the marker cells are written
    // again from the protocol. Without this the protocol pages would keep showing or hiding the
    // 32-channel rows by the old number.
    header.afterOk = [](ProtocolData& protocol, std::vector<CCellList>&, CCheckSheet&) {
        WriteChannelMarkers(TransmitterChannelMarkers(), protocol);
    };
    CDispatchRow emission = Dispatch(143, true);
    // The two types match the two indexed pages of sheet 143, and listPerPage gives each page a
    // list of its own.
    emission.types = {13, 14};
    emission.filling = CDispatchRow::Filling::listPerPage;
    return {header, Dispatch(134, false), Dispatch(135, true), Dispatch(138, true), Dispatch(139, true), Dispatch(140, true),
            Dispatch(141, true),      Dispatch(142, true),  emission, Dispatch(144, true), Dispatch(145, true)};
}

}  // namespace

const CCheckTable& AkaTransmitterCheckTable()
{
    // The table is built on the first call and lives until the program ends. AkaTransmitterProfile
    // stores its address in the profile, so a local or temporary table would leave that pointer
    // dangling.
    static const CCheckTable table = AkaTransmitterCheckTable(CTransmitterTableRules{});
    return table;
}

CCheckTable AkaTransmitterCheckTable(const CTransmitterTableRules& rules)
{
    // The table must exist before AddOffTreeChecks can extend it with the checks shared by the АКА
    // programs. This overload returns a new table by value, so a caller that stores a pointer to
    // it must keep the table alive.
    CCheckTable table = CheckTable(SheetRows(rules), TransmitterDispatchRows(), kSchemeLayout);
    AddOffTreeChecks(table, kTransmitterLevelUpDown, TransmitterInputResistanceRows());
    return table;
}

}  // namespace aka
