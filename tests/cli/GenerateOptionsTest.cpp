/*
 * Tests GenerateOptions::parse directly, without running the tool. parse returns either the parsed
 * options or a message naming a problem, and the tests check both outcomes. Values such as rounds
 * and contestants stay the strings given, so range checks come later than parsing.
 */
#include "cli/GenerateOptions.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

// Turns a parse error into a test failure but still returns default options, so the calling test
// goes on and reports its own expectations too.
GenerateOptions parsed(const QStringList& arguments) {
    const auto result = GenerateOptions::parse(arguments);
    if (const QString* problem = std::get_if<QString>(&result)) {
        ADD_FAILURE() << problem->toStdString();
        return {};
    }
    return std::get<GenerateOptions>(result);
}

} // namespace

TEST(GenerateOptionsTest, ValuesComeAfterTheFlagOrAnEqualsSign) {
    // A bare argument becomes the roster path wherever it stands, and -1 for contestants passes
    // because parsing checks no ranges. The frequency list is trimmed, with empty items dropped
    // and case kept. --no-freq-ch sets frequencyInNames to false. Flags left out leave json false
    // and maxIterations empty.
    const GenerateOptions options = parsed(
        {QStringLiteral("--rounds"), QStringLiteral("3"), QStringLiteral("cup.rx2"),
         QStringLiteral("--heats=4"), QStringLiteral("--frequencies"),
         QStringLiteral(" A01, b02,,C03 "), QStringLiteral("--sheets=all,heats"),
         QStringLiteral("--no-freq-ch"), QStringLiteral("--contest"), QStringLiteral("Spring Cup"),
         QStringLiteral("--raise-heats"), QStringLiteral("--contestants"), QStringLiteral("-1")});
    EXPECT_EQ(options.rosterPath, QStringLiteral("cup.rx2"));
    EXPECT_EQ(options.rounds, QStringLiteral("3"));
    EXPECT_EQ(options.heats, QStringLiteral("4"));
    EXPECT_EQ(options.contestants, QStringLiteral("-1"));
    EXPECT_EQ(options.frequencies,
              (QStringList{QStringLiteral("A01"), QStringLiteral("b02"), QStringLiteral("C03")}));
    EXPECT_EQ(options.sheets, (QStringList{QStringLiteral("all"), QStringLiteral("heats")}));
    EXPECT_EQ(options.frequencyInNames, false);
    EXPECT_EQ(options.contestName, QStringLiteral("Spring Cup"));
    EXPECT_TRUE(options.raiseHeats);
    EXPECT_FALSE(options.json);
    EXPECT_FALSE(options.maxIterations.has_value());
}

TEST(GenerateOptionsTest, EmptySheetListTurnsEverySheetOff) {
    // An empty --sheets value gives a list that is present but empty, which differs from giving no
    // --sheets at all.
    const GenerateOptions options =
        parsed({QStringLiteral("cup.rx2"), QStringLiteral("--sheets"), QStringLiteral("")});
    ASSERT_TRUE(options.sheets.has_value());
    EXPECT_TRUE(options.sheets->isEmpty());
}

// A flag followed by another flag counts as having no value. --print is refused without --pdf even
// when its printout names are known. Errors for unknown names list the known ones in a fixed
// order.
TEST(GenerateOptionsTest, MistakesAreNamed) {
    struct Case {
        QStringList arguments;
        QString problem;
    };
    const Case cases[] = {
        {{}, QStringLiteral("No roster file given.")},
        {{QStringLiteral("a.rx2"), QStringLiteral("b.rx2")},
         QStringLiteral("Only one roster file can be given (\"a.rx2\" and \"b.rx2\").")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--heats")},
         QStringLiteral("Option --heats needs a value.")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--heats"), QStringLiteral("--json")},
         QStringLiteral("Option --heats needs a value.")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--colour")},
         QStringLiteral("Unknown option \"--colour\".")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--sheets=rounds,pie")},
         QStringLiteral("--sheets: unknown sheet \"pie\" (known: rounds,all,scores,heats).")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--pdf=a.pdf"), QStringLiteral("--print=cards,maps")},
         QStringLiteral("--print: unknown printout \"maps\" "
                        "(known: rounds,cards,heatcards,report,pilots,numbers,callup,"
                        "timekeepers,meetings,pilot).")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--pdf=a.pdf"), QStringLiteral("--print=")},
         QStringLiteral("--print: name at least one of "
                        "rounds,cards,heatcards,report,pilots,numbers,callup,timekeepers,meetings,pilot.")},
        {{QStringLiteral("a.rx2"), QStringLiteral("--print=cards")},
         QStringLiteral("--print needs --pdf FILE to print into.")},
    };
    for (const Case& c : cases) {
        const auto result = GenerateOptions::parse(c.arguments);
        // The ASSERT comes before std::get, so a case that parses without error stops the test
        // instead of throwing bad_variant_access.
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.problem.toStdString();
        EXPECT_EQ(std::get<QString>(result), c.problem);
    }
}
