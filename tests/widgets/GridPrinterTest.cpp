#include "mainwindow/widgets/GridPrinter.h"

#include "WidgetTestApp.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(GridPrinterTest, BodyRowsAreSplitIntoPagesUnderTheRepeatedHeading) {
    using Plan = QList<QPair<int, int>>;
    struct Case {
        int rows;
        int rowsPerPage;
        Plan expected;
    };
    const QList<Case> cases = {
        {5, 10, Plan{{1, 4}}},
        {10, 10, Plan{{1, 9}}},
        {11, 10, Plan{{1, 9}, {10, 10}}},
        {28, 10, Plan{{1, 9}, {10, 18}, {19, 27}}},
        // Only the heading row: one page with the heading alone.
        {1, 10, Plan{{1, 0}}},
        // A page too small for any body row still shows one row a page.
        {4, 1, Plan{{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridPrinter::pagePlan(c.rows, c.rowsPerPage), c.expected)
            << c.rows << " rows, " << c.rowsPerPage << " a page";
}

int pagesPrinted(int rows, QTemporaryDir& folder, int& returned) {
    RoundGrid grid(rows, 4);
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column < 4; ++column)
            grid.setText(row, column, QStringLiteral("[A%1] Pilot %2").arg(column).arg(row));
    const QString file = folder.filePath(QStringLiteral("round-%1.pdf").arg(rows));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    returned = GridPrinter::print(grid, printer, QStringLiteral("Round No. 3"),
                                  QStringLiteral("Spring Cup F3A Ann Lee12.05.2006"));
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QString content = QString::fromLatin1(pdf.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(GridPrinterTest, PrintsAsManyPagesAsThePlanHolds) {
    widgetTestApp();
    QTemporaryDir folder;
    int returned = 0;
    EXPECT_EQ(pagesPrinted(6, folder, returned), 1);
    EXPECT_EQ(returned, 1);
    const int longGridPages = pagesPrinted(150, folder, returned);
    EXPECT_GE(longGridPages, 3);
    EXPECT_EQ(longGridPages, returned);
}

} // namespace
} // namespace rostrix::testing
