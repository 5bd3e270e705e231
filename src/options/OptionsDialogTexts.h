#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

// The fixed texts of the settings dialog: captions, hints, help texts and
// its one message, in one place for the model, the window and the tests.
class OptionsDialogTexts {
public:
    static QString caption() { return QStringLiteral("Options"); }

    // The tab captions and the captions of the frame each tab shows.
    static QStringList tabCaptions();
    static QStringList frameCaptions();

    // The zone mode names by slider position.
    static QStringList zoneModeNames();

    static QString frequencyHelp(); // txtFra1
    static QString contestHelp();   // txtFra2
    static QString lengthMessage(); // cmdOptionAdd refusing a frequency
    static QString addCaption() { return QStringLiteral("<< Add"); }
    static QString noFlyChannels() { return QStringLiteral("No Fly Channels"); }
    static QString clickToSelect() { return QStringLiteral("Click to Select"); }
    static QString sharedChannels() { return QStringLiteral("Shared Channels"); }
    static QString newFrequencyHint() {
        return QStringLiteral("A frequency of 3 characters, or a list to add at once: "
                              "A01, A02, B05 or a range such as A01-A20");
    }
    static QString sharedChannelsHint() {
        return QStringLiteral("Pilots on a shared channel (spread-spectrum radios, 2.4) may fly "
                              "in one heat");
    }

    static QString wideLayoutCaption() { return QStringLiteral("Load Wide Layout at startup"); }
    static QString maxIterationsHint();

    // The "Rules" group of the Misc. tab.
    static QString rulesCaption() { return QStringLiteral("Rules"); }
    static QString restCaption() { return QStringLiteral("Rest (heats between flights)"); }
    static QString restHint() {
        return QStringLiteral("At least this many heats are flown between two flights of a "
                              "pilot; 1 = no back-to-back flights, 0 = off");
    }
    static QString timekeepersCaption() { return QStringLiteral("Timekeepers"); }
    static QString timekeepersHint() {
        return QStringLiteral("Every pilot in the air gets a timekeeper: a pilot who flies "
                              "neither in that heat nor just before or after it");
    }
    static QString teamTimekeepersCaption() { return QStringLiteral("Team timekeepers"); }
    static QString teamTimekeepersHint() {
        return QStringLiteral("A pilot's timekeeper is from his own zone wherever the zone has "
                              "someone free");
    }
    static QString channelSpacingCaption() { return QStringLiteral("Channel spacing"); }
    static QString channelSpacingHint() {
        return QStringLiteral("Frequencies closer than this in the frequency list never share a "
                              "heat; 1 = only equal ones");
    }
    static QString fairPlacesCaption() { return QStringLiteral("Fair places"); }
    static QString fairPlacesHint() {
        return QStringLiteral("Nobody gets the same place (lane, launch spot) of his heat more "
                              "often than his share");
    }
    static QString rulesHint() {
        return QStringLiteral("Generate! draws by these rules; a contest keeps the rules it was "
                              "drawn with for Balance and redraws");
    }

    // Labels of the three contest boxes and of the three file boxes.
    static QStringList contestLabels();
    static QStringList fileLabels();
    static QString browseCaption() { return QStringLiteral("..."); }
    static QString useMatrixFolderCaption() { return QStringLiteral("Use the Matrix Folder"); }

    // Captions of the six export check boxes, in entry order.
    static QStringList excelCaptions();

    static QString okCaption() { return QStringLiteral("OK"); }
    static QString okHint() { return QStringLiteral("Exit and save changes"); }
    static QString cancelCaption() { return QStringLiteral("Cancel"); }
    static QString cancelHint() { return QStringLiteral("Exit with out saving changes"); }
    static QString applyCaption() { return QStringLiteral("&Apply"); }
    static QString applyHint() { return QStringLiteral("Save changes and continue working"); }
};

} // namespace rostrix
