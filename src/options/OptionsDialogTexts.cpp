/*
 * Builds the settings dialog's fixed texts from string literals on each call. Each list is ordered
 * by the position of the control or tab it labels, so index n of a list belongs to entry n of the
 * matching array in OptionsDialogState.
 */
#include "options/OptionsDialogTexts.h"

namespace rostrix {

namespace {

// The CR LF pair that breaks lines inside the help texts.
const QString crLf = QStringLiteral("\r\n");

} // namespace

// Five captions, one per tab position 0 to 4, matching TabCount.
QStringList OptionsDialogTexts::tabCaptions() {
    return {QStringLiteral("  No-Fly-Freq  "), QStringLiteral("  Misc.  "),
            QStringLiteral("  Contest  "), QStringLiteral("  I/O - Input Output  "),
            QStringLiteral("  MS Excel Export  ")};
}

// Same order as tabCaptions: entry n captions the frame that tab n shows.
QStringList OptionsDialogTexts::frameCaptions() {
    return {QStringLiteral("  Frequency Setup "), QStringLiteral("  Program Stuff "),
            QStringLiteral("  Contest   "), QStringLiteral("  File I/O Defaults  "),
            QStringLiteral("  MS Excel Configure  ")};
}

// Indexed by slider position: 0 is "None", 1 "Loose", 2 "Strick". A label text selects a slider
// position only when it equals one of these strings.
QStringList OptionsDialogTexts::zoneModeNames() {
    return {QStringLiteral("None"), QStringLiteral("Loose"), QStringLiteral("Strick")};
}

// Three line breaks in a row leave two blank lines between the selection hint and the Add hint.
QString OptionsDialogTexts::frequencyHelp() {
    return QStringLiteral(
               "To select No-Fly Frequencies, click the desired frequency in the list.") +
           crLf + crLf + crLf + QStringLiteral("Click the \"Add\" button to add a new frequency.") +
           crLf + QStringLiteral("Frequencies must be 3 characters long.") + crLf + crLf +
           QStringLiteral("To remove, select the frequency as a No-Fly-Frequency");
}

QString OptionsDialogTexts::contestHelp() {
    return QStringLiteral("Leave blank for none.  The idea is that if you use this for club "
                          "combat,") +
           QStringLiteral("some of this information can be used over and over, thus you want "
                          "have to enter it every time");
}

QString OptionsDialogTexts::lengthMessage() {
    return QStringLiteral("Frequencies must be 3 charactors in length.  EX: CH77, L00, 010, etc  "
                          "Spaces are not permitted.");
}

QString OptionsDialogTexts::maxIterationsHint() {
    return QStringLiteral("Max Iterations Should be approximately 500.  Increase if you get Max "
                          "Itereration Errors");
}

// Order matches txtOptionsFra2: director's name, contest name, class.
QStringList OptionsDialogTexts::contestLabels() {
    return {QStringLiteral("Contest Director's Name"), QStringLiteral("Contest Name"),
            QStringLiteral("Class")};
}

// Order matches txtOptionsFra3, whose entries 0 and 1 are the two folder boxes with browse
// buttons.
QStringList OptionsDialogTexts::fileLabels() {
    return {QStringLiteral("Matrix Save Folder"), QStringLiteral("Pilot Save Folder"),
            QStringLiteral("Default Pilot File Name")};
}

// Order matches the six chkExcelConfig entries.
QStringList OptionsDialogTexts::excelCaptions() {
    return {QStringLiteral("One Round Card for each round"),
            QStringLiteral("One Round Card for ALL rounds"),
            QStringLiteral("Score Sheet"),
            QStringLiteral("Heat Sheet"),
            QStringLiteral("Add Frequency Channel to round cards"),
            QStringLiteral("Open Excel when completed")};
}

} // namespace rostrix
