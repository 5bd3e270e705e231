#include "OptionsFixture.h"
#include "storage/ConfigurationLoader.h"

#include <QDir>

namespace rostrix::testing {
namespace {

using OptionsLoadSaveTest = OptionsFixture;

TEST_F(OptionsLoadSaveTest, WithoutAFileEveryControlShowsItsDefault) {
    open();
    EXPECT_TRUE(state().lstOptionNoFlyFreq.isEmpty());
    for (const OptionsTaggedText& box : state().txtOptionsFra2)
        EXPECT_EQ(box.text, QStringLiteral("0"));
    for (const OptionsTaggedText& box : state().txtOptionsFra3)
        EXPECT_EQ(box.text, QStringLiteral("0"));
    // Both folders read "0", so the pilot folder follows the matrix folder.
    EXPECT_TRUE(state().chkUseForPilotFolder);
    EXPECT_EQ(state().lblOptionsZone, QStringLiteral("None"));
    EXPECT_EQ(state().sldOptionsZone, 0);
    EXPECT_EQ(state().txtMaxItterations, QStringLiteral("200"));
    EXPECT_FALSE(state().chkWideLayout);
    for (const OptionsTaggedCheck& box : state().chkExcelConfig)
        EXPECT_TRUE(box.checked);
    EXPECT_EQ(state().selectedTab, 0);
    EXPECT_FALSE(QFile::exists(path())); // opening writes nothing
}

TEST_F(OptionsLoadSaveTest, StoredValuesReachTheirControlsByTag) {
    writeIni("[default]\r\nCD_NAME=Ann Lee\r\nCONTEST=Spring Cup\r\nCLASS=F3A\r\n"
             "[FILE_IO]\r\nM_PATH=/m/\r\nP_PATH=/p/\r\nFILENAME=cup.rx2\r\n"
             "[ZONE]\r\nUSE=Loose\r\n"
             "[PROGRAM]\r\nMAXI=500\r\nWIDESCREEN=1\r\n"
             "[MS_EXCEL]\r\nRC_ONE=0\r\nHEAT_SHEET=False\r\nSHOW_EXCEL=0\r\n");
    open();
    EXPECT_EQ(state().txtOptionsFra2[0].text, QStringLiteral("Ann Lee"));
    EXPECT_EQ(state().txtOptionsFra2[1].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().txtOptionsFra2[2].text, QStringLiteral("F3A"));
    EXPECT_EQ(state().txtOptionsFra3[0].text, QStringLiteral("/m/"));
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/p/"));
    EXPECT_EQ(state().txtOptionsFra3[2].text, QStringLiteral("cup.rx2"));
    EXPECT_FALSE(state().chkUseForPilotFolder);
    EXPECT_TRUE(state().txtOptionsFra3[1].enabled);
    EXPECT_EQ(state().lblOptionsZone, QStringLiteral("Loose"));
    EXPECT_EQ(state().sldOptionsZone, 1);
    EXPECT_EQ(state().txtMaxItterations, QStringLiteral("500"));
    EXPECT_TRUE(state().chkWideLayout);
    const bool expected[] = {true, false, true, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(state().chkExcelConfig[i].checked, expected[i]) << i;
}

TEST_F(OptionsLoadSaveTest, SaveWritesEverySettingInItsOrder) {
    open();
    add(QStringLiteral("B02"));
    add(QStringLiteral("A01"));
    model->frequencyClicked(1);
    model->setContestText(0, QStringLiteral("Ann Lee"));
    model->setContestText(1, QStringLiteral("Spring\r\nCup"));
    model->setContestText(2, QStringLiteral("F3A"));
    model->useForPilotFolderClicked(false);
    model->setFileText(0, QStringLiteral("/srv/matrix"));
    model->setFileText(1, QStringLiteral("/srv/pilots/"));
    model->setFileText(2, QStringLiteral("cup.rx2"));
    model->sliderMoved(2);
    model->setMaxIterationsText(QStringLiteral("750"));
    model->setWideLayout(true);
    model->setExcelChecked(2, false);
    model->setExcelChecked(5, false);
    model->okClicked();

    const QByteArray expected =
        "[freq_list]\r\nentries=2\r\n1=A01\r\n2=B02\r\n"
        "[NOFLY_FREQ]\r\n1=2\r\nentries=1\r\n"
        "[DEFAULT]\r\nCD_NAME=Ann Lee\r\nCONTEST=Spring  Cup\r\nCLASS=F3A\r\n"
        "[FILE_IO]\r\nM_PATH=/srv/matrix/\r\nP_PATH=/srv/pilots/\r\n"
        "FILENAME=cup.rx2\r\n"
        "[ZONE]\r\nUSE=Strick\r\n"
        "[PROGRAM]\r\nMAXI=750\r\nWIDESCREEN=1\r\n"
        "[MS_EXCEL]\r\nRC_MULTI=1\r\nRC_ONE=1\r\nSORE_SHEET=0\r\n"
        "HEAT_SHEET=1\r\nFREQ_CH=1\r\nSHOW_EXCEL=0\r\n";
    EXPECT_EQ(iniBytes(), expected);
}

TEST_F(OptionsLoadSaveTest, SavingGivesBothFoldersTheirSeparatorButNotTheFileName) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/"},
        {"/srv/data/", "/srv/data/"},
        {"C:\\Data", "C:\\Data/"},
        {"", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        model->useForPilotFolderClicked(false);
        model->setFileText(0, QString::fromLatin1(c.typed));
        model->setFileText(1, QString::fromLatin1(c.typed));
        model->setFileText(2, QString::fromLatin1(c.typed));
        model->applyClicked();
        EXPECT_EQ(stored("FILE_IO", "M_PATH"), QString::fromLatin1(c.saved));
        EXPECT_EQ(stored("FILE_IO", "P_PATH"), QString::fromLatin1(c.saved));
        EXPECT_EQ(stored("FILE_IO", "FILENAME"), QString::fromLatin1(c.typed));
        // The boxes show what was saved.
        EXPECT_EQ(state().txtOptionsFra3[0].text, QString::fromLatin1(c.saved));
        EXPECT_EQ(state().txtOptionsFra3[1].text, QString::fromLatin1(c.saved));
        EXPECT_EQ(state().txtOptionsFra3[2].text, QString::fromLatin1(c.typed));
    }
}

TEST_F(OptionsLoadSaveTest, ValuesTheDialogCannotUseAreSkippedOrTakeTheirDefault) {
    struct Case {
        const char* name;
        QByteArray ini;
        QStringList list;
        QList<int> marks;
        bool wide;
        bool firstExcel;
    };
    const QByteArray abc = "[freq_list]\r\nentries=3\r\n1=C03\r\n2=A01\r\n3=B02\r\n";
    const Case cases[] = {
        {"count not a number", "[freq_list]\r\nentries=three\r\n1=A01\r\n", {}, {}, false, true},
        {"negative count", "[freq_list]\r\nentries=-2\r\n1=A01\r\n", {}, {}, false, true},
        {"count past 16 bits", "[freq_list]\r\nentries=40000\r\n1=A01\r\n", {}, {}, false, true},
        {"missing item reads as 0",
         "[freq_list]\r\nentries=3\r\n1=C03\r\n3=A01\r\n",
         {QStringLiteral("0"), QStringLiteral("A01"), QStringLiteral("C03")},
         {},
         false,
         true},
        {"positions outside the list or not numbers",
         abc + "[NOFLY_FREQ]\r\nentries=5\r\n1=0\r\n2=4\r\n3=two\r\n4=3\r\n5=-1\r\n",
         {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03")},
         {3},
         false,
         true},
        {"mark count not a number",
         abc + "[NOFLY_FREQ]\r\nentries=x\r\n1=1\r\n",
         {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03")},
         {},
         false,
         true},
        {"layout not a number", "[PROGRAM]\r\nWIDESCREEN=wide\r\n", {}, {}, false, true},
        {"layout cut to its whole part", "[PROGRAM]\r\nWIDESCREEN=0.5\r\n", {}, {}, false, true},
        {"layout 2", "[PROGRAM]\r\nWIDESCREEN=2\r\n", {}, {}, true, true},
        {"export choice not a number", "[MS_EXCEL]\r\nRC_MULTI=maybe\r\n", {}, {}, false, true},
        {"export choice False", "[MS_EXCEL]\r\nRC_MULTI=false\r\n", {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.ini);
        open();
        EXPECT_EQ(listTexts(), c.list);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(state().chkWideLayout, c.wide);
        EXPECT_EQ(state().chkExcelConfig[0].checked, c.firstExcel);
        EXPECT_TRUE(boxes.requests.isEmpty());
    }
}

TEST_F(OptionsLoadSaveTest, ApplyThenCancelKeepsTheAppliedValuesForTheMainWindow) {
    writeIni("[freq_list]\r\nentries=2\r\n1=A01\r\n2=B02\r\n[PROGRAM]\r\nCONFIG=1\r\n");
    open();
    add(QStringLiteral("C03"));
    model->frequencyClicked(0);
    model->setMaxIterationsText(QStringLiteral("900"));
    model->applyClicked();
    // Changed after Apply, then abandoned.
    add(QStringLiteral("D04"));
    model->setMaxIterationsText(QStringLiteral("5"));
    const QByteArray applied = iniBytes();
    model->cancelClicked();
    EXPECT_TRUE(model->isClosed());
    EXPECT_EQ(iniBytes(), applied);

    // What the main window reads once the dialog has closed.
    const Settings settings = ConfigurationLoader::read(IniFile(path()), false);
    EXPECT_EQ(settings.frequencies, (QStringList{QStringLiteral("B02"), QStringLiteral("C03")}));
    EXPECT_EQ(settings.iterationLimit, 900);
    EXPECT_TRUE(settings.problems.isEmpty()) << settings.problems.join(u'\n').toStdString();
}

TEST_F(OptionsLoadSaveTest, AFailedSaveIsShownAndOkKeepsTheDialogOpen) {
    // The configuration's folder is a file, so nothing can be written there.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    model = std::make_unique<OptionsDialogModel>(
        folder.filePath(QStringLiteral("blocked/rostrixv2.ini")), boxes, picker);
    model->formLoad();

    for (const bool ok : {true, false}) {
        boxes.requests.clear();
        ok ? model->okClicked() : model->applyClicked();
        EXPECT_FALSE(model->isClosed());
        ASSERT_EQ(boxes.requests.size(), 1);
        EXPECT_TRUE(
            boxes.requests.first().text.startsWith(QStringLiteral("SaveOptions() Error # ")))
            << boxes.requests.first().text.toStdString();
        EXPECT_EQ(boxes.requests.first().icon, MessageIcon::Exclamation);
    }
    model->cancelClicked();
    EXPECT_TRUE(model->isClosed());
}

TEST_F(OptionsLoadSaveTest, CancelWritesNothing) {
    const QByteArray original = "[freq_list]\r\nentries=1\r\n1=A01\r\n[FILE_IO]\r\nM_PATH=/m\r\n";
    writeIni(original);
    open();
    add(QStringLiteral("B02"));
    model->setFileText(0, QStringLiteral("/elsewhere"));
    model->cancelClicked();
    EXPECT_TRUE(model->isClosed());
    EXPECT_EQ(iniBytes(), original);
}

} // namespace
} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

TEST_F(OptionsLoadSaveTest, RulesAreShownSavedAndReadBackByTheMainWindow) {
    // A file that never had rules keeps no rules section after a save.
    writeIni("[PROGRAM]\r\nMAXI=200\r\n");
    open();
    EXPECT_EQ(state().spnRest, 0);
    EXPECT_EQ(state().spnChannelSpacing, 1);
    EXPECT_FALSE(state().chkTimekeepers || state().chkTeamTimekeepers || state().chkFairPlaces);
    model->okClicked();
    EXPECT_FALSE(iniBytes().contains("[RULES]"));

    open();
    model->setRest(1);
    model->setTeamTimekeepers(true); // ticks timekeepers too
    model->setChannelSpacing(2);
    model->setFairPlaces(true);
    EXPECT_TRUE(state().chkTimekeepers);
    model->okClicked();
    EXPECT_EQ(stored("RULES", "REST"), QStringLiteral("1"));
    EXPECT_EQ(stored("RULES", "TIMEKEEPERS"), QStringLiteral("1"));
    EXPECT_EQ(stored("RULES", "TEAM_TIMEKEEPERS"), QStringLiteral("1"));
    EXPECT_EQ(stored("RULES", "CHANNEL_SPACING"), QStringLiteral("2"));
    EXPECT_EQ(stored("RULES", "FAIR_PLACES"), QStringLiteral("1"));
    DrawRules expected;
    expected.rest = 1;
    expected.timekeepers = true;
    expected.teamTimekeepers = true;
    expected.channelSpacing = 2;
    expected.fairPlaces = true;
    const Settings read = ConfigurationLoader::read(IniFile(path()), false);
    EXPECT_EQ(read.rules, expected);
    EXPECT_TRUE(read.problems.isEmpty());

    // Shown again as saved; switched off, the section stays with every rule off.
    open();
    EXPECT_EQ(state().spnRest, 1);
    EXPECT_TRUE(state().chkTeamTimekeepers);
    model->setTimekeepers(false); // unticks team timekeepers too
    EXPECT_FALSE(state().chkTeamTimekeepers);
    model->setRest(0);
    model->setChannelSpacing(1);
    model->setFairPlaces(false);
    model->okClicked();
    EXPECT_EQ(ConfigurationLoader::read(IniFile(path()), false).rules, DrawRules());
    EXPECT_EQ(stored("RULES", "REST"), QStringLiteral("0"));
}

TEST_F(OptionsLoadSaveTest, RuleValuesOutOfRangeAreKeptWithinIt) {
    writeIni("[RULES]\r\nREST=-4\r\nCHANNEL_SPACING=500\r\nTIMEKEEPERS=maybe\r\n");
    open();
    // What the dialog cannot use shows as the rule's default.
    EXPECT_EQ(state().spnRest, 0);
    EXPECT_EQ(state().spnChannelSpacing, 1);
    EXPECT_FALSE(state().chkTimekeepers);
    model->setRest(250);
    model->setChannelSpacing(0);
    EXPECT_EQ(state().spnRest, DrawRules::LargestRest);
    EXPECT_EQ(state().spnChannelSpacing, 1);
    model->setRest(-3);
    EXPECT_EQ(state().spnRest, 0);
}

} // namespace
} // namespace rostrix::testing
