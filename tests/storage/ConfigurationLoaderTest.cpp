/*
 * Exercises the loader that turns the INI settings file into a Settings value, plus the key table
 * and the strict value parsers it relies on. Most tests build an IniDocument from text through
 * readText and call read, which never touches the disk. Tests that go through load use a real file
 * in a TempFolder so they can check which bytes the first-run step writes. Every bad value falls
 * back to its default and adds one problem message, which the tests find with mentions. When a
 * MessageLog is passed, load reports those problems to it as a single status message.
 */
#include "storage/ConfigurationLoader.h"

#include "StorageTestSupport.h"
#include "core/MessageLog.h"
#include "storage/ConfigurationKeys.h"
#include "storage/ConfigurationValue.h"

#include <QDir>
#include <QStringEncoder>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Program folder handed to load; the first-run step stores it with a trailing separator as both
// M_PATH and P_PATH.
const QString ProgramFolder = QStringLiteral("/opt/rostrix");

// Parses the text straight into an IniDocument, so no file is created and the first-run step can
// never write.
Settings readText(const char* text, bool loadContestInfo = true) {
    return ConfigurationLoader::read(IniDocument::parse(QString::fromUtf8(text)), loadContestInfo);
}

// Problem messages quote the bad value in double quotes, so matching the setting name plus "value"
// pins the exact entry; an empty value matches the pair of quotes "".
bool mentions(const QStringList& problems, const QString& setting, const QString& value) {
    for (const QString& problem : problems)
        if (problem.contains(setting) &&
            problem.contains(QLatin1Char('"') + value + QLatin1Char('"')))
            return true;
    return false;
}

} // namespace

// Each id must find its own row, and two unnumbered rows never share a section and key; numbered
// rows are skipped because their key comes from an index.
TEST(ConfigurationKeysTest, EverySettingHasItsOwnRow) {
    for (const ConfigurationKey& row : ConfigurationKeys::Table) {
        EXPECT_EQ(ConfigurationKeys::row(row.id).id, row.id);
        for (const ConfigurationKey& other : ConfigurationKeys::Table) {
            if (other.id != row.id && !row.isNumbered()) {
                EXPECT_FALSE(other.section == row.section && other.key == row.key)
                    << ConfigurationKeys::displayName(row.id).toStdString();
            }
        }
    }
    // A numbered key is just the index written in decimal, so item 12 lives under key "12".
    EXPECT_EQ(ConfigurationKeys::key(ConfigKey::FrequencyItem, 12), QStringLiteral("12"));
}

// No file exists yet, so load runs the first-run step: it fills the defaults, writes the folders
// and the CONFIG=1 marker, and reports nothing.
TEST(ConfigurationLoaderTest, FirstRunWithoutAFileWritesTheDefaults) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("rostrixv2.ini")));
    MessageLog log;
    const Settings settings = ConfigurationLoader::load(file, true, ProgramFolder, &log);

    EXPECT_TRUE(settings.frequencies.isEmpty());
    ASSERT_TRUE(settings.contestDefaults.has_value());
    EXPECT_EQ(*settings.contestDefaults, ContestInfo());
    EXPECT_EQ(settings.matrixFolder, QStringLiteral("/opt/rostrix/"));
    EXPECT_EQ(settings.pilotFolder, QStringLiteral("/opt/rostrix/"));
    EXPECT_EQ(settings.pilotFileName, QStringLiteral("pilots.rx2"));
    EXPECT_FALSE(settings.wideLayout);
    EXPECT_EQ(settings.exportChoices, ExportChoices());
    EXPECT_TRUE(settings.exportChoices.roundSheets && settings.exportChoices.allRoundsSheet &&
                settings.exportChoices.scoreSheet && settings.exportChoices.heatSheet &&
                settings.exportChoices.frequencyInNames && settings.exportChoices.showWorkbook);
    EXPECT_EQ(settings.iterationLimit, 200);
    EXPECT_TRUE(settings.firstRunDue);
    EXPECT_TRUE(settings.firstRunDefaultsWritten);
    EXPECT_TRUE(settings.problems.isEmpty());
    // A clean first run posts no status message at all.
    EXPECT_TRUE(log.statusHistory().isEmpty());
    // Sections come out in the order they are first written, and every line ends in CRLF.
    EXPECT_EQ(folder.read(QStringLiteral("rostrixv2.ini")),
              QByteArray("[FILE_IO]\r\nM_PATH=/opt/rostrix/\r\nP_PATH=/opt/rostrix/\r\n"
                         "FILENAME=pilots.rx2\r\n[PROGRAM]\r\nCONFIG=1\r\n"));

    // The next start finds the marker and writes nothing.
    const QByteArray written = folder.read(QStringLiteral("rostrixv2.ini"));
    // A different program folder on the second start shows that the stored folders win once the
    // marker is present.
    const Settings again =
        ConfigurationLoader::load(file, true, QStringLiteral("/elsewhere"), &log);
    EXPECT_FALSE(again.firstRunDue);
    EXPECT_FALSE(again.firstRunDefaultsWritten);
    EXPECT_EQ(again.matrixFolder, QStringLiteral("/opt/rostrix/"));
    EXPECT_EQ(folder.read(QStringLiteral("rostrixv2.ini")), written);
}

