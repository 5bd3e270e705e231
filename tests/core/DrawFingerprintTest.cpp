#include "core/DrawFingerprint.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace rostrix {
namespace {

GeneratedContest smallDraw() {
    GeneratedContest drawn;
    drawn.pilots = {{"Ann Lee", "A01", "North"}, {"Bob Ray", "B02", ""}, {"Cy Young", "C03", ""}};
    drawn.matrix = ContestMatrix(2, 2, 2);
    drawn.matrix.set(1, 1, 1, 0);
    drawn.matrix.set(1, 1, 2, 1);
    drawn.matrix.set(1, 2, 1, 2);
    drawn.matrix.set(2, 1, 1, 2);
    drawn.matrix.set(2, 2, 1, 0);
    drawn.matrix.set(2, 2, 2, 1);
    return drawn;
}

TEST(DrawFingerprintTest, AnyChangedPilotOrPlaceChangesTheChecksum) {
    const GeneratedContest drawn = smallDraw();
    const QString checksum = DrawFingerprint::checksumOf(drawn);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}$"))
                    .match(checksum)
                    .hasMatch())
        << checksum.toStdString();
    EXPECT_EQ(DrawFingerprint::checksumOf(smallDraw()), checksum) << "the same draw, the same sum";

    QList<GeneratedContest> changed(6, drawn);
    changed[0].pilots[1].name = QStringLiteral("Bob Roy");
    changed[1].pilots[2].frequency = QStringLiteral("C04");
    changed[2].pilots[0].zone = QStringLiteral("South");
    changed[3].matrix.set(2, 1, 2, 0); // a pilot moved within a round
    changed[3].matrix.set(2, 2, 1, EmptySlot);
    changed[4].matrix = ContestMatrix(2, 2, 3); // the same places in a wider matrix
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 2; ++heat)
            for (int slot = 1; slot <= 2; ++slot)
                changed[4].matrix.set(round, heat, slot, drawn.matrix.at(round, heat, slot));
    changed[5].timekeepers = ContestMatrix(2, 2, 2); // timekeepers belong to the draw
    changed[5].timekeepers.set(1, 1, 1, 2);
    for (qsizetype i = 0; i < changed.size(); ++i)
        EXPECT_NE(DrawFingerprint::checksumOf(changed[i]), checksum) << "change " << i;
}

TEST(DrawFingerprintTest, TheTextNamesVersionSeedAndChecksum) {
    const DrawFingerprint plain = DrawFingerprint::of(smallDraw(), std::nullopt);
    EXPECT_EQ(plain.version, DrawFingerprint::programVersion());
    EXPECT_FALSE(plain.version.isEmpty());
    EXPECT_EQ(plain.text(), QStringLiteral("Rostrix V2 %1 \u00b7 draw %2").arg(plain.version, plain.checksum));
    const DrawFingerprint seeded = DrawFingerprint::of(smallDraw(), 42);
    EXPECT_EQ(seeded.text(),
              QStringLiteral("Rostrix V2 %1 \u00b7 seed 42 \u00b7 draw %2").arg(seeded.version, seeded.checksum));
}

} // namespace
} // namespace rostrix
