#include "StorageTestSupport.h"
#include "storage/RecentFileList.h"
#include "storage/WindowPlacementSettings.h"

namespace rostrix::testing {
namespace {

TEST(RecentFileListTest, NewestFirstWithoutRepeatsAndAtMostFour) {
    RecentFileList list;
    for (const char* name : {"a.rx2", "b.rx2", "c.rx2", "b.rx2", "d.rx2", "e.rx2", ""})
        list.add(QString::fromLatin1(name));
    EXPECT_EQ(list.files(), (QStringList{QStringLiteral("e.rx2"), QStringLiteral("d.rx2"),
                                         QStringLiteral("b.rx2"), QStringLiteral("c.rx2")}));
    list.remove(QStringLiteral("d.rx2"));
    EXPECT_EQ(list.files(), (QStringList{QStringLiteral("e.rx2"), QStringLiteral("b.rx2"),
                                         QStringLiteral("c.rx2")}));
}

TEST(RecentFileListTest, KeptInTheConfigurationFileBesideOtherSettings) {
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("rostrixv2.ini"),
                                      "[PROGRAM]\r\nWIDESCREEN=1\r\n[RECENT_FILES]\r\n5=old.rx2\r\n");
    const IniFile file(path);
    EXPECT_TRUE(RecentFileList::read(file).files().isEmpty());

    const RecentFileList list(
        {QStringLiteral("/home/cd/club & co.rx2"), QStringLiteral("/tmp/b.rx2")});
    ASSERT_FALSE(list.write(file).has_value());
    EXPECT_EQ(RecentFileList::read(file), list);
    EXPECT_EQ(file.readString(QStringLiteral("PROGRAM"), QStringLiteral("WIDESCREEN"), {}),
              QStringLiteral("1"));

    // A shorter list leaves no stale entries behind.
    ASSERT_FALSE(RecentFileList({QStringLiteral("/tmp/c.rx2")}).write(file).has_value());
    EXPECT_EQ(RecentFileList::read(file).files(), QStringList{QStringLiteral("/tmp/c.rx2")});
}

TEST(WindowPlacementSettingsTest, WrittenAndReadBack) {
    TempFolder folder;
    const IniFile file(folder.path(QStringLiteral("rostrixv2.ini")));
    EXPECT_EQ(WindowPlacementSettings::read(file), WindowPlacementSettings{});

    WindowPlacementSettings placement;
    placement.normalGeometry = QRect(-20, 40, 900, 700);
    placement.maximized = true;
    placement.splitters = {310, 265};
    ASSERT_FALSE(placement.write(file).has_value());
    EXPECT_EQ(WindowPlacementSettings::read(file), placement);
}

// Splitter positions stand on their own: a missing place keeps them, and
// bad or negative numbers read as the panels' own sizes.
TEST(WindowPlacementSettingsTest, SplitterPositionsAreReadOnTheirOwn) {
    struct Case {
        QByteArray keys;
        SplitterPositions read;
    };
    const QList<Case> cases = {
        {"ROSTER_WIDTH=240\r\nUPPER_HEIGHT=300\r\n", {240, 300}},
        {"LEFT=10\r\nUPPER_HEIGHT=300\r\n", {0, 300}},
        {"ROSTER_WIDTH=wide\r\nUPPER_HEIGHT=-4\r\n", {0, 0}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const IniFile file(folder.write(QStringLiteral("rostrixv2.ini"), "[WINDOW]\r\n" + c.keys));
        EXPECT_EQ(WindowPlacementSettings::read(file).splitters, c.read) << c.keys.constData();
    }
}

TEST(WindowPlacementSettingsTest, IncompleteOrBadNumbersGiveNoPlace) {
    const QList<QByteArray> cases = {
        "LEFT=10\r\nTOP=10\r\nWIDTH=800\r\n",
        "LEFT=10\r\nTOP=ten\r\nWIDTH=800\r\nHEIGHT=600\r\n",
        "LEFT=10\r\nTOP=10\r\nWIDTH=0\r\nHEIGHT=600\r\n",
        "LEFT=10\r\nTOP=10\r\nWIDTH=800\r\nHEIGHT=-5\r\nMAXIMIZED=x\r\n",
    };
    for (const QByteArray& keys : cases) {
        TempFolder folder;
        const IniFile file(folder.write(QStringLiteral("rostrixv2.ini"), "[WINDOW]\r\n" + keys));
        const WindowPlacementSettings read = WindowPlacementSettings::read(file);
        EXPECT_FALSE(read.normalGeometry.has_value()) << keys.constData();
        EXPECT_FALSE(read.maximized) << keys.constData();
    }
}

} // namespace
} // namespace rostrix::testing
