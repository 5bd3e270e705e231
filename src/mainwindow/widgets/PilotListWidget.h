#pragma once

#include <QList>
#include <QListWidget>
#include <QStringList>

namespace rostrix {

// The visible pilot list. It tells when it starts and ends handling a key
// press, so a change of the current entry can be told apart: moved by a key
// (acts as a click) or set by anything else, such as the list taking the
// focus (does not). Its entries are drawn in columns (RosterColumns) that
// line up; their texts stay the entries' own.
class PilotListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit PilotListWidget(QWidget* parent = nullptr);

    // Shows the entries (refilled only when they differ) with the rows
    // at the positions not in `shown` hidden.
    void showEntries(const QStringList& entries, const QList<int>& shown);
    // Less preferred height by the pixels given (to a control beside it).
    void givePreferredHeight(int pixels) { m_heightGiven = pixels; }
    // The width that shows the longest entry whole beside the scroll bar;
    // the list asks for that width (and no less than its minimum).
    int fittedWidth() const;
    QSize sizeHint() const override;
    // The left edges of the columns, in pixels from the text's start.
    const QList<int>& columnStarts() const { return m_columnStarts; }

Q_SIGNALS:
    void keyPressStarted();
    void keyPressFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Room beside the longest entry, so it never touches the scroll bar.
    static constexpr int EntrySlack = 8;

    void measureColumns();

    QStringList m_entries;
    QList<int> m_columnStarts;
    int m_heightGiven = 0;
};

} // namespace rostrix
