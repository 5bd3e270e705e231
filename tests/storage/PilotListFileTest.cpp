#include "storage/PilotListFile.h"

#include "StorageTestSupport.h"
#include "core/MessageLog.h"

#include <csignal>
#include <sys/resource.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

PilotListDocument springCup() {
    PilotListDocument document;
    document.contest = {QStringLiteral("Spring Cup"), QStringLiteral("Open"),
                        QStringLiteral("J. Doe"), QStringLiteral("5/12/2026")};
    document.rounds = QStringLiteral("3");
    document.heats = QStringLiteral("2");
    document.contestants = QStringLiteral("2");
    document.headerFieldsRead = PilotListDocument::HeaderFieldCount;
    document.entries = {QStringLiteral("[C01] - {None} - John Smith"),
                        QStringLiteral("[A05] - {North} - Ann Lee")};
    return document;
}

struct Harness {
    TempFolder folder;
    RecordingMessageBoxes messages;
    MessageLog status;

    bool save(const QString& name, const PilotListDocument& document) {
        return PilotListFile::save(folder.path(name), document, messages, status);
    }
    PilotListLoadResult load(const QString& name) {
        return PilotListFile::load(folder.path(name), messages, status);
    }
};

} // namespace

TEST(PilotListFileTest, SavesTheNineLineFileToTheByte) {
    Harness h;
    ASSERT_TRUE(h.save(QStringLiteral("Spring Cup-Open.rx2"), springCup()));
    EXPECT_EQ(h.folder.read(QStringLiteral("Spring Cup-Open.rx2")),
              QByteArray("\"Spring Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n"
                         "\"3\"\r\n\"2\"\r\n\"2\"\r\n"
                         "\"[C01] - {None} - John Smith\"\r\n"
                         "\"[A05] - {North} - Ann Lee\"\r\n"));
    EXPECT_TRUE(h.messages.requests.isEmpty());
    EXPECT_TRUE(h.status.statusHistory().isEmpty());
    // Only the file itself is left: the temporary file was renamed into place.
    EXPECT_EQ(h.folder.entries(), QStringList{QStringLiteral("Spring Cup-Open.rx2")});
}

TEST(PilotListFileTest, EmptyRosterGivesSevenLinesAndEmptyTextsAsTwoQuotes) {
    PilotListDocument document;
    document.rounds = QStringLiteral("2");
    EXPECT_EQ(PilotListFile::formatDocument(document),
              QStringLiteral("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"2\"\r\n\"\"\r\n\"\"\r\n"));
}

TEST(PilotListFileTest, ReloadRestoresContestBoxesParametersAndEntries) {
    Harness h;
    ASSERT_TRUE(h.save(QStringLiteral("cup.rx2"), springCup()));
    const PilotListLoadResult result = h.load(QStringLiteral("cup.rx2"));
    ASSERT_TRUE(result.loaded);
    EXPECT_FALSE(result.document.isV1);
    EXPECT_EQ(result.document, springCup());
    EXPECT_TRUE(result.document.importedPilots.isEmpty());
}

TEST(PilotListFileTest, ValuesWithCommasQuotesAndBlanksSurviveARoundTrip) {
    const QStringList awkward = {
        QStringLiteral("Spring, Cup"),
        QStringLiteral("The \"Big\" Cup"),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("  leading blanks"),
        QStringLiteral("a,\"b\",c"),
        QStringLiteral("Zoë Ørsted €"),
    };
    for (const QString& value : awkward) {
        Harness h;
        PilotListDocument document = springCup();
        document.contest.name = value;
        document.entries.append(QStringLiteral("[B02] - {") + value + QStringLiteral("} - A B"));
        ASSERT_TRUE(h.save(QStringLiteral("x.rx2"), document));
        const PilotListLoadResult result = h.load(QStringLiteral("x.rx2"));
        ASSERT_TRUE(result.loaded);
        EXPECT_EQ(result.document, document) << value.toStdString();
    }
}

TEST(PilotListFileTest, InnerQuotesAreWrittenDoubled) {
    PilotListDocument document = springCup();
    document.contest.name = QStringLiteral("The \"Big\" Cup");
    document.entries.clear();
    EXPECT_TRUE(PilotListFile::formatDocument(document).startsWith(
        QStringLiteral("\"The \"\"Big\"\" Cup\"\r\n\"Open\"\r\n")));
}

