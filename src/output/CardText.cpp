#include "output/CardText.h"

#include <algorithm>
#include <limits>

namespace rostrix {

int CardText::length(const QString& text) {
    int count = 0;
    for (const QChar ch : text)
        if (!ch.isLowSurrogate())
            ++count;
    return count;
}

QString CardText::blanks(qint64 count) {
    return repeated(QLatin1Char(' '), count);
}

QString CardText::repeated(QChar ch, qint64 count) {
    return count > 0 ? QString(static_cast<qsizetype>(count), ch) : QString();
}

QString CardText::padRight(const QString& text, qint64 width) {
    return text + blanks(width - length(text));
}

QString CardText::centred(const QString& text, qint64 width) {
    const qint64 spare = std::max<qint64>(0, width - length(text));
    const qint64 before = spare / 2;
    return blanks(before) + text + blanks(spare - before);
}

int CardText::clampGap(int gap) {
    return std::clamp(gap, 0, int(std::numeric_limits<qint16>::max()));
}

int CardText::longestNameLength(const QList<PilotRecord>& pilots) {
    int longest = 0;
    for (const PilotRecord& pilot : pilots)
        longest = std::max(longest, length(pilot.name));
    return longest;
}

std::optional<FileError> CardText::missingMatrixError(const GeneratedContest& contest) {
    if (contest.hasMatrix() && contest.pilotCount() > 0)
        return std::nullopt;
    return FileError{FileError::applicationDefined().number,
                     QStringLiteral("No contest matrix has been generated yet.")};
}

bool CardText::showIn(StatusSink& sink, const std::variant<QString, FileError>& built,
                      const QString& procedureName) {
    if (const auto* error = std::get_if<FileError>(&built)) {
        sink.setStatus(error->textFor(procedureName));
        return false;
    }
    sink.setInfoText(std::get<QString>(built));
    return true;
}

} // namespace rostrix
