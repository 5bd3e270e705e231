#pragma once

#include "paper/ScorePrintouts.h"

#include <QString>
#include <vector>

namespace rostrix {

// The results tables (standings, round scores, team standings) as plain
// text for the terminal: each table under its title, its columns padded to
// their widest text, pilot names left-aligned and scores right-aligned.
class ScoreTablesText {
public:
    static QString text(const std::vector<ScoreTable>& tables);
    static QString table(const ScoreTable& table);
};

} // namespace rostrix
