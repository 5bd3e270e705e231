#pragma once

#include "paper/FixedPitchText.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

namespace rostrix {

// How a fixed-pitch text goes onto paper.
struct FixedPitchPlan {
    PageOrientation orientation = PageOrientation::Portrait;
    double fontSize = 10.0;
    int charactersPerLine = 0;
    int linesPerPage = 0;
    // Each page's lines, block gaps included.
    QList<QStringList> pages;
};

// Pages of a fixed-pitch text: the preferred orientation when its widest
// line fits, else landscape with the font shrunk down to SmallestSize;
// lines still too wide are cut into slices at a column that is blank in
// every line of the block (nothing is lost: each slice prints below the
// one before), in the size giving the fewest slices. Blocks stay together
// on a page when they fit one.
class FixedPitchLayout {
public:
    static constexpr double LargestSize = 10.0;
    static constexpr double SmallestSize = 8.0;

    FixedPitchLayout(const TextMetrics& metrics, const PageSetup& setup);

    FixedPitchPlan plan(const FixedPitchText& text) const;
    // Pages without the header lines and page numbers (PageFrame adds those).
    PrintedDocument layout(const FixedPitchText& text) const;

    // The block cut into slices of at most width characters, each cut where
    // no line has a word across it when such a column exists.
    static QList<QStringList> slices(const QStringList& block, int width);
    // Lines onto pages of linesPerPage lines, one empty line between blocks,
    // a block moved to the next page when it fits there but not here.
    static QList<QStringList> paginate(const QList<QStringList>& blocks, int linesPerPage);

private:
    double characterWidth(double fontSize) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
