#include "storage/FieldReader.h"

namespace rostrix {

namespace {

bool isLineEnd(QChar ch) {
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
}
bool isBlank(QChar ch) {
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t');
}

} // namespace

FieldReader::FieldReader(const QString& text) : m_text(text), m_contentEnd(text.size()) {
    while (m_contentEnd > 0 &&
           (isBlank(m_text[m_contentEnd - 1]) || isLineEnd(m_text[m_contentEnd - 1])))
        --m_contentEnd;
}

bool FieldReader::atEnd() const {
    return m_pos >= m_contentEnd;
}

std::optional<QString> FieldReader::next() {
    if (atEnd())
        return std::nullopt;
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    QString value =
        m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"') ? quoted() : unquoted();
    skipSeparator();
    return value;
}

QString FieldReader::quoted() {
    QString value;
    ++m_pos; // opening quote
    while (m_pos < m_text.size()) {
        const QChar ch = m_text[m_pos++];
        if (ch != QLatin1Char('"')) {
            value.append(ch);
            continue;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
            value.append(ch);
            ++m_pos;
            continue;
        }
        break; // closing quote
    }
    // Anything between the closing quote and the separator is dropped.
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    return value;
}

QString FieldReader::unquoted() {
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    return m_text.mid(start, m_pos - start);
}

void FieldReader::skipSeparator() {
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == QLatin1Char(',')) {
        ++m_pos;
        return;
    }
    if (m_text[m_pos] == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
        ++m_pos;
}

} // namespace rostrix
