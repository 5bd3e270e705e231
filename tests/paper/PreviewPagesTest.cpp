/*
 * Checks that a `PreviewPages` lays its pages out again when the paper setup changes.
 * `follow(setup)` calls the relayout callback only for a setup that differs from the current one.
 * On success it takes the new document and setup; when the callback returns no document, or there
 * is no callback, both stay as they were and `follow` returns false.
 */
#include "paper/PreviewPages.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Builds `count` empty "Heat Cards" pages in the setup's orientation.
PrintedDocument pagesFor(const PageSetup& setup, int count) {
    PrintedDocument document;
    document.setup = setup;
    for (int page = 0; page < count; ++page)
        document.pages.append(PrintedPage{setup.orientation, QStringLiteral("Heat Cards"), {}, {}, {}});
    return document;
}

TEST(PreviewPagesTest, APaperChangedInThePreviewLaysThePagesOutAgain) {
    QList<PageSetup> asked;
    const PageSetup a4;
    // The callback records every setup it is asked for and returns 1 page for landscape, 2 for
    // portrait, so the page count shows which layout was taken.
    PreviewPages pages(pagesFor(a4, 2), [&](const PageSetup& setup) -> std::optional<PrintedDocument> {
        asked.append(setup);
        return pagesFor(setup, setup.orientation == PageOrientation::Landscape ? 1 : 2);
    });
    EXPECT_FALSE(pages.follow(a4)) << "the same paper needs no new pages";
    EXPECT_TRUE(asked.isEmpty());

    PageSetup turned = a4;
    turned.orientation = PageOrientation::Landscape;
    EXPECT_TRUE(pages.follow(turned));
    EXPECT_EQ(asked, QList<PageSetup>{turned});
    EXPECT_EQ(pages.document().pageCount(), 1);
    EXPECT_EQ(pages.setup(), turned);

    // A change of paper size or margins alone also counts as a new setup.
    PageSetup letter = turned;
    letter.paperName = QStringLiteral("Letter");
    letter.paperWidth = 215.9;
    letter.paperHeight = 279.4;
    letter.margins.top = 20;
    EXPECT_TRUE(pages.follow(letter));
    EXPECT_EQ(pages.setup(), letter);
}

TEST(PreviewPagesTest, PagesThatCannotBeMadeAgainStayAsTheyAre) {
    PageSetup turned;
    turned.orientation = PageOrientation::Landscape;
    PreviewPages failing(pagesFor(PageSetup{}, 2),
                         [](const PageSetup&) -> std::optional<PrintedDocument> { return std::nullopt; });
    EXPECT_FALSE(failing.follow(turned));
    EXPECT_EQ(failing.document().pageCount(), 2);
    // A null callback can never relayout: `follow` returns false and the old setup stays.
    PreviewPages fixed(pagesFor(PageSetup{}, 2), nullptr);
    EXPECT_FALSE(fixed.follow(turned));
    EXPECT_EQ(fixed.setup(), PageSetup{});
}

} // namespace
} // namespace rostrix::testing
