#include "cli/CliTestSupport.h"
#include "cli/RedrawCommand.h"
#include "core/MessageLog.h"

#include <QJsonArray>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

QStringList sixteenFrequencies() {
    QStringList frequencies;
    for (int i = 0; i < 16; ++i)
        frequencies.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    return frequencies;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A sandbox with a roster, a six-round contest drawn from it, the
// configuration file and a copy of the workbook template.
struct ContestSandbox {
    CliSandbox sandbox;
    QString roster = sandbox.writeRoster(QStringLiteral("cup.rx2"), header("6", "4", "4"),
                                         entriesOn(sixteenFrequencies()));
    QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    QString config = sandbox.path(QStringLiteral("config/rostrixv2.ini"));
    QString data = sandbox.path(QStringLiteral("data"));

    ContestSandbox() {
        QDir().mkpath(sandbox.path(QStringLiteral("config")));
        sandbox.write(QStringLiteral("config/rostrixv2.ini"), "[PROGRAM]\r\nMAXI=300\r\n");
        // The program takes a data folder that holds its read-me.
        QDir().mkpath(data);
        for (const QString& name : {QStringLiteral("rx2-template.txt"), QStringLiteral("readmeV2.txt")})
            QFile::copy(QDir(QStringLiteral(ROSTRIX_BIN_DIR)).filePath(name),
                        QDir(data).filePath(name));
        sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--save-contest"), contest});
    }

    CliRun run(const QStringList& arguments) const {
        return sandbox.run(arguments, {{QStringLiteral("ROSTRIX_DATA_DIR"), data}});
    }
};

// The redraw's progress: the first status line runs what happens meanwhile.
class Meanwhile : public MessageLog {
public:
    explicit Meanwhile(std::function<void()> action) : m_action(std::move(action)) {}
    void setStatus(const QString& text) override {
        MessageLog::setStatus(text);
        if (m_action)
            std::exchange(m_action, nullptr)();
    }

private:
    std::function<void()> m_action;
};

} // namespace

