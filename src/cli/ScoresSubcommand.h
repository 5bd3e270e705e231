#pragma once

#include "cli/Command.h"
#include "cli/ScoresOptions.h"

namespace rostrix {

// "rostrix-cli scores CONTEST.rxc [options]": the results of a contest and
// its standings (see ScoresCommand).
class ScoresSubcommand : public TypedCommand<ScoresOptions> {
public:
    QString name() const override { return QStringLiteral("scores"); }
    QString summary() const override;
    QString synopsis() const override { return QStringLiteral("CONTEST.rxc [options]"); }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<ScoresOptions, QString> read(CommandLine& line) const override;
    int run(const ScoresOptions& options, CommandContext& context) const override;
};

} // namespace rostrix
