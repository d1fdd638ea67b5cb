// Quilbrex's sheet and dispatch rows, each check with its own pages. Every OK saves the protocol.
#include "QuilbrexChecks.h"

#include "CheckSheet.h"
#include "PageProv102.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv24.h"
#include "PageProv25.h"
#include "PageProv26.h"
#include "PageProv27.h"
#include "PageProv28.h"
#include "PageProv52.h"
#include "PageProv55.h"
#include "PageProv112.h"
#include "PageProv122.h"
#include "PageProv142.h"
#include "PageProv152.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv212.h"
#include "PageProv222.h"
#include "PageProv232.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv53.h"
#include "PageProv54.h"
#include "PageProv82.h"
#include "PageProv812.h"
#include "PageProv911.h"
#include "PageProv72.h"
#include "PageProv73.h"
#include "PageRow.h"
#include "ProtocolData.h"

#include <cstdlib>

namespace quilbrex {

namespace {

// Both caption ids name strings in QuilbrexResources.cpp. 135 is the common title of the five
// sheets 156 to 160, whose own strings name the single checks; 161 repeats the text of string 139.
constexpr unsigned kSheet5Caption = 135;
constexpr unsigned kSheet91Caption = 161;
// Check 137's page keeps types 10 and 11, and 12 and 13, in two arrays of 300.
constexpr int kHalfArray = 150;
// The type the receiver's checks 156 to 160 keep their cells in.
constexpr int kReceiverType = 5;

// Gives FixedHelpSheet the same picture id twice, so a row made here cannot differ between its two
// picture arguments. Checks that name no picture pass 0. The page list is taken by value and moved
// on.
CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpContext)
{
    return FixedHelpSheet(checkId, std::move(pages), picture, picture, helpContext);
}

// The main check of the receiver: one sheet, the check's page, its picture and the help that
// picture belongs to.
CSheetRow Sheet5(unsigned checkId)
{
    struct Type {
        CSheetPageRow page;
        unsigned picture;
        unsigned help;
    };
    // The order is the lookup key: entry 0 belongs to check 156 and entry 4 to check 160. A new
    // entry in the middle would give every later check the wrong page, picture and help. The table
    // is built once, on the first call.
    static const Type kTypes[] = {
        {Page<CPageProv51>(), 279, 131313},
        {Page<second_line::CPageProv52>(), 277, 131294},
        {Page<CPageProv53>(), 278, 131296},
        {Page<CPageProv54>(), 280, 131251},
        {Page<second_line::CPageProv55>(), 275, 131313},
    };
    // The id must be 156 to 160, as nothing here checks the range. Check 158 gives index 2:
    // CPageProv53 with picture 278 and help 131296.
    const Type& type = kTypes[checkId - 156];
    CSheetRow row = Sheet(checkId, {type.page}, type.picture, type.help);
    row.nCaptionId = kSheet5Caption;
    return row;
}

std::vector<CSheetRow> SheetRows()
{
    // The position of a row matters below, where check 139 is reached by its index. Check 132 has
    // eight pages and 137 two; the others have one each.
    std::vector<CSheetRow> rows = {
        Sheet(132, {Page<second_line::CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>(), Page<CPageProv24>(),
                    Page<CPageProv25>(), Page<CPageProv26>(), Page<CPageProv27>(), Page<CPageProv28>()},
              0, 131235),
        Sheet(133, {Page<second_line::CPageProv31>()}, 0, 131240),
        Sheet(134, {Page<CPageProv41>()}, 0, 131241),
        Sheet(137, {Page<CPageProv72>(), Page<CPageProv73>()}, 258, 131253),
        Sheet(138, {Page<second_line::CPageProv82>()}, 259, 131255),
        Sheet(139, {Page<CPageProv911>()}, 282, 131296),
        Sheet(140, {Page<CPageProv102>()}, 250, 131251),
        Sheet(141, {Page<CPageProv112>()}, 252, 131253),
        Sheet(142, {Page<CPageProv122>()}, 254, 131255),
        Sheet(144, {Page<CPageProv142>()}, 262, 131297),
        Sheet(145, {Page<second_line::CPageProv152>()}, 0, 131261),
        Sheet(146, {Page<second_line::CPageProv162>()}, 267, 131263),
        Sheet(147, {Page<second_line::CPageProv172>()}, 268, 131298),
        Sheet(148, {Page<second_line::CPageProv182>()}, 269, 131267),
        Sheet(149, {Page<second_line::CPageProv192>()}, 270, 131269),
        Sheet(150, {Page<second_line::CPageProv202>()}, 271, 131271),
        Sheet(151, {Page<second_line::CPageProv212>()}, 272, 131299),
        Sheet(152, {Page<second_line::CPageProv222>()}, 273, 131275),
        Sheet(153, {Page<second_line::CPageProv232>()}, 274, 131277),
        Sheet(154, {Page<CPageProv812>()}, 281, 131294),
    };
    // Row 5 is check 139, counting 132, 133, 134, 137, 138, 139 from 0. A row added or removed
    // before it must move this index too, or another sheet gets the caption and the fixed size.
    rows[5].nCaptionId = kSheet91Caption;
    rows[5].bResizable = false;
    // Appended after the indexed changes above, so these five rows do not shift them.
    for (unsigned checkId = 156; checkId <= 160; ++checkId)
        rows.push_back(Sheet5(checkId));
    return rows;
}

// The rows of command groups the templates show follow the counterpart's number of commands.
void SetDisplayFlags(ProtocolData& protocol, std::vector<CCellList>& lists, CCheckSheet&)
{
    // This comes to 26, the cell QuilbrexProfile.cpp gives as commandCount; the two must stay the
    // same.
    constexpr int kCommandCountEntry = 16 + 10;  // cell 10 of the third header page
    constexpr int kShownUpTo[] = {5, 8, 14, 16, 24};
    // An empty cell or one without a leading number reads as 0, which matches no entry of
    // kShownUpTo and so leaves all five flags on.
    const int count = std::atoi(lists.at(0).at(kCommandCountEntry).c_str());
    // 5 means that every group shows, and it stays for any count not in the list. A count of 14
    // matches index 2, so flags 0 and 1 become "_inline_" and 2 to 4 "none"; a count of 5 turns
    // all five off, and 32 leaves all five on.
    int shown = 5;
    for (int k = 0; k < 5; ++k)
        if (count == kShownUpTo[k])
            shown = k;
    // Each pass writes the flag to both places, 167 to 171 and 67 to 71, so they cannot disagree.
    // The "none" values are written as well, which clears flags left from an earlier, larger
    // count.
    for (int k = 0; k < 5; ++k) {
        const char* flag = k < shown ? "_inline_" : "none";
        SetProtocolValue(protocol, 5, 167 + k, flag);
        SetProtocolValue(protocol, 9, 67 + k, flag);
    }
}

// Builds a saving row whose cells belong to one type. firstEntry is where the check's cells begin
// within that type, and is 0 unless several checks share its array.
CDispatchRow Dispatch(unsigned checkId, int type, int firstEntry = 0)
{
    CDispatchRow row = Saving(DispatchRow(checkId));
    row.types = {type};
    row.nFirstEntry = firstEntry;
    return row;
}

std::vector<CDispatchRow> DispatchRows()
{
    std::vector<CDispatchRow> rows;
    // The type is the check id less 130, so 132 to 134 get types 2 to 4. Only these three rows go
    // through WithoutParent.
    for (unsigned checkId : {132u, 133u, 134u})
        rows.push_back(WithoutParent(Dispatch(checkId, int(checkId) - 130)));
    // The front row is check 132, whose header holds the number of commands, so its OK is the
    // moment to work the flags out again.
    rows.front().afterOk = SetDisplayFlags;
    rows.push_back(Dispatch(137, 7));
    // Types 10 to 13 have 150 cells each in the profile, the same number as kHalfArray. A change
    // to one size needs the other.
    rows.back().arrays = {{0, 0, {10, 11}, kHalfArray}, {0, 1, {12, 13}, kHalfArray}};
    // Its margin page works from the sensitivity check 159 keeps.
    rows.back().readOnlyTypes = {kReceiverType};
    for (unsigned checkId : {138u, 139u, 140u, 141u, 142u, 144u, 145u, 146u, 147u, 148u, 149u, 150u, 151u, 152u, 153u})
        rows.push_back(Dispatch(checkId, int(checkId) - 130));
    // The old version of the band check keeps its cells in type 8, the type check 138 gets from
    // the loop above, so the rule of id less 130 does not hold here.
    rows.push_back(Dispatch(154, 8));
    // The first cells of checks 156 to 160 in the array they share: 158, for example, starts at 33
    // and 159 at 161. The last two starts lie beyond 150, which is why the profile gives this
    // array 200 cells. A page that grows must not run into the next start.
    constexpr int kSheet5Entries[] = {0, 26, 33, 161, 165};
    for (unsigned checkId = 156; checkId <= 160; ++checkId)
        rows.push_back(Dispatch(checkId, kReceiverType, kSheet5Entries[checkId - 156]));
    return rows;
}

CCheckTable MakeTable() { return CheckTable(SheetRows(), DispatchRows(), {.nPictureId = 1224}); }

}  // namespace

const CCheckTable& QuilbrexCheckTable()
{
    // Built on the first call and kept until the program ends. The profile stores this table's
    // address, so it has to outlive the call.
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace quilbrex
