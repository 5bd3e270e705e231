#pragma once

#include "contest/Contest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// A contest as the JSON object of the contest file, and back. Reading checks
// every field and names the first one that is missing, of the wrong kind or
// out of range.
class ContestJson {
public:
    // The longest text a field may hold: what a text field of the window
    // and a spreadsheet cell take.
    static constexpr int LongestText = 32767;

    static QJsonObject write(const Contest& contest);
    static std::variant<Contest, QString> read(const QJsonObject& object);

    static QString stepName(DrawStep::Kind kind);
    // A balanced step's zone mode as the file names it ("loose", "strict").
    static QString zoneModeName(ZoneMode mode);
    static std::optional<ZoneMode> zoneModeOf(const QString& name);

    // The matrix as rounds of heats of places, each place a pilot index or
    // the empty-place mark: the contest file's "matrix" and the command
    // line's matrix report alike.
    static QJsonArray matrixArray(const ContestMatrix& matrix);
};

} // namespace rostrix
