#pragma once

#include "cli/Command.h"
#include "contest/Contest.h"

#include <QJsonObject>

namespace rostrix {

struct DrawVerdict;

struct VerifyOptions {
    QString contestPath;
    bool json = false;
};

// "rostrix-cli verify CONTEST.rxc": makes the contest's draw again from the
// history its file records (generation, balanced draws with their seeds,
// redraws, hand swaps) and says whether the file's draw is that draw, so a
// pilot or a jury can check that the published draw is the one the program
// made, and which rules of the field the draw breaks. Exit status 0 when it matches, 5 when it does not (with what
// differs), 2 when the file cannot be read.
class VerifySubcommand : public TypedCommand<VerifyOptions> {
public:
    QString name() const override { return QStringLiteral("verify"); }
    QString summary() const override;
    QString synopsis() const override { return QStringLiteral("CONTEST.rxc [options]"); }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<VerifyOptions, QString> read(CommandLine& line) const override;
    int run(const VerifyOptions& options, CommandContext& context) const override;

    // The history as a line a reader follows ("generated, balanced with
    // seed 7, rounds 4 on drawn again, 2 hand swaps").
    static QString historyText(const Contest& contest);
    static QString verdictText(const DrawVerdict& verdict, const Contest& contest);
    static QJsonObject verdictJson(const DrawVerdict& verdict, const Contest& contest);
    // The zone mode the contest's draw keeps the caps of.
    static ZoneMode drawnZoneMode(const Contest& contest);
};

} // namespace rostrix
