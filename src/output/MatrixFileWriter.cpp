#include "output/MatrixFileWriter.h"

#include "core/TextFile.h"
#include "output/CardText.h"
#include "output/HeatCardBuilder.h"
#include "output/RoundCardBuilder.h"

#include <QDir>
#include <optional>
#include <variant>

namespace rostrix {

namespace {

const QString MatrixSuffix = QStringLiteral("-Matrix.txt");
const QString HeatCardSuffix = QStringLiteral("-Heat Card.txt");

bool isSeparator(QChar ch) {
    return ch == QLatin1Char('/') || ch == QDir::separator();
}

// Position where the extension of the file-name part starts, or -1 when it
// has none. A leading dot (".cards") names the file, it is no extension.
qsizetype extensionStart(const QString& path) {
    qsizetype nameStart = 0;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path[i])) {
            nameStart = i + 1;
            break;
        }
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart ? dot : -1;
}

QString plainFileNamePart(QString text) {
    text.replace(QLatin1Char('/'), QLatin1Char('_'));
    text.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return text;
}

// Keeps the failure's status-line text in the result and shows it.
void reportFailure(const QString& text, StatusSink& sink, MatrixSaveResult& result) {
    result.errorText = text;
    sink.setStatus(text);
}

// The built card text, or nothing after reporting the build's failure under
// the builder's name.
std::optional<QString> builtText(const std::variant<QString, FileError>& built,
                                 const QString& procedure, StatusSink& sink,
                                 MatrixSaveResult& result) {
    if (const auto* error = std::get_if<FileError>(&built)) {
        reportFailure(error->textFor(procedure), sink, result);
        return std::nullopt;
    }
    return std::get<QString>(built);
}

// Writes the text plus the file's own line end; on failure reports it under
// the builder's name and returns false.
bool writeCardFile(const QString& path, const QString& text, const QString& procedure,
                   StatusSink& sink, MatrixSaveResult& result) {
    if (auto error = TextFile::writeTextAtomically(path, text + CardText::lineEnd())) {
        reportFailure(error->textFor(procedure), sink, result);
        return false;
    }
    return true;
}

} // namespace

QString MatrixFileWriter::proposedFileName(const ContestInfo& info) {
    return plainFileNamePart(info.name) + QLatin1Char('-') + plainFileNamePart(info.contestClass) +
           MatrixSuffix;
}

QString MatrixFileWriter::heatCardFileName(const QString& matrixFileName) {
    if (matrixFileName.endsWith(MatrixSuffix, Qt::CaseInsensitive))
        return matrixFileName.chopped(MatrixSuffix.size()) + HeatCardSuffix;
    const qsizetype extension = extensionStart(matrixFileName);
    const QString stem = extension >= 0 ? matrixFileName.left(extension) : matrixFileName;
    return stem + HeatCardSuffix;
}

MatrixSaveResult MatrixFileWriter::save(const GeneratedContest& contest, const ContestInfo& info,
                                        const QString& fileName, StatusSink& sink) {
    MatrixSaveResult result;
    if (fileName.isEmpty()) {
        reportFailure(FileError::badFileName().textFor(procedureName()), sink, result);
        return result;
    }
    const QString roundProcedure = RoundCardBuilder::procedureName();
    const std::optional<QString> roundCards =
        builtText(RoundCardBuilder::build(contest, info, RoundCardBuilder::FileGap), roundProcedure,
                  sink, result);
    if (!roundCards)
        return result;
    result.roundCardText = *roundCards;
    sink.setInfoText(result.roundCardText);
    if (!writeCardFile(fileName, result.roundCardText, roundProcedure, sink, result))
        return result;
    result.matrixFileWritten = true;

    result.heatCardPath = heatCardFileName(fileName);
    const QString heatProcedure = HeatCardBuilder::procedureName();
    const std::optional<QString> heatCards =
        builtText(HeatCardBuilder::build(contest, info), heatProcedure, sink, result);
    if (!heatCards)
        return result;
    result.heatCardText = *heatCards;
    sink.setInfoText(result.heatCardText);
    result.heatCardFileWritten =
        writeCardFile(result.heatCardPath, result.heatCardText, heatProcedure, sink, result);
    return result;
}

} // namespace rostrix
