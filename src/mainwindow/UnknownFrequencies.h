#pragma once

#include "document/ContestDocument.h"
#include "core/MessageBoxService.h"
#include "mainwindow/MainFormState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace rostrix {

class RosterEditor;

// The pilots of a roster being loaded whose frequency the frequency picker
// lacks (the settings' list less its no-fly frequencies), and what becomes of
// them. Before the roster replaces the window's one, a question lists them and
// offers to add their frequencies to the settings (one click, so a fresh
// install with an empty list opens any roster), to leave those pilots out for
// now, or to load nothing. Left-out pilots stay with the roster
// (PilotLists::leftOut) so a save writes them back; the roster file itself is
// never changed here.
class UnknownFrequencies {
public:
    // What the question found: the frequencies in the order first met (in
    // the spelling first met), each with the names of its pilots.
    struct Found {
        QStringList frequencies;
        QList<QStringList> names;
        int pilots = 0;

        bool isEmpty() const { return frequencies.isEmpty(); }
    };

    // Adds frequencies to the settings' list and reads the settings again.
    // Returns those added and, on a failed write, what went wrong.
    struct Addition {
        QStringList added;
        QString failure;
    };
    using Adder = std::function<Addition(const QStringList&)>;

    UnknownFrequencies(MainFormState& state, ContestDocument& document,
                       MessageBoxService& messages);

    // Without an adder, "Add to Frequency List" is not offered.
    void setAdder(Adder adder) { m_adder = std::move(adder); }

    // The entries whose frequency is not among the usable ones (case
    // ignored). With no usable frequency at all, every entry is found.
    static Found find(const QStringList& entries, const QStringList& usable);

    // The question for the pilots found in the roster file `fileTitle`;
    // `listEmpty`: the settings hold no usable frequency at all.
    static MessageRequest question(const Found& found, const QString& fileTitle, bool listEmpty,
                                   bool canAdd);

    // Asks about the entries of a roster about to be loaded, and adds the
    // frequencies when told to. False when the load is cancelled.
    bool askBeforeLoad(const QStringList& entries, const QString& fileTitle);

    // Once the loaded roster is in the lists: leaves out the pilots whose
    // frequency is still not usable (each reported in the Text Window) and
    // keeps them for a save.
    void leaveOutUnusable(RosterEditor& roster, const QString& fileTitle);

    // After the settings changed: the left-out pilots whose frequency is
    // usable now join the roster again.
    void takeBackUsable(RosterEditor& roster);

    static QString leftOutStatus(int pilots, const QString& fileTitle);
    // Appended to the Text Window after the reports of the left-out pilots.
    static QString leftOutNote(int pilots, const QString& fileTitle);

private:
    MainFormState& m_state;
    ContestDocument& m_document;
    MessageBoxService& m_messages;
    Adder m_adder;
    // The frequencies the last question added, for the load's status line.
    QStringList m_added;
};

} // namespace rostrix