// The stored folder gets exactly one separator appended when it lacks one; an empty folder becomes
// the root "/".
TEST(ConfigurationLoaderTest, FoldersGetExactlyOneTrailingSeparator) {
    struct Case {
        const char* folder;
        const char* expected;
    };
    const QList<Case> cases = {{"/opt/rostrix", "/opt/rostrix/"},
                               {"/opt/rostrix/", "/opt/rostrix/"},
                               {"/", "/"},
                               {"", "/"}};
    for (const Case& c : cases) {
        TempFolder folder;
        const IniFile file(folder.path(QStringLiteral("r.ini")));
        const Settings settings =
            ConfigurationLoader::load(file, false, QString::fromLatin1(c.folder));
        EXPECT_EQ(settings.pilotFolder, QString::fromLatin1(c.expected)) << c.folder;
        // The value written to the file matches the one returned in Settings.
        EXPECT_EQ(file.readString(QStringLiteral("FILE_IO"), QStringLiteral("M_PATH"), {}),
                  QString::fromLatin1(c.expected))
            << c.folder;
    }
}

// read reports that a first run is due but never performs it, so the folders fall back to the home
// folder.
TEST(ConfigurationLoaderTest, ReadingAloneNeverWritesTheFile) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    const Settings settings = ConfigurationLoader::read(file, true);
    EXPECT_TRUE(settings.firstRunDue);
    EXPECT_FALSE(settings.firstRunDefaultsWritten);
    EXPECT_EQ(settings.pilotFolder, ConfigurationLoader::folderWithSeparator(QDir::homePath()));
    EXPECT_FALSE(QFile::exists(file.path()));
}

// Positions 2 and 4 of the sorted list drop B02 and D04; the entries key may come after the
// numbered keys.
TEST(ConfigurationLoaderTest, NoFlyPositionsAreRemovedFromTheSortedList) {
    const Settings settings = readText("[freq_list]\nentries=4\n1=A01\n2=B02\n3=C03\n4=D04\n"
                                       "[NOFLY_FREQ]\n1=2\n2=4\nentries=2\n[PROGRAM]\nCONFIG=1\n");
    EXPECT_EQ(settings.frequencies, QStringList({QStringLiteral("A01"), QStringLiteral("C03")}));
    EXPECT_TRUE(settings.problems.isEmpty());
}

// A missing numbered key reads as "0", which sorts ahead of the letters, and the problem message
// names the missing key.
TEST(ConfigurationLoaderTest, MissingNumberedKeyGivesZeroInAscendingOrder) {
    const Settings settings = readText("[freq_list]\nentries=3\n1=B02\n3=A01\n");
    EXPECT_EQ(settings.frequencies,
              QStringList({QStringLiteral("0"), QStringLiteral("A01"), QStringLiteral("B02")}));
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("freq_list/2 is missing"),
                         QStringLiteral("0")));
}

