#pragma once

#include "cli/Command.h"

namespace rostrix {

struct FilesOptions {};

// "rostrix-cli files": each file the program ships with and where it was
// found or missed.
class FilesSubcommand : public TypedCommand<FilesOptions> {
public:
    QString name() const override { return QStringLiteral("files"); }
    QString summary() const override;
    QString synopsis() const override { return QString(); }
    QList<QCommandLineOption> options() const override { return {}; }

    std::variant<FilesOptions, QString> read(CommandLine& line) const override;
    int run(const FilesOptions& options, CommandContext& context) const override;
};

} // namespace rostrix