TEST(PilotListFileTest, ReadingRuleSplitsFieldsAtCommasAndLineEnds) {
    struct Case {
        const char* text;
        QStringList fields;
    };
    const QList<Case> cases = {
        {"\"a, b\"\r\n\"c\"\r\n", {"a, b", "c"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"  Smith,  John,   77\n", {"Smith", "John", "77"}},
        {"\"x\"\"y\"\r\n", {"x\"y"}},
        {"\"\"\r\n\"\"\r\n", {"", ""}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\"quoted\"  ,next", {"quoted", "next"}},
        {"a,,b", {"a", "", "b"}},
        {"\"a\r\nb\"\r\n", {"a", "b\""}}, // a quote not closed on its line ends there
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"last\r\n\r\n  \r\n", {"last"}},
        {"", {}},
        {"a\r\n\r\nb", {"a", "b"}}, // blank lines hold no field
        {"a\r\n  \t\r\n\nb,\r\n", {"a", "b"}},
        {"a,\r\n\r\nb", {"a", "", "b"}}, // the empty field after a comma stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(PilotListFile::readFields(QString::fromUtf8(c.text)), c.fields) << c.text;
}

TEST(PilotListFileTest, FileCutShortLoadsWithOnlyTheFieldsItHeld) {
    Harness h;
    h.folder.write(QStringLiteral("cut.rx2"),
                   "\"Spring Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"3\"\r\n");
    const PilotListLoadResult result = h.load(QStringLiteral("cut.rx2"));
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.document.headerFieldsRead, 5);
    EXPECT_TRUE(result.document.hasHeaderField(4));
    EXPECT_FALSE(result.document.hasHeaderField(5));
    EXPECT_EQ(result.document.contest.date, QStringLiteral("5/12/2026"));
    EXPECT_EQ(result.document.rounds, QStringLiteral("3"));
    EXPECT_TRUE(result.document.heats.isEmpty());
    EXPECT_TRUE(result.document.entries.isEmpty());
    EXPECT_TRUE(h.status.statusHistory().isEmpty());
}

TEST(PilotListFileTest, EmptyFileLoadsWithNothingFilled) {
    Harness h;
    h.folder.write(QStringLiteral("empty.rx2"), "");
    const PilotListLoadResult result = h.load(QStringLiteral("empty.rx2"));
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.document.headerFieldsRead, 0);
    EXPECT_FALSE(result.document.hasHeaderField(0));
}

