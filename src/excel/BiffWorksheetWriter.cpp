#include "excel/BiffWorksheetWriter.h"

#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QtEndian>
#include <bit>
#include <utility>

namespace rostrix {

namespace {

constexpr quint16 BofRecord = 0x0009;
constexpr quint16 EofRecord = 0x000A;
constexpr quint16 LabelRecord = 0x0004;
constexpr quint16 IntegerRecord = 0x0002;
constexpr quint16 NumberRecord = 0x0003;
constexpr quint16 CodePageRecord = 0x0042;
constexpr quint16 BiffVersion = 2;
constexpr quint16 WorksheetType = 0x0010;
constexpr quint16 Windows1252 = 1252;
// Row and column (two 16-bit fields) and three attribute bytes.
constexpr quint16 CellHeaderLength = 7;

void appendUInt16(QByteArray& bytes, quint16 value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

QByteArray recordHeader(quint16 number, quint16 dataLength) {
    QByteArray bytes;
    appendUInt16(bytes, number);
    appendUInt16(bytes, dataLength);
    return bytes;
}

QByteArray cellHeader(quint16 number, quint16 extraLength, quint16 row, quint16 column) {
    QByteArray bytes = recordHeader(number, CellHeaderLength + extraLength);
    appendUInt16(bytes, row);
    appendUInt16(bytes, column);
    bytes.append(3, '\0');
    return bytes;
}

// One '?' per character outside the 16-bit range, so a surrogate pair does
// not take two places of the cell text.
QString withoutSurrogatePairs(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.isLowSurrogate())
            continue;
        plain.append(ch.isHighSurrogate() ? QLatin1Char('?') : ch);
    }
    return plain;
}

FileError notOpenError() {
    return FileError::badFileName();
}
FileError alreadyOpenError() {
    return {55, QStringLiteral("File already open")};
}
FileError cellOutOfRangeError() {
    return {5, QStringLiteral("Invalid procedure call or argument")};
}

} // namespace

BiffWorksheetWriter::BiffWorksheetWriter() = default;

BiffWorksheetWriter::~BiffWorksheetWriter() = default;

QByteArray BiffWorksheetWriter::startRecords() {
    QByteArray bytes = recordHeader(BofRecord, 4);
    appendUInt16(bytes, BiffVersion);
    appendUInt16(bytes, WorksheetType);
    bytes += recordHeader(CodePageRecord, 2);
    appendUInt16(bytes, Windows1252);
    return bytes;
}

QByteArray BiffWorksheetWriter::endRecord() {
    return recordHeader(EofRecord, 0);
}

QByteArray BiffWorksheetWriter::labelRecord(quint16 row, quint16 column, const QString& text) {
    const QByteArray encoded =
        TextCodec::encodeWindows1252(withoutSurrogatePairs(text)).left(MaxTextLength);
    const auto length = static_cast<quint16>(encoded.size());
    QByteArray bytes = cellHeader(LabelRecord, length + 1, row, column);
    bytes.append(static_cast<char>(length));
    return bytes + encoded;
}

QByteArray BiffWorksheetWriter::integerRecord(quint16 row, quint16 column, quint16 value) {
    QByteArray bytes = cellHeader(IntegerRecord, 2, row, column);
    appendUInt16(bytes, value);
    return bytes;
}

QByteArray BiffWorksheetWriter::numberRecord(quint16 row, quint16 column, double value) {
    QByteArray bytes = cellHeader(NumberRecord, 8, row, column);
    char little[8];
    qToLittleEndian(std::bit_cast<quint64>(value), little);
    bytes.append(little, sizeof little);
    return bytes;
}

std::optional<FileError> BiffWorksheetWriter::openFile(const QString& fileName) {
    if (m_open)
        return alreadyOpenError();
    if (auto error = SafeFileWriter().checkTarget(fileName))
        return error;
    m_open = true;
    m_fileName = fileName;
    m_records.clear();
    return writeRecord(startRecords());
}

std::optional<FileError> BiffWorksheetWriter::closeFile() {
    if (!m_open)
        return notOpenError();
    m_records += endRecord();
    const QByteArray records = std::exchange(m_records, QByteArray());
    m_open = false;
    return TextFile::writeBytesAtomically(m_fileName, records);
}

std::optional<FileError> BiffWorksheetWriter::checkCell(int row, int column) const {
    if (!m_open)
        return notOpenError();
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return cellOutOfRangeError();
    return std::nullopt;
}

std::optional<FileError> BiffWorksheetWriter::writeString(int row, int column,
                                                          const QString& text) {
    if (auto error = checkCell(row, column))
        return error;
    return writeRecord(
        labelRecord(static_cast<quint16>(row - 1), static_cast<quint16>(column - 1), text));
}

std::optional<FileError> BiffWorksheetWriter::writeInteger(int row, int column, qint16 value) {
    if (auto error = checkCell(row, column))
        return error;
    const auto cellRow = static_cast<quint16>(row - 1);
    const auto cellColumn = static_cast<quint16>(column - 1);
    if (value < 0)
        return writeRecord(numberRecord(cellRow, cellColumn, value));
    return writeRecord(integerRecord(cellRow, cellColumn, static_cast<quint16>(value)));
}

std::optional<FileError> BiffWorksheetWriter::writeDouble(int row, int column, double value) {
    if (auto error = checkCell(row, column))
        return error;
    return writeRecord(
        numberRecord(static_cast<quint16>(row - 1), static_cast<quint16>(column - 1), value));
}

std::optional<FileError> BiffWorksheetWriter::writeRecord(const QByteArray& record) {
    m_records += record;
    return std::nullopt;
}

} // namespace rostrix
