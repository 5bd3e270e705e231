#pragma once

#include "core/FileError.h"
#include "core/MessageBoxService.h"
#include "options/FolderPicker.h"
#include "options/FrequencyListText.h"
#include "options/OptionsDialogState.h"
#include "storage/ConfigurationKeys.h"

#include <QChar>
#include <QList>
#include <QString>
#include <Qt>
#include <optional>

namespace rostrix {

class IniDocument;

// The settings dialog without its window: shows the configuration file's
// settings on five tabs, applies the dialog's input rules and writes every
// setting back on OK or Apply. It never changes the program's settings in
// memory; the main window reads the file again once the dialog has closed.
class OptionsDialogModel {
public:
    // The largest iteration limit the field keeps when it loses the focus.
    static constexpr int MaxIterationsCap = 32000;
    // A list count is stored as a 16-bit number.
    static constexpr int MaxFrequencies = 32767;

    OptionsDialogModel(QString configurationPath, MessageBoxService& messageBoxes,
                       FolderPicker& folderPicker);

    OptionsDialogState& state() { return m_state; }
    const OptionsDialogState& state() const { return m_state; }
    const QString& configurationPath() const { return m_path; }

    // Form_Load: shows the first tab's frame, fills the controls from the
    // configuration file and sets the two help texts.
    void formLoad();

    // LoadOptions: every control from the configuration file. Values the
    // dialog cannot use (a count or position that is not a whole number, a
    // position outside the list, a layout flag that is not a number) are
    // skipped or take the key's default.
    void loadOptions();
    // SaveOptions: every setting to the configuration file, the two folders
    // first given their trailing separator. Returns the error of a failed
    // write, which leaves the file as it was.
    std::optional<FileError> saveOptions();

    // OK saves and closes (a failed save shows its error and stays open);
    // Apply saves and stays open; Cancel closes without writing.
    void okClicked();
    void applyClicked();
    void cancelClicked();
    bool isClosed() const { return m_state.closed; }

    // Shows the frame of the tab at the 0-based position, hides the others.
    void tabClicked(int tab);
    // A key seen before the controls: Ctrl+Tab selects the next tab,
    // Ctrl+Shift+Tab the previous one, both wrapping around. True when the
    // key was used; every other key is left to the controls.
    bool keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);

    // No-Fly-Freq tab.
    void setNewFrequencyText(const QString& text) { m_state.txtNewFreq = text; }
    // "<< Add": the typed frequency, trimmed of blanks, must be exactly
    // three characters long; otherwise the length message is shown. A list
    // (comma, semicolon, blank or line separated, ranges such as A01-A20)
    // adds every frequency in it with the same checks.
    void addClicked();
    // Adds, without a question, the well-formed frequencies the list lacks
    // (case ignored), as written, while the list has room: a roster's
    // frequencies taken over from the main window. Returns those added;
    // saveFrequencies writes them.
    QStringList addMissingFrequencies(const QStringList& frequencies);
    // Writes the frequency list with its no-fly and shared marks (their
    // positions follow the list), leaving every other setting as stored.
    std::optional<FileError> saveFrequencies();
    // A click marks or unmarks the entry as a no-fly frequency.
    void frequencyClicked(int position);
    void setFrequencyMarked(int position, bool marked);
    // The shared list beside it: a marked entry's pilots never conflict.
    void setFrequencyShared(int position, bool shared);

    // Misc. tab.
    void setWideLayout(bool checked) { m_state.chkWideLayout = checked; }
    // Typing into the iteration field: only the digits and Backspace.
    static bool acceptsIterationCharacter(QChar typed);
    void setMaxIterationsText(const QString& text) { m_state.txtMaxItterations = text; }
    // Leaving the iteration field: a value above 32000 becomes "32000".
    void maxIterationsLostFocus();
    // Moving the slider names its zone mode in the label.
    void sliderMoved(int position);
    // Setting the label moves the slider to the position of that name; a
    // text that names no zone mode leaves the slider where it is.
    void setZoneLabel(const QString& text);

    // The "Rules" group: rest and channel spacing are kept within their
    // ranges (0 .. 99 and 1 .. 99); ticking team timekeepers ticks
    // timekeepers, unticking timekeepers unticks team timekeepers.
    void setRest(int heats);
    void setTimekeepers(bool checked);
    void setTeamTimekeepers(bool checked);
    void setChannelSpacing(int spacing);
    void setFairPlaces(bool checked) { m_state.chkFairPlaces = checked; }

    // Contest tab.
    void setContestText(int entry, const QString& text);

    // I/O tab. A change of any file box, while "Use the Matrix Folder" is
    // ticked, copies the matrix folder into the pilot folder again.
    void setFileText(int entry, const QString& text);
    // Ticking copies the matrix folder into the pilot folder and disables
    // the pilot folder box and its browse button; unticking enables them.
    void useForPilotFolderClicked(bool ticked);
    // A browse button: a chosen folder replaces the box's text.
    void browseClicked(int entry);

    // MS Excel Export tab.
    void setExcelChecked(int entry, bool checked);

private:
    void addList(const FrequencyListText::Parsed& parsed);
    void loadFrequencies(const IniDocument& document);
    void loadNoFlyMarks(const IniDocument& document);
    void appendFrequencies(QList<ConfigurationWrite>& writes) const;
    void appendNoFlyMarks(QList<ConfigurationWrite>& writes) const;
    void loadSharedMarks(const IniDocument& document);
    void appendSharedMarks(QList<ConfigurationWrite>& writes) const;
    void loadRules(const IniDocument& document);
    void appendRules(QList<ConfigurationWrite>& writes) const;
    void showSaveError(const FileError& error);

    QString m_path;
    MessageBoxService& m_messageBoxes;
    FolderPicker& m_folderPicker;
    OptionsDialogState m_state;
};

} // namespace rostrix
