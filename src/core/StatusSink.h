#pragma once

#include <QString>

namespace rostrix {

// The two message outlets of the main window: the status line (one text at a
// time) and the info log (a text that is replaced or appended to).
class StatusSink {
public:
    virtual ~StatusSink() = default;

    virtual void setStatus(const QString& text) = 0;
    virtual QString infoText() const = 0;
    virtual void setInfoText(const QString& text) = 0;

    // Brings the end of the info log into view (the caret at length - 1).
    virtual void showInfoEnd() {}

    // Lets the window handle pending events during long work.
    virtual void processEvents() {}

    void appendInfo(const QString& text) { setInfoText(infoText() + text); }
};

} // namespace rostrix
