#include "mainwindow/widgets/PilotListWidget.h"

#include "mainwindow/RosterColumns.h"
#include "mainwindow/widgets/PilotEntryDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace rostrix {

PilotListWidget::PilotListWidget(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new PilotEntryDelegate(this));
}

void PilotListWidget::showEntries(const QStringList& entries, const QList<int>& shown) {
    if (entries != m_entries) {
        m_entries = entries;
        clear();
        addItems(entries);
        measureColumns();
        // The longest entry sets the width the list asks for.
        updateGeometry();
    }
    qsizetype next = 0;
    for (int row = 0; row < count(); ++row) {
        const bool isShown = next < shown.size() && shown[next] == row;
        if (isShown)
            ++next;
        setRowHidden(row, !isShown);
    }
}

int PilotListWidget::fittedWidth() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(sizeHintForColumn(0), 0) + 2 * frameWidth() + scrollBar + EntrySlack;
}

QSize PilotListWidget::sizeHint() const {
    QSize size = QListWidget::sizeHint();
    size.rheight() = std::max(minimumHeight(), size.height() - m_heightGiven);
    size.setWidth(std::max(fittedWidth(), minimumWidth()));
    return size;
}

void PilotListWidget::measureColumns() {
    const QFontMetrics metrics = fontMetrics();
    m_columnStarts = RosterColumns::starts(
        m_entries, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
        metrics.horizontalAdvance(QStringLiteral("  ")));
    viewport()->update();
}

void PilotListWidget::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measureColumns();
}

void PilotListWidget::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyPressStarted();
    QListWidget::keyPressEvent(event);
    Q_EMIT keyPressFinished();
}

} // namespace rostrix
