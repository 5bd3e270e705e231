#include "support/FixedFields.h"

namespace rostrix::testing {

FixedFields::FixedFields(int rounds, int heats, int contestants)
    : m_rounds(QString::number(rounds)), m_heats(QString::number(heats)),
      m_contestants(QString::number(contestants)) {}

} // namespace rostrix::testing