// The sort ignores case; because A01 and a01 compare equal, the fixed order puts A01 first, so
// no-fly position 2 always removes a01.
TEST(ConfigurationLoaderTest, PickerOrderIgnoresCaseAndIsFixed) {
    const Settings settings = readText("[freq_list]\nentries=5\n1=b02\n2=A01\n3=a01\n4=C03\n5=B01\n"
                                       "[NOFLY_FREQ]\nentries=1\n1=2\n");
    // Sorted: A01 a01 B01 b02 C03; position 2 (a01) is no-fly.
    EXPECT_EQ(settings.frequencies, QStringList({QStringLiteral("A01"), QStringLiteral("B01"),
                                                 QStringLiteral("b02"), QStringLiteral("C03")}));
}

// Saving a shorter list rewrites the count and the first keys but leaves keys 4 and 5 in the file;
// read stops at entries=3, so they never come back.
TEST(ConfigurationLoaderTest, ShrunkListKeepsItsOldKeysButReadsOnlyTheCount) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    const auto saveList = [&](const QStringList& list) {
        ConfigurationKeys::write(file, ConfigKey::FrequencyCount, QString::number(list.size()));
        for (int i = 0; i < list.size(); ++i)
            ConfigurationKeys::write(file, ConfigKey::FrequencyItem, list[i], i + 1);
    };
    saveList({QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03"),
              QStringLiteral("D04"), QStringLiteral("E05")});
    saveList({QStringLiteral("A01"), QStringLiteral("C03"), QStringLiteral("E05")});
    const IniDocument document = file.snapshot();
    EXPECT_EQ(ConfigurationKeys::stored(document, ConfigKey::FrequencyItem, 4),
              QStringLiteral("D04"));
    EXPECT_EQ(ConfigurationKeys::stored(document, ConfigKey::FrequencyItem, 5),
              QStringLiteral("E05"));
    EXPECT_EQ(ConfigurationLoader::read(document, false).frequencies,
              QStringList({QStringLiteral("A01"), QStringLiteral("C03"), QStringLiteral("E05")}));
}

// The whole part is what counts, and any nonzero whole part means wide: -0.5 has whole part -1, so
// it is wide, while " 0.99 " has whole part 0, so it is not.
TEST(ConfigurationLoaderTest, WideScreenTakesTheWholePartOfTheNumber) {
    struct Case {
        const char* value;
        bool wide;
        bool problem;
    };
    const QList<Case> cases = {
        {"0", false, false},  {"0.5", false, false}, {"2", true, false},
        {"1", true, false},   {"-0.5", true, false}, {" 0.99 ", false, false},
        {"1e0", true, false}, {"wide", false, true}, {"", false, true},
        {"1,5", false, true},
    };
    for (const Case& c : cases) {
        const Settings settings =
            readText((QByteArray("[PROGRAM]\nCONFIG=1\nWIDESCREEN=") + c.value).constData());
        EXPECT_EQ(settings.wideLayout, c.wide) << c.value;
        // The INI reader trims blanks, so the message quotes the trimmed value.
        EXPECT_EQ(mentions(settings.problems, QStringLiteral("PROGRAM/WIDESCREEN"),
                           QString::fromLatin1(c.value).trimmed()),
                  c.problem)
            << c.value;
    }
}

// Numbers are true when nonzero; true and false are accepted in any case. A value that is neither
// keeps the default, which is on.
TEST(ConfigurationLoaderTest, ExportChoicesAreReadAsBooleans) {
    struct Case {
        const char* value;
        bool on;
        bool problem;
    };
    const QList<Case> cases = {
        {"1", true, false},      {"0", false, false},   {"-1", true, false},
        {"0.0", false, false},   {"True", true, false}, {"FALSE", false, false},
        {"false", false, false}, {"tRuE", true, false}, {"yes", true, true},
        {"", true, true},
    };
    for (const Case& c : cases) {
        const Settings settings = readText(
            (QByteArray("[PROGRAM]\nCONFIG=1\n[MS_EXCEL]\nSORE_SHEET=") + c.value).constData());
        ExportChoices expected;
        expected.scoreSheet = c.on;
        EXPECT_EQ(settings.exportChoices, expected) << c.value;
        EXPECT_EQ(mentions(settings.problems, QStringLiteral("MS_EXCEL/SORE_SHEET"),
                           QString::fromLatin1(c.value)),
                  c.problem)
            << c.value;
    }
}

