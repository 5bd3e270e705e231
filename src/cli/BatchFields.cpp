/*
 * Holds the batch command's round, heat and contestant texts for generation; setting the heats
 * text also rewrites the contestants text from the pilot count stored at construction.
 */
#include "cli/BatchFields.h"

#include "core/NumericText.h"
#include "generation/ContestSizing.h"

namespace rostrix {

BatchFields::BatchFields(QString rounds, QString heats, QString contestants, int pilotCount)
    : m_rounds(std::move(rounds)), m_heats(std::move(heats)), m_contestants(std::move(contestants)),
      m_pilotCount(pilotCount) {}

void BatchFields::setHeatsText(const QString& text) {
    m_heats = text;
    m_contestants = contestantsFor(text, m_pilotCount);
}

QString BatchFields::contestantsFor(const QString& heatsText, int pilotCount) {
    // Text that does not read as a 16-bit number counts as zero heats before ContestSizing is
    // asked.
    const qint16 heats = NumericText::toInt16(heatsText).value_or(0);
    return QString::number(ContestSizing::contestantsPerHeat(pilotCount, heats));
}

} // namespace rostrix
