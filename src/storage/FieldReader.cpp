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

FieldReader::FieldReader(const QString& text) : m_text(text) {
    // Found once, so every field costs only its own length.
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 &&
           (isBlank(m_text[m_contentEnd - 1]) || isLineEnd(m_text[m_contentEnd - 1])))
        --m_contentEnd;
}

bool FieldReader::skipLineEnd() {
    if (m_pos >= m_text.size() || !isLineEnd(m_text[m_pos]))
        return false;
    if (m_text[m_pos] == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
        ++m_pos;
    ++m_line;
    return true;
}

std::optional<QString> FieldReader::next() {
    if (atEnd())
        return std::nullopt;
    for (;;) {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        // A line of blanks only (or an empty one) holds no field.
        if (!m_atLineStart || !skipLineEnd())
            break;
    }
    m_fieldLine = m_line;
    QString value =
        m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"') ? quoted() : unquoted();
    skipSeparator();
    return value;
}

QString FieldReader::quoted() {
    QString value;
    ++m_pos; // opening quote
    while (m_pos < m_text.size()) {
        const QChar ch = m_text[m_pos];
        if (isLineEnd(ch)) {
            // Never closed on its line: the value ends here, so one stray
            // quote does not swallow the rest of the file.
            if (m_unclosedQuoteLine == 0)
                m_unclosedQuoteLine = m_line;
            return value;
        }
        ++m_pos;
        if (ch != QLatin1Char('"')) {
            value.append(ch);
            continue;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
            value.append(ch);
            ++m_pos;
            continue;
        }
        // Closing quote: anything between it and the separator is dropped.
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') &&
               !isLineEnd(m_text[m_pos]))
            ++m_pos;
        return value;
    }
    if (m_unclosedQuoteLine == 0)
        m_unclosedQuoteLine = m_line;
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
        m_atLineStart = false;
        return;
    }
    m_atLineStart = skipLineEnd();
}

} // namespace rostrix
