#include "ui/IniUserSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rostrix {
namespace {

const QString Section = QStringLiteral("Options");
const QString Key = QStringLiteral("Show Tips at Startup");

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IniUserSettingsStoreTest, KeepsTextsUnderSectionAndKeyAcrossInstances) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    IniUserSettingsStore first(path);
    EXPECT_EQ(first.readSetting(Section, Key), std::nullopt);
    first.saveSetting(Section, Key, QStringLiteral("3"));
    EXPECT_EQ(first.readSetting(Section, Key), QStringLiteral("3"));

    // Another instance, as in a later run, reads what the first wrote.
    IniUserSettingsStore later(path);
    EXPECT_EQ(later.readSetting(Section, Key), QStringLiteral("3"));
    EXPECT_EQ(later.readSetting(QStringLiteral("Other"), Key), std::nullopt);
    later.saveSetting(Section, Key, QStringLiteral("4"));
    EXPECT_EQ(first.readSetting(Section, Key), QStringLiteral("4"));
    EXPECT_EQ(contentOf(path), QByteArray("[Options]\r\nShow%20Tips%20at%20Startup=4\r\n"));
}

// Files earlier versions wrote (through Qt's settings class) read, keep
// their other lines, and stay readable by that class after our writes.
TEST(IniUserSettingsStoreTest, ReadsAndKeepsFilesEarlierVersionsWrote) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rostrix.ini"));
    const QList<QPair<QString, QString>> values = {
        {Key, QStringLiteral("5")},
        {QStringLiteral("Last Folder"), QStringLiteral("/home/ren\u00e9/cups, 2026")},
        {QStringLiteral("Padded"), QStringLiteral("  two \"quoted\" words; a\\b  ")},
        {QStringLiteral("At"), QStringLiteral("@home")},
        {QStringLiteral("Caf\u00e9 \u03a9/sub"), QStringLiteral("named")},
    };
    {
        QSettings earlier(path, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            earlier.setValue(Section + QLatin1Char('/') + key, value);
        earlier.setValue(QStringLiteral("Window/geometry"), QStringLiteral("kept"));
    }
    IniUserSettingsStore store(path);
    for (const auto& [key, value] : values)
        EXPECT_EQ(store.readSetting(Section, key), value) << key.toStdString();

    for (const auto& [key, value] : values)
        store.saveSetting(Section, key, value + QStringLiteral("!"));
    store.saveSetting(QStringLiteral("New Section"), Key, QStringLiteral("1"));
    const QSettings again(path, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(again.value(Section + QLatin1Char('/') + key).toString(),
                  value + QStringLiteral("!"))
            << key.toStdString();
        EXPECT_EQ(store.readSetting(Section, key), value + QStringLiteral("!"));
    }
    EXPECT_EQ(again.value(QStringLiteral("New Section/") + Key).toString(), QStringLiteral("1"));
    EXPECT_EQ(again.value(QStringLiteral("Window/geometry")).toString(), QStringLiteral("kept"));
}

TEST(IniUserSettingsStoreTest, HandTypedNamesWithoutEscapesRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rostrix.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[options]\nshow tips at startup=2\n");
    file.close();
    EXPECT_EQ(IniUserSettingsStore(path).readSetting(Section, Key), QStringLiteral("2"));
}

TEST(IniUserSettingsStoreTest, UserFileLiesInTheConfigurationFolderUnderTheExecutableName) {
    QTemporaryDir folder;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    const QString expected = folder.filePath(QStringLiteral("Rostrix/") +
                                             IniUserSettingsStore::executableName() +
                                             QStringLiteral(".ini"));
    EXPECT_EQ(IniUserSettingsStore::userFilePath(), expected);
    // Where Qt's settings class kept the same settings before.
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Rostrix"),
                        IniUserSettingsStore::executableName())
                  .fileName(),
              expected);
    IniUserSettingsStore store;
    store.saveSetting(Section, Key, QStringLiteral("7"));
    EXPECT_EQ(store.readSetting(Section, Key), QStringLiteral("7"));
    EXPECT_TRUE(QFileInfo(expected).isFile());
    qputenv("XDG_CONFIG_HOME", saved);
}

// A write that cannot be made (a folder where the file should be, a file
// where its folder should be) changes nothing and leaves no stray file.
TEST(IniUserSettingsStoreTest, FailedWriteChangesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    for (const QString& name : {QStringLiteral("folder.ini"), QStringLiteral("file/s.ini")}) {
        IniUserSettingsStore store(folder.filePath(name));
        store.saveSetting(Section, Key, QStringLiteral("3"));
        EXPECT_EQ(store.readSetting(Section, Key), std::nullopt) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("file"), QStringLiteral("folder.ini")}));
    EXPECT_EQ(contentOf(blocker.fileName()), QByteArray("x"));
}

} // namespace
} // namespace rostrix
