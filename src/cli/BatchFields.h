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

    // The contestants per heat that spread the pilots over the heats the
    // text reads as (a text beyond 16 bits counts as no heats).
    static QString contestantsFor(const QString& heatsText, int pilotCount);

private:
    QString m_rounds;
    QString m_heats;
    QString m_contestants;
    int m_pilotCount;
};

} // namespace rostrix
