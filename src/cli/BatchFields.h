#pragma once

#include "generation/GenerationHost.h"

namespace rostrix {

// The three contest parameter fields of the batch command. Raising the heats
// recomputes the contestants per heat from the roster size, as the window's
// heats field does.
class BatchFields : public GenerationHost {
public:
    BatchFields(QString rounds, QString heats, QString contestants, int pilotCount);

    QString roundsText() const override { return m_rounds; }
    QString heatsText() const override { return m_heats; }
    QString contestantsText() const override { return m_contestants; }
    void setHeatsText(const QString& text) override;

private:
    QString m_rounds;
    QString m_heats;
    QString m_contestants;
    int m_pilotCount;
};

} // namespace rostrix