namespace {

constexpr int MostPilots = PilotListDocument::MaxPilots;

QByteArray rosterOf(int entries, const QByteArray& separator, const QByteArray& extra = {}) {
    QByteArray bytes = "\"Cup\"\r\n\"Open\"\r\n\"\"\r\n\"\"\r\n\"2\"\r\n\"2\"\r\n\"1\"\r\n";
    for (int i = 0; i < entries; ++i)
        bytes += "\"[A" + QByteArray::number(i % 90 + 10) + "] - {None} - P " +
                 QByteArray::number(i) + "\"" + separator;
    return bytes + extra;
}

QByteArray olderRosterOf(int records, const QByteArray& fieldSeparator) {
    QByteArray bytes;
    for (int i = 0; i < records; ++i)
        bytes += "Name" + QByteArray::number(i) + fieldSeparator + "P" + fieldSeparator +
                 QByteArray::number(i % 90 + 10) + "\r\n";
    return bytes;
}

QByteArray asUtf16(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

TEST(PilotListFileTest, RosterOfMoreEntriesThanAContestTakesIsRefused) {
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        qsizetype entriesLoaded; // -1: refused
    };
    const Case cases[] = {
        {"the most, blank lines between", "most.rx2", rosterOf(MostPilots, "\r\n \r\n\r\n"),
         MostPilots},
        {"one more", "more.rx2", rosterOf(MostPilots + 1, "\r\n"), -1},
        {"one more that is no entry", "broken.rx2", rosterOf(MostPilots, "\r\n", "no entry\r\n"),
         -1},
        {"one more, two entries a line", "pairs.rx2", rosterOf(MostPilots + 1, ","), -1},
        {"one more in UTF-16", "wide.rx2", asUtf16(rosterOf(MostPilots + 1, "\r\n")), -1},
        {"older format, the most", "most.txt", olderRosterOf(MostPilots, ","), MostPilots},
        {"older format, one more", "more.txt", olderRosterOf(MostPilots + 1, ","), -1},
        {"older format, one more, a field a line", "tall.txt",
         olderRosterOf(MostPilots + 1, "\r\n"), -1},
    };
    for (const Case& c : cases) {
        Harness h;
        h.folder.write(QString::fromLatin1(c.name), c.bytes);
        const PilotListLoadResult result = h.load(QString::fromLatin1(c.name));
        if (c.entriesLoaded >= 0) {
            ASSERT_TRUE(result.loaded) << c.what;
            EXPECT_EQ(result.document.entries.size(), c.entriesLoaded) << c.what;
            EXPECT_TRUE(result.document.problems.isEmpty()) << c.what;
            continue;
        }
        EXPECT_FALSE(result.loaded) << c.what;
        EXPECT_EQ(result.error, PilotListFile::tooManyPilotsError()) << c.what;
        EXPECT_EQ(h.status.status(),
                  PilotListFile::tooManyPilotsError().textFor(QStringLiteral("LoadPilots")))
            << c.what;
        EXPECT_LE(result.document.entries.size(), MostPilots) << c.what;
    }
}

TEST(PilotListFileTest, OlderFormatRecordsBecomeEntriesInFileOrder) {
    Harness h;
    h.folder.write(QStringLiteral("old.txt"),
                   "Smith, John, 77\r\nLee,Ann,05\r\n\"van Dam\",Mary,12\r\nCut,Short\r\n");
    const PilotListLoadResult result = h.load(QStringLiteral("old.txt"));
    ASSERT_TRUE(result.loaded);
    EXPECT_TRUE(result.document.isV1);
    EXPECT_EQ(result.document.headerFieldsRead, 0);
    EXPECT_EQ(result.document.entries,
              QStringList({QStringLiteral("[C77] - {None} - John Smith"),
                           QStringLiteral("[C05] - {None} - Ann Lee"),
                           QStringLiteral("[C12] - {None} - Mary van Dam")}));
    ASSERT_EQ(result.document.importedPilots.size(), 3);
    EXPECT_EQ(result.document.importedPilots[0],
              (ImportedPilot{QStringLiteral("C77"), QStringLiteral("John"), QStringLiteral("Smith"),
                             QStringLiteral("None")}));
}

TEST(PilotListFileTest, OlderFormatFieldsMaySpanLines) {
    const PilotListDocument document =
        PilotListFile::parseV1(QStringLiteral("Smith\r\nJohn\r\n77\r\nLee, Ann\r\n3"));
    EXPECT_EQ(document.entries, QStringList({QStringLiteral("[C77] - {None} - John Smith"),
                                             QStringLiteral("[C03] - {None} - Ann Lee")}));
}

TEST(PilotListFileTest, ReadsWindows1252AndUtf8Bytes) {
    Harness h;
    h.folder.write(
        QStringLiteral("w.rx2"),
        "\"Coupe d'\xE9t\xE9\"\r\n\"Open\"\r\n\"\"\r\n\"\"\r\n\"2\"\r\n\"2\"\r\n\"1\"\r\n"
        "\"[C01] - {None} - Jos\xE9 M\xFCller\"\r\n");
    h.folder.write(QStringLiteral("old.txt"), "M\xC3\xBCller, Jos\xC3\xA9, 7\r\n");
    const PilotListLoadResult cp1252 = h.load(QStringLiteral("w.rx2"));
    ASSERT_TRUE(cp1252.loaded);
    EXPECT_EQ(cp1252.document.contest.name, QStringLiteral("Coupe d'été"));
    EXPECT_EQ(cp1252.document.entries, QStringList{QStringLiteral("[C01] - {None} - José Müller")});
    const PilotListLoadResult utf8 = h.load(QStringLiteral("old.txt"));
    ASSERT_TRUE(utf8.loaded);
    EXPECT_EQ(utf8.document.entries, QStringList{QStringLiteral("[C07] - {None} - José Müller")});
}

TEST(PilotListFileTest, WritesUtf8) {
    Harness h;
    PilotListDocument document = springCup();
    document.contest.name = QStringLiteral("Coupe d'été");
    document.entries.clear();
    ASSERT_TRUE(h.save(QStringLiteral("u.rx2"), document));
    EXPECT_TRUE(
        h.folder.read(QStringLiteral("u.rx2")).startsWith("\"Coupe d'\xC3\xA9t\xC3\xA9\"\r\n"));
}

TEST(PilotListFileTest, FileNameExtensionRules) {
    struct Case {
        const char* name;
        bool v1;
        bool rx2;
        bool savable;
    };
    const QList<Case> cases = {
        {"/a/cup.rx2", false, true, true},    {"/a/cup.RX2", false, true, false},
        {"/a/cup.Rx2", false, true, false},   {"/a/old.txt", true, false, false},
        {"/a/old.TXT", true, false, false},   {"/a/cup.dat", false, false, false},
        {"/a/cuprx2", false, true, true},     {"rx2", false, true, true},
        {"x2", false, false, false},          {"", false, false, false},
        {"/a/cup.rx2 ", false, false, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(PilotListFile::isV1FileName(name), c.v1) << c.name;
        EXPECT_EQ(PilotListFile::isRx2FileName(name), c.rx2) << c.name;
        EXPECT_EQ(PilotListFile::isSavableFileName(name), c.savable) << c.name;
    }
}

TEST(PilotListFileTest, CapitalRx2LoadsButIsRefusedBySave) {
    Harness h;
    ASSERT_TRUE(h.save(QStringLiteral("cup.rx2"), springCup()));
    ASSERT_TRUE(QFile::rename(h.folder.path(QStringLiteral("cup.rx2")),
                              h.folder.path(QStringLiteral("CUP.RX2"))));
    const PilotListLoadResult result = h.load(QStringLiteral("CUP.RX2"));
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.document, springCup());
    EXPECT_TRUE(h.messages.requests.isEmpty());

    const QByteArray before = h.folder.read(QStringLiteral("CUP.RX2"));
    PilotListDocument changed = springCup();
    changed.entries.clear();
    EXPECT_FALSE(h.save(QStringLiteral("CUP.RX2"), changed));
    MessageRequest expected;
    expected.text = QStringLiteral("Rostrix V2 file (*.rx2) are allowed.");
    expected.title = QStringLiteral("File type mismatch");
    expected.icon = MessageIcon::Stop;
    expected.buttons = MessageButtons::Ok;
    EXPECT_EQ(h.messages.requests, QList<MessageRequest>{expected});
    EXPECT_EQ(h.folder.read(QStringLiteral("CUP.RX2")), before);
    EXPECT_TRUE(h.status.statusHistory().isEmpty());
}

TEST(PilotListFileTest, DatNameShowsTheTypeMismatchBoxAndReadsNothing) {
    Harness h;
    h.folder.write(QStringLiteral("roster.dat"), "\"Spring Cup\"\r\n");
    const PilotListLoadResult result = h.load(QStringLiteral("roster.dat"));
    EXPECT_FALSE(result.loaded);
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.document, PilotListDocument());
    MessageRequest expected;
    expected.text =
        QStringLiteral("Only Rostrix V1 files (*.txt) and Rostrix V2 file (*.rx2) are allowed.");
    expected.title = QStringLiteral("File type mismatch");
    expected.icon = MessageIcon::Stop;
    expected.buttons = MessageButtons::Ok;
    EXPECT_EQ(h.messages.requests, QList<MessageRequest>{expected});
    EXPECT_TRUE(h.status.statusHistory().isEmpty());
}

