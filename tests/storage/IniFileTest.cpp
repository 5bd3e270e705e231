/*
 * Covers IniFile, which reads and writes single string values in a file on disk, keyed by section
 * and key. readString returns the fallback when the file, section or key is missing, and it never
 * creates anything. writeString returns an empty optional on success, or a FileError when it
 * fails. It rewrites only the matching line, keeps every other line, and writes CRLF line ends and
 * UTF-8. Names match without regard to case, and both values and names are trimmed on reading.
 */
#include "storage/IniFile.h"

#include "StorageTestSupport.h"

using namespace rostrix;
using namespace rostrix::testing;

namespace {

const QString Section = QStringLiteral("DEFAULT");
const QString Key = QStringLiteral("CONTEST");
// Returned for every missing file, section or key, so a hit can be told apart from a miss.
const QString Fallback = QStringLiteral("fallback");

} // namespace

// A CONTEST key in another section does not count, and neither does a sibling key of the right
// section.
TEST(IniFileTest, AbsentFileSectionOrKeyGivesTheDefault) {
    TempFolder folder;
    const IniFile missing(folder.path(QStringLiteral("none.ini")));
    EXPECT_EQ(missing.readString(Section, Key, Fallback), Fallback);
    EXPECT_FALSE(QFile::exists(missing.path())); // reading creates nothing

    const IniFile file(folder.write(QStringLiteral("a.ini"),
                                    "[OTHER]\r\nCONTEST=elsewhere\r\n[DEFAULT]\r\nCLASS=Open\r\n"));
    EXPECT_EQ(file.readString(QStringLiteral("NOPE"), Key, Fallback), Fallback);
    EXPECT_EQ(file.readString(Section, Key, Fallback), Fallback);
    EXPECT_EQ(file.readString(Section, QStringLiteral("CLASS"), Fallback), QStringLiteral("Open"));
}

// The section header keeps its first spelling, but the replaced line takes the key as written the
// second time.
TEST(IniFileTest, NamesMatchWithoutRegardToCase) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    ASSERT_FALSE(file.writeString(QStringLiteral("DEFAULT"), QStringLiteral("CONTEST"),
                                  QStringLiteral("Spring Cup")));
    EXPECT_EQ(file.readString(QStringLiteral("default"), QStringLiteral("contest"), Fallback),
              QStringLiteral("Spring Cup"));
    // A write under another spelling replaces the same key.
    ASSERT_FALSE(file.writeString(QStringLiteral("Default"), QStringLiteral("Contest"),
                                  QStringLiteral("Autumn Cup")));
    EXPECT_EQ(folder.read(QStringLiteral("r.ini")),
              QByteArray("[DEFAULT]\r\nContest=Autumn Cup\r\n"));
}

// Reading returns at most the first 254 characters, yet the file keeps all 300.
TEST(IniFileTest, ValuesAreCutToTheirFirst254Characters) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    QString value;
    for (int i = 0; i < 300; ++i)
        value.append(QChar(u'a' + i % 26));
    ASSERT_FALSE(file.writeString(Section, Key, value));
    EXPECT_EQ(file.readString(Section, Key, Fallback), value.left(254));
    EXPECT_TRUE(folder.read(QStringLiteral("r.ini")).contains(value.toLatin1())); // stored whole

    // A value of exactly 254 characters comes back whole.
    const QString exact = value.left(254);
    ASSERT_FALSE(file.writeString(Section, Key, exact));
    EXPECT_EQ(file.readString(Section, Key, Fallback), exact);
}

// CRLF becomes two blanks, and a lone LF or CR becomes one, so the value stays on a single line
// and the next key is not swallowed.
TEST(IniFileTest, LineBreaksInAValueAreWrittenAsBlanks) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    ASSERT_FALSE(file.writeString(Section, Key, QStringLiteral("Spring\r\nCup\nNight\rOwl")));
    ASSERT_FALSE(file.writeString(Section, QStringLiteral("CLASS"), QStringLiteral("Open")));
    EXPECT_EQ(file.readString(Section, Key, Fallback), QStringLiteral("Spring  Cup Night Owl"));
    EXPECT_EQ(folder.read(QStringLiteral("r.ini")),
              QByteArray("[DEFAULT]\r\nCONTEST=Spring  Cup Night Owl\r\nCLASS=Open\r\n"));
}

// Missing parent folders and the file are created. A new key goes at the end of its own section,
// so P_PATH lands before [PROGRAM].
TEST(IniFileTest, CreatesMissingFolderFileSectionAndKey) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("config/deeper/r.ini")));
    ASSERT_FALSE(file.writeString(QStringLiteral("FILE_IO"), QStringLiteral("M_PATH"),
                                  QStringLiteral("/home/cd/")));
    ASSERT_FALSE(
        file.writeString(QStringLiteral("PROGRAM"), QStringLiteral("CONFIG"), QStringLiteral("1")));
    ASSERT_FALSE(file.writeString(QStringLiteral("FILE_IO"), QStringLiteral("P_PATH"),
                                  QStringLiteral("/home/cd/")));
    EXPECT_EQ(folder.read(QStringLiteral("config/deeper/r.ini")),
              QByteArray("[FILE_IO]\r\nM_PATH=/home/cd/\r\nP_PATH=/home/cd/\r\n"
                         "[PROGRAM]\r\nCONFIG=1\r\n"));
}

