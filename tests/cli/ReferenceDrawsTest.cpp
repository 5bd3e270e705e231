#include "CliTestSupport.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The reference draws and contest files in tests/document, written by the
// program before the contest document took over the roster and the draw.
QString generationFile(const QString& name) {
    return QStringLiteral(ROSTRIX_SOURCE_DIR "/tests/document/generation/") + name;
}
QString contestFile(const QString& name) {
    return QStringLiteral(ROSTRIX_SOURCE_DIR "/tests/document/files/") + name;
}
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ReferenceDraw {
    const char* roster;
    QStringList options;
    bool savedContest; // files/<roster>.rxc holds the contest it saved
};

// Generate draws every example roster and every roster of the
// generation tests as before: the same pilots in the same order, the same
// matrix, iteration counts and status line, and the same contest file to
// the byte.
TEST(ReferenceDraws, GenerateMakesTheSameMatricesAndFilesAsBefore) {
    const QList<ReferenceDraw> draws = {
        {"club-day", {}, true},
        {"spring-cup", {}, true},
        {"distinct", {}, true},
        {"distinct6", {}, true},
        {"distinct201", {}, false},
        {"frequencyTeams", {}, true},
        {"groups", {}, true},
        {"spread", {QStringLiteral("--shared-frequencies"), QStringLiteral("2.4")}, true},
        {"uneven", {}, true},
        {"withGroup", {}, true},
        {"overLimit", {QStringLiteral("--max-iterations"), QStringLiteral("20")}, false},
        {"tooFewHeats", {QStringLiteral("--raise-heats")}, true},
    };
    CliSandbox sandbox;
    for (const ReferenceDraw& draw : draws) {
        const QString name = QString::fromLatin1(draw.roster);
        SCOPED_TRACE(draw.roster);
        const QString saved = sandbox.path(name + QStringLiteral(".rxc"));
        const CliRun run = sandbox.run(
            QStringList{QStringLiteral("generate"), generationFile(name + QStringLiteral(".rx2")),
                        QStringLiteral("--json"), QStringLiteral("--save-contest"), saved} +
            draw.options);
        const QJsonObject expected =
            QJsonDocument::fromJson(bytesOf(generationFile(name + QStringLiteral(".json"))))
                .object();
        ASSERT_FALSE(expected.isEmpty());
        const QJsonObject made = run.json();
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            EXPECT_EQ(made.value(it.key()), it.value()) << it.key().toStdString();
        if (draw.savedContest) {
            EXPECT_EQ(bytesOf(saved), bytesOf(contestFile(name + QStringLiteral(".rxc"))));
        }
    }
}

// A redraw for a changed roster writes the same contest file as before.
TEST(ReferenceDraws, RedrawWritesTheSameContestFileAsBefore) {
    CliSandbox sandbox;
    const QString out = sandbox.path(QStringLiteral("redrawn.rxc"));
    const CliRun run = sandbox.run(
        {QStringLiteral("redraw"), contestFile(QStringLiteral("club-day.rxc")),
         QStringLiteral("--from-round"), QStringLiteral("3"), QStringLiteral("--roster"),
         contestFile(QStringLiteral("club-day-today.rx2")), QStringLiteral("--shared-frequencies"),
         QStringLiteral("2.4"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(bytesOf(out), bytesOf(contestFile(QStringLiteral("club-day-redrawn.rxc"))));
}

// The balanced draw has changed since the older file was balanced: verify
// says its history cannot be checked here instead of calling the draw
// changed, and a draw balanced now names its revision and verifies.
TEST(ReferenceDraws, ADrawBalancedByAnEarlierRevisionIsNotCalledChanged) {
    CliSandbox sandbox;
    const CliRun older =
        sandbox.run({QStringLiteral("verify"), contestFile(QStringLiteral("club-day-balanced.rxc"))});
    EXPECT_EQ(older.exitCode, 5);
    EXPECT_TRUE(older.out.contains(QStringLiteral("The draw cannot be checked: ")))
        << older.out.toStdString();
    EXPECT_TRUE(older.out.contains(QStringLiteral("balanced by revision 1")));
    EXPECT_FALSE(older.out.contains(QStringLiteral("places differ")));

    const QString saved = sandbox.path(QStringLiteral("balanced.rxc"));
    ASSERT_EQ(sandbox
                  .run({QStringLiteral("generate"), generationFile(QStringLiteral("club-day.rx2")),
                        QStringLiteral("--balanced"), QStringLiteral("--seed"), QStringLiteral("7"),
                        QStringLiteral("--budget"), QStringLiteral("200000"),
                        QStringLiteral("--save-contest"), saved})
                  .exitCode,
              0);
    EXPECT_TRUE(bytesOf(saved).contains("\"revision\""));
    const CliRun now = sandbox.run({QStringLiteral("verify"), saved});
    EXPECT_EQ(now.exitCode, 0) << now.out.toStdString();
}

} // namespace
} // namespace rostrix::testing
