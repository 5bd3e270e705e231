#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"
#include "core/GeneratedContest.h"
#include "excel/ExportProgress.h"
#include "excel/Workbook.h"
#include "scoring/Standings.h"

namespace rostrix {

// Fills a copy of the template workbook with the sheets of a generated
// contest: one sheet per round, all rounds on one sheet, the score sheet and
// the heat cards, each made from its template sheet, in front of the sheets
// already there; then hides the template sheets. The matrix is read within
// its own bounds, and a slot's frequency comes from the pilot records of the
// same generation. Failures throw ExportFailure.
class ContestWorkbookBuilder {
public:
    ContestWorkbookBuilder(const GeneratedContest& contest, const ContestInfo& info,
                           const ExportChoices& choices);

    void setProgressCallback(ExportProgressCallback callback) { m_callback = std::move(callback); }
    // The contest's standings: the score sheet then holds each pilot's
    // round scores and his total (without his discards, less his
    // penalties) instead of waiting to be typed into.
    void setStandings(const Standings* standings) { m_standings = standings; }

    // Builds the sheets into the workbook, which starts as the template.
    void build(Workbook& workbook);

    // The text of a slot on the round sheets: "[A05] John Smith" with the
    // frequency choice on, the bare name otherwise, empty for an empty slot.
    QString slotText(qint16 pilotIndex) const;

private:
    // The row of a slot's pilot in a round block whose heading row is 5:
    // with timekeepers every slot takes two rows, the pilot's and under it
    // "Timer: Ann Lee".
    int slotRow(int slot) const;
    QString timerText(int round, int heat, int slot) const;
    // The slot's pilot (and timekeeper) in the block whose rows start `top`
    // rows below the first block's.
    void setSlot(Worksheet& sheet, int top, int round, int heat, int slot) const;
    void addRoundSheets(Workbook& workbook);
    void addAllRoundsSheet(Workbook& workbook);
    void addScoreSheet(Workbook& workbook);
    void fillScores(Worksheet& sheet, int pilot, int row, int totalColumn) const;
    void addHeatSheet(Workbook& workbook);
    static void keepRepeatedRowsAboveRoundBlocks(Worksheet& sheet);
    void fillHeatCard(Worksheet& sheet, int pilot, int top, int column) const;
    void fillTimingLines(Worksheet& sheet, int pilot, int top, int column) const;
    // Rows from one pair of heat cards to the next.
    int heatBlockRows() const;
    void setContestCells(Worksheet& sheet) const;
    QString pilotName(int pilot) const;

    void startBar(int maximum);
    void advanceBar();
    void setOverall(int percent);

    const GeneratedContest& m_contest;
    const ContestInfo& m_info;
    const ExportChoices& m_choices;
    int m_rounds;
    int m_heats;
    int m_slots;
    int m_pilots;
    int m_rowsPerSlot; // 2 with timekeepers: the pilot and his timer
    // Sheets made so far: each new one goes after them, so the sheets
    // come in the order they are made (round 1 first).
    int m_made = 0;
    ExportProgress m_progress;
    ExportProgressCallback m_callback;
    const Standings* m_standings = nullptr;
};

} // namespace rostrix
