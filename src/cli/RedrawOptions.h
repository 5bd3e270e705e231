#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace rostrix {

// The command line of "rostrix-cli redraw CONTEST.rxc --from-round N ...".
struct RedrawOptions {
    QString contestPath;
    int fromRound = 0;
    std::optional<QString> rosterPath;
    bool balanced = false;
    std::optional<quint64> seed;
    std::optional<long long> budget;
    std::optional<QString> zoneMode;              // none, loose or strict
    std::optional<QStringList> sharedFrequencies; // replaces the configured shared list
    std::optional<QString> outPath;
    bool json = false;
    bool helpWanted = false;

    // Reads the arguments that follow "redraw"; flags take their value as
    // the next argument or after "=". The options or what is wrong.
    static std::variant<RedrawOptions, QString> parse(const QStringList& arguments);

    static QString usage();
};

} // namespace rostrix
