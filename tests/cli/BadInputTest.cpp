// Bad rosters, settings and parameters on the command line: each case with
// what the program must say (or read) about it. The window shows the same
// texts (see the mainwindow and options tests).
#include "cli/CliTestSupport.h"

#include <QJsonArray>
#include <QMap>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace rostrix::testing;

namespace {

const QByteArray Header = "\"Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n";

QByteArray utf16WithMark(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
}

struct BadInput {
    const char* name;
    QByteArray roster; // written as roster.rx2, or as roster.txt when it starts with "txt:"
    QByteArray settings; // written and passed with --config when not empty
    QStringList arguments;
    int exitCode;
    QString expected; // must stand in the error output (or, with "pilots:", the pilots read)
};

QList<BadInput> badInputs() {
    QString frequencies;
    for (int i = 0; i < 30; ++i)
        frequencies += QStringLiteral("\"[B%1] - {Z} - P%1 Lee\"\r\n").arg(i, 2, 10, QLatin1Char('0'));
    return {
        {"blank lines are no pilots",
         Header + "\r\n\"[A01] - {Z} - Ann Lee\"\r\n\r\n   \r\n\"[B02] - {Z} - Bob Ray\"\r\n\r\n",
         {}, {}, 0, QStringLiteral("pilots:Ann Lee,Bob Ray")},
        {"entry frequency not three characters",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[7] - {Z} - Cy Dunn\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n",
         {}, {}, 0,
         QStringLiteral("Line 9: \"[7] - {Z} - Cy Dunn\" has the frequency \"7\", which is not "
                        "three characters; the pilot is left out.")},
        {"entry without a bracketed frequency",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"Cy Dunn\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n", {},
         {}, 0,
         QStringLiteral("Line 9: \"Cy Dunn\" is not a pilot entry (\"[A01] - {Zone} - First "
                        "Last\"); the pilot is left out.")},
        {"unclosed quote", Header + "\"[A01] - {Z} - Ann Lee\r\n\"[B02] - {Z} - Bob Ray\"\r\n", {},
         {}, 0,
         QStringLiteral("Line 8: a quote is opened but not closed; the value was read up to the "
                        "end of the line.")},
        {"unclosed quote keeps the pilots after it",
         Header + "\"[A01] - {Z} - Ann Lee\r\n\"[B02] - {Z} - Bob Ray\"\r\n", {}, {}, 0,
         QStringLiteral("pilots:Ann Lee,Bob Ray")},
        {"old channel 7 is C07", "txt:Smith, John, 7\r\nLee, Ann, 77\r\n", {}, {}, 0,
         QStringLiteral("pilots:John Smith=C07,Ann Lee=C77")},
        {"old channel of three characters",
         "txt:Smith, John, 7\r\nLee, Ann, 100\r\nRay, Bob, 10\r\n", {}, {}, 0,
         QStringLiteral("Line 2: channel \"100\" of Ann Lee is not one or two characters; the "
                        "pilot is left out.")},
        {"UTF-16 roster", utf16WithMark(QString::fromUtf8(Header) +
                                        QStringLiteral("\"[A01] - {Z} - Jos\u00e9 M\u00fcller\"\r\n"
                                                       "\"[B02] - {Z} - Bob Ray\"\r\n")),
         {}, {}, 0, QStringLiteral("pilots:Jos\u00e9 M\u00fcller,Bob Ray")},
        {"UTF-16 settings", Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n",
         utf16WithMark(QStringLiteral("[PROGRAM]\r\nMAXI=7\r\nCONFIG=1\r\n")),
         {QStringLiteral("--json")}, 0, QStringLiteral("json:\"maxIterations\":7")},
        {"shared frequency of two characters in the settings",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n",
         "[SHARED_FREQ]\r\nentries=1\r\n1=24\r\n[PROGRAM]\r\nCONFIG=1\r\n", {}, 0,
         QStringLiteral("SHARED_FREQ/1 = \"24\" is not a frequency of three characters; it is "
                        "not shared.")},
        {"listed frequency of two characters in the settings",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n",
         "[freq_list]\r\nentries=2\r\n1=A01\r\n2=B2\r\n[PROGRAM]\r\nCONFIG=1\r\n", {}, 0,
         QStringLiteral("warning: Configuration file: freq_list/2 = \"B2\" is not a frequency of "
                        "three characters; no pilot can fly on it")},
        {"shared frequency of two characters on the command line",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n", {},
         {QStringLiteral("--shared-frequencies"), QStringLiteral("24")}, 2,
         QStringLiteral("--shared-frequencies: \"24\" is not a frequency of three characters.")},
        {"heats of 0 with a conflict group",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[A01] - {Z} - Bob Ray\"\r\n", {},
         {QStringLiteral("--heats"), QStringLiteral("0")}, 2,
         QStringLiteral("The number of heats must be a whole number from 1 to 32767, not \"0\".")},
        {"heats of -5 with a conflict group",
         Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[A01] - {Z} - Bob Ray\"\r\n", {},
         {QStringLiteral("--heats"), QStringLiteral("-5")}, 2,
         QStringLiteral("The number of heats must be a whole number from 1 to 32767, not \"-5\".")},
        {"a01 and A01 are one frequency",
         Header + "\"[a01] - {Z} - Ann Lee\"\r\n\"[A01] - {Z} - Bob Ray\"\r\n", {},
         {QStringLiteral("--heats"), QStringLiteral("1")}, 2,
         QStringLiteral("Frequency A01 is used by 2 pilots, more than the 1 heats can keep apart: "
                        "Bob Ray, Ann Lee.")},
        {"iteration limit below the pilot count", Header + frequencies.toUtf8(), {},
         {QStringLiteral("--heats"), QStringLiteral("5"), QStringLiteral("--max-iterations"),
          QStringLiteral("20")},
         3,
         QStringLiteral("Round 1 needed more than 20 placement passes, the iteration limit. Raise "
                        "the limit, up to 32767: on the command line with --max-iterations N, or "
                        "in the setting MAXI (\"Max Iterations\" on the Misc. tab of Options, F3, "
                        "which takes up to 32000). Every pilot costs at least one pass: with 30 "
                        "pilots the limit must be at least 30.")},
        {"no usable pilot left", Header + "\"[7] - {Z} - Cy Dunn\"\r\n", {}, {}, 2,
         QStringLiteral("holds no pilots to place (see the warnings above).")},
    };
}

// "Ann Lee,Bob Ray" or "Ann Lee=C07,...": the pilots of the JSON output.
QString pilotsRead(const CliRun& run, bool withFrequencies) {
    QStringList pilots;
    for (const QJsonValue& pilot : run.json()[u"pilots"].toArray()) {
        QString text = pilot[u"name"].toString();
        if (withFrequencies)
            text += QLatin1Char('=') + pilot[u"frequency"].toString();
        pilots.append(text);
    }
    return pilots.join(QLatin1Char(','));
}

} // namespace

