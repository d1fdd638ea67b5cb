// The receivers' sheet and dispatch rows. Every OK composes the check's page again and saves.
#include "AkaReceiverChecks.h"

#include "AkaCheckRows.h"
#include "AkaReceiverProfile.h"
#include "AkaPageProv21.h"
#include "AkaPageProv22.h"
#include "AkaPageProv23.h"
#include "AkaPageProv24.h"
#include "AkaPageProv41.h"
#include "AkaPageProv52.h"
#include "PageRow.h"

namespace aka {

namespace {

// The checks without their pages yet keep their sheets' frames: the scheme alone.
std::vector<CSheetRow> SheetRows()
{
    std::vector<CSheetRow> rows = {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>(), Untabbed(Page<CPageProv24>())}, 0,
              163),
        Sheet(134, {Page<CPageProv41>()}, 0, 168),
        Sheet(135, {Page<CPageProv52>()}, 255, 169),
        Sheet(154, {}, 275, 279),
        Sheet(138, {}, 259, 222),
        Sheet(139, {}, 263, 224),
        Sheet(140, {}, 250, 179),
        Sheet(141, {}, 252, 181),
        Sheet(142, {}, 254, 183),
        Sheet(144, {}, 262, 225),
    };
    // The input resistance's wiring differs between the instrument's two front panels.
    rows[3].nPicture[1] = 276;
    // The command parameters and edges keep the frame they are made with.
    rows[5].bResizable = false;
    rows[7].bResizable = false;
    return rows;
}

std::vector<CDispatchRow> DispatchRows()
{
    CDispatchRow header = Dispatch(132, false);
    header.afterOk = [](ProtocolData& protocol, std::vector<CCellList>&, CCheckSheet&) {
        WriteChannelMarkers(ReceiverChannelMarkers(), protocol);
    };
    return {header, Dispatch(134, false), Dispatch(135, true)};
}

}  // namespace

const CCheckTable& AkaReceiverCheckTable()
{
    static const CCheckTable table = CheckTable(SheetRows(), DispatchRows());
    return table;
}

}  // namespace aka
