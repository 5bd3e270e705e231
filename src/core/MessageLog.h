#pragma once

#include "core/StatusSink.h"

#include <QStringList>

namespace rostrix {

// A status sink that keeps the texts in memory and remembers every status
// line it was given, for the batch tool and for tests.
class MessageLog : public StatusSink {
public:
    void setStatus(const QString& text) override;
    QString infoText() const override { return m_info; }
    void setInfoText(const QString& text) override { m_info = text; }

    QString status() const { return m_status; }
    const QStringList& statusHistory() const { return m_history; }

private:
    QString m_status;
    QString m_info;
    QStringList m_history;
};

} // namespace rostrix
