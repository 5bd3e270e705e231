#include "ui/TipOfTheDayModel.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>
#include <utility>

namespace rostrix {

QString TipOfTheDayModel::designedTipText() {
    return QStringLiteral("There are no tips to show.");
}

QString TipOfTheDayModel::notFoundText() {
    const QString name = tipsFileName();
    return QStringLiteral("That the ") + name + QStringLiteral(" file was not found? ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Create a text file named ") + name +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

qint32 TipOfTheDayModel::positionFromText(const std::optional<QString>& stored) {
    if (!stored)
        return 0;
    bool whole = false;
    const qlonglong value = stored->trimmed().toLongLong(&whole);
    if (!whole || value < 0 || value > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(value);
}

QStringList TipOfTheDayModel::tipsFromText(const QString& text) {
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // The break ending the last line leaves an empty piece behind it.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TipOfTheDayModel::TipOfTheDayModel(UserSettingsStore& store, QString programFolder)
    : m_store(store), m_programFolder(std::move(programFolder)) {}

QString TipOfTheDayModel::tipsFilePath() const {
    return QDir(m_programFolder).filePath(tipsFileName());
}

void TipOfTheDayModel::open() {
    m_tipPosition = positionFromText(m_store.readSetting(settingsSection(), positionKey()));
    m_loadTipsAtStartupChecked = true;
    if (!loadTips(tipsFilePath()))
        m_tipText = m_readFailure.value_or(notFoundText());
}

bool TipOfTheDayModel::loadTips(const QString& fileName) {
    m_readFailure.reset();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    const std::variant<QString, FileError> read = TextFile::readText(fileName);
    if (const FileError* error = std::get_if<FileError>(&read)) {
        // A file that is there but cannot be read is named as such, not
        // reported as missing.
        m_readFailure = error->textFor(QStringLiteral("LoadTips"));
        return false;
    }
    m_tips = tipsFromText(std::get<QString>(read));
    showNextTip();
    return true;
}

void TipOfTheDayModel::showNextTip() {
    // Compared before adding, so the largest stored position cannot overflow.
    if (m_tipPosition >= m_tips.size())
        m_tipPosition = 1;
    else
        ++m_tipPosition;
    displayCurrentTip();
}

void TipOfTheDayModel::displayCurrentTip() {
    if (m_tipPosition < 1 || m_tipPosition > m_tips.size())
        return;
    m_tipText = m_tips.at(m_tipPosition - 1);
}

void TipOfTheDayModel::close() {
    m_store.saveSetting(settingsSection(), positionKey(), QString::number(m_tipPosition));
}

} // namespace rostrix
