// The pictures of the scheme step, drawn from the framework's pieces.
#include "PairSchemes.h"

#include "InstrumentPairs.h"
#include "MeasureSchemeLook.h"

#include <QPainter>

#include <array>

namespace measurement {

namespace {

// Pairs 8 and 9 are wired as 6 and 4.
constexpr std::array<unsigned, kPairCount> kBaseIds = {1016, 1018, 1022, 1020, 1024, 1026, 1030, 1028, 1030, 1024};

// The pair of a picture id, or -1.
int PairOfBitmap(unsigned id)
{
    // An id matches its pair's base or the base plus one, so 1020 and 1021 both give pair 3. Where
    // two pairs share a base the lower one is found: 1030 gives 6 and 1024 gives 4, which suits
    // the drawing because 8 and 9 are wired the same way.
    for (size_t pair = 0; pair < kBaseIds.size(); ++pair)
        if (id == kBaseIds[pair] || id == kBaseIds[pair] + 1)
            return int(pair);
    return -1;
}

QString MeterName(const InstrumentPair& pair)
{
    switch (pair.meter) {
    case MeterGroup::selectiveVoltmeter: return QStringLiteral("Селективный\nвольтметр");
    case MeterGroup::hfVoltmeter: return QStringLiteral("ВЧ вольтметр");
    case MeterGroup::lfVoltmeter: return QStringLiteral("НЧ вольтметр");
    // One enumerator covers both ammeters, so the pair's generator decides the name.
    case MeterGroup::ammeter:
        return pair.lfGenerator ? QStringLiteral("НЧ амперметр") : QStringLiteral("ВЧ амперметр");
    }
    return {};
}

void Panel(QPainter& p, const InstrumentPair& pair, bool wideBand)
{
    // The order is the paint order: the panel goes first because the blocks lie inside it, and the
    // sockets go on after the blocks they sit on.
    tessaprim::DrawSchemeBox(p, kPanelLook, QRect(12, 12, 429, 170), {});
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(26, 28, 180, 140), pair.lfGenerator ? QStringLiteral("НЧ генератор")
                                                             : QStringLiteral("ВЧ генератор"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(246, 28, 180, 140), MeterName(pair));
    p.setPen(kSchemeText);
    // This line lies below the object, which ends at y 370, and just inside the picture's height
    // of 404.
    p.drawText(QRect(26, 384, 400, 16), Qt::AlignCenter,
               wideBand ? QStringLiteral("исполнение с ВЧ полосой до 2.5 МГц")
                        : QStringLiteral("исполнение с ВЧ полосой до 630 кГц"));
    // Both sockets stand on the centre lines of their blocks: 26 + 180 / 2 = 116 and 246 + 180 / 2
    // = 336.
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(116, 146), QStringLiteral("Выход"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(336, 146),
                                pair.meter == MeterGroup::ammeter ? QStringLiteral("I") : QStringLiteral("Вход"));
}

void Object(QPainter& p)
{
    const QRect object(96, 300, 260, 70);
    tessaprim::DrawSchemeBox(p, kObjectLook, object, QStringLiteral("Объект"));
    p.drawText(QRect(100, 304, 80, 16), Qt::AlignLeft, QStringLiteral("вход"));
    p.drawText(QRect(272, 304, 80, 16), Qt::AlignRight, QStringLiteral("выход"));
    // The cables start 11 pixels below the socket centres that Panel uses, so moving a socket
    // means moving its cable here too. They end 34 pixels inside the object's sides: 96 + 34 = 130
    // and 356 - 34 = 322.
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(116, 157), QPoint(130, object.top()), kCableBend);
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(336, 157), QPoint(322, object.top()), kCableBend);
}

}  // namespace

std::optional<unsigned> PairSchemeBitmapId(int pair, bool wideBand)
{
    // Checked before the cast to size_t, since a negative pair would turn into a huge index. Pair
    // 3 gives 1020, or 1021 with the wide band.
    if (pair < 0 || pair >= int(kBaseIds.size()))
        return std::nullopt;
    return kBaseIds[size_t(pair)] + (wideBand ? 1 : 0);
}

QImage PairSchemePicture(unsigned bitmapId)
{
    // An id that belongs to no pair leaves before a picture is made, and kBaseIds is indexed below
    // only with a pair that was found.
    const int pair = PairOfBitmap(bitmapId);
    if (pair < 0)
        return {};
    QImage picture = tessaprim::BlankScheme(kPairSchemeWidth, kPairSchemeHeight);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p, SchemeFont());
    // A known id that differs from its base can only be the base plus one, so the comparison tells
    // the wide-band version: 1021 against 1020.
    Panel(p, *Pair(pair), bitmapId != kBaseIds[size_t(pair)]);
    Object(p);
    return picture;
}

}  // namespace measurement
