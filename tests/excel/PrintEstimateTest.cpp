#include "excel/PrintEstimate.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

// A sheet of columns of the given width (characters) and rows of 15 points,
// fitted one page wide and any number tall, with the orientation given.
Worksheet sheetOf(int columns, double width, int rows,
                  SheetPrintSetup::Orientation orientation = SheetPrintSetup::Orientation::Auto) {
    Worksheet sheet;
    for (int column = 1; column <= columns; ++column)
        sheet.setColumnWidth(column, width);
    for (int row = 1; row <= rows; ++row)
        sheet.setRowHeight(row, 15);
    sheet.printSetup().orientation = orientation;
    sheet.printSetup().fitToPages = true;
    sheet.printSetup().pagesWide = 1;
    return sheet;
}

} // namespace

TEST(PrintEstimateTest, AutoPicksTheOrientationThatPrintsBetter) {
    const struct {
        const char* what;
        Worksheet sheet;
        bool landscape;
    } cases[] = {
        // A round of 8 heats: one page either way, larger across.
        {"wide and short", sheetOf(9, 28, 10), true},
        // A score sheet of 40 pilots: slightly wider than portrait, but
        // landscape would take two pages.
        {"a little wide and long", sheetOf(9, 10, 46), false},
        // Fits portrait as it is: no reason to turn.
        {"narrow", sheetOf(3, 12, 10), false},
        {"landscape asked", sheetOf(3, 12, 10, SheetPrintSetup::Orientation::Landscape), true},
        {"portrait asked", sheetOf(9, 28, 10, SheetPrintSetup::Orientation::Portrait), false},
        {"reader's default", sheetOf(9, 28, 10, SheetPrintSetup::Orientation::Default), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintEstimate::printsLandscape(c.sheet), c.landscape) << c.what;
}

TEST(PrintEstimateTest, CountsPagesFromSizesScaleAndBreaks) {
    Worksheet sheet = sheetOf(9, 28, 10, SheetPrintSetup::Orientation::Portrait);
    sheet.printSetup().paper = SheetPrintSetup::Paper::A4;
    sheet.printSetup().leftMargin = sheet.printSetup().rightMargin = 0.5;
    // 9 columns of 28 characters: 9 x 201 pixels, 1356.75 points, shrunk
    // to the 523.3 points between the margins.
    EXPECT_DOUBLE_EQ(PrintEstimate::contentWidth(sheet), 9 * 201 * 0.75);
    const auto fitted = PrintEstimate::estimate(sheet, false);
    EXPECT_EQ(fitted.count, 1);
    EXPECT_NEAR(fitted.scale, 523.3 / 1356.75, 1e-3);

    // Not fitted: three pages across; 100 rows of 15 points over pages of
    // 733.9 points: three down.
    sheet.printSetup().fitToPages = false;
    for (int row = 11; row <= 100; ++row)
        sheet.setRowHeight(row, 15);
    EXPECT_EQ(PrintEstimate::estimate(sheet, false).count, 3 * 3);
    // A manual break above row 45 ends the first page early: 44 rows, then
    // 56 rows on two pages.
    sheet.setPageBreakAbove(45);
    EXPECT_EQ(PrintEstimate::estimate(sheet, false).count, 3 * 3);
    sheet.setPageBreakAbove(20);
    EXPECT_EQ(PrintEstimate::estimate(sheet, false).count, 3 * 4);
    // Rows without a height count as 15 points, columns without a width as
    // the default 8.43 characters.
    Worksheet plain;
    plain.setText(2, 2, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(PrintEstimate::contentHeight(plain), 30);
    EXPECT_DOUBLE_EQ(PrintEstimate::contentWidth(plain), 2 * (8.43 * 7 + 5) * 0.75);
}

TEST(PrintEstimateTest, SheetsWithPageBreaksGetTheFittedScaleFixed) {
    Worksheet sheet = sheetOf(9, 28, 100, SheetPrintSetup::Orientation::Portrait);
    EXPECT_FALSE(PrintEstimate::fixedScalePercent(sheet)) << "no breaks: the reader fits";
    sheet.setPageBreakAbove(45);
    const double fitted = PrintEstimate::estimate(sheet, false).scale;
    const auto percent = PrintEstimate::fixedScalePercent(sheet);
    ASSERT_TRUE(percent);
    EXPECT_LT(*percent, fitted * 100);
    EXPECT_GT(*percent, fitted * 100 - 5);
    // A sheet that fits with room to spare stays at full size; one not
    // fitted keeps whatever the reader does.
    Worksheet narrow = sheetOf(2, 10, 100);
    narrow.setPageBreakAbove(45);
    EXPECT_EQ(PrintEstimate::fixedScalePercent(narrow), 100);
    sheet.printSetup().fitToPages = false;
    EXPECT_FALSE(PrintEstimate::fixedScalePercent(sheet));
}
