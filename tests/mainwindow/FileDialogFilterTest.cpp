#include "mainwindow/FileDialogFilter.h"

#include <gtest/gtest.h>

using namespace rostrix;

TEST(FileDialogFilterTest, ChooserFiltersBecomeQtFilters) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("Rostrix V2 files (*.rx2)|*.rx2"),
         {QStringLiteral("Rostrix V2 files (*.rx2)")}},
        {QStringLiteral("Rostrix V1 files (*.txt)|*.txt|Rostrix V2 files (*.rx2)|*.rx2"),
         {QStringLiteral("Rostrix V1 files (*.txt)"), QStringLiteral("Rostrix V2 files (*.rx2)")}},
        // A description that does not name its pattern gets it in brackets,
        // otherwise Qt would show every file.
        {QStringLiteral("Matrix files|*.txt"), {QStringLiteral("Matrix files (*.txt)")}},
        {QStringLiteral("Texts|*.txt;*.log"), {QStringLiteral("Texts (*.txt *.log)")}},
        // A dangling description without a pattern is dropped.
        {QStringLiteral("Only a description"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilter::toQtFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(FileDialogFilterTest, PreselectedFilterFollowsTheOneBasedIndex) {
    const QString filter =
        QStringLiteral("Rostrix V1 files (*.txt)|*.txt|Rostrix V2 files (*.rx2)|*.rx2");
    EXPECT_EQ(FileDialogFilter::selectedQtFilter(filter, 2),
              QStringLiteral("Rostrix V2 files (*.rx2)"));
    EXPECT_EQ(FileDialogFilter::selectedQtFilter(filter, 1),
              QStringLiteral("Rostrix V1 files (*.txt)"));
    EXPECT_EQ(FileDialogFilter::selectedQtFilter(filter, 0),
              QStringLiteral("Rostrix V1 files (*.txt)"));
    EXPECT_EQ(FileDialogFilter::selectedQtFilter(filter, 3),
              QStringLiteral("Rostrix V1 files (*.txt)"));
    EXPECT_TRUE(FileDialogFilter::selectedQtFilter(QString(), 1).isEmpty());
}

TEST(FileDialogFilterTest, DefaultExtensionIsAddedOnlyToNamesWithoutOne) {
    struct Case {
        QString path;
        QString defaultExtension;
        QString expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("/tmp/cup"), QStringLiteral(".rx2"), QStringLiteral("/tmp/cup.rx2")},
        {QStringLiteral("/tmp/cup"), QStringLiteral("*.txt"), QStringLiteral("/tmp/cup.txt")},
        {QStringLiteral("/tmp/cup"), QStringLiteral("rx2"), QStringLiteral("/tmp/cup.rx2")},
        {QStringLiteral("/tmp/cup.dat"), QStringLiteral(".rx2"), QStringLiteral("/tmp/cup.dat")},
        // A dot in a folder name does not count as the file's extension.
        {QStringLiteral("/tmp/v1.2/cup"), QStringLiteral(".rx2"),
         QStringLiteral("/tmp/v1.2/cup.rx2")},
        {QStringLiteral("C:\\a.b\\cup"), QStringLiteral(".rx2"),
         QStringLiteral("C:\\a.b\\cup.rx2")},
        {QStringLiteral("/tmp/cup"), QStringLiteral("*.*"), QStringLiteral("/tmp/cup")},
        {QStringLiteral("/tmp/cup"), QString(), QStringLiteral("/tmp/cup")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilter::withDefaultExtension(c.path, c.defaultExtension), c.expected)
            << c.path.toStdString() << " + " << c.defaultExtension.toStdString();
}

TEST(FileDialogFilterTest, FileTitleDropsTheFolderOfEitherSeparator) {
    EXPECT_EQ(FileDialogFilter::fileTitle(QStringLiteral("/a/b/Spring Cup-Open.rx2")),
              QStringLiteral("Spring Cup-Open.rx2"));
    EXPECT_EQ(FileDialogFilter::fileTitle(QStringLiteral("C:\\Cups\\x.rx2")),
              QStringLiteral("x.rx2"));
    EXPECT_EQ(FileDialogFilter::fileTitle(QStringLiteral("plain.rx2")),
              QStringLiteral("plain.rx2"));
}
