#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Walks a pilot-list text field by field. A field is either quoted (up to the
// closing quote, a doubled quote standing for one quote) or runs to the next
// comma or line end, leading blanks skipped; one comma or one line end
// (CR LF, LF or CR) follows it.
class FieldReader {
public:
    explicit FieldReader(const QString& text);

    // True when nothing but blanks and line ends is left: reading on would
    // go past the end of the file.
    bool atEnd() const;

    // The next field, or nothing at the end.
    std::optional<QString> next();

private:
    QString quoted();
    QString unquoted();
    void skipSeparator();

    const QString& m_text;
    qsizetype m_pos = 0;
    // One past the last character that is neither blank nor line end, found
    // once, so the end test does not rescan trailing blanks for every field.
    qsizetype m_contentEnd = 0;
};

} // namespace rostrix
