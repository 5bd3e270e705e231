#include "mainwindow/MenuModel.h"

#include "mainwindow/ToolbarModel.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace rostrix;

TEST(MenuModelTest, CommandItemsHaveTheirCaptionsShortcutsAndInitialStates) {
    struct Case {
        const char16_t* name;
        const char16_t* parent;
        const char16_t* caption;
        const char16_t* shortcut;
        bool enabled;
        bool visible;
        bool checked;
    };
    const Case cases[] = {
        {u"mnuFileNew", u"mnuFile", u"&New", u"Ctrl+N", true, true, false},
        {u"mnuFileOpen", u"mnuFile", u"&Open...", u"Ctrl+O", true, true, false},
        {u"mnuFileSave", u"mnuFile", u"&Save Pilots", u"Ctrl+S", true, true, false},
        {u"mnuFileSaveAs", u"mnuFile", u"Save Pilots &As…", u"Ctrl+Shift+S", true, true, false},
        {u"mnuMatrixSave", u"mnuFile", u"Save &Matrix", u"Ctrl+M", true, true, false},
        {u"mnuFilePageSetup", u"mnuFile", u"Page Set&up...", u"", true, true, false},
        {u"mnuFilePrintPreview", u"mnuFile", u"Print Pre&view", u"", true, true, false},
        {u"mnuFileExportPdf", u"mnuFile", u"Export P&DF...", u"", true, true, false},
        {u"mnuFileExportPage", u"mnuFile", u"Export Contest Pa&ge…", u"", true, true, false},
        {u"mnuFileExportCsv", u"mnuFile", u"Export &CSV…", u"", true, true, false},
        {u"mnuFileExportMeetingsCsv", u"mnuFile", u"Export Meet&ings CSV…", u"", true, true,
         false},
        {u"mnuFilePrint", u"mnuFile", u"&Print...", u"Ctrl+P", false, true, false},
        {u"mnuFileSend", u"mnuFile", u"Sen&d...", u"", false, false, false},
        {u"mnuFileExit", u"mnuFile", u"E&xit", u"", true, true, false},
        {u"mnuFileSaveContest", u"mnuFile", u"Save Con&test…", u"", true, true, false},
        {u"mnuFileOpenContest", u"mnuFile", u"Open Cont&est…", u"", true, true, false},
        {u"mnuEditUndo", u"mnuEdit", u"&Undo", u"Ctrl+Z", false, true, false},
        {u"mnuEditRedo", u"mnuEdit", u"&Redo", u"Ctrl+Y", false, true, false},
        {u"mnuEditRedraw", u"mnuEdit", u"Redra&w from round…", u"", true, true, false},
        {u"mnuEditRedrawBalanced", u"mnuEdit", u"&Balanced Redraw from round…", u"", true, true,
         false},
        {u"mnuEditRoundsFlown", u"mnuEdit", u"Rounds &Flown…", u"", true, true, false},
        {u"mnuEditCut", u"mnuEdit", u"Cu&t", u"Ctrl+X", true, true, false},
        {u"mnuEditCopy", u"mnuEdit", u"&Copy", u"Ctrl+C", true, true, false},
        {u"mnuEditPaste", u"mnuEdit", u"&Paste", u"Ctrl+V", true, true, false},
        {u"mnuEditClearPilots", u"mnuEdit", u"Clear &All Pilots", u"", true, true, false},
        {u"mnuViewToolbar", u"mnuView", u"&Toolbar", u"", true, true, true},
        {u"mnuViewStatusBar", u"mnuView", u"Status &Bar", u"", true, true, true},
        {u"mnuViewRoundCard", u"mnuView", u"&Round Card", u"", false, true, false},
        {u"mnuViewHeatCard", u"mnuView", u"&Heat Card", u"", false, true, false},
        {u"mnuViewFairness", u"mnuView", u"Draw &Fairness", u"", false, true, false},
        {u"mnuViewPilotSchedule", u"mnuView", u"&Pilot Schedule…", u"", false, true, false},
        {u"mnuViewBalance", u"mnuView", u"Ba&lance Draw", u"", false, true, false},
        {u"mnuWideLayout", u"mnuView", u"&Wide Layout", u"", true, true, false},
        {u"mnuViewOptions", u"mnuView", u"&Options...", u"F3", true, true, false},
        {u"mnuScoresEntry", u"mnuScores", u"&Enter Scores", u"F6", false, true, false},
        {u"mnuScoresStandings", u"mnuScores", u"S&tandings", u"F7", false, true, false},
        {u"mnuScoresSettings", u"mnuScores", u"Scoring &Settings…", u"", false, true, false},
        {u"mnuScoresFlyOff", u"mnuScores", u"&Fly-off…", u"", false, true, false},
        {u"mnuHelpManual", u"mnuHelp", u"&Manual", u"F1", true, true, false},
        {u"mnuHelpTipOfTheDay", u"mnuHelp", u"Show &Tip Of the Day", u"", true, true, false},
        {u"mnuHelpAbout", u"mnuHelp", u"&About ", u"", true, true, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const MenuItem* item = MenuModel::find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->parent, QString::fromUtf16(c.parent)) << name.toStdString();
        EXPECT_EQ(item->caption, QString::fromUtf16(c.caption)) << name.toStdString();
        EXPECT_EQ(item->shortcut, QString::fromUtf16(c.shortcut)) << name.toStdString();
        EXPECT_EQ(item->enabled, c.enabled) << name.toStdString();
        EXPECT_EQ(item->visible, c.visible) << name.toStdString();
        EXPECT_EQ(item->checked, c.checked) << name.toStdString();
        EXPECT_FALSE(item->separator) << name.toStdString();
    }
}

