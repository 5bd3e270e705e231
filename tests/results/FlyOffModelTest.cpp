#include "results/FlyOffModel.h"

#include "FakeScoreDocument.h"
#include "support/FixedAnswer.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Five pilots alone in their heats: 900, 1000, 800, 800, 700.
FakeScoreDocument fivePilots() {
    FakeScoreDocument document(5, {{{0}, {1}, {2}, {3}, {4}}});
    document.current.settings.normalise = false;
    const QList<double> raws{900, 1000, 800, 800, 700};
    for (int pilot = 0; pilot < 5; ++pilot)
        document.current.results[{1, pilot}] = RoundResult::points(raws[pilot]);
    return document;
}

} // namespace

TEST(FlyOffDialog, SaysWhoGoesThroughAndDrawsTheRounds) {
    FakeScoreDocument document = fivePilots();
    FixedAnswer answers(MessageAnswer::Yes);
    FlyOffModel model(document, answers);
    EXPECT_EQ(model.suggestedPlaces(), 5);
    EXPECT_EQ(model.suggestedRounds(), FlyOffModel::DefaultRounds);
    EXPECT_EQ(model.preview(3),
              QStringLiteral("The top 3 places take 4 pilots: Pilot 1, Pilot 0, Pilot 2, Pilot 3"));

    EXPECT_EQ(model.draw(3, 2), std::nullopt);
    EXPECT_EQ(document.changeNames, QStringList{QStringLiteral("Fly-off")});
    EXPECT_EQ(document.current.flyOff.finalists, (QList<int>{1, 0, 2, 3}));
    EXPECT_EQ(document.current.flyOff.rounds(), 2);
    EXPECT_EQ(model.suggestedPlaces(), 3);
    EXPECT_EQ(model.draw(1, 2), QStringLiteral("A fly-off needs at least the top 2 pilots."));
}

TEST(FlyOffDialog, AsksBeforeDroppingFlyOffResults) {
    FakeScoreDocument document = fivePilots();
    FixedAnswer yes(MessageAnswer::Yes);
    FlyOffModel(document, yes).draw(2, 1);
    document.current.flyOff.results[{1, 1}] = RoundResult::points(5);
    const ContestScores before = document.current;

    FixedAnswer no(MessageAnswer::No);
    EXPECT_EQ(FlyOffModel(document, no).draw(3, 1), QStringLiteral("The fly-off stays as it was."));
    EXPECT_EQ(document.current, before);

    EXPECT_EQ(FlyOffModel(document, yes).draw(3, 1), std::nullopt);
    EXPECT_TRUE(document.current.flyOff.results.empty());
    EXPECT_EQ(document.current.flyOff.finalists.size(), 4);
}
