#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

// Where the files the program ships with lie (the read-me, the tips file,
// the workbook template): beside the program in a build folder, or in
// share/rostrix beside the installation's bin/ folder. The variable
// ROSTRIX_DATA_DIR, when set, names the folder instead.
class ProgramDataFolder {
public:
    static QString installedSubfolder() { return QStringLiteral("../share/rostrix"); }
    // The shipped files the program looks for.
    static QStringList fileNames();

    // The data folder for a program in programFolder: the first of the
    // variable's folder, programFolder and its share/rostrix that holds the
    // read-me; programFolder when none does.
    static QString locate(const QString& programFolder, const QString& variable = {});
    // Calls locate() with the environment's ROSTRIX_DATA_DIR.
    static QString locateFromEnvironment(const QString& programFolder);
};

} // namespace rostrix
