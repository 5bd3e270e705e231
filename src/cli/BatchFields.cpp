#include "cli/BatchFields.h"

#include "core/NumericText.h"
#include "generation/ContestSizing.h"

#include <cmath>

namespace rostrix {

BatchFields::BatchFields(QString rounds, QString heats, QString contestants, int pilotCount)
    : m_rounds(std::move(rounds)), m_heats(std::move(heats)), m_contestants(std::move(contestants)),
      m_pilotCount(pilotCount) {}

void BatchFields::setHeatsText(const QString& text) {
    m_heats = text;
    const std::optional<qint16> heats = NumericText::toInt16(text);
    m_contestants =
        QString::number(ContestSizing::contestantsPerHeat(m_pilotCount, heats ? *heats : 0));
}

} // namespace rostrix
