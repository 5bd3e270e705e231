#include "paper/PaperCatalog.h"
#include "paper/widgets/PaperSetupDialog.h"
#include "paper/widgets/PageRenderer.h"
#include "paper/widgets/PaperSetupWindow.h"
#include "paper/widgets/PrintPreview.h"
#include "paper/widgets/PrintoutDialog.h"
#include "paper/widgets/QtPdfRenderer.h"
#include "paper/widgets/QtTextMetrics.h"

#include "WidgetTestApp.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// A document of pages turned as given, each with one text.
PrintedDocument turnedPages(const QList<PageOrientation>& turns) {
    PrintedDocument document;
    document.title = QStringLiteral("Turns");
    for (PageOrientation turn : turns) {
        PrintedPage page;
        page.orientation = turn;
        page.texts.append({QRectF(50, 50, 200, 20), QStringLiteral("[F06] First Last"),
                           PaperFont::proportional(10), TextAlign::Left});
        document.pages.append(page);
    }
    return document;
}

TEST(PaperWindowsTest, ThePdfHasAPageForEveryPageEachTurnedAsLaidOut) {
    widgetTestApp();
    const QtPdfRenderer renderer;
    const std::optional<QByteArray> pdf = renderer.render(turnedPages(
        {PageOrientation::Portrait, PageOrientation::Landscape, PageOrientation::Landscape}));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    const QString text = QString::fromLatin1(*pdf);
    QStringList boxes;
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    for (auto match = mediaBox.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        boxes.append(found.captured(1).toDouble() < found.captured(2).toDouble()
                         ? QStringLiteral("portrait")
                         : QStringLiteral("landscape"));
    }
    EXPECT_EQ(boxes, (QStringList{"portrait", "landscape", "landscape"}));
}

TEST(PaperWindowsTest, APrinterGetsEveryPageOnTheWholePaper) {
    widgetTestApp();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const PrintedDocument document = turnedPages(
        {PageOrientation::Landscape, PageOrientation::Landscape, PageOrientation::Landscape});
    PrintPreview::preparePrinter(printer, document);
    EXPECT_TRUE(printer.fullPage());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    ASSERT_TRUE(PageRenderer::render(document, printer));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
}

TEST(PaperWindowsTest, MetricsFollowTheFontSizeAndFace) {
    widgetTestApp();
    const QtTextMetrics metrics;
    const QString name = QStringLiteral("[F06] Maximilian Konstantinopoulos");
    const double ten = metrics.width(name, PaperFont::proportional(10));
    EXPECT_NEAR(metrics.width(name, PaperFont::proportional(20)), 2 * ten, ten * 0.02);
    EXPECT_GT(metrics.width(name, PaperFont::proportional(10, true)), ten);
    // Fixed pitch: every character as wide as the next.
    EXPECT_NEAR(metrics.width(QStringLiteral("iiii"), PaperFont::fixedPitch(10)),
                metrics.width(QStringLiteral("MMMM"), PaperFont::fixedPitch(10)), 1e-6);
    EXPECT_GT(metrics.lineHeight(PaperFont::proportional(10)), 10.0);
}

TEST(PaperWindowsTest, ThePrintoutChoiceOffersOnlyWhatIsGivenAndReturnsTheChecked) {
    widgetTestApp();
    PrintoutDialog dialog(QStringLiteral("Print Preview"),
                          {PaperKind::AllRounds, PaperKind::HeatCards}, PaperKind::AllRounds);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 2);
    EXPECT_EQ(dialog.chosen(), PaperKind::AllRounds);
    auto* heatCards =
        dialog.findChild<QRadioButton*>(PrintoutDialog::controlName(PaperKind::HeatCards));
    ASSERT_NE(heatCards, nullptr);
    EXPECT_EQ(heatCards->text(), PaperCatalog::caption(PaperKind::HeatCards));
    heatCards->setChecked(true);
    EXPECT_EQ(dialog.chosen(), PaperKind::HeatCards);
}