TEST(PilotListFileTest, ReadFailuresGoToTheStatusLine) {
    Harness h;
    const PilotListLoadResult missing = h.load(QStringLiteral("missing.rx2"));
    EXPECT_FALSE(missing.loaded);
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_EQ(h.status.status(),
              QStringLiteral("LoadPilots() Error #  53 File not found: the folder holds no file "
                             "of this name. Check the name or choose another file."));

    QDir(h.folder.root()).mkdir(QStringLiteral("folder.rx2"));
    EXPECT_FALSE(h.load(QStringLiteral("folder.rx2")).loaded);
    EXPECT_EQ(h.status.status(),
              QStringLiteral("LoadPilots() Error #  75 Path/File access error: the name is a "
                             "folder, a device or another special file, not a plain file. "
                             "Choose a file."));

    // A too-long name and a missing folder each say what happened.
    EXPECT_FALSE(h.load(QString(300, QLatin1Char('n')) + QStringLiteral(".rx2")).loaded);
    EXPECT_EQ(h.status.status(),
              QStringLiteral("LoadPilots() Error #  52 Bad file name or number: the file name or "
                             "its folder path is too long. Choose a file with a shorter name or "
                             "path."));
    EXPECT_FALSE(h.load(QStringLiteral("no/such/cup.rx2")).loaded);
    EXPECT_EQ(h.status.status(),
              QStringLiteral("LoadPilots() Error #  76 Path not found: the folder does not "
                             "exist. Check the folder or choose another file."));
    EXPECT_TRUE(h.messages.requests.isEmpty());
}

TEST(PilotListFileTest, SaveIntoAMissingFolderReportsTheError) {
    Harness h;
    EXPECT_FALSE(h.save(QStringLiteral("no/such/cup.rx2"), springCup()));
    EXPECT_EQ(h.status.status(), QStringLiteral("SavePilots() Error #  76 Path not found: the "
                                                "folder does not exist. Choose an existing "
                                                "folder."));
}

// A write that fails half-way (the file size limit stops it) must leave the
// previous file exactly as it was, with no temporary file left behind.
TEST(PilotListFileTest, FailedSaveLeavesThePreviousFileIntact) {
    Harness h;
    const QByteArray previous("\"Old\"\r\n\"Open\"\r\n\"\"\r\n\"\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n");
    h.folder.write(QStringLiteral("cup.rx2"), previous);
    PilotListDocument big = springCup();
    for (int i = 0; i < 2000; ++i)
        big.entries.append(QStringLiteral("[C%1] - {None} - Pilot Number%1").arg(i));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = h.save(QStringLiteral("cup.rx2"), big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(h.status.status().startsWith(QStringLiteral("SavePilots() Error # ")))
        << h.status.status().toStdString();
    EXPECT_EQ(h.folder.read(QStringLiteral("cup.rx2")), previous);
    EXPECT_EQ(h.folder.entries(), QStringList{QStringLiteral("cup.rx2")});
}
