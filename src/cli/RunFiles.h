#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace rostrix {

// The files one run of a command reads and the files it writes, so that no
// output replaces an input (a roster, a contest, the configuration, the
// workbook template) and no two outputs name one file, whatever the
// spelling of their paths (links, "..", other names of the same file).
// Checked before any work is done.
//
// An input a command may update in place (the contest "redraw --out"
// writes back) names the one option allowed to write it; such a write is
// guarded instead by the input's stamp (see FileStamp) when it happens.
// Every other output naming that input is a clash.
class RunFiles {
public:
    // what: how the message names the input ("the pilot file in use", "the
    // configuration file this run reads"); updatedBy: the output option that
    // may write it back ("--out"), none when nothing may.
    void addInput(const QString& path, const QString& what, const QString& updatedBy = QString());
    // option: the option that names the output ("--xlsx").
    void addOutput(const QString& path, const QString& option);

    // The first clash, as the message to print; nothing when there is none.
    std::optional<QString> clash() const;

    // Whether path names the same file as the input path.
    static bool sameFile(const QString& path, const QString& inputPath);

    // How the messages name the usual inputs.
    static QString rosterInUse() { return QStringLiteral("the pilot file in use"); }
    static QString contestRead() { return QStringLiteral("the contest file this run reads"); }
    static QString settingsRead() { return QStringLiteral("the configuration file this run reads"); }
    static QString templateRead() { return QStringLiteral("the workbook template this run reads"); }

private:
    struct Input {
        QString path;
        QString what;
        QString updatedBy;
    };
    struct Output {
        QString path;
        QString option;
    };
    QList<Input> m_inputs;
    QList<Output> m_outputs;
};

} // namespace rostrix
