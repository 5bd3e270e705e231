#include "mainwindow/MenuModel.h"

namespace rostrix {

namespace {

MenuItem menu(const char16_t* name, const char16_t* caption) {
    MenuItem item;
    item.name = QString::fromUtf16(name);
    item.caption = QString::fromUtf16(caption);
    return item;
}

MenuItem entry(const char16_t* parent, const char16_t* name, const char16_t* caption,
                   const char16_t* shortcut = u"") {
    MenuItem item = menu(name, caption);
    item.parent = QString::fromUtf16(parent);
    item.shortcut = QString::fromUtf16(shortcut);
    return item;
}

MenuItem separator(const char16_t* parent, const char16_t* name, bool visible = true) {
    MenuItem item = entry(parent, name, u"");
    item.separator = true;
    item.visible = visible;
    return item;
}

MenuItem disabled(MenuItem item) {
    item.enabled = false;
    return item;
}

MenuItem hidden(MenuItem item) {
    item.visible = false;
    return item;
}

MenuItem checkable(MenuItem item, bool checked) {
    item.checkable = true;
    item.checked = checked;
    return item;
}

QList<MenuItem> buildItems() {
    const char16_t* file = u"mnuFile";
    const char16_t* edit = u"mnuEdit";
    const char16_t* view = u"mnuView";
    const char16_t* scores = u"mnuScores";
    const char16_t* help = u"mnuHelp";
    return {
        menu(file, u"&File"),
        entry(file, u"mnuFileNew", u"&New", u"Ctrl+N"),
        entry(file, u"mnuFileOpen", u"&Open...", u"Ctrl+O"),
        separator(file, u"mnuFileBar0"),
        entry(file, u"mnuFileSave", u"&Save Pilots", u"Ctrl+S"),
        entry(file, u"mnuFileSaveAs", u"Save Pilots &As…", u"Ctrl+Shift+S"),
        entry(file, u"mnuMatrixSave", u"Save &Matrix", u"Ctrl+M"),
        entry(file, u"mnuFileSaveContest", u"Save Con&test…"),
        entry(file, u"mnuFileOpenContest", u"Open Cont&est…"),
        separator(file, u"mnuFileBar1"),
        entry(file, u"mnuFilePageSetup", u"Page Set&up..."),
        entry(file, u"mnuFilePrintPreview", u"Print Pre&view"),
        entry(file, u"mnuFileExportPdf", u"Export P&DF..."),
        entry(file, u"mnuFileExportPage", u"Export Contest Pa&ge…"),
        entry(file, u"mnuFileExportCsv", u"Export &CSV…"),
        entry(file, u"mnuFileExportMeetingsCsv", u"Export Meet&ings CSV…"),
        disabled(entry(file, u"mnuFilePrint", u"&Print...", u"Ctrl+P")),
        separator(file, u"mnuFileBar3"),
        hidden(disabled(entry(file, u"mnuFileSend", u"Sen&d..."))),
        separator(file, u"mnuFileBar4", false),
        hidden(entry(file, u"mnuFileMRU1", u"")),
        hidden(entry(file, u"mnuFileMRU2", u"")),
        hidden(entry(file, u"mnuFileMRU3", u"")),
        hidden(entry(file, u"mnuFileMRU4", u"")),
        separator(file, u"mnuFileBar5", false),
        entry(file, u"mnuFileExit", u"E&xit"),

        menu(edit, u"&Edit"),
        disabled(entry(edit, u"mnuEditUndo", u"&Undo", u"Ctrl+Z")),
        disabled(entry(edit, u"mnuEditRedo", u"&Redo", u"Ctrl+Y")),
        entry(edit, u"mnuEditRedraw", u"Redra&w from round…"),
        entry(edit, u"mnuEditRedrawBalanced", u"&Balanced Redraw from round…"),
        entry(edit, u"mnuEditRoundsFlown", u"Rounds &Flown…"),
        separator(edit, u"mnuEditBar0"),
        entry(edit, u"mnuEditCut", u"Cu&t", u"Ctrl+X"),
        entry(edit, u"mnuEditCopy", u"&Copy", u"Ctrl+C"),
        entry(edit, u"mnuEditPaste", u"&Paste", u"Ctrl+V"),
        separator(edit, u"mnuEditBar1"),
        entry(edit, u"mnuEditClearPilots", u"Clear &All Pilots"),

        menu(view, u"&View"),
        checkable(entry(view, u"mnuViewToolbar", u"&Toolbar"), true),
        checkable(entry(view, u"mnuViewStatusBar", u"Status &Bar"), true),
        separator(view, u"mnuViewBar0"),
        disabled(entry(view, u"mnuViewRoundCard", u"&Round Card")),
        disabled(entry(view, u"mnuViewHeatCard", u"&Heat Card")),
        disabled(entry(view, u"mnuViewFairness", u"Draw &Fairness")),
        disabled(entry(view, u"mnuViewPilotSchedule", u"&Pilot Schedule…")),
        disabled(entry(view, u"mnuViewBalance", u"Ba&lance Draw")),
        separator(view, u"mnuViewBar1"),
        checkable(entry(view, u"mnuWideLayout", u"&Wide Layout"), false),
        separator(view, u"mnuViewBar2"),
        entry(view, u"mnuViewOptions", u"&Options...", u"F3"),

        // The results of the contest: enabled once there is a draw.
        menu(scores, u"Sc&ores"),
        disabled(entry(scores, u"mnuScoresEntry", u"&Enter Scores", u"F6")),
        disabled(entry(scores, u"mnuScoresStandings", u"S&tandings", u"F7")),
        separator(scores, u"mnuScoresBar0"),
        disabled(entry(scores, u"mnuScoresSettings", u"Scoring &Settings…")),
        disabled(entry(scores, u"mnuScoresFlyOff", u"&Fly-off…")),

        menu(help, u"&Help"),
        entry(help, u"mnuHelpManual", u"&Manual", u"F1"),
        entry(help, u"mnuHelpTipOfTheDay", u"Show &Tip Of the Day"),
        separator(help, u"mnuHelpBar0"),
        entry(help, u"mnuHelpAbout", u"&About "),
    };
}

} // namespace

const QList<MenuItem>& MenuModel::items() {
    static const QList<MenuItem> all = buildItems();
    return all;
}

const MenuItem* MenuModel::find(const QString& name) {
    for (const MenuItem& item : items())
        if (item.name == name)
            return &item;
    return nullptr;
}

QList<QString> MenuModel::topLevelMenus() {
    QList<QString> names;
    for (const MenuItem& item : items())
        if (item.parent.isEmpty())
            names.append(item.name);
    return names;
}

QList<MenuItem> MenuModel::itemsOf(const QString& menuName) {
    QList<MenuItem> result;
    for (const MenuItem& item : items())
        if (item.parent == menuName)
            result.append(item);
    return result;
}

} // namespace rostrix
