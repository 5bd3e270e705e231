#pragma once

#include <QString>
#include <QStringList>

namespace rostrix {

// Splits file text into its lines. A line ends in CR LF, a lone CR or a lone
// LF, so files from any platform read alike; a final line end adds no empty
// line.
class TextLines {
public:
    static QStringList split(const QString& text);
};

} // namespace rostrix
