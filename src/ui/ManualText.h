#pragma once

#include <QString>

namespace rostrix {

// The director's manual shown by Help, "Manual" (F1): the director's part of
// the read-me (everything before its developers' part), shipped beside the
// program as manual.md, so the manual and the read-me never say different
// things.
class ManualText {
public:
    static QString fileName() { return QStringLiteral("manual.md"); }

    // The manual from the text of the read-me: the developers' part and the
    // pictures (which the program does not ship) left out.
    static QString directorPart(const QString& readme);

    // The manual read from the data folder, or a short page saying why
    // there is none, so Help never shows an empty window.
    static QString load(const QString& dataFolder);
};

} // namespace rostrix