// The values alternate, so any key mapped to the wrong choice would show; the aggregate order
// follows the key order RC_MULTI, RC_ONE, SORE_SHEET, HEAT_SHEET, FREQ_CH, SHOW_EXCEL.
TEST(ConfigurationLoaderTest, EachExportKeyFillsItsOwnChoice) {
    const Settings settings = readText("[MS_EXCEL]\nRC_MULTI=0\nRC_ONE=1\nSORE_SHEET=0\n"
                                       "HEAT_SHEET=1\nFREQ_CH=0\nSHOW_EXCEL=1\n");
    const ExportChoices expected{false, true, false, true, false, true};
    EXPECT_EQ(settings.exportChoices, expected);
}

// 2.5 is accepted as 2. Zero, negatives, anything above 32767 and non-numbers keep the default of
// 200 and are named.
TEST(ConfigurationLoaderTest, IterationLimitMustBeAWholeNumberFrom1To32767) {
    struct Case {
        const char* value;
        int limit;
        bool problem;
    };
    const QList<Case> cases = {
        {"200", 200, false}, {"32767", 32767, false}, {"1", 1, false},   {"2.5", 2, false},
        {"500", 500, false}, {"0", 200, true},        {"-3", 200, true}, {"32768", 200, true},
        {"many", 200, true}, {"", 200, true},
    };
    for (const Case& c : cases) {
        const Settings settings =
            readText((QByteArray("[PROGRAM]\nCONFIG=1\nMAXI=") + c.value).constData());
        EXPECT_EQ(settings.iterationLimit, c.limit) << c.value;
        EXPECT_EQ(mentions(settings.problems, QStringLiteral("PROGRAM/MAXI"),
                           QString::fromLatin1(c.value)),
                  c.problem)
            << c.value;
    }
}

// The lowercase [default] and class still match because names are case-insensitive. Folders and
// the file name are read whether or not contest info is asked for.
TEST(ConfigurationLoaderTest, ContestDefaultsOnlyWhenAskedFor) {
    const char* text = "[default]\nCONTEST=Spring Cup\nclass=Open\nCD_NAME=J. Doe\n"
                       "[FILE_IO]\nM_PATH=/m/\nP_PATH=/p/\nFILENAME=cup.rx2\n[PROGRAM]\nCONFIG=1\n";
    const Settings withInfo = readText(text, true);
    ASSERT_TRUE(withInfo.contestDefaults.has_value());
    EXPECT_EQ(*withInfo.contestDefaults,
              (ContestInfo{QStringLiteral("Spring Cup"), QStringLiteral("Open"),
                           QStringLiteral("J. Doe"), QString()}));
    const Settings without = readText(text, false);
    EXPECT_FALSE(without.contestDefaults.has_value());
    EXPECT_EQ(without.matrixFolder, QStringLiteral("/m/"));
    EXPECT_EQ(without.pilotFolder, QStringLiteral("/p/"));
    EXPECT_EQ(without.pilotFileName, QStringLiteral("cup.rx2"));
}

// A count that is not a number, lies outside the 16-bit range, is negative or has trailing text
// gives an empty list, even though keys 1 to 3 exist.
TEST(ConfigurationLoaderTest, BadCountsGiveAnEmptyListAndAMessage) {
    struct Case {
        const char* count;
    };
    const QList<Case> cases = {{"abc"}, {"70000"}, {"-2"}, {""}, {"3 pilots"}};
    for (const Case& c : cases) {
        const Settings settings =
            readText((QByteArray("[freq_list]\n1=A01\n2=B02\n3=C03\nentries=") + c.count +
                      "\n[PROGRAM]\nCONFIG=1\n")
                         .constData());
        EXPECT_TRUE(settings.frequencies.isEmpty()) << c.count;
        EXPECT_TRUE(mentions(settings.problems, QStringLiteral("freq_list/entries"),
                             QString::fromLatin1(c.count)))
            << c.count;
    }
}

