#pragma once

#include "core/FileError.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace rostrix {

// Writes a worksheet in BIFF2, the binary format of the earliest spreadsheet
// files, cell by cell: a start record (worksheet) with the Windows-1252 code
// page, any number of text, integer and number cells, and an end record.
// Rows and columns are 1-based. The records are gathered in memory and the
// file is replaced only at closeFile, through SafeFileWriter, so an old file
// never keeps a stale tail and an unfinished worksheet never replaces a good
// one.
class BiffWorksheetWriter {
public:
    // Texts longer than this are cut; a cell holds at most this many bytes.
    static constexpr int MaxTextLength = 255;
    // Rows are 16 bits wide in the cell records; columns one byte.
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;

    BiffWorksheetWriter();
    ~BiffWorksheetWriter(); // an unclosed file is discarded
    BiffWorksheetWriter(const BiffWorksheetWriter&) = delete;
    BiffWorksheetWriter& operator=(const BiffWorksheetWriter&) = delete;

    bool isOpen() const { return m_open; }

    // Starts a new worksheet for fileName with its start records; a target
    // that cannot be written is refused here already.
    std::optional<FileError> openFile(const QString& fileName);
    // Writes the end record and puts the file in place.
    std::optional<FileError> closeFile();

    std::optional<FileError> writeString(int row, int column, const QString& text);
    // The format's integer cell holds 0 to 65535 only, so a negative value
    // goes into a number cell instead; readers show both as the same number.
    std::optional<FileError> writeInteger(int row, int column, qint16 value);
    std::optional<FileError> writeDouble(int row, int column, double value);

    // The records as written, for 0-based row and column.
    static QByteArray startRecords();
    static QByteArray endRecord();
    static QByteArray labelRecord(quint16 row, quint16 column, const QString& text);
    static QByteArray integerRecord(quint16 row, quint16 column, quint16 value);
    static QByteArray numberRecord(quint16 row, quint16 column, double value);

private:
    std::optional<FileError> checkCell(int row, int column) const;
    std::optional<FileError> writeRecord(const QByteArray& record);

    bool m_open = false;
    QString m_fileName;
    QByteArray m_records;
};

} // namespace rostrix
