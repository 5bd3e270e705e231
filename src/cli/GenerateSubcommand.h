#pragma once

#include "cli/Command.h"
#include "cli/GenerateOptions.h"

namespace rostrix {

// "rostrix-cli generate ROSTER [options]": the matrix of a roster and its
// paperwork (see GenerateCommand).
class GenerateSubcommand : public TypedCommand<GenerateOptions> {
public:
    QString name() const override { return QStringLiteral("generate"); }
    QString summary() const override;
    QString synopsis() const override { return QStringLiteral("ROSTER [options]"); }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<GenerateOptions, QString> read(CommandLine& line) const override;
    int run(const GenerateOptions& options, CommandContext& context) const override;
};

} // namespace rostrix