// The unknown MY_NOTES section is ignored silently. No-fly 9 is out of range and named, while
// no-fly 2 still removes B02. Because the CONFIG marker is present, the file stays byte for byte
// the same.
TEST(ConfigurationLoaderTest, HandEditedFileLoadsWithDefaultsForTheBadValues) {
    TempFolder folder;
    const IniFile file(
        folder.write(QStringLiteral("rostrixv2.ini"),
                     "[freq_list]\r\nentries=4\r\n1=A01\r\n2=B02\r\n3=C03\r\n4=D04\r\n"
                     "[NOFLY_FREQ]\r\n1=2\r\n2=9\r\nentries=2\r\n"
                     "[MY_NOTES]\r\nwhatever=1\r\n"
                     "[PROGRAM]\r\nWIDESCREEN=yes\r\nMAXI=lots\r\nCONFIG=1\r\n"
                     "[MS_EXCEL]\r\nRC_ONE=0\r\nHEAT_SHEET=maybe\r\n"));
    const QByteArray before = folder.read(QStringLiteral("rostrixv2.ini"));
    MessageLog log;
    const Settings settings = ConfigurationLoader::load(file, true, ProgramFolder, &log);

    EXPECT_EQ(settings.frequencies,
              QStringList({QStringLiteral("A01"), QStringLiteral("C03"), QStringLiteral("D04")}));
    EXPECT_FALSE(settings.wideLayout);
    EXPECT_EQ(settings.iterationLimit, 200);
    ExportChoices expected;
    expected.allRoundsSheet = false;
    EXPECT_EQ(settings.exportChoices, expected); // HEAT_SHEET back to its default, on
    // Exactly four problems: no-fly 9, WIDESCREEN, MAXI and HEAT_SHEET; the extra section adds
    // none.
    EXPECT_EQ(settings.problems.size(), 4);
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("NOFLY_FREQ/2"), QStringLiteral("9")));
    EXPECT_TRUE(
        mentions(settings.problems, QStringLiteral("PROGRAM/WIDESCREEN"), QStringLiteral("yes")));
    EXPECT_TRUE(
        mentions(settings.problems, QStringLiteral("PROGRAM/MAXI"), QStringLiteral("lots")));
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("MS_EXCEL/HEAT_SHEET"),
                         QStringLiteral("maybe")));
    // All problems go to the log as one status message built by problemsText.
    EXPECT_EQ(log.status(), ConfigurationLoader::problemsText(settings));
    EXPECT_EQ(log.statusHistory().size(), 1);
    for (const QString& problem : settings.problems)
        EXPECT_TRUE(log.status().contains(problem));
    EXPECT_EQ(folder.read(QStringLiteral("rostrixv2.ini")), before);
}

// Positions index the sorted list as it was before any removal, so 4 then 2 removes D04 and B02. A
// duplicate removes only once. Each bad, out-of-range or missing position adds one problem while
// the valid ones still apply.
TEST(ConfigurationLoaderTest, NoFlyPositionsReferToTheListBeforeAnyRemoval) {
    struct Case {
        const char* noFly;
        QStringList left;
        int problems;
    };
    const QList<Case> cases = {
        {"entries=2\n1=1\n2=4\n", {"B02", "C03"}, 0},
        {"entries=2\n1=4\n2=2\n", {"A01", "C03"}, 0},      // out of order
        {"entries=2\n1=2\n2=2\n", {"A01", "C03", "D04"}, 0}, // twice the same
        {"entries=1\n1=0\n", {"A01", "B02", "C03", "D04"}, 1},
        {"entries=1\n1=5\n", {"A01", "B02", "C03", "D04"}, 1},
        {"entries=2\n1=3\n", {"A01", "B02", "D04"}, 1}, // key 2 missing
        {"entries=1\n1=x\n", {"A01", "B02", "C03", "D04"}, 1},
        {"entries=1\n1=1.5\n", {"A01", "C03", "D04"}, 0}, // rounds half to even: 2
    };
    for (const Case& c : cases) {
        const Settings settings = readText((QByteArray("[freq_list]\nentries=4\n1=A01\n2=B02\n3="
                                                       "C03\n4=D04\n[PROGRAM]\nCONFIG=1\n"
                                                       "[NOFLY_FREQ]\n") +
                                            c.noFly)
                                               .constData());
        EXPECT_EQ(settings.frequencies, c.left) << c.noFly;
        EXPECT_EQ(settings.problems.size(), c.problems) << c.noFly;
    }
}

