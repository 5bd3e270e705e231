#include "storage/ReadMeReader.h"

#include "StorageTestSupport.h"
#include "core/MessageLog.h"
#include "storage/ConfigurationLocation.h"

using namespace rostrix;
using namespace rostrix::testing;

TEST(ReadMeReaderTest, EveryLineIsFollowedByCrLf) {
    struct Case {
        const char* file;
        const char* info;
    };
    const QList<Case> cases = {
        {"Line 1\nLine 2\r\n\r\nLast", "Line 1\r\nLine 2\r\n\r\nLast\r\n"},
        {"One\r\n", "One\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadMeReader::toInfoText(QString::fromLatin1(c.file)),
                  QString::fromLatin1(c.info))
            << c.file;
}

TEST(ReadMeReaderTest, ShowReplacesTheInfoLogWithTheReadMe) {
    TempFolder folder;
    folder.write(QStringLiteral("readmeV2.txt"), "Welcome to Rostrix V2\nCaf\xE9 rules\n");
    for (const QString& programFolder : {folder.root(), folder.root() + QLatin1Char('/')}) {
        MessageLog log;
        log.setInfoText(QStringLiteral("old text"));
        EXPECT_TRUE(ReadMeReader::show(programFolder, log));
        EXPECT_EQ(log.infoText(), QStringLiteral("Welcome to Rostrix V2\r\nCafé rules\r\n"));
        EXPECT_TRUE(log.statusHistory().isEmpty());
    }
}

TEST(ReadMeReaderTest, MissingFileEmptiesTheLogAndReportsTheError) {
    TempFolder folder;
    MessageLog log;
    log.setInfoText(QStringLiteral("old text"));
    EXPECT_FALSE(ReadMeReader::show(folder.root(), log));
    EXPECT_EQ(log.infoText(), QString());
    EXPECT_EQ(log.status(),
              QStringLiteral("ShowReadMe() Error #  53 File not found: the folder holds no file "
                             "of this name. Check the name or choose another file."));
}

TEST(ConfigurationLocationTest, FollowsXdgConfigHomeElseDotConfig) {
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/cd");
    struct Case {
        const char* xdg; // nullptr: unset
        const char* path;
    };
    const QList<Case> cases = {
        {"/tmp/cfg", "/tmp/cfg/rostrixv2.ini"},
        {"/tmp/cfg/", "/tmp/cfg/rostrixv2.ini"},
        {nullptr, "/home/cd/.config/rostrixv2.ini"},
        {"", "/home/cd/.config/rostrixv2.ini"},
        {"relative/cfg", "/home/cd/.config/rostrixv2.ini"},
    };
    for (const Case& c : cases) {
        if (c.xdg)
            qputenv("XDG_CONFIG_HOME", c.xdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(ConfigurationLocation::filePath(), QString::fromLatin1(c.path))
            << (c.xdg ? c.xdg : "(unset)");
    }
    qputenv("HOME", savedHome);
    if (hadXdg)
        qputenv("XDG_CONFIG_HOME", savedXdg);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
