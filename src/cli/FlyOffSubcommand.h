#pragma once

#include "cli/Command.h"
#include "cli/FlyOffOptions.h"

namespace rostrix {

// "rostrix-cli fly-off CONTEST.rxc --pilots N --rounds M": draws the
// fly-off of a scored contest (see FlyOffCommand).
class FlyOffSubcommand : public TypedCommand<FlyOffOptions> {
public:
    QString name() const override { return QStringLiteral("fly-off"); }
    QString summary() const override;
    QString synopsis() const override {
        return QStringLiteral("CONTEST.rxc --pilots N --rounds M [options]");
    }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<FlyOffOptions, QString> read(CommandLine& line) const override;
    int run(const FlyOffOptions& options, CommandContext& context) const override;
};

} // namespace rostrix
