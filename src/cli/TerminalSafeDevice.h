#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstdio>

namespace rostrix {

// The program's standard output or error as a write-only device that shows
// control characters as visible escapes instead of passing them to the
// terminal: a pilot or contest name holding ESC[2J or ESC]0;...BEL cannot
// clear the screen or retitle the window. Line ends and tabs pass; a CR LF
// pair becomes a line end. C0 controls print as \xNN; DEL and the C1
// controls (U+0080 to U+009F) as \u00NN, which is also how JSON writes
// them, so a JSON object passes through with its meaning unchanged (JSON
// already writes every C0 control as an escape).
class TerminalSafeDevice : public QIODevice {
public:
    explicit TerminalSafeDevice(FILE* stream);
    ~TerminalSafeDevice() override;

    // The visible form of text bytes (UTF-8). pending carries a byte that may
    // begin an escape-worthy pair across calls (a CR, or the lead byte of a
    // C1 control); flush it with finish().
    static QByteArray visible(const QByteArray& bytes, QByteArray& pending);
    static QByteArray finish(QByteArray& pending);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool put(const QByteArray& bytes);

    FILE* m_stream;
    QByteArray m_pending;
};

} // namespace rostrix
