#include "ui/ManualText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;

// The manual is the read-me's director part: its developers' part and its
// pictures are left out, line ends of either kind are taken.
TEST(ManualTextTest, TheManualIsTheReadMeUpToItsDevelopersPartWithoutPictures) {
    const QString readme = QStringLiteral(
        "# Rostrix V2\r\n\r\nIntro.\r\n![The window](docs/01.png)\r\n## Contest day\r\n"
        "Balance the draw.\r\n\r\n## For developers\r\nBuild it.\r\n");
    EXPECT_EQ(ManualText::directorPart(readme),
              QStringLiteral("# Rostrix V2\n\nIntro.\n## Contest day\nBalance the draw.\n"));
    EXPECT_EQ(ManualText::directorPart(QStringLiteral("Only text")),
              QStringLiteral("Only text\n"));
}

TEST(ManualTextTest, AMissingManualGivesAPageSayingWhereItWasLookedFor) {
    QTemporaryDir folder;
    const QString page = ManualText::load(folder.path());
    EXPECT_TRUE(page.contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(page.contains(QDir::toNativeSeparators(folder.filePath(QStringLiteral("manual.md")))));

    QFile file(folder.filePath(QStringLiteral("manual.md")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Guide\n\n## For developers\nx\n");
    file.close();
    EXPECT_EQ(ManualText::load(folder.path()), QStringLiteral("# Guide\n"));
}
