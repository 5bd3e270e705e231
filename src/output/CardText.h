#pragma once

#include "core/FileError.h"
#include "core/GeneratedContest.h"
#include "core/PilotRecord.h"
#include "core/StatusSink.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// Pieces the card builders share. Widths count characters (code points), not
// UTF-16 units or bytes, and a blank count below zero gives no blanks, so a
// width too small for its text never fails the build.
class CardText {
public:
    static QString lineEnd() { return QStringLiteral("\r\n"); }

    static int length(const QString& text);
    static QString blanks(qint64 count);
    static QString repeated(QChar ch, qint64 count);
    // The text followed by blanks up to width characters (no cut when longer).
    static QString padRight(const QString& text, qint64 width);
    // The text centred in width characters; an odd remainder puts the extra
    // blank after it.
    static QString centred(const QString& text, qint64 width);
    // A column gap as the builders use it: within 0 and the 16-bit maximum.
    static int clampGap(int gap);
    // Length of the longest pilot name; 0 for no pilots.
    static int longestNameLength(const QList<PilotRecord>& pilots);

    // The failure of a card build before anything was generated (no pilot
    // records or no matrix); nullopt when the contest can be printed.
    static std::optional<FileError> missingMatrixError(const GeneratedContest& contest);

    // Puts a built card text into the info log, replacing it; a failed build
    // instead shows its error text under the builder's name in the status
    // line and leaves the info log as it was. Returns true when shown.
    static bool showIn(StatusSink& sink, const std::variant<QString, FileError>& built,
                       const QString& procedureName);
};

} // namespace rostrix
