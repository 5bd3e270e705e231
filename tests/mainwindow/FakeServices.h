#pragma once

#include "core/MessageBoxService.h"
#include "display/TextMeasurer.h"
#include "mainwindow/Clock.h"
#include "mainwindow/FormServices.h"

#include <QList>
#include <QString>
#include <deque>

namespace rostrix::testing {

// Answers message boxes from a script and remembers every request. With the
// script used up it answers with the box's default button.
class FakeMessageBoxes : public MessageBoxService {
public:
    MessageAnswer show(const MessageRequest& request) override {
        requests.append(request);
        if (answers.empty())
            return request.defaultButton;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<MessageAnswer> answers;
    QList<MessageRequest> requests;
};

class FakeClock : public Clock {
public:
    QString todayShortDate() const override { return today; }
    QString currentTimeText() const override { return now; }
    qint64 millisecondsSinceEpoch() const override { return milliseconds; }

    QString today = QStringLiteral("12/12/2026");
    QString now = QStringLiteral("14:30");
    qint64 milliseconds = 1'797'000'123'456;
};

// Every character is 7 pixels wide, 8 in bold; 15 twips per pixel.
class FakeTextMeasurer : public TextMeasurer {
public:
    int textWidth(const QString& text, const MeasureFont& font) const override {
        return static_cast<int>(text.size()) * (font.bold ? 8 : 7);
    }
};

// One set of fakes, handed out as the form's services.
struct FakeServices {
    FakeMessageBoxes messageBoxes;
    FakeClock clock;
    FakeTextMeasurer textMeasurer;

    FormServices services() {
        return FormServices{messageBoxes, clock, textMeasurer, QStringLiteral("/opt/rostrix")};
    }
};

} // namespace rostrix::testing
