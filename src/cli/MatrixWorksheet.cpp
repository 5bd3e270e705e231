#include "cli/MatrixWorksheet.h"

#include "excel/BiffWorksheetWriter.h"

namespace rostrix {

QString MatrixWorksheet::slotText(const GeneratedContest& contest, qint16 pilotIndex) {
    const PilotRecord* pilot = contest.pilot(pilotIndex);
    if (!pilot)
        return {};
    return pilot->nameWithFrequency();
}

std::optional<FileError> MatrixWorksheet::write(const GeneratedContest& contest,
                                                const QString& fileName) {
    const ContestMatrix& matrix = contest.matrix;
    // Each round takes its title row, the heat row, one row per slot and a
    // blank row (none after the last round); each heat takes a column.
    const qint64 rows = static_cast<qint64>(matrix.rounds()) * (matrix.slotsPerHeat() + 3) - 1;
    if (matrix.heats() > BiffWorksheetWriter::MaxColumns || rows > BiffWorksheetWriter::MaxRows)
        return FileError{5, QStringLiteral("the matrix needs %1 columns and %2 rows, but a BIFF2 "
                                           "worksheet holds at most %3 columns and %4 rows.")
                                .arg(matrix.heats())
                                .arg(rows)
                                .arg(BiffWorksheetWriter::MaxColumns)
                                .arg(BiffWorksheetWriter::MaxRows)};
    BiffWorksheetWriter writer;
    if (auto error = writer.openFile(fileName))
        return error;
    int row = 1;
    for (int round = 1; round <= matrix.rounds(); ++round) {
        if (auto error = writer.writeString(row, 1, QStringLiteral("Round No. %1").arg(round)))
            return error;
        ++row;
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            if (auto error = writer.writeString(row, heat, QStringLiteral("Heat No. %1").arg(heat)))
                return error;
        ++row;
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot, ++row) {
            for (int heat = 1; heat <= matrix.heats(); ++heat) {
                const QString text = slotText(contest, matrix.at(round, heat, slot));
                if (text.isEmpty())
                    continue;
                if (auto error = writer.writeString(row, heat, text))
                    return error;
            }
        }
        ++row; // a blank row between rounds
    }
    return writer.closeFile();
}

} // namespace rostrix
