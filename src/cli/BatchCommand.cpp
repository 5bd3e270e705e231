#include "cli/BatchCommand.h"

#include "cli/GenerateCommand.h"
#include "cli/GenerateOptions.h"
#include "cli/RedrawCommand.h"
#include "cli/RedrawOptions.h"
#include "storage/ProgramDataFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace rostrix {

QString BatchCommand::usage() {
    return QStringLiteral(
        "Usage: rostrix-cli generate ROSTER [options]\n"
        "       rostrix-cli redraw CONTEST.rxc --from-round N [options]   (redraw --help)\n"
        "       rostrix-cli files     lists the files the program ships with and where\n"
        "                             they were found (exit status 2 when one is missing)\n"
        "\n"
        "Generates the contest matrix of a roster (.rx2 or older-format .txt file).\n"
        "\n"
        "  --rounds N, --heats N     default: the roster file's values (2 for .txt)\n"
        "  --contestants N           default: pilots over heats, rounded up\n"
        "  --max-iterations N        default: the configuration's limit (200)\n"
        "  --raise-heats             raise too few heats to the minimum instead of stopping\n"
        "  --frequencies A01,B02,... usable frequencies; pilots on others are removed\n"
        "                            (default: the configuration's frequency list)\n"
        "  --shared-frequencies 2.4,... frequencies whose pilots may fly together\n"
        "                            (default: the configuration's shared list)\n"
        "  --config FILE             configuration file to read (never written)\n"
        "  --json                    print the result as one JSON object\n"
        "  --round-cards             print the round cards\n"
        "  --heat-cards              print the heat cards\n"
        "  --save-matrix FILE        write the matrix text file and the heat-card file\n"
        "  --save-contest FILE       write the contest file (.rxc) to carry on later\n"
        "  --worksheet FILE          write the matrix as a BIFF2 worksheet\n"
        "  --xlsx FILE               write the workbook\n"
        "  --sheets rounds,all,scores,heats   workbook sheets (default: configuration)\n"
        "  --freq-ch, --no-freq-ch   frequencies in the workbook's names or not\n"
        "  --contest T, --class T, --date T   contest texts for the paperwork\n"
        "  --pdf FILE                write printouts as PDF (page setup: configuration)\n"
        "  --print rounds,cards,heatcards,report   printouts in the PDF (default: rounds)\n"
        "  --fairness                print the draw fairness report\n"
        "  --balanced                balance the draw (meetings spread evenly)\n"
        "  --seed N, --budget N      its random seed (1) and evaluations (30000000)\n"
        "  --zone-mode none|loose|strict   zone rule (default: the configuration's)\n"
        "\n"
        "Exit status: 0 every round placed, 3 a round went over the iteration limit,\n"
        "2 bad input or usage.\n");
}

bool BatchCommand::wantsPdf(const QStringList& arguments) {
    return std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& argument) {
        return argument == QStringLiteral("--pdf") || argument.startsWith(QStringLiteral("--pdf="));
    });
}

int BatchCommand::listDataFiles(QTextStream& out, const QString& programFolder) {
    bool allFound = true;
    for (const QString& name : ProgramDataFolder::fileNames()) {
        const QString path = QDir(programFolder).filePath(name);
        const bool found = QFileInfo(path).isFile();
        allFound = allFound && found;
        out << (found ? QStringLiteral("found   ") : QStringLiteral("missing "))
            << QDir::toNativeSeparators(path) << QLatin1Char('\n');
    }
    return allFound ? 0 : GenerateCommand::BadInput;
}

int BatchCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                      const QString& programFolder, const PdfRenderer* pdf) {
    const QString command = arguments.value(0);
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") ||
        command == QStringLiteral("help")) {
        out << usage();
        return 0;
    }
    if (command == QStringLiteral("redraw")) {
        const auto redraw = RedrawOptions::parse(arguments.mid(1));
        if (const QString* problem = std::get_if<QString>(&redraw)) {
            err << QStringLiteral("rostrix-cli: ") << *problem << QLatin1Char('\n')
                << RedrawOptions::usage();
            return GenerateCommand::BadInput;
        }
        if (std::get<RedrawOptions>(redraw).helpWanted) {
            out << RedrawOptions::usage();
            return 0;
        }
        return RedrawCommand(out, err).run(std::get<RedrawOptions>(redraw));
    }
    if (command == QStringLiteral("files"))
        return listDataFiles(out, programFolder);
    if (command != QStringLiteral("generate")) {
        err << (command.isEmpty()
                    ? QStringLiteral("rostrix-cli: no command given.\n")
                    : QStringLiteral("rostrix-cli: unknown command \"%1\".\n").arg(command))
            << usage();
        return GenerateCommand::BadInput;
    }
    const auto parsed = GenerateOptions::parse(arguments.mid(1));
    if (const QString* problem = std::get_if<QString>(&parsed)) {
        err << QStringLiteral("rostrix-cli: ") << *problem << QLatin1Char('\n') << usage();
        return GenerateCommand::BadInput;
    }
    const GenerateOptions& options = std::get<GenerateOptions>(parsed);
    if (options.helpWanted) {
        out << usage();
        return 0;
    }
    return GenerateCommand(out, err, programFolder, pdf).run(options);
}

} // namespace rostrix
