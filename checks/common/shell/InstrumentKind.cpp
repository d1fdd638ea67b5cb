// The instrument table of the check programs' main frame.
#include "InstrumentKind.h"

#include "ZemilMessages.h"

namespace {

// The codes every kind passes on besides its own: on, off, ranges, mode, readings.
constexpr int kMeterCodes[] = {1176, 1177, 1178, 1180, 1181, 1215, 1216, 1217, 1218};

// Appends the shared meter codes when asked, then the extra ones: With({1128, 1129}, true) gives
// 11 codes, the two given and the nine of kMeterCodes. Their order does not matter to
// CHostRelay::IsForwarded, which searches the whole list.
std::vector<int> With(std::vector<int> codes, bool meterCodes, std::vector<int> more = {})
{
    if (meterCodes)
        codes.insert(codes.end(), std::begin(kMeterCodes), std::end(kMeterCodes));
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

}  // namespace

const std::array<CInstrumentInfo, kInstrumentCount>& InstrumentTable()
{
    // The rows must follow the order of the enumeration, because InstrumentInfo uses the kind as
    // an index: DcSource is 4 and must be the fifth row. The table is static, so references and
    // pointers into it stay valid for callers.
    static const std::array<CInstrumentInfo, kInstrumentCount> table = {{
        {InstrumentKind::LfMultimeter, "Jovastrel.dll", 32789, UM_LFMULT, UM_LFMULT_UPDATE,
         With({1128, 1129}, true)},
        {InstrumentKind::HfMultimeter, "Irsellane.dll", 32783, UM_HFMULT, UM_HFMULT_UPDATE,
         With({1128, 1129}, true)},
        {InstrumentKind::LfGenerator, "Ostravane.dll", 32788, UM_LFGEN, UM_LFGEN_UPDATE,
         With({1128, 1129, 1165, 1168, 1196, 1197}, true, {1235, 1236})},
        {InstrumentKind::HfGenerator, "Embrathil.dll", 32785, UM_HFGEN, UM_GEN_UPDATE,
         With({1128, 1129, 1145, 1146, 1147, 1148, 1168}, true, {1235, 1236})},
        {InstrumentKind::DcSource, "Abelvorn.dll", 32780, UM_DCSOURCE, UM_DCSOURCE_UPDATE,
         With({1125, 1128, 1129}, true, {1235, 1236})},
        {InstrumentKind::BinaryIo, "Dolvarest.dll", 32790, UM_RELAYS, UM_DIGIO_UPDATE,
         {1128, 1129, 1134, 1135, 1136, 1219, 1221}},
        {InstrumentKind::Stopwatch, "Corvinel.dll", 32791, UM_STOPWATCH, 0, {1128, 1129, 1196, 1220, 1221}},
        {InstrumentKind::SelectiveVoltmeter, "Glassvorn.dll", 32792, UM_SELV, UM_SELV_UPDATE,
         {1128, 1129, 1135, 1136, 1148, 1176, 1179, 1180, 1196, 1216, 1221}},
    }};
    return table;
}

// The index is not checked, so `kind` must be one of the eight enumerators.
const CInstrumentInfo& InstrumentInfo(InstrumentKind kind) { return InstrumentTable()[size_t(kind)]; }

const std::array<InstrumentKind, kInstrumentCount>& ClosingOrder()
{
    // Holds each kind once, in an order of its own: the HF generator comes before the LF one, and
    // the DC source is last. If kInstrumentCount grows without an entry here, the last element
    // becomes value 0, a second LfMultimeter.
    static constexpr std::array<InstrumentKind, kInstrumentCount> order = {
        InstrumentKind::LfMultimeter, InstrumentKind::HfMultimeter, InstrumentKind::HfGenerator,
        InstrumentKind::LfGenerator,  InstrumentKind::SelectiveVoltmeter, InstrumentKind::BinaryIo,
        InstrumentKind::Stopwatch,    InstrumentKind::DcSource};
    return order;
}

const CInstrumentInfo* InstrumentOfCommand(unsigned command)
{
    for (const CInstrumentInfo& info : InstrumentTable())
        if (info.command == command)
            return &info;
    return nullptr;
}

// Compares the `message` column only; the update messages, among them the stopwatch's 0, are not
// looked at.
const CInstrumentInfo* InstrumentOfMessage(unsigned message)
{
    for (const CInstrumentInfo& info : InstrumentTable())
        if (info.message == message)
            return &info;
    return nullptr;
}
