#include "excel/XlsxPackageCheck.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <unzip.h>

namespace rostrix {

namespace {

// Parts are read in pieces of this size, so a large sheet is never held
// whole in memory.
constexpr unsigned ChunkSize = 64 * 1024;
// Part names of a workbook are short; a longer one is no part of ours.
constexpr unsigned LongestPartName = 1024;

class OpenPackage {
public:
    explicit OpenPackage(const QString& path)
        : m_file(unzOpen64(QFile::encodeName(path).constData())) {}
    ~OpenPackage() {
        if (m_file)
            unzClose(m_file);
    }
    OpenPackage(const OpenPackage&) = delete;
    OpenPackage& operator=(const OpenPackage&) = delete;

    unzFile file() const { return m_file; }

private:
    unzFile m_file;
};

bool isXmlPart(const QByteArray& name) {
    return name.endsWith(".xml") || name.endsWith(".rels");
}

// Unpacks the current part, feeding XML parts to the reader as they come.
std::optional<QString> checkCurrentPart(unzFile zip, const QByteArray& name) {
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return QStringLiteral("its part %1 cannot be opened").arg(QString::fromUtf8(name));
    QXmlStreamReader xml;
    const bool checkXml = isXmlPart(name);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    long long unpacked = 0;
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk.data(), ChunkSize)) > 0) {
        unpacked += read;
        if (!checkXml)
            continue;
        xml.addData(chunk.left(read));
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            break;
    }
    const int closed = unzCloseCurrentFile(zip);
    const QString part = QString::fromUtf8(name);
    if (read < 0 || closed == UNZ_CRCERROR)
        return QStringLiteral("its part %1 is damaged").arg(part);
    if (unpacked == 0)
        return QStringLiteral("its part %1 is empty").arg(part);
    if (checkXml && xml.hasError())
        return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                   ? QStringLiteral("its part %1 is cut short").arg(part)
                   : QStringLiteral("its part %1 is not well-formed XML").arg(part);
    return std::nullopt;
}

} // namespace

std::optional<QString> XlsxPackageCheck::problemIn(const QString& path) {
    const OpenPackage package(path);
    if (!package.file())
        return QStringLiteral("the file is no complete workbook package");
    int step = unzGoToFirstFile(package.file());
    if (step == UNZ_END_OF_LIST_OF_FILE)
        return QStringLiteral("the package holds no parts");
    while (step == UNZ_OK) {
        unz_file_info64 info{};
        QByteArray name(LongestPartName + 1, '\0');
        if (unzGetCurrentFileInfo64(package.file(), &info, name.data(), LongestPartName, nullptr,
                                    0, nullptr, 0) != UNZ_OK)
            return QStringLiteral("its list of parts is damaged");
        name.truncate(static_cast<qsizetype>(qstrnlen(name.constData(), LongestPartName)));
        if (const auto problem = checkCurrentPart(package.file(), name))
            return problem;
        step = unzGoToNextFile(package.file());
    }
    if (step != UNZ_END_OF_LIST_OF_FILE)
        return QStringLiteral("its list of parts is damaged");
    return std::nullopt;
}

} // namespace rostrix
