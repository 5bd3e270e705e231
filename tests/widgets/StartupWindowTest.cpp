#include "ui/widgets/StartupWindow.h"

#include "WidgetTestApp.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "ui/widgets/StartupArtwork.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// A picture of the background colour white with the given black pixels.
QImage pictureWith(QSize size, const QList<QPoint>& black) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint& pixel : black)
        picture.setPixel(pixel, qRgb(0, 0, 0));
    return picture;
}

TEST(StartupArtworkTest, ShapeIsEveryPixelUnlikeTheTopLeftOne) {
    widgetTestApp();
    const struct {
        const char* what;
        QImage picture;
        bool invert;
        QList<QRect> shape;
    } cases[] = {
        {"one colour throughout", pictureWith({8, 4}, {}), false, {}},
        {"a line of two runs",
         pictureWith({10, 5}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 2}, {8, 2}}),
         false,
         {QRect(2, 2, 4, 1), QRect(7, 2, 2, 1)}},
        {"a run to the right edge",
         pictureWith({6, 3}, {{4, 1}, {5, 1}}),
         false,
         {QRect(4, 1, 2, 1)}},
        {"inverted: the pixels of the top-left colour",
         pictureWith({4, 2}, {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}),
         true,
         {QRect(0, 0, 1, 1), QRect(2, 1, 2, 1)}},
        // The top-left pixel decides the colour left out, whatever it is.
        {"black top-left",
         pictureWith({3, 2}, {{0, 0}, {1, 0}, {0, 1}}),
         false,
         {QRect(2, 0, 1, 1), QRect(1, 1, 2, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRegion shape = StartupArtwork::shapeOf(c.picture, c.invert);
        QRegion expected;
        for (const QRect& rect : c.shape)
            expected += rect;
        EXPECT_EQ(shape, expected);
        EXPECT_EQ(shape.isEmpty(), c.shape.isEmpty());
    }
    EXPECT_TRUE(StartupArtwork::shapeOf(QImage()).isEmpty());
}

TEST(StartupArtworkTest, ArtworkStandsOnItsBackgroundColourAndFillsItsMiddle) {
    // Drawing text needs the application's fonts.
    widgetTestApp();
    const QImage picture = StartupArtwork::render(QStringLiteral("Version 9.8.7"));
    EXPECT_EQ(picture.size(), QSize(StartupArtwork::Width, StartupArtwork::Height));
    const QRgb background = StartupArtwork::backgroundColour().rgb();
    const QPoint corners[] = {{0, 0}, {599, 0}, {0, 427}, {599, 427}};
    for (const QPoint& corner : corners)
        EXPECT_EQ(picture.pixel(corner), background) << corner.x() << "," << corner.y();
    const QRegion shape = StartupArtwork::shapeOf(picture);
    EXPECT_TRUE(shape.contains(QPoint(300, 214)));
    EXPECT_TRUE(shape.contains(QPoint(110, 10))); // the badge above the panel
    for (const QPoint& corner : corners)
        EXPECT_FALSE(shape.contains(corner));
    EXPECT_FALSE(shape.contains(QPoint(590, 10)));
}

class StartupWindowTest : public ::testing::Test {
protected:
    StartupWindowTest() { widgetTestApp(); }

    // Sends a mouse event at a point of the window, in screen coordinates too.
    static void sendMouse(StartupWindow& window, QEvent::Type type, QPoint local,
                          Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(local), QPointF(window.mapToGlobal(local)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
};

TEST_F(StartupWindowTest, IsABorderlessWindowCutToItsArtwork) {
    StartupWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.size(), QSize(600, 428));
    EXPECT_EQ(window.mask(), StartupArtwork::shapeOf(window.picture()));
    EXPECT_FALSE(window.mask().isEmpty());
}

TEST_F(StartupWindowTest, LeftButtonDragsTheWindowOtherButtonsDoNot) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint moved;
    } cases[] = {
        {"left", Qt::LeftButton, {40, 25}},
        {"right", Qt::RightButton, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartupWindow window;
        window.move(100, 100);
        window.show();
        const QPoint start = window.pos();
        sendMouse(window, QEvent::MouseButtonPress, {300, 200}, c.button, c.button);
        sendMouse(window, QEvent::MouseMove, {340, 225}, Qt::NoButton, c.button);
        sendMouse(window, QEvent::MouseButtonRelease, {340, 225}, c.button, Qt::NoButton);
        EXPECT_EQ(window.pos() - start, c.moved);
        // A move with no button held afterwards leaves it where it is.
        const QPoint dropped = window.pos();
        sendMouse(window, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(window.pos(), dropped);
    }
}

TEST_F(StartupWindowTest, EscapeAndDoubleClickPutItAway) {
    StartupWindow byKey;
    byKey.show();
    QTest::keyClick(&byKey, Qt::Key_Escape);
    EXPECT_FALSE(byKey.isVisible());

    StartupWindow byClick;
    byClick.show();
    sendMouse(byClick, QEvent::MouseButtonDblClick, {300, 200}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(byClick.isVisible());
}

TEST_F(StartupWindowTest, KeepShowingForLetsEventsRunForTheWholeTime) {
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    StartupWindow::keepShowingFor(60);
    EXPECT_TRUE(timerRan);
    EXPECT_GE(clock.elapsed(), 55);
}

TEST_F(StartupWindowTest, ShowButtonBringsTheStartupWindowBackWithoutWaiting) {
    QTemporaryDir folder;
    MainWindow window;
    auto* commands =
        new MainWindowCommands(window, folder.filePath(QStringLiteral("rostrixv2.ini")));
    window.load();
    window.show();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdShowSpash"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("<>"));
    EXPECT_TRUE(button->isVisible());

    button->click();
    StartupWindow* shown = commands->programWindows().startupWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    shown->close();
    button->click();
    EXPECT_EQ(commands->programWindows().startupWindow(), shown);
    EXPECT_TRUE(shown->isVisible());
}

} // namespace
} // namespace rostrix::testing