// A marker that is not a number is named, and the first-run step is skipped, so the stored folder
// and the file survive.
TEST(ConfigurationLoaderTest, BadFirstRunMarkerKeepsTheStoredFolders) {
    TempFolder folder;
    const IniFile file(
        folder.write(QStringLiteral("r.ini"),
                     "[FILE_IO]\r\nM_PATH=/data/matrix/\r\n[PROGRAM]\r\nCONFIG=done\r\n"));
    const QByteArray before = folder.read(QStringLiteral("r.ini"));
    const Settings settings = ConfigurationLoader::load(file, false, ProgramFolder);
    EXPECT_FALSE(settings.firstRunDefaultsWritten);
    EXPECT_EQ(settings.matrixFolder, QStringLiteral("/data/matrix/"));
    EXPECT_TRUE(
        mentions(settings.problems, QStringLiteral("PROGRAM/CONFIG"), QStringLiteral("done")));
    EXPECT_EQ(folder.read(QStringLiteral("r.ini")), before);
}

// The marker's whole part is 0, so the first-run step runs again. It rewrites CONFIG and M_PATH in
// place, appends P_PATH and FILENAME to FILE_IO, and keeps MAXI=300.
TEST(ConfigurationLoaderTest, ZeroMarkerRunsTheFirstRunDefaultsAgain) {
    TempFolder folder;
    const IniFile file(
        folder.write(QStringLiteral("r.ini"),
                     "[PROGRAM]\r\nCONFIG=0.7\r\nMAXI=300\r\n[FILE_IO]\r\nM_PATH=/old/\r\n"));
    const Settings settings = ConfigurationLoader::load(file, false, ProgramFolder);
    EXPECT_TRUE(settings.firstRunDefaultsWritten);
    EXPECT_EQ(settings.iterationLimit, 300);
    EXPECT_EQ(
        folder.read(QStringLiteral("r.ini")),
        QByteArray("[PROGRAM]\r\nCONFIG=1\r\nMAXI=300\r\n[FILE_IO]\r\nM_PATH=/opt/rostrix/\r\n"
                   "P_PATH=/opt/rostrix/\r\nFILENAME=pilots.rx2\r\n"));
}

// A directory at the file's path makes the write fail. Settings still carries the defaults, but
// the written flag stays false and the log shows the error.
TEST(ConfigurationLoaderTest, FailedFirstRunWriteIsReported) {
    TempFolder folder;
    QDir(folder.root()).mkdir(QStringLiteral("r.ini"));
    MessageLog log;
    const Settings settings = ConfigurationLoader::load(
        IniFile(folder.path(QStringLiteral("r.ini"))), false, ProgramFolder, &log);
    EXPECT_FALSE(settings.firstRunDefaultsWritten);
    EXPECT_EQ(settings.pilotFileName, QStringLiteral("pilots.rx2"));
    EXPECT_TRUE(log.status().startsWith(QStringLiteral("WriteFirstRunDefaults() Error # ")))
        << log.status().toStdString();
}

// Each text goes through all three parsers. " 2.5 " gives int16 2 and whole part "2"; "-0.5" gives
// int16 0 but whole part "-1". "40000" is too big for int16 yet is still true and keeps its whole
// part. The words "True", nan and inf fail every number parse.
TEST(ConfigurationValueTest, StrictNumbersAndBooleans) {
    struct Case {
        const char* text;
        std::optional<qint16> int16;
        std::optional<bool> boolean;
        std::optional<QString> whole;
    };
    const QList<Case> cases = {
        {"3", 3, true, "3"},         {" 2.5 ", 2, true, "2"},
        {"-0.5", 0, true, "-1"},     {"0", 0, false, "0"},
        {"1e3", 1000, true, "1000"}, {"40000", {}, true, "40000"},
        {"3x", {}, {}, {}},          {"", {}, {}, {}},
        {"True", {}, true, {}},      {"nan", {}, {}, {}},
        {"inf", {}, {}, {}},         {".5", 0, true, "0"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ConfigurationValue::toInt16(text), c.int16) << c.text;
        EXPECT_EQ(ConfigurationValue::toBoolean(text), c.boolean) << c.text;
        EXPECT_EQ(ConfigurationValue::wholePartText(text), c.whole) << c.text;
    }
}

