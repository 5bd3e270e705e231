/*
 * Builds the contest page and the draw CSV from one ContestOutputSource. page copies the draw,
 * rules, fairness figures and seed into ContestFactsInput to get the fact sentences, then hands
 * them to ContestPage together with the info, standings and fingerprint. csv always writes a
 * header line, even when the source has no draw.
 */
#include "publish/ContestPublication.h"

#include "publish/ContestFacts.h"
#include "publish/ContestPage.h"
#include "publish/DrawCsv.h"

namespace rostrix {

QByteArray ContestPublication::page(const ContestOutputSource& source) {
    ContestFactsInput facts;
    facts.drawn = source.drawn;
    facts.sharedFrequencies = source.sharedFrequencies;
    facts.rules = source.rules;
    facts.fairness = source.fairness;
    facts.seed = source.seed;
    ContestPageInput page;
    page.info = source.info;
    page.drawn = source.drawn;
    page.standings = source.standings;
    page.fingerprint = source.fingerprint();
    page.facts = ContestFacts::lines(facts);
    return ContestPage::html(page);
}

QByteArray ContestPublication::csv(const ContestOutputSource& source) {
    // A function-local empty contest used when the source has no draw, so write gets a reference
    // either way.
    static const GeneratedContest none;
    return DrawCsv::write(source.drawn != nullptr ? *source.drawn : none, source.standings);
}

// There are no standings without a matrix, or before any preliminary or fly-off result is entered.
std::optional<Standings> ContestPublication::standingsOf(const ScoredContest& contest) {
    if (!contest.drawn.hasMatrix() ||
        (contest.scores.results.empty() && contest.scores.flyOff.results.empty()))
        return std::nullopt;
    return Standings::of(contest);
}

} // namespace rostrix