TEST(MenuModelTest, MenusHoldTheirItemsAndSeparatorsInOrder) {
    const QList<QString> menus = {QStringLiteral("mnuFile"), QStringLiteral("mnuEdit"),
                                  QStringLiteral("mnuView"), QStringLiteral("mnuScores"),
                                  QStringLiteral("mnuHelp")};
    EXPECT_EQ(MenuModel::topLevelMenus(), menus);

    auto namesOf = [](const QString& menu) {
        QStringList names;
        for (const MenuItem& item : MenuModel::itemsOf(menu))
            names.append(item.separator ? QStringLiteral("-") + item.name : item.name);
        return names;
    };
    EXPECT_EQ(namesOf(QStringLiteral("mnuEdit")).join(QLatin1Char(' ')),
              QStringLiteral("mnuEditUndo mnuEditRedo mnuEditRedraw mnuEditRedrawBalanced mnuEditRoundsFlown "
                             "-mnuEditBar0 mnuEditCut mnuEditCopy mnuEditPaste "
                             "-mnuEditBar1 mnuEditClearPilots"));
    EXPECT_EQ(namesOf(QStringLiteral("mnuView")).join(QLatin1Char(' ')),
              QStringLiteral("mnuViewToolbar mnuViewStatusBar -mnuViewBar0 mnuViewRoundCard "
                             "mnuViewHeatCard mnuViewFairness mnuViewPilotSchedule mnuViewBalance -mnuViewBar1 mnuWideLayout -mnuViewBar2 "
                             "mnuViewOptions"));
    // Four recent-file items, mnuFileMRU1 to mnuFileMRU4.
    EXPECT_EQ(namesOf(QStringLiteral("mnuFile")).size(), 25);
    EXPECT_NE(MenuModel::find(QStringLiteral("mnuFileMRU4")), nullptr);

    // Separators hidden at start: those around the unused send and recent-file items.
    for (const char16_t* name : {u"mnuFileBar4", u"mnuFileBar5"})
        EXPECT_FALSE(MenuModel::find(QString::fromUtf16(name))->visible);
    EXPECT_EQ(MenuModel::find(QStringLiteral("nothing")), nullptr);
}

// Every menu and every command in it can be reached by keyboard: each
// caption has an access key, and no two items of one menu share one (the
// recent-file items take theirs from their position when shown).
TEST(MenuModelTest, EveryItemHasAnAccessKeyOfItsOwnWithinItsMenu) {
    const auto accessKey = [](const QString& caption) {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&'))
                continue;
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toLower();
            ++i;
        }
        return QChar();
    };
    QSet<QChar> topKeys;
    for (const QString& menu : MenuModel::topLevelMenus()) {
        const QChar topKey = accessKey(MenuModel::find(menu)->caption);
        EXPECT_FALSE(topKey.isNull()) << menu.toStdString();
        EXPECT_FALSE(topKeys.contains(topKey)) << menu.toStdString();
        topKeys.insert(topKey);
        QMap<QChar, QString> taken;
        for (const MenuItem& item : MenuModel::itemsOf(menu)) {
            if (item.separator || !item.visible || item.name.startsWith(u"mnuFileMRU"))
                continue;
            const QChar key = accessKey(item.caption);
            EXPECT_FALSE(key.isNull()) << item.name.toStdString() << " has no access key";
            EXPECT_FALSE(taken.contains(key))
                << item.name.toStdString() << " shares its access key with "
                << taken.value(key).toStdString();
            taken.insert(key, item.name);
        }
    }
}

TEST(ToolbarModelTest, ElevenButtonsInOrderRoutedToTheirMenuCommands) {
    QStringList keys;
    for (const ToolbarButton& button : ToolbarModel::buttons())
        keys.append(button.separator ? QStringLiteral("|") : button.key);
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("New Open Save | Print | Cut Copy Paste | Options"));

    struct Route {
        const char16_t* key;
        const char16_t* menuItem;
    };
    const Route routes[] = {
        {u"New", u"mnuFileNew"},
        {u"Open", u"mnuFileOpen"},
        {u"Save", u"mnuFileSave"},
        {u"Print", u"mnuFilePrint"},
        {u"Cut", u"mnuEditCut"},
        {u"Copy", u"mnuEditCopy"},
        {u"Paste", u"mnuEditPaste"},
        {u"Options", u"mnuViewOptions"},
        {u"Undo", u""},
        {u"new", u""},
        {u"", u""},
    };
    for (const Route& route : routes)
        EXPECT_EQ(ToolbarModel::menuItemFor(QString::fromUtf16(route.key)),
                  QString::fromUtf16(route.menuItem))
            << QString::fromUtf16(route.key).toStdString();
}
