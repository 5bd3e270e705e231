#include "paper/FixedPitchText.h"

#include <algorithm>

namespace rostrix {

namespace {

// Trailing blanks carry nothing on paper.
QString withoutTrailingBlanks(QString line) {
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

} // namespace

FixedPitchText FixedPitchText::fromText(const QString& title, const QString& text) {
    FixedPitchText document;
    document.title = title;
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList block;
    int emptyRun = 0;
    const auto closeBlock = [&] {
        while (!block.isEmpty() && block.last().isEmpty())
            block.removeLast();
        if (!block.isEmpty())
            document.blocks.append(block);
        block.clear();
    };
    for (const QString& rawLine : unified.split(QLatin1Char('\n'))) {
        const QString line = withoutTrailingBlanks(rawLine);
        if (line.isEmpty()) {
            ++emptyRun;
            if (emptyRun == 2)
                closeBlock();
            else if (!block.isEmpty() && emptyRun == 1)
                block.append(line);
            continue;
        }
        emptyRun = 0;
        block.append(line);
    }
    closeBlock();
    return document;
}

int FixedPitchText::widestLine() const {
    qsizetype widest = 0;
    for (const QStringList& block : blocks)
        for (const QString& line : block)
            widest = std::max(widest, line.size());
    return static_cast<int>(widest);
}

} // namespace rostrix
