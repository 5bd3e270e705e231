#pragma once

#include "core/MessageBoxService.h"
#include "results/ScoreDocument.h"

#include <QString>
#include <optional>

namespace rostrix {

// The "Fly-off…" dialog without the window: the director picks how many
// top places go through and how many rounds they fly; the dialog says who
// that is, and drawing adds the fly-off rounds to the contest (a change
// Undo takes back). Drawing again over fly-off results asks first.
class FlyOffModel {
public:
    static constexpr int DefaultRounds = 3;

    FlyOffModel(ScoreDocument& document, MessageBoxService& messages);

    // What the dialog starts with: the places the last fly-off took, else
    // the top 10 (fewer with fewer pilots); DefaultRounds or the last
    // fly-off's rounds.
    int suggestedPlaces() const;
    int suggestedRounds() const;

    // "The top 5 places take 6 pilots: Ann Lee, ..." or why none go through.
    QString preview(int places) const;

    // Draws the fly-off. Nothing when drawn, else the reason (also when the
    // director keeps the fly-off he has).
    std::optional<QString> draw(int places, int rounds);

    static QString redrawQuestion();

private:
    ScoreDocument& m_document;
    MessageBoxService& m_messages;
};

} // namespace rostrix
