#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Walks a pilot-list text field by field. A field is either quoted (up to the
// closing quote, a doubled quote standing for one quote) or runs to the next
// comma or line end, leading blanks skipped; one comma or one line end
// (CR LF, LF or CR) follows it. Lines that hold nothing but blanks are no
// fields. A quoted field ends at its line end when its quote is not closed
// there (values never span lines in files this program writes).
class FieldReader {
public:
    explicit FieldReader(const QString& text);

    // True when nothing but blanks and line ends is left: reading on would
    // go past the end of the file.
    bool atEnd() const { return m_pos >= m_contentEnd; }

    // The next field, or nothing at the end.
    std::optional<QString> next();

    // The 1-based line the last field started on (0 before the first).
    int fieldLine() const { return m_fieldLine; }
    // The line of the first quote that was never closed, or 0.
    int unclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    QString quoted();
    QString unquoted();
    void skipSeparator();
    // Steps over one line end (CR LF, LF or CR) at the position, if any.
    bool skipLineEnd();

    const QString& m_text;
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // one past the last character that is no blank or line end
    bool m_atLineStart = true;
    int m_line = 1;
    int m_fieldLine = 0;
    int m_unclosedQuoteLine = 0;
};

} // namespace rostrix