TEST(BadInputTest, EachCauseIsReadSoundlyOrNamed) {
    for (const BadInput& input : badInputs()) {
        SCOPED_TRACE(input.name);
        CliSandbox sandbox;
        const bool older = input.roster.startsWith("txt:");
        const QString roster =
            sandbox.write(older ? QStringLiteral("roster.txt") : QStringLiteral("roster.rx2"),
                          older ? input.roster.mid(4) : input.roster);
        QStringList arguments = {QStringLiteral("generate"), roster};
        if (!input.settings.isEmpty())
            arguments << QStringLiteral("--config")
                      << sandbox.write(QStringLiteral("settings.ini"), input.settings);
        arguments += input.arguments;
        const bool wantsPilots = input.expected.startsWith(QStringLiteral("pilots:"));
        if (wantsPilots && !arguments.contains(QStringLiteral("--json")))
            arguments << QStringLiteral("--json");
        const CliRun run = sandbox.run(arguments);
        EXPECT_EQ(run.exitCode, input.exitCode) << run.err.toStdString();
        if (wantsPilots) {
            const QString expected = input.expected.mid(7);
            EXPECT_EQ(pilotsRead(run, expected.contains(QLatin1Char('='))), expected);
        } else if (input.expected.startsWith(QStringLiteral("json:"))) {
            EXPECT_TRUE(run.out.contains(input.expected.mid(5))) << run.out.toStdString();
        } else {
            EXPECT_TRUE(run.err.contains(input.expected)) << run.err.toStdString();
        }
    }
}

