#pragma once

#include "cli/FlyOffOptions.h"
#include "contest/Contest.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>

namespace rostrix {

// "rostrix-cli fly-off": reads a contest file, draws the fly-off of the top
// places of its preliminary standings, prints the finalists and their
// heats (readably or as JSON) and writes the contest with its fly-off where
// asked. A fly-off that has results is drawn again only with --replace.
class FlyOffCommand {
public:
    FlyOffCommand(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    int run(const FlyOffOptions& options);

    // "Fly-off of the top 5 places: 6 pilots" and each round's heats.
    static QString text(const Contest& contest);
    // {"requested", "finalists": [pilot indices], "rounds": [[[pilot index
    // per place, -1 for an empty place]]], "seed"}.
    static QJsonObject json(const Contest& contest);

private:
    std::optional<QStringList> sharedFrequencies(const FlyOffOptions& options,
                                                 const Contest& contest);
    int fail(const QString& message);

    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace rostrix
