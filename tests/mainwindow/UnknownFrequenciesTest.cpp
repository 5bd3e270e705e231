/*
 * Checks the first line of the unknown-frequency question for three cases: one pilot on one
 * frequency, two pilots on one frequency, and three pilots spread over two frequencies. Each case
 * runs with adding offered and not offered, so the wording of the counts is shown not to depend on
 * that choice.
 */
#include "mainwindow/UnknownFrequencies.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The question's first line counts pilots and frequencies as English does:
// one pilot flies, two fly; one frequency is, two are.
TEST(UnknownFrequenciesTest, TheQuestionCountsPilotsAndFrequenciesInItsGrammar) {
    struct Case {
        QStringList frequencies;
        QList<QStringList> names;
        const char* opening;
    };
    const QList<Case> cases = {
        {{QStringLiteral("Z99")},
         {{QStringLiteral("Kim Berg")}},
         "1 pilot of odd.rx2 flies on a frequency that is not in the frequency list of the "
         "settings:"},
        {{QStringLiteral("Z99")},
         {{QStringLiteral("Kim Berg"), QStringLiteral("Ann Lee")}},
         "2 pilots of odd.rx2 fly on a frequency that is not in the frequency list of the "
         "settings:"},
        {{QStringLiteral("Z98"), QStringLiteral("Z99")},
         {{QStringLiteral("Kim Berg")}, {QStringLiteral("Ann Lee"), QStringLiteral("Tom Hardy")}},
         "3 pilots of odd.rx2 fly on frequencies that are not in the frequency list of the "
         "settings:"},
    };
    for (const Case& c : cases) {
        UnknownFrequencies::Found found;
        found.frequencies = c.frequencies;
        found.names = c.names;
        for (const QStringList& names : c.names)
            found.pilots += static_cast<int>(names.size());
        for (const bool canAdd : {true, false}) {
            const QString text =
                UnknownFrequencies::question(found, QStringLiteral("odd.rx2"), false, canAdd).text;
            // The opening must be followed directly by CRLF, so a first line with extra words
            // fails as well.
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.opening) + QStringLiteral("\r\n")))
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace rostrix::testing
