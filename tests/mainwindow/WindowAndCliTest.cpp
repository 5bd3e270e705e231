#include "FakeFileServices.h"
#include "mainwindow/ContestScoreDocument.h"
#include "mainwindow/DrawCommands.h"
#include "results/FlyOffModel.h"

#include <QProcess>
#include <QProcessEnvironment>


namespace rostrix::testing {
namespace {

const QStringList Frequencies = {
    QStringLiteral("F00"), QStringLiteral("F01"), QStringLiteral("F02"), QStringLiteral("F03"),
    QStringLiteral("F04"), QStringLiteral("F05"), QStringLiteral("F06"), QStringLiteral("F07"),
    QStringLiteral("F08"), QStringLiteral("F09"), QStringLiteral("F10"), QStringLiteral("F11")};

// Twelve pilots typed into the window (4 rounds of 3 heats of 4), and the
// same roster as a file for rostrix-cli, with one configuration for both.
class WindowAndCliTest : public CommandsForm {
protected:
    WindowAndCliTest() {
        writeConfiguration(Frequencies);
        load();
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("Open"), QStringLiteral("CD"),
                   QStringLiteral("1/1/2026"));
        for (int i = 0; i < 12; ++i)
            addPilot(Frequencies[i], QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
        model->fields().setRoundsText(QStringLiteral("4"));
        model->fields().setHeatsText(QStringLiteral("3"));
        model->fields().setContestantsText(QStringLiteral("4"));
    }

    // The roster as the window holds it, with the texts and numbers above.
    QString writeRoster() {
        QByteArray bytes;
        const QStringList header = {QStringLiteral("Spring Cup"), QStringLiteral("Open"),
                                    QStringLiteral("CD"),         QStringLiteral("1/1/2026"),
                                    QStringLiteral("4"),          QStringLiteral("3"),
                                    QStringLiteral("4")};
        for (const QString& line : header + document().roster().visible())
            bytes += '"' + line.toUtf8() + "\"\r\n";
        writeFile(QStringLiteral("cup.rx2"), bytes);
        return path(QStringLiteral("cup.rx2"));
    }

    // The contest file Save Contest writes.
    QByteArray savedByTheWindow() {
        dialogs.answers = {path(QStringLiteral("window.rxc"))};
        EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveContest")));
        return readFile(QStringLiteral("window.rxc"));
    }

    // Runs rostrix-cli with the test's configuration; its standard error
    // when it fails.
    void runCommandLine(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QDir(QStringLiteral(ROSTRIX_BIN_DIR)).filePath(QStringLiteral("rostrix-cli")),
                      arguments + QStringList{QStringLiteral("--config"), configurationPath()});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The contest file "generate --save-contest" writes for the roster.
    QByteArray savedByTheCommandLine(const QStringList& options) {
        runCommandLine(QStringList{QStringLiteral("generate"), writeRoster(),
                                   QStringLiteral("--save-contest"),
                                   path(QStringLiteral("cli.rxc"))} +
                       options);
        return readFile(QStringLiteral("cli.rxc"));
    }
};

// What the window draws, rostrix-cli draws too: the same roster, numbers
// and settings give the same contest file, history included, whether the
// draw is the usual one, one repaired for a rule of the field, or one
// balanced with a seed and budget of its own.
TEST_F(WindowAndCliTest, TheSameDrawMakesTheSameContestFile) {
    DrawRules rest;
    rest.rest = 1;
    struct Case {
        const char* name;
        DrawRules rulesInOptions;
        bool balanced;
        QStringList options;
    };
    const std::vector<Case> cases = {
        {"the usual draw", {}, false, {}},
        {"repaired for a rest", rest, false, {QStringLiteral("--rest"), QStringLiteral("1")}},
        {"balanced", {}, true,
         {QStringLiteral("--balanced"), QStringLiteral("--seed"), QStringLiteral("123456"),
          QStringLiteral("--budget"), QStringLiteral("200000")}},
    };
    for (const Case& draw : cases) {
        SCOPED_TRACE(draw.name);
        state().settings.rules = draw.rulesInOptions;
        model->contest().generateClicked();
        if (draw.balanced) {
            DrawCommands balance(state(), model->contest(), fakes.messageBoxes);
            balance.setBudget(200'000);
            const std::optional<DrawCommands::Job> job = balance.balanceClicked();
            ASSERT_TRUE(job.has_value());
            ASSERT_EQ(job->settings.seed, 123456u);
            balance.balanceFinished(*job, DrawCommands::run(*job, {}, nullptr));
        }
        const QByteArray window = savedByTheWindow();
        ASSERT_FALSE(window.isEmpty());
        EXPECT_EQ(window, savedByTheCommandLine(draw.options));
    }
}

// The fly-off the results window draws, rostrix-cli fly-off draws too: the
// same scored contest, places and rounds give the same contest file, when
// the finalists come from provisional standings and when a fly-off with
// results is drawn again (Yes in the window, --replace on the command line).
TEST_F(WindowAndCliTest, TheSameFlyOffMakesTheSameContestFile) {
    model->contest().generateClicked();
    ContestScoreDocument scores(model->contest());
    ContestScores scored = scores.scores();
    // Two rounds flown, P5's second result still missing.
    for (int round = 1; round <= 2; ++round)
        for (int pilot = 0; pilot < 12; ++pilot)
            if (round == 1 || pilot != 5)
                scored.results[{round, pilot}] =
                    RoundResult::points(500 + (pilot * 37 + round * 53) % 400);
    ASSERT_TRUE(scores.changeScores(QStringLiteral("Score"), scored));

    struct Case {
        const char* name;
        int places;
        int rounds;
        bool flyOffHasResults;
        QStringList options;
    };
    const std::vector<Case> cases = {
        {"a first fly-off", 4, 2, false, {}},
        {"drawn again over its results", 6, 3, true, {QStringLiteral("--replace")}},
    };
    for (const Case& flyOff : cases) {
        SCOPED_TRACE(flyOff.name);
        if (flyOff.flyOffHasResults) {
            ContestScores withResult = scores.scores();
            ASSERT_FALSE(withResult.flyOff.isEmpty());
            withResult.flyOff.results[{1, withResult.flyOff.finalists.front()}] =
                RoundResult::points(700);
            ASSERT_TRUE(scores.changeScores(QStringLiteral("Score"), withResult));
        }
        dialogs.answers = {path(QStringLiteral("scored.rxc"))};
        ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveContest")));

        fakes.messageBoxes.answers = {MessageAnswer::Yes};
        fakes.messageBoxes.requests.clear();
        FlyOffModel dialog(scores, fakes.messageBoxes);
        ASSERT_EQ(dialog.draw(flyOff.places, flyOff.rounds), std::nullopt);
        EXPECT_EQ(fakes.messageBoxes.requests.size(), flyOff.flyOffHasResults ? 1 : 0);
        const QByteArray window = savedByTheWindow();
        ASSERT_FALSE(window.isEmpty());

        runCommandLine(QStringList{QStringLiteral("fly-off"), path(QStringLiteral("scored.rxc")),
                                   QStringLiteral("--pilots"), QString::number(flyOff.places),
                                   QStringLiteral("--rounds"), QString::number(flyOff.rounds),
                                   QStringLiteral("--out"), path(QStringLiteral("cli.rxc"))} +
                       flyOff.options);
        EXPECT_EQ(window, readFile(QStringLiteral("cli.rxc")));
    }
}

} // namespace
} // namespace rostrix::testing
