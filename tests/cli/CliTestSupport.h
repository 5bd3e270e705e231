#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace rostrix::testing {

// Whether the batch program under test was built with PDF output (it is not
// in a build without the window libraries).
inline bool cliWritesPdf() {
#ifdef ROSTRIX_CLI_WITH_PDF
    return true;
#else
    return false;
#endif
}

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// A temporary folder for roster and configuration files, and the built
// batch program run with its configuration folder pointed into it, so the
// user's own configuration never takes part.
class CliSandbox {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path(name);
    }

    // An rx2 file: the seven header lines, then the entries.
    QString writeRoster(const QString& name, const QStringList& header,
                        const QStringList& entries) const {
        QByteArray bytes;
        for (const QString& line : header + entries)
            bytes += '"' + line.toUtf8() + "\"\r\n";
        return write(name, bytes);
    }

    // extra holds environment variables to set for this run only.
    CliRun run(const QStringList& arguments,
               const QMap<QString, QString>& extra = QMap<QString, QString>()) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.start(program(), arguments);
        CliRun result;
        if (!process.waitForFinished(60000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The build names the folder the programs are built into.
    static QString program() {
        return QDir(QStringLiteral(ROSTRIX_BIN_DIR)).filePath(QStringLiteral("rostrix-cli"));
    }

private:
    QTemporaryDir m_dir;
};

// Entries "[F] - {Z} - First Last" for the given frequencies, names P0, P1, ...
inline QStringList entriesOn(const QStringList& frequencies) {
    QStringList entries;
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        entries.append(QStringLiteral("[%1] - {Z} - P%2 Lee")
                           .arg(frequencies[i])
                           .arg(i, 3, 10, QLatin1Char('0')));
    return entries;
}

inline QStringList header(const char* rounds, const char* heats, const char* contestants) {
    return {QStringLiteral("Spring Cup"),    QStringLiteral("Open"),
            QStringLiteral("J. Doe"),        QStringLiteral("5/12/2026"),
            QString::fromLatin1(rounds),     QString::fromLatin1(heats),
            QString::fromLatin1(contestants)};
}

// Six frequencies, one for each pilot of a six-pilot roster.
inline QStringList sixFrequencies() {
    return {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03"),
            QStringLiteral("D04"), QStringLiteral("E05"), QStringLiteral("F06")};
}

// A roster "cup.rx2" of six pilots on frequencies of their own, for two
// rounds of two heats of three.
inline QString sixPilotRoster(const CliSandbox& sandbox) {
    return sandbox.writeRoster(QStringLiteral("cup.rx2"), header("2", "2", "3"),
                               entriesOn(sixFrequencies()));
}

// Every file under a folder with its bytes (links and special files by
// kind), to see that a refused read or write changed nothing.
inline QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile file(path);
        files.insert(path, info.isSymLink()  ? QByteArray("link")
                           : !info.isFile()  ? QByteArray("special")
                           : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                            : QByteArray("unreadable"));
    }
    return files;
}

} // namespace rostrix::testing