namespace {

struct PathCause {
    const char* name;
    QString relativePath; // under the sandbox
    QString message;      // the error output must hold it, whatever reads or writes
};

} // namespace

// Too-long names, missing files and missing folders each get their own
// message, for every file the command line reads or writes.
TEST(BadInputTest, EachPathFailureNamesItsCause) {
    CliSandbox sandbox;
    const QString roster = sandbox.write(
        QStringLiteral("roster.rx2"), Header + "\"[A01] - {Z} - Ann Lee\"\r\n\"[B02] - {Z} - Bob Ray\"\r\n");
    sandbox.write(QStringLiteral("plain"), "not a folder");
    QDir(sandbox.path(QString())).mkdir(QStringLiteral("folder.rx2"));
    const QString longPart(300, QLatin1Char('n'));
    const QString tooLong = QStringLiteral("Bad file name or number: the file name or its folder "
                                           "path is too long.");
    const QString noFolder = QStringLiteral("Path not found: the folder does not exist.");
    const QList<PathCause> readCauses = {
        {"missing file", QStringLiteral("absent.%1"),
         QStringLiteral("File not found: the folder holds no file of this name. Check the name "
                        "or choose another file.")},
        {"missing folder", QStringLiteral("absent/file.%1"),
         noFolder + QStringLiteral(" Check the folder or choose another file.")},
        {"a file used as a folder", QStringLiteral("plain/file.%1"), noFolder},
        {"too-long name", longPart + QStringLiteral(".%1"),
         tooLong + QStringLiteral(" Choose a file with a shorter name or path.")},
        {"too-long folder name", longPart + QStringLiteral("/file.%1"), tooLong},
    };
    const QMap<QString, QByteArray> before = filesUnder(sandbox.path(QString()));
    for (const PathCause& cause : readCauses) {
        SCOPED_TRACE(cause.name);
        const auto at = [&](const char* extension) {
            return sandbox.path(cause.relativePath.arg(QLatin1String(extension)));
        };
        const QList<QStringList> reads = {
            {QStringLiteral("generate"), at("rx2")},
            {QStringLiteral("generate"), roster, QStringLiteral("--config"), at("ini")},
            {QStringLiteral("redraw"), at("rxc"), QStringLiteral("--from-round"),
             QStringLiteral("1")},
        };
        for (const QStringList& arguments : reads) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
            const CliRun run = sandbox.run(arguments);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.contains(cause.message)) << run.err.toStdString();
        }
    }
    const CliRun folder = sandbox.run({QStringLiteral("generate"), sandbox.path("folder.rx2")});
    EXPECT_TRUE(folder.err.contains(QStringLiteral("not a plain file"))) << folder.err.toStdString();

    const QList<PathCause> writeCauses = {
        {"missing folder", QStringLiteral("absent/out.%1"),
         noFolder + QStringLiteral(" Choose an existing folder.")},
        {"a file used as a folder", QStringLiteral("plain/out.%1"), noFolder},
        {"too-long name", longPart + QStringLiteral(".%1"),
         tooLong + QStringLiteral(" Choose a shorter name.")},
        {"too-long folder name", longPart + QStringLiteral("/out.%1"), tooLong},
    };
    for (const PathCause& cause : writeCauses) {
        SCOPED_TRACE(cause.name);
        for (const char* option : {"--save-matrix", "--save-contest", "--worksheet", "--xlsx",
                                   "--pdf"}) {
            if (QLatin1String(option) == QLatin1String("--pdf") && !cliWritesPdf())
                continue;
            SCOPED_TRACE(option);
            const CliRun run = sandbox.run({QStringLiteral("generate"), roster,
                                            QString::fromLatin1(option),
                                            sandbox.path(cause.relativePath.arg(QStringLiteral("out")))});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.contains(cause.message)) << run.err.toStdString();
        }
    }
    EXPECT_EQ(filesUnder(sandbox.path(QString())), before);
}
