#include "output/MatrixFileWriter.h"

#include "core/SafeFileWriter.h"
#include "core/TextCodec.h"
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

// The heat-card file could not be put in place after the matrix file was,
// and the system refused to put the old matrix file back: says so.
QString mismatchText(const QString& matrixFile) {
    return QStringLiteral(" The new matrix file %1 is in place, but the heat-card file still "
                          "holds the earlier heat cards: save the matrix again.")
        .arg(QDir::toNativeSeparators(matrixFile));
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
                                        const QString& fileName, StatusSink& sink,
                                        FileSystemCalls& calls) {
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

    result.heatCardPath = heatCardFileName(fileName);
    const QString heatProcedure = HeatCardBuilder::procedureName();
    const std::optional<QString> heatCards =
        builtText(HeatCardBuilder::build(contest, info), heatProcedure, sink, result);
    if (!heatCards)
        return result;
    result.heatCardText = *heatCards;

    // Both files or neither: a matrix file beside heat cards of another
    // draw would send pilots to the wrong heats.
    const SafeFileWriter::SetResult written = SafeFileWriter(calls).writeSet(
        {{fileName, TextCodec::encodeUtf8(result.roundCardText + CardText::lineEnd())},
         {result.heatCardPath, TextCodec::encodeUtf8(result.heatCardText + CardText::lineEnd())}});
    result.matrixFileWritten = written.replaced.value(0);
    result.heatCardFileWritten = written.replaced.value(1);
    if (!written.error || written.failedPart == 1)
        sink.setInfoText(result.heatCardText);
    if (written.error) {
        QString text = written.error->textFor(written.failedPart == 0 ? roundProcedure
                                                                      : heatProcedure);
        if (result.matrixFileWritten)
            text += mismatchText(fileName);
        reportFailure(text, sink, result);
    }
    return result;
}

} // namespace rostrix