TEST(PaperWindowsTest, ThePreviewCarriesAnExportButtonThatExportsTheSamePages) {
    widgetTestApp();
    QPrinter printer(QPrinter::HighResolution);
    QList<PrintedDocument> exported;
    const PrintedDocument document =
        turnedPages({PageOrientation::Landscape, PageOrientation::Landscape});
    auto pages = std::make_shared<PreviewPages>(document, nullptr);
    std::unique_ptr<QPrintPreviewDialog> dialog(PrintPreview::create(
        printer, pages, [&](const PrintedDocument& shown) { exported.append(shown); }, nullptr));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    auto* action = dialog->findChild<QAction*>(QStringLiteral("actExportPdf"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Export PDF..."));
    action->trigger();
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported.first().pageCount(), 2);
}

// The preview's own buttons once changed nothing: the pages were painted
// in the turn they were laid out in whatever the preview asked for.
TEST(PaperWindowsTest, ThePreviewsOrientationButtonsLayThePagesOutAgain) {
    widgetTestApp();
    QPrinter printer(QPrinter::HighResolution);
    QList<PageSetup> asked;
    const auto relayout = [&](const PageSetup& setup) -> std::optional<PrintedDocument> {
        asked.append(setup);
        PrintedDocument again = turnedPages({setup.orientation, setup.orientation, setup.orientation});
        again.setup = setup;
        return again;
    };
    PrintedDocument document = turnedPages({PageOrientation::Portrait});
    auto pages = std::make_shared<PreviewPages>(document, relayout);
    QList<PrintedDocument> exported;
    std::unique_ptr<QPrintPreviewDialog> dialog(PrintPreview::create(
        printer, pages, [&](const PrintedDocument& shown) { exported.append(shown); }, nullptr));
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    preview->updatePreview();
    EXPECT_TRUE(asked.isEmpty()) << "the first paint shows the pages as they are";
    EXPECT_EQ(preview->pageCount(), 1);

    QAction* landscape = nullptr;
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->text().contains(QStringLiteral("Landscape")))
            landscape = action;
    ASSERT_NE(landscape, nullptr);
    landscape->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().orientation, PageOrientation::Landscape);
    EXPECT_EQ(preview->pageCount(), 3);
    dialog->findChild<QAction*>(QStringLiteral("actExportPdf"))->trigger();
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported.first().pages.first().orientation, PageOrientation::Landscape);
}

TEST(PaperWindowsTest, PageSetupRoundTripsThroughQtsPageLayout) {
    widgetTestApp();
    PageSetup letter;
    letter.paperName = QStringLiteral("Letter");
    letter.paperWidth = 215.9;
    letter.paperHeight = 279.4;
    letter.orientation = PageOrientation::Landscape;
    letter.margins = {10, 12, 14, 16};
    const PageSetup back = PaperSetupWindow::fromLayout(PaperSetupWindow::toLayout(letter));
    EXPECT_EQ(back.orientation, letter.orientation);
    EXPECT_NEAR(back.paperWidth, letter.paperWidth, 0.2);
    EXPECT_NEAR(back.paperHeight, letter.paperHeight, 0.2);
    EXPECT_NEAR(back.margins.left, 10, 0.01);
    EXPECT_NEAR(back.margins.bottom, 16, 0.01);
}

TEST(PaperWindowsTest, TheOwnPageSetupShowsTheSetupAndReturnsTheEdits) {
    widgetTestApp();
    PageSetup custom;
    custom.paperName = QStringLiteral("Card");
    custom.paperWidth = 100;
    custom.paperHeight = 150;
    PaperSetupDialog dialog(custom);
    auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("cboPaper"));
    ASSERT_NE(paper, nullptr);
    // The listed papers and the custom one, which is selected.
    EXPECT_EQ(paper->count(), PaperSetupDialog::papers().size() + 1);
    EXPECT_EQ(dialog.pageSetup(), custom);

    paper->setCurrentIndex(paper->findText(QPageSize::name(QPageSize::Letter)));
    dialog.findChild<QRadioButton*>(QStringLiteral("optLandscape"))->setChecked(true);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("txtMarginTop"))->setValue(22.5);
    const PageSetup edited = dialog.pageSetup();
    EXPECT_EQ(edited.paperName, QPageSize::name(QPageSize::Letter));
    EXPECT_NEAR(edited.paperWidth, 215.9, 0.1);
    EXPECT_EQ(edited.orientation, PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(edited.margins.top, 22.5);
    EXPECT_DOUBLE_EQ(edited.margins.left, custom.margins.left);
}

} // namespace
} // namespace rostrix::testing
