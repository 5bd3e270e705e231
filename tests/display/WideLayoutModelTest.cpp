#include "display/WideLayoutModel.h"

#include <gtest/gtest.h>

using namespace rostrix;

TEST(WideLayoutModelTest, FramesAreFoundByTheirTags) {
    const WideLayoutModel layout;
    const QStringList tags = {QStringLiteral("GENERATE"), QStringLiteral("BUTTON"),
                              QStringLiteral("OUTPUT"),   QStringLiteral("CONTEST"),
                              QStringLiteral("ADDEDIT"),  QStringLiteral("ZONE"),
                              QStringLiteral("PILOTS")};
    for (int i = 0; i < tags.size(); ++i)
        EXPECT_EQ(layout.findFrameByTag(tags[i]), i) << tags[i].toStdString();
    EXPECT_EQ(layout.findFrameByTag(QStringLiteral("zone")), -1);
    EXPECT_EQ(layout.findFrameByTag(QString()), -1);
}

TEST(WideLayoutModelTest, EachLayoutHasItsOwnMeasures) {
    WideLayoutModel layout;
    ASSERT_FALSE(layout.isWide());
    struct Measures {
        QRect buttons;
        int outputWidth, infoLog, tabStrip, frame, grid, window;
    };
    auto measure = [&] {
        return Measures{layout.panelRect(WideLayoutModel::Buttons),
                        layout.panelRect(WideLayoutModel::Output).width(),
                        layout.infoLogWidth(),
                        layout.tabStripWidth(),
                        layout.frameWidth(),
                        layout.gridWidth(),
                        layout.windowWidth()};
    };
    const Measures normal = measure();
    EXPECT_EQ(normal.buttons, QRect(584, 288, 97, 241));
    EXPECT_EQ(normal.outputWidth, 569);
    EXPECT_EQ(normal.infoLog, 8055 / 15);
    EXPECT_EQ(normal.tabStrip, 8505 / 15);
    EXPECT_EQ(normal.frame, 8295 / 15);
    EXPECT_EQ(normal.window, 10425 / 15);

    layout.applyLayout();
    EXPECT_TRUE(layout.isWide());
    const Measures wide = measure();
    EXPECT_EQ(wide.buttons, QRect(688, 32, 97, 241));
    EXPECT_EQ(wide.outputWidth, 777);
    EXPECT_EQ(wide.infoLog, 11175 / 15);
    EXPECT_EQ(wide.tabStrip, 11655 / 15);
    EXPECT_EQ(wide.frame, 11415 / 15);
    EXPECT_EQ(wide.grid, wide.infoLog);
    EXPECT_EQ(wide.window, 11970 / 15);
    // The output area is wider, and the command panel no longer overlaps it.
    EXPECT_FALSE(layout.panelRect(WideLayoutModel::Buttons)
                     .intersects(layout.panelRect(WideLayoutModel::Output)));

    // Switching twice returns to the starting layout exactly.
    layout.applyLayout();
    EXPECT_FALSE(layout.isWide());
    EXPECT_EQ(layout.panelRect(WideLayoutModel::Buttons), normal.buttons);
    EXPECT_EQ(layout.windowWidth(), normal.window);
}

TEST(WideLayoutModelTest, CommandPanelFollowsPanelsMovedWithTheToolbar) {
    WideLayoutModel layout;
    const int toolbarHeight = 28;
    layout.shiftPanels(-toolbarHeight);
    for (int i = 0; i < WideLayoutModel::PanelCount; ++i)
        EXPECT_EQ(layout.panelRect(i).top(), WideLayoutModel().panelRect(i).top() - toolbarHeight);

    layout.applyLayout();
    EXPECT_EQ(layout.panelRect(WideLayoutModel::Buttons).top(), 32 - toolbarHeight);
    layout.applyLayout();
    EXPECT_EQ(layout.panelRect(WideLayoutModel::Buttons).top(), 288 - toolbarHeight);
}

TEST(WideLayoutModelTest, WindowIsCentredWithWholePixels) {
    EXPECT_EQ(WideLayoutModel::centredPosition(QSize(1280, 900), QSize(798, 601)),
              QPoint(241, 149));
    EXPECT_EQ(WideLayoutModel::centredPosition(QSize(640, 480), QSize(640, 480)), QPoint(0, 0));
}
