#include "mainwindow/widgets/QtMessageBoxService.h"

#include "WidgetTestApp.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Runs an action on the message box once it is up.
void onceTheBoxIsUp(std::function<void(QMessageBox&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        action(*box);
    });
}

MessageRequest request(MessageButtons buttons) {
    MessageRequest message;
    message.text = QStringLiteral("Save the roster?");
    message.buttons = buttons;
    return message;
}

TEST(QtMessageBoxServiceTest, APressedButtonGivesItsAnswer) {
    widgetTestApp();
    QtMessageBoxService service;
    onceTheBoxIsUp([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Rostrix V2"));
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(service.show(request(MessageButtons::YesNoCancel)), MessageAnswer::Yes);
}

TEST(QtMessageBoxServiceTest, ClosingWithoutAButtonGivesTheSafeAnswer) {
    widgetTestApp();
    QtMessageBoxService service;
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {MessageButtons::SaveDiscardCancel, MessageAnswer::Cancel},
    };
    for (const auto& [buttons, answer] : cases) {
        onceTheBoxIsUp([](QMessageBox& box) { box.close(); });
        EXPECT_EQ(service.show(request(buttons)), answer) << static_cast<int>(buttons);
    }
}

TEST(QtMessageBoxServiceTest, AQuestionThatNamesItsChoicesShowsThemOnTheButtons) {
    widgetTestApp();
    QtMessageBoxService service;
    MessageRequest question = request(MessageButtons::YesNoCancel);
    question.yesText = QStringLiteral("Add to Frequency List");
    question.noText = QStringLiteral("Leave Them Out");
    onceTheBoxIsUp([](QMessageBox& box) {
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("Add to Frequency List"));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(service.show(question), MessageAnswer::No);
}

TEST(QtMessageBoxServiceTest, SaveAndDontSaveAnswerYesAndNo) {
    widgetTestApp();
    QtMessageBoxService service;
    const struct {
        QMessageBox::StandardButton button;
        MessageAnswer answer;
    } cases[] = {
        {QMessageBox::Save, MessageAnswer::Yes},
        {QMessageBox::Discard, MessageAnswer::No},
        {QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const auto& pressed : cases) {
        const QMessageBox::StandardButton button = pressed.button;
        onceTheBoxIsUp([button](QMessageBox& box) {
            ASSERT_NE(box.button(button), nullptr);
            EXPECT_EQ(box.button(QMessageBox::Yes), nullptr);
            EXPECT_EQ(box.button(QMessageBox::Discard)->text(), QStringLiteral("Do&n't Save"));
            box.button(button)->click();
        });
        EXPECT_EQ(service.show(request(MessageButtons::SaveDiscardCancel)), pressed.answer);
    }
}

} // namespace
} // namespace rostrix::testing
