#include "storage/PilotListFile.h"

#include "core/FrequencyRule.h"
#include "core/PilotEntry.h"
#include "core/SafeFileWriter.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"
#include "storage/FieldReader.h"

#include <variant>

namespace rostrix {

namespace {

const QString LoadProcedure = QStringLiteral("LoadPilots");
const QString SaveProcedure = QStringLiteral("SavePilots");
const QString V1Zone = QStringLiteral("None");
const QString CrLf = QStringLiteral("\r\n");

QString quote(const QString& value) {
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString lineText(int line) {
    return QStringLiteral("Line ") + QString::number(line) + QStringLiteral(": ");
}

// The frequency between the entry's opening bracket and its first closing
// one, or nothing when the entry does not start with one.
std::optional<QString> bracketedFrequency(const QString& entry) {
    const qsizetype close = entry.indexOf(QLatin1Char(']'));
    if (!entry.startsWith(QLatin1Char('[')) || close < 0)
        return std::nullopt;
    return entry.mid(1, close - 1);
}

void noteUnclosedQuote(const FieldReader& reader, PilotListDocument& document) {
    if (reader.unclosedQuoteLine() > 0)
        document.problems.append(lineText(reader.unclosedQuoteLine()) +
                                 QStringLiteral("a quote is opened but not closed; the value "
                                                "was read up to the end of the line."));
}

} // namespace

qint64 PilotListFile::mostFilledLines(bool v1) {
    // A line holding more than blanks holds at least one field, so a file
    // with more such lines than the largest roster has fields holds too
    // many pilots whatever its lines hold.
    constexpr qint64 pilots = PilotListDocument::MaxPilots;
    return v1 ? 3 * pilots + 2 : PilotListDocument::HeaderFieldCount + pilots;
}

FileError PilotListFile::tooManyPilotsError() {
    return {6, QStringLiteral("Overflow: the file holds more than %1 pilots, the most a contest "
                              "can take. Split the roster into smaller contests.")
                   .arg(PilotListDocument::MaxPilots)};
}

std::optional<QString> PilotListFile::entryProblem(const QString& entry) {
    const std::optional<QString> frequency = bracketedFrequency(entry);
    if (!frequency)
        return QStringLiteral("\"") + entry +
               QStringLiteral("\" is not a pilot entry (\"[A01] - {Zone} - First Last\"); the "
                              "pilot is left out.");
    if (!FrequencyRule::isWellFormed(*frequency))
        return QStringLiteral("\"") + entry + QStringLiteral("\" has the frequency \"") +
               *frequency +
               QStringLiteral("\", which is not three characters; the pilot is left out.");
    return std::nullopt;
}

std::optional<QString> PilotListFile::v1Frequency(const QString& channel) {
    const qsizetype length = channel.toUcs4().size();
    if (length == 1)
        return QStringLiteral("C0") + channel; // channel 7 is C07
    if (length == 2)
        return QLatin1Char('C') + channel;
    return std::nullopt;
}

QStringList PilotListFile::readFields(const QString& text) {
    QStringList fields;
    FieldReader reader(text);
    while (const std::optional<QString> field = reader.next())
        fields.append(*field);
    return fields;
}

PilotListDocument PilotListFile::parseRx2(const QString& text) {
    PilotListDocument document;
    FieldReader reader(text);
    while (document.headerFieldsRead < PilotListDocument::HeaderFieldCount) {
        const std::optional<QString> field = reader.next();
        if (!field) {
            noteUnclosedQuote(reader, document);
            return document; // ended early: what was read stays
        }
        document.setHeaderField(document.headerFieldsRead++, *field);
    }
    // Every entry counts against the limit, a broken one too, so a file
    // of millions of lines never yields millions of problems.
    int entriesRead = 0;
    while (const std::optional<QString> entry = reader.next()) {
        if (entriesRead++ == PilotListDocument::MaxPilots) {
            document.tooManyPilots = true;
            break;
        }
        if (const std::optional<QString> problem = entryProblem(*entry))
            document.problems.append(lineText(reader.fieldLine()) + *problem);
        else
            document.entries.append(*entry);
    }
    noteUnclosedQuote(reader, document);
    return document;
}

PilotListDocument PilotListFile::parseV1(const QString& text) {
    PilotListDocument document;
    document.isV1 = true;
    FieldReader reader(text);
    int recordsRead = 0;
    for (;;) {
        const std::optional<QString> lastName = reader.next();
        const std::optional<QString> firstName = lastName ? reader.next() : std::nullopt;
        const std::optional<QString> channel = firstName ? reader.next() : std::nullopt;
        if (!channel) {
            if (lastName)
                document.problems.append(
                    lineText(reader.fieldLine()) +
                    QStringLiteral("the record ends before its channel; the pilot is left out."));
            noteUnclosedQuote(reader, document);
            return document; // a record cut short is not added
        }
        if (recordsRead++ == PilotListDocument::MaxPilots) {
            document.tooManyPilots = true;
            return document;
        }
        const std::optional<QString> frequency = v1Frequency(*channel);
        if (!frequency) {
            document.problems.append(lineText(reader.fieldLine()) + QStringLiteral("channel \"") +
                                     *channel + QStringLiteral("\" of ") + *firstName +
                                     QLatin1Char(' ') + *lastName +
                                     QStringLiteral(" is not one or two characters; the pilot "
                                                    "is left out."));
            continue;
        }
        const ImportedPilot pilot{*frequency, *firstName, *lastName, V1Zone};
        document.importedPilots.append(pilot);
        document.entries.append(
            PilotEntry::build(pilot.frequency, pilot.zone, pilot.firstName, pilot.lastName));
    }
}

QString PilotListFile::formatDocument(const PilotListDocument& document) {
    QString text;
    for (int i = 0; i < PilotListDocument::HeaderFieldCount; ++i)
        text += quote(document.headerField(i)) + CrLf;
    for (const QString& entry : document.entries)
        text += quote(entry) + CrLf;
    return text;
}

bool PilotListFile::isV1FileName(const QString& fileName) {
    return fileName.toLower().right(3) == QStringLiteral("txt");
}

bool PilotListFile::isRx2FileName(const QString& fileName) {
    return fileName.toLower().right(3) == QStringLiteral("rx2");
}

bool PilotListFile::isSavableFileName(const QString& fileName) {
    return fileName.right(3) == QStringLiteral("rx2");
}

MessageRequest PilotListFile::loadTypeMismatchMessage() {
    MessageRequest request;
    request.text =
        QStringLiteral("Only Rostrix V1 files (*.txt) and Rostrix V2 file (*.rx2) are allowed.");
    request.title = QStringLiteral("File type mismatch");
    request.icon = MessageIcon::Stop;
    request.buttons = MessageButtons::Ok;
    return request;
}

MessageRequest PilotListFile::saveTypeMismatchMessage() {
    MessageRequest request = loadTypeMismatchMessage();
    request.text = QStringLiteral("Rostrix V2 file (*.rx2) are allowed.");
    return request;
}

PilotListLoadResult PilotListFile::load(const QString& fileName, MessageBoxService& messages,
                                        StatusSink& status) {
    PilotListLoadResult result;
    const bool v1 = isV1FileName(fileName);
    if (!v1 && !isRx2FileName(fileName)) {
        messages.show(loadTypeMismatchMessage());
        return result;
    }
    FileStamp stamp;
    const TextFile::ReadResult read = TextFile::readBytes(
        fileName, &stamp, -1, TextFile::LineLimit{mostFilledLines(v1), tooManyPilotsError()});
    if (const FileError* error = std::get_if<FileError>(&read)) {
        result.error = *error;
        result.document.isV1 = v1;
        status.setStatus(error->textFor(LoadProcedure));
        return result;
    }
    result.stamp = stamp;
    const QString text = TextCodec::decode(std::get<QByteArray>(read));
    result.document = v1 ? parseV1(text) : parseRx2(text);
    if (result.document.tooManyPilots) {
        result.error = tooManyPilotsError();
        status.setStatus(result.error->textFor(LoadProcedure));
        return result;
    }
    result.loaded = true;
    return result;
}

bool PilotListFile::save(const QString& fileName, const PilotListDocument& document,
                         MessageBoxService& messages, StatusSink& status,
                         const std::optional<FileStamp>& unchangedSince,
                         std::optional<FileError>* failure) {
    if (!isSavableFileName(fileName)) {
        messages.show(saveTypeMismatchMessage());
        return false;
    }
    if (const std::optional<FileError> error =
            SafeFileWriter().write(fileName, TextCodec::encodeUtf8(formatDocument(document)),
                                   SafeFileWriter::Target::Roster, unchangedSince)) {
        if (failure)
            *failure = error;
        status.setStatus(error->textFor(SaveProcedure));
        return false;
    }
    return true;
}

} // namespace rostrix