// Comment lines, blank lines and the stray line all survive. The new key 3 follows the section's
// last key, ahead of the blank line, and a replaced line loses its padding around =.
TEST(IniFileTest, ReplacesInPlaceKeepingOtherLinesAndComments) {
    TempFolder folder;
    const QByteArray original = "; Rostrix settings, edited by hand\r\n"
                                "[freq_list]\r\n"
                                "entries=2\r\n"
                                "# first two only\r\n"
                                "1=A01\r\n"
                                "2=B02\r\n"
                                "\r\n"
                                "[PROGRAM]\r\n"
                                "MAXI = 200\r\n"
                                "stray line without equals\r\n";
    const IniFile file(folder.write(QStringLiteral("r.ini"), original));
    ASSERT_FALSE(
        file.writeString(QStringLiteral("PROGRAM"), QStringLiteral("MAXI"), QStringLiteral("500")));
    ASSERT_FALSE(
        file.writeString(QStringLiteral("freq_list"), QStringLiteral("1"), QStringLiteral("C03")));
    ASSERT_FALSE(
        file.writeString(QStringLiteral("freq_list"), QStringLiteral("3"), QStringLiteral("D04")));
    EXPECT_EQ(folder.read(QStringLiteral("r.ini")),
              QByteArray("; Rostrix settings, edited by hand\r\n"
                         "[freq_list]\r\n"
                         "entries=2\r\n"
                         "# first two only\r\n"
                         "1=C03\r\n"
                         "2=B02\r\n"
                         "3=D04\r\n"
                         "\r\n"
                         "[PROGRAM]\r\n"
                         "MAXI=500\r\n"
                         "stray line without equals\r\n"));
}

// Cases: the first duplicate key wins; only the first [A] section is searched; a key before any
// section belongs to none; names and values are trimmed; a ; line is a comment; an empty value is
// returned as empty; the value splits at the first =; lone CR ends lines; a last line with no line
// end still counts.
TEST(IniFileTest, ReadingTakesTheFirstMatchAndTrimsBlanks) {
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        const char* expected;
    };
    const QList<Case> cases = {
        {"[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"[A]\nk=1\n[A]\nk=2\nj=3\n", "A", "j", "fallback"},
        {"k=outside\n[A]\nx=1\n", "A", "k", "fallback"},
        {"[ A ]\n  k  =  padded value  \n", "a", "K", "padded value"},
        {"[A]\n;k=commented\n", "A", "k", "fallback"},
        {"[A]\nk=\n", "A", "k", ""},
        {"[A]\nk=a=b\n", "A", "k", "a=b"},
        {"[A]\rk=cr only\r", "A", "k", "cr only"},
        {"[B]\nk=b\n[A]\nk=a", "A", "k", "a"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const IniFile file(folder.write(QStringLiteral("c.ini"), c.file));
        EXPECT_EQ(
            file.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), Fallback),
            QString::fromLatin1(c.expected))
            << c.file;
    }
}

// Bytes that are not valid UTF-8 are read as Windows-1252, and any write stores the whole file
// back as UTF-8.
TEST(IniFileTest, ReadsWindows1252AndWritesUtf8) {
    TempFolder folder;
    const IniFile file(
        folder.write(QStringLiteral("r.ini"), "[DEFAULT]\r\nCD_NAME=Ren\xE9 M\xFCller\r\n"));
    EXPECT_EQ(file.readString(Section, QStringLiteral("CD_NAME"), Fallback),
              QStringLiteral("René Müller"));
    ASSERT_FALSE(file.writeString(Section, Key, QStringLiteral("Été")));
    EXPECT_EQ(
        folder.read(QStringLiteral("r.ini")),
        QByteArray(
            "[DEFAULT]\r\nCD_NAME=Ren\xC3\xA9 M\xC3\xBCller\r\nCONTEST=\xC3\x89t\xC3\xA9\r\n"));
}

// The error number equals pathAccessError's, the directory is left in place, and reading falls
// back.
TEST(IniFileTest, UnreadableFileIsReportedAndLeftAlone) {
    TempFolder folder;
    QDir(folder.root()).mkdir(QStringLiteral("r.ini"));
    const IniFile file(folder.path(QStringLiteral("r.ini")));
    const std::optional<FileError> error = file.writeString(Section, Key, QStringLiteral("x"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, FileError::pathAccessError().number);
    EXPECT_TRUE(QFileInfo(file.path()).isDir());
    EXPECT_EQ(file.readString(Section, Key, Fallback), Fallback);
}