// Every writer refuses an output that is a file the run reads, or that
// another output of the run writes, however the path is spelled; nothing
// on the disk changes.
TEST(OutputSafetyTest, AnOutputThatIsAnInputIsRefusedWhateverItsSpelling) {
    ContestSandbox box;
    ASSERT_TRUE(QFile::exists(box.contest));
    const QString folder = box.sandbox.path(QString());
    QDir().mkpath(box.sandbox.path(QStringLiteral("sub")));
    const QString viaDots = box.sandbox.path(QStringLiteral("sub/../cup.rx2"));
    const QString viaLink = box.sandbox.path(QStringLiteral("roster-link.rx2"));
    ASSERT_TRUE(QFile::link(box.roster, viaLink));
    const QString hardLink = box.sandbox.path(QStringLiteral("hard.rx2"));
    ASSERT_EQ(::link(QFile::encodeName(box.roster).constData(),
                     QFile::encodeName(hardLink).constData()),
              0);
    const QString viaContestLink = box.sandbox.path(QStringLiteral("today.rxc"));
    ASSERT_TRUE(QFile::link(box.contest, viaContestLink));
    const QString redraw = QStringLiteral("redraw");
    const QString generate = QStringLiteral("generate");
    const QString fromRound = QStringLiteral("--from-round=3");
    const QString rosterOption = QStringLiteral("--roster");
    const QString out = QStringLiteral("--out");
    const QString inUse = QStringLiteral("the pilot file in use");
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{redraw, box.contest, fromRound, rosterOption, box.roster, out, box.roster}, inUse},
        {{redraw, box.contest, fromRound, rosterOption, box.roster, out, viaDots}, inUse},
        {{redraw, box.contest, fromRound, rosterOption, box.roster, out, viaLink}, inUse},
        {{redraw, box.contest, fromRound, rosterOption, box.roster, out, hardLink}, inUse},
        {{redraw, box.contest, fromRound, out, box.config},
         QStringLiteral("the configuration file this run reads")},
        // Only --out may write the contest back; the other outputs may not.
        {{redraw, box.contest, fromRound, QStringLiteral("--pdf"), box.contest},
         QStringLiteral("(--pdf): it is the contest file this run reads")},
        {{redraw, box.contest, fromRound, QStringLiteral("--html"), viaContestLink},
         QStringLiteral("(--html): it is the contest file this run reads")},
        {{redraw, box.contest, fromRound, out, box.contest, QStringLiteral("--csv"), box.contest},
         QStringLiteral("(--csv): it is the contest file this run reads")},
        {{generate, box.roster, QStringLiteral("--html"), viaDots}, inUse},
        {{generate, box.roster, QStringLiteral("--csv"), hardLink}, inUse},
        {{generate, box.roster, QStringLiteral("--html"), box.sandbox.path(QStringLiteral("day")),
          QStringLiteral("--csv"), box.sandbox.path(QStringLiteral("sub/../day"))},
         QStringLiteral("(--csv): --html writes the same file")},
        {{generate, box.roster, QStringLiteral("--xlsx"), viaLink}, inUse},
        {{generate, box.roster, QStringLiteral("--save-contest"), viaDots}, inUse},
        {{generate, box.roster, QStringLiteral("--config"), box.config, QStringLiteral("--pdf"),
          box.config},
         QStringLiteral("the configuration file this run reads")},
        {{generate, box.roster, QStringLiteral("--xlsx"),
          QDir(box.data).filePath(QStringLiteral("rx2-template.txt"))},
         QStringLiteral("the workbook template this run reads")},
        // The heat-card file beside the matrix file counts as well.
        {{generate, box.roster, QStringLiteral("--save-matrix"),
          box.sandbox.path(QStringLiteral("cup"))},
         QString()},
        {{generate, box.roster, QStringLiteral("--save-contest"),
          box.sandbox.path(QStringLiteral("day.out")), QStringLiteral("--worksheet"),
          box.sandbox.path(QStringLiteral("sub/../day.out"))},
         QStringLiteral("(--worksheet): --save-contest writes the same file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const QMap<QString, QByteArray> before = filesUnder(folder);
        const CliRun run = box.run(c.arguments);
        if (c.message.isEmpty()) {
            // A matrix file "cup" is fine; its heat cards go to "cup-Heat Card.txt".
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(filesUnder(folder), before);
    }
    // A roster named like the heat-card file of the matrix file is refused too.
    const QString cardsName = box.sandbox.writeRoster(
        QStringLiteral("day-Heat Card.txt"), header("6", "4", "4"), entriesOn(sixteenFrequencies()));
    const QMap<QString, QByteArray> before = filesUnder(folder);
    const CliRun cards = box.run({generate, cardsName, QStringLiteral("--save-matrix"),
                                  box.sandbox.path(QStringLiteral("day.txt"))});
    EXPECT_EQ(cards.exitCode, 2);
    EXPECT_TRUE(cards.err.contains(QStringLiteral("(--save-matrix's heat cards): it is the pilot "
                                                  "file in use")))
        << cards.err.toStdString();
    EXPECT_EQ(filesUnder(folder), before);
}

// A redraw written back over its own contest file first checks that the
// file still holds what it read; an edit or another redraw made meanwhile
// is kept and the run ends with status 4 and where to write instead.
TEST(OutputSafetyTest, ARedrawIsNotWrittenOverAContestChangedMeanwhile) {
    ContestSandbox box;
    ASSERT_TRUE(QFile::exists(box.contest));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(box.sandbox.path(QStringLiteral("config"))));
    const QByteArray drawn = bytesOf(box.contest);
    const QString link = box.sandbox.path(QStringLiteral("today.rxc"));
    ASSERT_TRUE(QFile::link(box.contest, link));
    const auto rewrite = [&](const QByteArray& bytes) {
        QFile file(box.contest);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    QByteArray handEdited = drawn;
    handEdited.replace("Spring Cup", "Spring Cap");
    const auto otherRedraw = [&] {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        RedrawOptions other;
        other.contestPath = box.contest;
        other.fromRound = 5;
        other.outPath = box.contest;
        EXPECT_EQ(RedrawCommand(outStream, errStream).run(other), 0) << err.toStdString();
    };
    const struct {
        const char* what;
        QString out;
        std::function<void()> meanwhile;
        bool written;
    } cases[] = {
        {"nothing happened", box.contest, [] {}, true},
        {"saved again unchanged", box.contest, [&] { rewrite(drawn); }, true},
        {"edited by hand", box.contest, [&] { rewrite(handEdited); }, false},
        {"edited by hand, written through a link", link, [&] { rewrite(handEdited); }, false},
        {"redrawn by another run", box.contest, otherRedraw, false},
        {"removed", box.contest, [&] { QFile::remove(box.contest); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rewrite(drawn);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        RedrawOptions options;
        options.contestPath = box.contest;
        options.fromRound = 3;
        options.outPath = c.out;
        QByteArray meanwhile;
        Meanwhile progress([&] {
            c.meanwhile();
            meanwhile = QFile::exists(box.contest) ? bytesOf(box.contest) : QByteArray();
        });
        const int status = RedrawCommand(outStream, errStream, &progress).run(options);
        errStream.flush();
        if (c.written) {
            EXPECT_EQ(status, 0) << err.toStdString();
            const QJsonArray history = QJsonDocument::fromJson(bytesOf(box.contest))
                                           .object()[u"history"]
                                           .toArray();
            EXPECT_EQ(history.last().toObject()[u"fromRound"].toInt(), 3);
            continue;
        }
        EXPECT_EQ(status, 4);
        EXPECT_TRUE(err.contains(QStringLiteral("the file changed after this run read it")))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("--out FILE"))) << err.toStdString();
        EXPECT_EQ(QFile::exists(box.contest) ? bytesOf(box.contest) : QByteArray(), meanwhile);
        EXPECT_EQ(QDir(box.sandbox.path(QString()))
                      .entryList(QDir::Hidden | QDir::Files)
                      .filter(QStringLiteral(".rostrix-save-")),
                  QStringList());
    }
    qunsetenv("XDG_CONFIG_HOME");
}
