#include "excel/ContestWorkbookBuilder.h"

#include "excel/ExportFailure.h"
#include "scoring/ScoreRounding.h"

#include <algorithm>
#include <limits>

namespace rostrix {

namespace {

const QString RoundTemplate = QStringLiteral("MASTER_ROUND");
const QString ScoreTemplate = QStringLiteral("MASTER_SCORE");
const QString HeatTemplate = QStringLiteral("MASTER_HEAT");

// Rows of one heat-card block, of the template rows above the first block,
// and of one printed page.
constexpr int BlockRows = 9;
constexpr int CardRows = 7;
constexpr int TemplateRows = 16;
constexpr int PageRows = 45;
// The heading row of the first round block on the all-rounds sheet.
constexpr int FirstBlockRow = 5;

int clampedProduct(qint64 a, qint64 b, qint64 c) {
    return static_cast<int>(std::min<qint64>(a * b * c, std::numeric_limits<int>::max()));
}

QString num(qint64 value) {
    return QString::number(value);
}

} // namespace

ContestWorkbookBuilder::ContestWorkbookBuilder(const GeneratedContest& contest,
                                               const ContestInfo& info,
                                               const ExportChoices& choices)
    : m_contest(contest), m_info(info), m_choices(choices), m_rounds(contest.matrix.rounds()),
      m_heats(contest.matrix.heats()), m_slots(contest.matrix.slotsPerHeat()),
      m_pilots(contest.pilotCount()), m_rowsPerSlot(contest.hasTimekeepers() ? 2 : 1) {}

QString ContestWorkbookBuilder::slotText(qint16 pilotIndex) const {
    const PilotRecord* pilot = m_contest.pilot(pilotIndex);
    if (!pilot)
        return QString();
    if (!m_choices.frequencyInNames)
        return pilot->name;
    return pilot->nameWithFrequency();
}

int ContestWorkbookBuilder::slotRow(int slot) const {
    return 5 + (slot - 1) * m_rowsPerSlot + 1;
}

QString ContestWorkbookBuilder::timerText(int round, int heat, int slot) const {
    const PilotRecord* timer = m_contest.timekeeperAt(round, heat, slot);
    return timer && m_contest.pilot(m_contest.matrix.at(round, heat, slot))
               ? QStringLiteral("Timer: ") + timer->name
               : QString();
}

void ContestWorkbookBuilder::setSlot(Worksheet& sheet, int top, int round, int heat,
                                     int slot) const {
    const int row = top + slotRow(slot);
    sheet.setText(row, heat + 1, slotText(m_contest.matrix.at(round, heat, slot)));
    if (m_rowsPerSlot > 1)
        sheet.setText(row + 1, heat + 1, timerText(round, heat, slot));
}

QString ContestWorkbookBuilder::pilotName(int pilot) const {
    return m_contest.pilots[pilot].name;
}

void ContestWorkbookBuilder::startBar(int maximum) {
    m_progress.currentMinimum = 0;
    m_progress.currentValue = 0;
    m_progress.currentMaximum = maximum;
    if (m_callback)
        m_callback(m_progress);
}

void ContestWorkbookBuilder::advanceBar() {
    if (m_progress.currentValue < m_progress.currentMaximum)
        ++m_progress.currentValue;
    if (m_callback)
        m_callback(m_progress);
}

void ContestWorkbookBuilder::setOverall(int percent) {
    m_progress.overallPercent = percent;
    if (m_callback)
        m_callback(m_progress);
}

void ContestWorkbookBuilder::setContestCells(Worksheet& sheet) const {
    sheet.setText(1, 2, m_info.name);
    sheet.setText(2, 2, m_info.contestClass);
    // Typed into a cell, the number of rounds becomes a number, which the
    // average formulas divide by.
    sheet.setNumber(3, 2, m_rounds);
}

void ContestWorkbookBuilder::build(Workbook& workbook) {
    // Refuse a contest that cannot fit on a worksheet before touching it.
    const qint64 slotRows = static_cast<qint64>(m_slots) * m_rowsPerSlot;
    const qint64 allRoundsRows = static_cast<qint64>(m_rounds) * (slotRows + 3) + 6;
    const qint64 heatRows = (static_cast<qint64>(m_pilots) / 2 + 3) * heatBlockRows();
    if (m_heats + 2 > Worksheet::MaxColumns || m_rounds + 3 > Worksheet::MaxColumns ||
        (m_choices.allRoundsSheet && allRoundsRows > Worksheet::MaxRows) ||
        slotRows + 5 > Worksheet::MaxRows || m_pilots + 6 > Worksheet::MaxRows ||
        heatRows > Worksheet::MaxRows)
        throw ExportFailure(ExportFailure::FailedOperation,
                            QStringLiteral("The contest is too large for a worksheet."));
    if (m_choices.roundSheets)
        addRoundSheets(workbook);
    if (m_choices.allRoundsSheet)
        addAllRoundsSheet(workbook);
    if (m_choices.scoreSheet)
        addScoreSheet(workbook);
    if (m_choices.heatSheet)
        addHeatSheet(workbook);
    for (const QString& name : {QStringLiteral("master_SCORE"), QStringLiteral("master_HEAT"),
                                QStringLiteral("master_ROUND")})
        workbook.hideSheet(name);
}

void ContestWorkbookBuilder::addRoundSheets(Workbook& workbook) {
    startBar(clampedProduct(m_rounds, m_heats, m_slots));
    setOverall(0);
    for (int round = 1; round <= m_rounds; ++round) {
        Worksheet& sheet =
            workbook.insertCopyAt(RoundTemplate, QStringLiteral("ROUND ") + num(round), m_made++);
        for (int heat = 1; heat <= m_heats; ++heat) {
            sheet.setText(5, heat + 1, QStringLiteral("Heat No. ") + num(heat));
            sheet.duplicateColumn(heat + 1);
            for (int slot = 1; slot <= m_slots; ++slot) {
                setSlot(sheet, 0, round, heat, slot);
                advanceBar();
            }
        }
        sheet.deleteColumn(m_heats + 2);
        sheet.fitAllColumns();
        sheet.fitAllRows();
        setContestCells(sheet);
    }
    setOverall(10);
}

void ContestWorkbookBuilder::addAllRoundsSheet(Workbook& workbook) {
    startBar(clampedProduct(m_rounds, m_heats, m_slots));
    setOverall(0);
    Worksheet& sheet = workbook.insertCopyAt(RoundTemplate, QStringLiteral("ROUND_CARD"), m_made++);
    int base = 0;
    sheet.clearCell(4, 1);
    for (int round = 1; round <= m_rounds; ++round) {
        sheet.setText(base + 5, 1, QStringLiteral("Round No. ") + num(round));
        for (int heat = 1; heat <= m_heats; ++heat) {
            if (round == 1)
                sheet.duplicateColumn(heat + 1);
            sheet.setText(base + 5, heat + 1, QStringLiteral("Heat No. ") + num(heat));
            for (int slot = 1; slot <= m_slots; ++slot) {
                setSlot(sheet, base, round, heat, slot);
                advanceBar();
            }
        }
        base += m_slots * m_rowsPerSlot + 3;
        sheet.duplicateRow(5, base + 5);
    }
    sheet.deleteColumn(m_heats + 2);
    sheet.deleteRow(base + 5);
    keepRepeatedRowsAboveRoundBlocks(sheet);
    sheet.fitAllColumns();
    sheet.fitAllRows();
    setContestCells(sheet);
    setOverall(25);
}

void ContestWorkbookBuilder::keepRepeatedRowsAboveRoundBlocks(Worksheet& sheet) {
    // Every round block has its own heading row, so only rows above the
    // first block repeat at the top of the printed pages.
    SheetPrintSetup& setup = sheet.printSetup();
    if (!setup.hasRepeatRows())
        return;
    if (setup.repeatFirstRow >= FirstBlockRow)
        setup.repeatFirstRow = setup.repeatLastRow = 0;
    else
        setup.repeatLastRow = std::min(setup.repeatLastRow, FirstBlockRow - 1);
}

void ContestWorkbookBuilder::addScoreSheet(Workbook& workbook) {
    Worksheet& sheet = workbook.insertCopyAt(ScoreTemplate, QStringLiteral("SCORES"), m_made++);
    startBar(m_rounds);
    for (int round = 1; round <= m_rounds - 1; ++round) {
        advanceBar();
        sheet.duplicateColumn(round + 1);
        sheet.setNumber(4, round + 1, round);
    }
    sheet.setNumber(4, m_rounds + 1, m_rounds);

    const int total = m_rounds + 2;
    setOverall(35);
    startBar(m_pilots);
    for (int pilot = 0; pilot < m_pilots; ++pilot) {
        advanceBar();
        const int row = pilot + 5;
        sheet.duplicateRow(5, row);
        sheet.setText(row, 1, pilotName(pilot));
        sheet.setFormula(row, total, QStringLiteral("=Sum(R%1C2:R%1C%2)").arg(row).arg(total - 1));
        sheet.setFormula(row, total + 1, QStringLiteral("=(R%1C%2/R3C2)").arg(row).arg(total));
        fillScores(sheet, pilot, row, total);
    }
    const int totalsRow = m_pilots + 5;
    sheet.deleteRow(totalsRow);
    const int lastPilotRow = m_pilots + 4;
    sheet.setFormula(totalsRow, total,
                     QStringLiteral("=Sum(R5C%1:R%2C%1)").arg(total).arg(lastPilotRow));
    sheet.setFormula(totalsRow, total + 1,
                     // Before any score is typed no pilot has an average:
                     // the mean over none shows 0, not a division error.
                     QStringLiteral("=R%1C%2/MAX(1,COUNTIF(R5C%3:R%4C%3,\">0\"))")
                         .arg(totalsRow)
                         .arg(total)
                         .arg(total + 1)
                         .arg(lastPilotRow));
    setOverall(55);
    setContestCells(sheet);
    sheet.fitColumns(1, 1);
    sheet.fitAllRows();
    setOverall(65);
}

void ContestWorkbookBuilder::fillScores(Worksheet& sheet, int pilot, int row,
                                        int totalColumn) const {
    if (m_standings == nullptr || m_standings->flownRounds == 0 ||
        pilot >= static_cast<int>(m_standings->cells.size()))
        return;
    const PilotStanding* standing = m_standings->standingOf(pilot);
    if (standing == nullptr)
        return;
    // The sheet has a column per preliminary round; the scores are shown
    // as the program shows them, and the total is the program's own, as a
    // plain sum of the cells would keep the discards and miss the penalties.
    // With one decimal, as the program shows them: the template's total
    // column would show whole points and hide the tenths the ranks go by.
    const auto setScore = [&sheet, row](int column, double value) {
        sheet.setNumber(row, column, ScoreRounding::rounded(value));
        CellFormat format = sheet.cell(row, column).format;
        format.numberFormat = QStringLiteral("0.0");
        sheet.setFormat(row, column, format);
    };
    for (int round = 1; round <= std::min(m_rounds, m_standings->preliminaryRounds); ++round)
        if (const std::optional<double>& score = standing->scores[round - 1])
            setScore(round + 1, *score);
    setScore(totalColumn, standing->preliminaryTotal);
}

void ContestWorkbookBuilder::fillHeatCard(Worksheet& sheet, int pilot, int top, int column) const {
    sheet.setText(top + 1, column, pilotName(pilot));
    sheet.setText(top + 2, column, m_info.name);
    // The class shares the date's line inside the card, so it stays on the
    // card when the cards are cut apart.
    QStringList dateAndClass;
    for (const QString& part : {m_info.date, m_info.contestClass})
        if (!part.trimmed().isEmpty())
            dateAndClass.append(part.trimmed());
    sheet.setText(top + 3, column, dateAndClass.join(QStringLiteral(" \u00b7 ")));
    QString rounds = sheet.cell(top + 4, column).displayText();
    QString heats = sheet.cell(top + 5, column).displayText();
    const ContestMatrix& matrix = m_contest.matrix;
    for (int round = 1; round <= m_rounds; ++round) {
        for (int heat = 1; heat <= m_heats; ++heat) {
            for (int slot = 1; slot <= m_slots; ++slot) {
                if (matrix.at(round, heat, slot) == pilot) {
                    rounds += QStringLiteral("R:") + num(round) + QStringLiteral(" | ");
                    heats += QStringLiteral("H:") + num(heat) + QStringLiteral(" | ");
                    break;
                }
            }
        }
    }
    sheet.setText(top + 4, column, rounds);
    sheet.setText(top + 5, column, heats);
    if (m_contest.hasTimekeepers())
        fillTimingLines(sheet, pilot, top, column);
}

// Under the card: his timekeeper in each of his flights, in the order of
// the R: and H: lines, and the pilots he times ("R:2 H:3 Ann Lee").
void ContestWorkbookBuilder::fillTimingLines(Worksheet& sheet, int pilot, int top,
                                             int column) const {
    const ContestMatrix& matrix = m_contest.matrix;
    QString timers = QStringLiteral("Timer: ");
    QStringList duties;
    for (int round = 1; round <= m_rounds; ++round)
        for (int heat = 1; heat <= m_heats; ++heat)
            for (int slot = 1; slot <= m_slots; ++slot) {
                const qint16 timer = m_contest.timekeepers.at(round, heat, slot);
                if (matrix.at(round, heat, slot) == pilot)
                    timers += (timer >= 0 && timer < m_pilots ? pilotName(timer)
                                                              : QStringLiteral("-")) +
                              QStringLiteral(" | ");
                else if (timer == pilot && matrix.at(round, heat, slot) >= 0)
                    duties.append(QStringLiteral("R:%1 H:%2 ").arg(round).arg(heat) +
                                  pilotName(matrix.at(round, heat, slot)));
            }
    sheet.setText(top + 7, column, timers);
    sheet.setText(top + 8, column,
                  QStringLiteral("Times: ") +
                      (duties.isEmpty() ? QStringLiteral("-") : duties.join(QStringLiteral(" | "))));
}

int ContestWorkbookBuilder::heatBlockRows() const {
    // Two more lines a card with timekeepers: his timekeepers, his duties.
    return m_contest.hasTimekeepers() ? BlockRows + 2 : BlockRows;
}

void ContestWorkbookBuilder::addHeatSheet(Workbook& workbook) {
    Worksheet& sheet = workbook.insertCopyAt(HeatTemplate, QStringLiteral("HEAT_SHEET"), m_made++);
    startBar(m_pilots);
    int pair = 0;
    // The cards go below the template's rows, which are then deleted.
    const int firstCard = 2 * BlockRows;
    const int blockRows = heatBlockRows();
    for (int pilot = 0; pilot < m_pilots; ++pilot) {
        advanceBar();
        int column = 2;
        if (pilot % 2 == 0)
            sheet.duplicateRows(1, CardRows, firstCard + pair * blockRows);
        else
            column = 8;
        fillHeatCard(sheet, pilot, firstCard + pair * blockRows, column);
        if (pilot % 2 == 1)
            ++pair;
    }
    setOverall(85);
    sheet.deleteRows(1, TemplateRows);
    // The card widths come from the template; a card text too long for
    // them widens its column rather than being cut.
    sheet.widenColumns(1, sheet.columnCount());
    startBar((pair + 1) * blockRows);
    // Five cards a page, four with timekeepers; the break falls between two.
    const int pageRows = blockRows == BlockRows ? PageRows : 4 * blockRows;
    for (int row = 1; row <= (pair + 1) * blockRows; ++row) {
        advanceBar();
        if (row % pageRows == 0)
            sheet.setPageBreakAbove(row);
    }
    setOverall(95);
}

} // namespace rostrix
