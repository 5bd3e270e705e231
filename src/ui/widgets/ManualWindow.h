#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace rostrix {

// The manual in a window of its own beside the main window (not modal: the
// director reads and works at once), with a search box: Enter finds the next
// place, Shift+Enter the one before, both wrapping around.
class ManualWindow : public QDialog {
    Q_OBJECT
public:
    ManualWindow(const QString& markdown, QWidget* parent = nullptr);

    // Finds the search box's text from the cursor on; false when the manual
    // does not hold it (the label then says so).
    bool findNext(bool backwards = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_search;
    QTextBrowser* m_text;
    QLabel* m_found;
};

} // namespace rostrix
