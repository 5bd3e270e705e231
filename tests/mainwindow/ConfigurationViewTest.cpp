/*
 * Tests how the main window loads its configuration file into the form. It covers the defaults
 * written on a first start, stored values reaching the frequency picker, contest boxes, file
 * fields and export choices, and the reload after the Options dialog closes. It also covers how
 * values that fail to convert are reported, and how reloaded settings reach generation and the
 * roster's conflict grouping. Each test writes a file through the CommandsForm fixture's
 * writeConfiguration, calls load(), and reads the outcome through state(), commands and model. A
 * second writeConfiguration after load stands for a change made to the file while the program
 * runs.
 */
#include "FakeFileServices.h"
#include "storage/ConfigurationLoader.h"
#include "storage/IniFile.h"

#include <functional>

namespace rostrix::testing {
namespace {

using ConfigurationViewTest = CommandsForm;

// With no configuration file, the picker is empty and shows its placeholder, and the date box
// takes the fake clock's date. Both folders become the program folder and the iteration limit is
// 200. The defaults are also written to disk.
TEST_F(ConfigurationViewTest, FirstStartWithoutAFileFillsTheDefaultsAndWritesThem) {
    load();
    EXPECT_TRUE(state().comboFreq.items.isEmpty());
    EXPECT_EQ(state().comboFreq.shownText(), QStringLiteral("Frequency"));
    // Only the first three contest boxes stay empty; index 3 is filled from the clock.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(state().txtContestInfo[static_cast<size_t>(i)].text.isEmpty()) << i;
    EXPECT_EQ(state().txtContestInfo[3].text, fakes.clock.today);
    // The expected folder text comes from folderWithSeparator, so the check does not depend on how
    // the separator is written.
    const QString programFolder = ConfigurationLoader::folderWithSeparator(folder.path());
    EXPECT_EQ(state().txtFileIO[0].text, programFolder);
    EXPECT_EQ(state().txtFileIO[1].text, programFolder);
    EXPECT_EQ(state().txtFileIO[2].text, QStringLiteral("pilots.rx2"));
    EXPECT_FALSE(commands->view().layout().isWide());
    EXPECT_EQ(state().settings.exportChoices, ExportChoices{});
    EXPECT_EQ(state().settings.iterationLimit, 200);

    // Reading the file back proves that the defaults were saved, not only shown.
    const IniFile file(configurationPath());
    EXPECT_EQ(file.readString(QStringLiteral("PROGRAM"), QStringLiteral("CONFIG"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(file.readString(QStringLiteral("FILE_IO"), QStringLiteral("FILENAME"), QString()),
              QStringLiteral("pilots.rx2"));
    // The read-me follows the configuration.
    EXPECT_EQ(state().txtInfo.text, QStringLiteral("Welcome\r\nto the program\r\n"));
}

TEST_F(ConfigurationViewTest, StoredSettingsReachPickerBoxesAndExportChoices) {
    // Worked example: the stored frequencies B02, A01, C03 sort to A01, B02, C03. The no-fly entry
    // 1=3 takes out position 3, which is C03, leaving A01 and B02.
    writeConfiguration({QStringLiteral("B02"), QStringLiteral("A01"), QStringLiteral("C03")},
                       "[NOFLY_FREQ]\r\nentries=1\r\n1=3\r\n"
                       "[DEFAULT]\r\nCONTEST=Spring Cup\r\nCLASS=F3A\r\nCD_NAME=Ann Lee\r\n"
                       "[FILE_IO]\r\nM_PATH=/m/\r\nP_PATH=/p/\r\nFILENAME=cup.rx2\r\n"
                       "[MS_EXCEL]\r\nSORE_SHEET=0\r\nSHOW_EXCEL=False\r\n");
    load();
    // Sorted, then the third position taken out as no-fly.
    EXPECT_EQ(state().comboFreq.items, (QStringList{QStringLiteral("A01"), QStringLiteral("B02")}));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().txtContestInfo[1].text, QStringLiteral("F3A"));
    EXPECT_EQ(state().txtContestInfo[2].text, QStringLiteral("Ann Lee"));
    EXPECT_EQ(state().txtFileIO[0].text, QStringLiteral("/m/"));
    EXPECT_EQ(state().txtFileIO[1].text, QStringLiteral("/p/"));
    EXPECT_EQ(state().txtFileIO[2].text, QStringLiteral("cup.rx2"));
    // Apart from scoreSheet and showWorkbook, every choice is expected to keep its default value.
    ExportChoices expected;
    expected.scoreSheet = false;
    expected.showWorkbook = false;
    EXPECT_EQ(state().settings.exportChoices, expected);
}

// Stands in for the settings dialog: runs a scripted edit of the file while
// "shown" (as OK or Apply would write it) and remembers every showing.
class ScriptedOptionsDialog : public OptionsDialogService {
public:
    // The path is recorded before the script runs, so a showing with no script still counts.
    void showOptions(const QString& configurationPath) override {
        shownWith.append(configurationPath);
        if (whileShown)
            whileShown();
    }
    // Left empty, showing the dialog changes nothing on disk.
    std::function<void()> whileShown;
    QStringList shownWith;
};

// Options must show the dialog with the configuration path and reload the file only after the
// dialog returns. The reload must keep the contest boxes as the user left them.
TEST_F(ConfigurationViewTest, OptionsShowsTheDialogThenReloadsButKeepsTheContestBoxes) {
    writeConfiguration({QStringLiteral("A01")}, "[DEFAULT]\r\nCONTEST=First\r\n");
    load();
    ScriptedOptionsDialog dialog;
    // The dialog service is put in place after load, so only the Options command reaches it.
    model->services().optionsDialog = &dialog;
    ASSERT_EQ(state().txtContestInfo[0].text, QStringLiteral("First"));
    // Text typed into contest box 0 differs from the file's "Second" below, so the last check can
    // tell a kept box from a reloaded one.
    model->contestTextEdited(0, QStringLiteral("Typed by the user"));

    dialog.whileShown = [&] {
        // Nothing is reloaded while the dialog is open.
        EXPECT_EQ(state().comboFreq.items, QStringList{QStringLiteral("A01")});
        // The new file adds B02, sets WIDESCREEN=1 before any section header, and changes CONTEST
        // and M_PATH.
        writeConfiguration({QStringLiteral("A01"), QStringLiteral("B02")},
                           "WIDESCREEN=1\r\n[DEFAULT]\r\nCONTEST=Second\r\n"
                           "[FILE_IO]\r\nM_PATH=/new/\r\n");
    };
    // Cleared so that any message box counted below was raised by Options.
    fakes.messageBoxes.requests.clear();
    commands->toolbarButtonPressed(QStringLiteral("Options"));

    EXPECT_EQ(dialog.shownWith, QStringList{configurationPath()});
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(state().comboFreq.items, (QStringList{QStringLiteral("A01"), QStringLiteral("B02")}));
    EXPECT_EQ(state().txtFileIO[0].text, QStringLiteral("/new/"));
    // WIDESCREEN=1 from the rewritten file turns on the wide layout.
    EXPECT_TRUE(commands->view().layout().isWide());
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Typed by the user"));

    // The menu item (F3) takes the same way.
    dialog.whileShown = [&] { writeConfiguration({QStringLiteral("C03")}); };
    // Second showing, through the menu item instead of the toolbar; the list then holds only C03
    // from the newest file.
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuViewOptions")));
    EXPECT_EQ(dialog.shownWith.size(), 2);
    EXPECT_EQ(state().comboFreq.items, QStringList{QStringLiteral("C03")});
}

// With no options dialog service set, the menu item must still reload the file without raising a
// message box.
TEST_F(ConfigurationViewTest, OptionsWithoutADialogStillReloadsTheSettings) {
    writeConfiguration({QStringLiteral("A01")});
    load();
    writeConfiguration({QStringLiteral("B02")});
    commands->runMenuItem(QStringLiteral("mnuViewOptions"));
    EXPECT_EQ(state().comboFreq.items, QStringList{QStringLiteral("B02")});
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
}

TEST_F(ConfigurationViewTest, ValuesThatDoNotConvertAreNamedAndTheRestStillLoads) {
    // WIDESCREEN and RC_ONE hold text that does not convert, while P_PATH is valid and must still
    // reach its box.
    writeConfiguration(
        {QStringLiteral("A01")},
        "WIDESCREEN=wide\r\n[MS_EXCEL]\r\nRC_ONE=maybe\r\n[FILE_IO]\r\nP_PATH=/p/\r\n");
    load();
    // The value that failed to convert leaves the layout narrow and allRoundsSheet true.
    EXPECT_FALSE(commands->view().layout().isWide());
    EXPECT_TRUE(state().settings.exportChoices.allRoundsSheet);
    EXPECT_EQ(state().txtFileIO[1].text, QStringLiteral("/p/"));
    // Two problems: counted on the status line, listed after the read-me.
    EXPECT_EQ(state().statusHistory.last(),
              QStringLiteral("Configuration file: 2 problems, listed in the Text Window."));
    // Problems are named as SECTION/KEY = "value". A key written before any section header is
    // reported under PROGRAM.
    const QString info = state().txtInfo.text;
    EXPECT_TRUE(info.startsWith(QStringLiteral("Welcome"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("PROGRAM/WIDESCREEN = \"wide\"")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("MS_EXCEL/RC_ONE = \"maybe\"")))
        << info.toStdString();
}

// With a single problem, the status line names it instead of giving a count.
TEST_F(ConfigurationViewTest, OneProblemStandsOnTheStatusLine) {
    writeConfiguration({QStringLiteral("A01")}, "WIDESCREEN=wide\r\n");
    load();
    EXPECT_TRUE(state().statusHistory.last().contains(QStringLiteral("PROGRAM/WIDESCREEN")));
}

TEST_F(ConfigurationViewTest, AHandEditOfTheFileCountsOnceOptionsCloses) {
    writeConfiguration({QStringLiteral("A01")});
    load();
    // A hand edit after start-up: four pilots need at least four passes.
    writeConfiguration({QStringLiteral("A01")}, "MAXI=3\r\n");
    // Four pilots, B00 to B03, each on their own frequency, with 2 heats of 2.
    for (int i = 0; i < 4; ++i)
        addPilot(QStringLiteral("B0%1").arg(i), QStringLiteral("P%1").arg(i), QStringLiteral("X"));
    state().txtHeats.text = QStringLiteral("2");
    state().txtContestants.text = QStringLiteral("2");
    // The settings in force are the ones read at start-up ...
    EXPECT_EQ(model->generate().clicked().iterationLimit, 200);
    // ... until Options closes and reads the file again.
    QList<int> heard;
    // The listener gets the settings before and after a reload, which is how the change from 200
    // to 3 is observed.
    commands->configuration().addSettingsListener(
        [&](const Settings& before, const Settings& now) {
            heard = {before.iterationLimit, now.iterationLimit};
        });
    commands->configuration().optionsClicked(QSize(1280, 900));
    EXPECT_EQ(heard, (QList<int>{200, 3}));
    // With a limit of 3 passes the generation stops as OverLimit. The Text Window names both the
    // MAXI setting and the --max-iterations option.
    const GenerationResult result = model->generate().clicked();
    EXPECT_EQ(result.iterationLimit, 3);
    EXPECT_EQ(result.outcome, GenerationOutcome::OverLimit);
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("setting MAXI")));
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("--max-iterations")));
}

TEST_F(ConfigurationViewTest, SharedFrequenciesRegroupTheRosterAndReachGenerate) {
    // Four pilots share frequency 2.4 and one flies on A01, so before any shared list the label
    // counts 4 pilots with conflicts.
    writeConfiguration({QStringLiteral("2.4"), QStringLiteral("A01")});
    load();
    for (int i = 0; i < 4; ++i)
        addPilot(QStringLiteral("2.4"), QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
    addPilot(QStringLiteral("A01"), QStringLiteral("Q"), QStringLiteral("Pilot"));
    EXPECT_EQ(document().roster().conflictBoundary(), 3);
    EXPECT_EQ(state().lblMatrix.text, QStringLiteral("4 pilots with conflicts."));

    // Options writes the shared list; closing it regroups the roster at once.
    writeConfiguration({QStringLiteral("2.4"), QStringLiteral("A01")},
                       "[SHARED_FREQ]\r\nentries=1\r\n1=2.4\r\n");
    // The reload with 2.4 on the shared list must regroup the roster at once: boundary 0 and no
    // conflicts.
    commands->configuration().optionsClicked(QSize(1280, 900));
    EXPECT_EQ(document().roster().conflictBoundary(), 0);
    EXPECT_EQ(state().lblMatrix.text, QStringLiteral("0 pilots with conflicts."));

    // One heat of 5 takes all five pilots, four of them on 2.4. That is only allowed because 2.4
    // is shared, and it ends Completed with no message box.
    state().txtHeats.text = QStringLiteral("1");
    state().txtContestants.text = QStringLiteral("5");
    const GenerationResult result = model->generate().clicked();
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(document().drawn().matrix.heats(), 1);
}

} // namespace
} // namespace rostrix::testing
