#pragma once

#include "core/StatusSink.h"
#include "storage/IniDocument.h"
#include "storage/IniFile.h"
#include "storage/Settings.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// LoadConfiguration without the window: reads the configuration into a
// Settings record and, on the first run, writes the first-run defaults.
// A value that does not convert, or a no-fly position outside the list,
// does not stop the load: that value takes its key's default, the rest is
// read as usual, and the record's problems name the setting and the value.
class ConfigurationLoader {
public:
    // The file name the first run proposes for pilot lists.
    static QString firstRunPilotFileName() { return QStringLiteral("pilots.rx2"); }

    // Reads the settings and writes nothing (the batch command uses this).
    // Contest defaults are read only when loadContestInfo is true.
    static Settings read(const IniDocument& document, bool loadContestInfo);
    static Settings read(const IniFile& file, bool loadContestInfo);

    // LoadConfiguration: reads the settings, then writes the first-run
    // defaults when they are due. Problems, if any, go to the status line.
    static Settings load(const IniFile& file, bool loadContestInfo, const QString& programFolder,
                         StatusSink* status = nullptr);

    // WriteFirstRunDefaults: M_PATH and P_PATH get the program's folder with
    // one trailing "/", FILENAME "pilots.rx2", CONFIG "1"; the record's file
    // settings follow. A failed write is added to the record's problems.
    static void writeFirstRunDefaults(const IniFile& file, const QString& programFolder,
                                      Settings& settings);

    // The folder with exactly one trailing separator added when it has none.
    static QString folderWithSeparator(const QString& folder);

    // The picker's order: ascending without regard to case, ties broken by
    // code units, so the order is fixed and saved positions stay valid.
    static void sortFrequencies(QStringList& frequencies);
    // The order sortFrequencies uses, for lists kept sorted entry by entry.
    static bool frequencyLess(const QString& a, const QString& b);

    // The iteration limit stored under PROGRAM/MAXI (a whole number from 1
    // to 32767), or the default 200 with a problem message for a bad value.
    static int iterationLimit(const IniDocument& document, QStringList* problems = nullptr);

    // All problems of a record as one status-line text.
    static QString problemsText(const Settings& settings);
};

} // namespace rostrix
