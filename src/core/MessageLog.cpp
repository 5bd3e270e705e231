#include "core/MessageLog.h"

namespace rostrix {

void MessageLog::setStatus(const QString& text) {
    m_status = text;
    m_history.append(text);
}

} // namespace rostrix
