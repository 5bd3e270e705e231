#pragma once

#include "cli/Command.h"
#include "cli/RedrawOptions.h"

namespace rostrix {

// "rostrix-cli redraw CONTEST.rxc --from-round N [options]": the later
// rounds of a saved contest drawn again (see RedrawCommand).
class RedrawSubcommand : public TypedCommand<RedrawOptions> {
public:
    QString name() const override { return QStringLiteral("redraw"); }
    QString summary() const override;
    QString synopsis() const override { return QStringLiteral("CONTEST.rxc --from-round N [options]"); }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<RedrawOptions, QString> read(CommandLine& line) const override;
    int run(const RedrawOptions& options, CommandContext& context) const override;
};

} // namespace rostrix