// Valid shared frequencies keep their text and their order. "24" and "2.4GHz" are named with their
// keys and dropped, and a file without the section yields an empty list.
TEST(ConfigurationLoaderTest, SharedFrequenciesAreReadAsWrittenAndBadOnesNamed) {
    const Settings settings = readText("[SHARED_FREQ]\nentries=4\n1=2.4\n2=24\n3=a01\n4=2.4GHz\n"
                                       "[PROGRAM]\nCONFIG=1\n");
    EXPECT_EQ(settings.sharedFrequencies, (QStringList{QStringLiteral("2.4"), QStringLiteral("a01")}));
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("SHARED_FREQ/2"), QStringLiteral("24")));
    EXPECT_TRUE(
        mentions(settings.problems, QStringLiteral("SHARED_FREQ/4"), QStringLiteral("2.4GHz")));
    EXPECT_TRUE(readText("[PROGRAM]\nCONFIG=1\n").sharedFrequencies.isEmpty());
}

// A UTF-16LE file with a byte-order mark is decoded. Without a CONFIG marker it gets the first-run
// rewrite, which stores plain text with no NUL bytes, and a second read returns the same list.
TEST(ConfigurationLoaderTest, Utf16SettingsAreReadAndRewrittenWithTheirText) {
    TempFolder folder;
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    const QString text = QStringLiteral("[freq_list]\r\nentries=2\r\n1=A01\r\n2=\u00c902\r\n"
                                        "[DEFAULT]\r\nCONTEST=Coupe d'\u00e9t\u00e9\r\n");
    const IniFile file(folder.write(QStringLiteral("rostrixv2.ini"),
                                    QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text))));
    const Settings settings = ConfigurationLoader::load(file, true, ProgramFolder, nullptr);
    EXPECT_EQ(settings.frequencies, (QStringList{QStringLiteral("A01"), QStringLiteral("\u00c902")}));
    EXPECT_EQ(settings.contestDefaults->name, QStringLiteral("Coupe d'\u00e9t\u00e9"));
    // The first-run defaults rewrote the file: as text, every setting kept.
    ASSERT_TRUE(settings.firstRunDefaultsWritten);
    const QByteArray rewritten = folder.read(QStringLiteral("rostrixv2.ini"));
    EXPECT_FALSE(rewritten.contains('\0'));
    EXPECT_TRUE(rewritten.contains("2=\xC3\x89" "02"));
    EXPECT_EQ(ConfigurationLoader::read(file, true).frequencies, settings.frequencies);
}

// Without FILE_IO both folders are the home folder with one separator.
TEST(ConfigurationLoaderTest, FoldersDefaultToTheHomeFolder) {
    const Settings settings = readText("[PROGRAM]\nCONFIG=1\n");
    const QString home = ConfigurationLoader::folderWithSeparator(QDir::homePath());
    EXPECT_EQ(settings.matrixFolder, home);
    EXPECT_EQ(settings.pilotFolder, home);
    EXPECT_EQ(readText("[FILE_IO]\nM_PATH=/m/\n[PROGRAM]\nCONFIG=1\n").matrixFolder,
              QStringLiteral("/m/"));
}

