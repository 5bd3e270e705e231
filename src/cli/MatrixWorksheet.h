#pragma once

#include "core/FileError.h"
#include "core/GeneratedContest.h"

#include <QString>
#include <optional>

namespace rostrix {

// The matrix as a BIFF2 worksheet: one block per round, a "Round No. " row,
// a "Heat No. " row naming the heats across, then one row per slot holding
// the slot texts of the round cards ("[A01] Ann Lee"; empty places blank),
// and a blank row before the next round.
class MatrixWorksheet {
public:
    static std::optional<FileError> write(const GeneratedContest& contest, const QString& fileName);

    // The text of one place, as the round cards show it (empty when nobody flies there).
    static QString slotText(const GeneratedContest& contest, qint16 pilotIndex);
};

} // namespace rostrix
