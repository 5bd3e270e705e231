#include "ui/AboutBoxTexts.h"
#include "ui/ProgramVersion.h"
#include "ui/StartupOptions.h"
#include "ui/StartupSequence.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rostrix::testing {
namespace {

TEST(AboutBoxTextsTest, ShowsTitleCaptionAndVersionInThreeParts) {
    const struct {
        ProgramVersion version;
        QString text;
    } cases[] = {
        {{2, 0, 0}, QStringLiteral("Version 2.0.0")},
        {{2, 1, 13}, QStringLiteral("Version 2.1.13")},
        {{10, 20, 300}, QStringLiteral("Version 10.20.300")},
    };
    for (const auto& c : cases) {
        const AboutBoxTexts texts = AboutBoxTexts::forVersion(c.version);
        EXPECT_EQ(texts.version, c.text);
        EXPECT_EQ(texts.caption, QStringLiteral("About Project1"));
        EXPECT_EQ(texts.title, QStringLiteral("Rostrix V2"));
        EXPECT_FALSE(texts.description.isEmpty());
        EXPECT_FALSE(texts.description.contains(QLatin1Char('\n')));
    }
}

TEST(ProgramVersionTest, IsTheProjectVersion) {
    // The version the build declares for the project, read from its own file.
    QFile projectFile(QStringLiteral(ROSTRIX_PROJECT_FILE));
    ASSERT_TRUE(projectFile.open(QIODevice::ReadOnly));
    static const QRegularExpression declared(
        QStringLiteral(R"(project\(\s*Rostrix\s+VERSION\s+(\d+)\.(\d+)\.(\d+))"));
    const QRegularExpressionMatch match = declared.match(QString::fromUtf8(projectFile.readAll()));
    ASSERT_TRUE(match.hasMatch());
    const ProgramVersion expected{match.captured(1).toInt(), match.captured(2).toInt(),
                                  match.captured(3).toInt()};
    EXPECT_EQ(ProgramVersion::current(), expected);
    EXPECT_EQ(AboutBoxTexts::current().version, QStringLiteral("Version ") + expected.text());
}

TEST(StartupOptionsTest, ArgumentsAndVariablesSkipTheWaitingWindows) {
    const struct {
        QStringList arguments;
        QStringList variables; // NAME=value
        StartupOptions options;
    } cases[] = {
        {{u"rostrix"_s}, {}, {true, true, {}}},
        {{u"rostrix"_s, u"--no-splash"_s}, {}, {false, true, {}}},
        {{u"rostrix"_s, u"--no-tip"_s}, {}, {true, false, {}}},
        {{u"rostrix"_s, u"--no-tip"_s, u"--no-splash"_s}, {}, {false, false, {}}},
        // The program's own path is no option.
        {{u"--no-splash"_s}, {}, {true, true, {}}},
        {{u"rostrix"_s, u"--unknown"_s}, {}, {true, true, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_SPLASH=1"_s}, {false, true, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_SPLASH=true"_s}, {false, true, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_TIP=YES"_s}, {true, false, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_SPLASH=1"_s, u"ROSTRIX_NO_TIP=1"_s}, {false, false, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_SPLASH=0"_s, u"ROSTRIX_NO_TIP="_s}, {true, true, {}}},
        {{u"rostrix"_s}, {u"ROSTRIX_NO_SPLASH=no"_s}, {true, true, {}}},
        // A roster file to open, wherever it stands among the options.
        {{u"rostrix"_s, u"/tmp/club.rx2"_s}, {}, {true, true, u"/tmp/club.rx2"_s}},
        {{u"rostrix"_s, u"--no-tip"_s, u"club.rx2"_s, u"other.rx2"_s},
         {},
         {true, false, u"club.rx2"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments + c.variables).join(u' ').toStdString());
        QProcessEnvironment environment;
        for (const QString& variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(StartupOptions::fromCommandLine(c.arguments, environment), c.options);
    }
}

// Runs the sequence and returns the steps it took, in order.
QStringList stepsTaken(const StartupOptions& options) {
    QStringList steps;
    StartupSequence sequence;
    sequence.showStartupWindow = [&] { steps << u"show start-up"_s; };
    sequence.waitProcessingEvents = [&](int ms) { steps << u"wait "_s + QString::number(ms); };
    sequence.loadMainWindow = [&] { steps << u"load main"_s; };
    sequence.closeStartupWindow = [&] { steps << u"close start-up"_s; };
    sequence.showMainWindow = [&] { steps << u"show main"_s; };
    sequence.showTipWindowModal = [&] { steps << u"tip"_s; };
    sequence.run(options);
    return steps;
}

TEST(StartupSequenceTest, TakesTheStepsInOrderAndSkipsWhatTheOptionsSkip) {
    const struct {
        StartupOptions options;
        QStringList steps;
    } cases[] = {
        {{true, true, {}},
         {u"show start-up"_s, u"wait 3000"_s, u"load main"_s, u"close start-up"_s, u"show main"_s,
          u"tip"_s}},
        {{false, true, {}}, {u"load main"_s, u"show main"_s, u"tip"_s}},
        {{true, false, {}},
         {u"show start-up"_s, u"wait 3000"_s, u"load main"_s, u"close start-up"_s, u"show main"_s}},
        {{false, false, {}}, {u"load main"_s, u"show main"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.join(u", ").toStdString());
        EXPECT_EQ(stepsTaken(c.options), c.steps);
    }
}

TEST(StartupSequenceTest, EmptyStepsAreSkipped) {
    QStringList steps;
    StartupSequence sequence;
    sequence.loadMainWindow = [&] { steps << u"load main"_s; };
    sequence.run({});
    EXPECT_EQ(steps, QStringList{u"load main"_s});
}

} // namespace
} // namespace rostrix::testing