// A listed frequency that is not three characters can never match a pilot
// (whose pilots would then be removed at every Generate): it is named with
// its key, kept in its place so the no-fly positions still count it, and
// the file is left as it is.
TEST(ConfigurationLoaderTest, FrequenciesNotOfThreeCharactersAreNamedWithTheirKey) {
    struct Case {
        const char* value;
        bool named;
    };
    // Length is counted in characters, not bytes, so the two-byte UTF-8 letter followed by 02
    // passes, as does 2.4.
    const QList<Case> cases = {{"A1", true},   {"A001", true}, {"", true},   {"A01B", true},
                               {"A01", false}, {"\xC3\x89" "02", false}, {"2.4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Settings settings =
            readText((QByteArray("[freq_list]\nentries=3\n1=C03\n2=") + c.value +
                      "\n3=B02\n[NOFLY_FREQ]\nentries=1\n1=3\n[PROGRAM]\nCONFIG=1\n")
                         .constData());
        const QString value = QString::fromUtf8(c.value);
        // A bad value gives exactly one problem and no other.
        EXPECT_EQ(settings.problems.size(), c.named ? 1 : 0) << settings.problems.join(u'|').toStdString();
        if (c.named) {
            // The whole message is checked word for word: the key, the quoted value and where to
            // correct it.
            EXPECT_EQ(settings.problems.value(0),
                      QStringLiteral("Configuration file: freq_list/2 = \"") + value +
                          QStringLiteral("\" is not a frequency of three characters; no pilot can "
                                         "fly on it, so pilots on the frequency meant are removed "
                                         "at Generate; correct it under Options (F3)."));
        }
        // The no-fly mark at position 3 counts the bad value as listed.
        QStringList left{QStringLiteral("C03"), value, QStringLiteral("B02")};
        // The expected list is sorted with the loader's own sort, so the bad value takes its
        // sorted place before sorted position 3 (index 2) is dropped.
        ConfigurationLoader::sortFrequencies(left);
        left.removeAt(2);
        EXPECT_EQ(settings.frequencies, left);
    }
}

// Every bad entry is named, not just the first; 101 has three characters and is accepted.
TEST(ConfigurationLoaderTest, EveryBadFrequencyOfTheListIsNamed) {
    const Settings settings = readText("[freq_list]\nentries=4\n1=7\n2=A01\n3=10\n4=101\n"
                                       "[PROGRAM]\nCONFIG=1\n");
    ASSERT_EQ(settings.problems.size(), 2);
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("freq_list/1"), QStringLiteral("7")));
    EXPECT_TRUE(mentions(settings.problems, QStringLiteral("freq_list/3"), QStringLiteral("10")));
}

TEST(ConfigurationLoaderTest, RulesOfTheFieldAreReadAndBadOnesNamed) {
    // A file without the section (every file written before the rules)
    // keeps every rule off.
    const Settings older = readText("[PROGRAM]\nMAXI=300\n");
    // The default DrawRules has every rule off, and a missing RULES section adds no problem.
    EXPECT_EQ(older.rules, DrawRules());
    EXPECT_TRUE(older.problems.isEmpty());

    // REST and CHANNEL_SPACING are numbers, while TIMEKEEPERS, TEAM_TIMEKEEPERS and FAIR_PLACES
    // are booleans that accept both 1 and True.
    const Settings set = readText("[RULES]\nREST=2\nTIMEKEEPERS=1\nTEAM_TIMEKEEPERS=True\n"
                                  "CHANNEL_SPACING=3\nFAIR_PLACES=1\n");
    DrawRules expected;
    expected.rest = 2;
    expected.timekeepers = true;
    expected.teamTimekeepers = true;
    expected.channelSpacing = 3;
    expected.fairPlaces = true;
    EXPECT_EQ(set.rules, expected);
    EXPECT_TRUE(set.problems.isEmpty());

    struct Case {
        const char* ini;
        const char* setting;
        const char* value;
    };
    // The cases show the limits: REST rejects -1 and 100, CHANNEL_SPACING rejects 0 and 99999, and
    // the booleans reject words like often and ?.
    const Case cases[] = {
        {"[RULES]\nREST=-1\n", "RULES/REST", "-1"},
        {"[RULES]\nREST=100\n", "RULES/REST", "100"},
        {"[RULES]\nREST=two\n", "RULES/REST", "two"},
        {"[RULES]\nCHANNEL_SPACING=0\n", "RULES/CHANNEL_SPACING", "0"},
        {"[RULES]\nCHANNEL_SPACING=99999\n", "RULES/CHANNEL_SPACING", "99999"},
        {"[RULES]\nTIMEKEEPERS=often\n", "RULES/TIMEKEEPERS", "often"},
        {"[RULES]\nFAIR_PLACES=?\n", "RULES/FAIR_PLACES", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        const Settings bad = readText(c.ini);
        // The bad value takes its default (the rule off) and is named.
        EXPECT_EQ(bad.rules, DrawRules());
        // Exactly one problem, which also shows that the missing CONFIG marker and the other
        // absent keys add none.
        ASSERT_EQ(bad.problems.size(), 1);
        EXPECT_TRUE(mentions(bad.problems, QString::fromLatin1(c.setting),
                             QString::fromLatin1(c.value)))
            << bad.problems.first().toStdString();
    }
}
