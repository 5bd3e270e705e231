#pragma once

#include "contest/Contest.h"
#include "core/DrawFingerprint.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// What playing a contest's history again gave.
struct ReplayOutcome {
    // The contest as its history makes it; nothing when a step could not
    // be played (problems says why).
    std::optional<Contest> contest;
    QStringList problems;
};

// Whether a contest file's draw is the one its history makes.
struct DrawVerdict {
    bool matches = false;
    // What differs, a sentence each (the first few places and pilots).
    QStringList differences;
    // The file's draw, and the draw its history makes.
    QString fingerprint;
    QString remadeFingerprint;
    // The fingerprint the file records as it was saved; empty for files
    // that record none (version 1), whose fingerprint is their draw's.
    QString recordedFingerprint;
    // The revision of the balanced draw that balanced the file when it is
    // not this program's (its history cannot be made again here); 0 else.
    int earlierRevision = 0;
};

// Makes a contest's draw again from its recorded history with this
// program's own draw: the generation from the first roster and the numbers,
// every Balance with its seed, every redraw with the roster of its time,
// every hand swap; then compares the result with the file, place by place.
//
// The file holds the pilots of every stage: the first roster is the pilots
// who fly the first round (all of them when a redraw started at round 1),
// a redraw's roster the pilots who fly its first redrawn round, late
// pilots added after the others in the order of the records. The places
// per heat the generation was asked for are the file's own unless a redraw
// raised them; then the smallest count that makes the file's draw again is
// taken, from the fewest the first roster needs.
//
// A file that records its fingerprint is also held to it: a draw changed
// inside the file after it was saved no longer sums to it, and a remade
// draw of another seed or checksum does not match it.
class DrawReplay {
public:
    static ReplayOutcome remake(const Contest& file);
    static DrawVerdict verify(const Contest& file,
                              const std::optional<DrawFingerprint>& recorded = std::nullopt);

    // The places and pilots in which two draws differ, at most `most`.
    static QStringList differences(const GeneratedContest& file, const GeneratedContest& remade,
                                   int most = MostListed);
    static constexpr int MostListed = 12;

    // The balanced draw's seed a contest's fingerprint names: the last
    // Balance's or balanced redraw's, nothing when the draw was never
    // balanced.
    static std::optional<quint64> seedOf(const Contest& contest);

private:
    static ReplayOutcome remake(const Contest& file, int generatedPlaces);
};

} // namespace rostrix
