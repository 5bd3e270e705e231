#pragma once

#include "generation/GenerationHost.h"

#include <QString>

namespace rostrix::testing {

// The contest parameter fields as fixed texts, without a window.
class FixedFields : public GenerationHost {
public:
    FixedFields(int rounds, int heats, int contestants);

    QString roundsText() const override { return m_rounds; }
    QString heatsText() const override { return m_heats; }
    QString contestantsText() const override { return m_contestants; }
    void setHeatsText(const QString& text) override { m_heats = text; }

private:
    QString m_rounds;
    QString m_heats;
    QString m_contestants;
};

} // namespace rostrix::testing
