#include "mainwindow/widgets/PanelSplitters.h"

#include "display/WideLayoutModel.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/PanelScrollArea.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace rostrix {

namespace {

constexpr int PanelMargin = 6;
// Wide enough to be found with the mouse, narrow enough to cost no room.
constexpr int HandleWidth = 7;

QWidget* plainArea(QWidget* parent, const QString& name) {
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    return area;
}

} // namespace

PanelSplitters::PanelSplitters(QWidget* central, const QMap<QString, QGroupBox*>& panels)
    : m_panels(panels) {
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    m_outputSplitter = new QSplitter(Qt::Vertical, central);
    m_outputSplitter->setObjectName(QStringLiteral("splOutput"));
    m_rosterSplitter = new QSplitter(Qt::Horizontal, m_outputSplitter);
    m_rosterSplitter->setObjectName(QStringLiteral("splRoster"));
    for (QSplitter* splitter : {m_outputSplitter, m_rosterSplitter}) {
        // A pane pushed to nothing would hide its controls for good.
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(HandleWidth);
    }
    m_outputSplitter->setAccessibleName(QStringLiteral("Output height"));
    m_rosterSplitter->setAccessibleName(QStringLiteral("Roster width"));
    outer->addWidget(m_outputSplitter);

    m_controlsArea = plainArea(nullptr, QStringLiteral("fraEditPanels"));
    m_controlsScroll = new PanelScrollArea(m_controlsArea, m_rosterSplitter);
    m_controlsScroll->setObjectName(QStringLiteral("scrEditPanels"));
    m_controlsGrid = new QGridLayout(m_controlsArea);
    m_controlsGrid->setContentsMargins(0, 0, 0, 0);
    m_controlsGrid->setSpacing(PanelMargin);
    m_outputArea = plainArea(m_outputSplitter, QStringLiteral("fraOutputRow"));
    m_outputRow = new QHBoxLayout(m_outputArea);
    m_outputRow->setContentsMargins(0, 0, 0, 0);
    m_outputRow->setSpacing(PanelMargin);

    m_roster = m_panels.value(QStringLiteral("PILOTS"));
    if (m_roster != nullptr)
        m_rosterSplitter->insertWidget(0, m_roster);
    m_rosterSplitter->addWidget(m_controlsScroll);
    m_outputSplitter->addWidget(m_rosterSplitter);
    m_outputSplitter->addWidget(m_outputArea);
    // The roster grows up to its longest entry, the edit panels' side takes
    // the rest of the width; the upper part keeps its height and the output
    // takes the rest of the height. A width the user chose stays put.
    m_rosterSplitter->setStretchFactor(0, 1);
    m_rosterSplitter->setStretchFactor(1, 0);
    m_outputSplitter->setStretchFactor(0, 0);
    m_outputSplitter->setStretchFactor(1, 1);
    QObject::connect(m_rosterSplitter, &QSplitter::splitterMoved, m_rosterSplitter,
                     [this] { chooseRosterWidth(); });
    QObject::connect(m_outputSplitter, &QSplitter::splitterMoved, m_outputSplitter,
                     [this] { m_upperHeightDragged = true; });
    m_outputSplitter->installEventFilter(this);
    if (QWidget* window = central->window(); window != central)
        window->installEventFilter(this);
}

bool PanelSplitters::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // Only the window's own new height places the upper part again: a
        // bar hidden or shown leaves it, and its height goes to the output.
        if (watched == m_outputSplitter && m_windowHeightChanged) {
            m_windowHeightChanged = false;
            placeUpperPart();
        } else if (watched != m_outputSplitter) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().height() != resize->oldSize().height())
                m_windowHeightChanged = true;
        }
    }
    return QObject::eventFilter(watched, event);
}

int PanelSplitters::outputHeightFor(int gridRows) const {
    // The output panel as it would like to be, with its frames' page
    // showing a grid of that many rows. Added up from its parts: the
    // panel's own hint may not have caught up with new pages yet.
    const QGroupBox* output = m_panels.value(QStringLiteral("OUTPUT"));
    const QLayout* box = output != nullptr ? output->layout() : nullptr;
    if (box == nullptr)
        return m_outputArea->sizeHint().height();
    int height = gridRows * RoundGridWidget::rowHeight() + 4;
    height += box->contentsMargins().top() + box->contentsMargins().bottom() +
              output->contentsMargins().top() + output->contentsMargins().bottom();
    for (int i = 0; i < box->count(); ++i) {
        const QWidget* part = box->itemAt(i)->widget();
        if (part != nullptr && !part->isHidden() && part->objectName() != QStringLiteral("fraMain"))
            height += part->sizeHint().height() + std::max(box->spacing(), 0);
    }
    return std::max(height, m_outputArea->minimumSizeHint().height());
}

int PanelSplitters::upperHeightFor(int total) const {
    const int smallest = m_rosterSplitter->minimumSizeHint().height();
    // A height kept from an earlier run, where it leaves the grids a few
    // rows; a shorter window (another screen) places the part anew.
    if (m_restoredUpperHeight > 0 && total - m_restoredUpperHeight >= outputHeightFor(FewGridRows))
        return std::max(m_restoredUpperHeight, smallest);
    const int whole = std::max(m_rosterSplitter->sizeHint().height(), smallest);
    // What the upper part may have while the grids keep their rows (a
    // few lines of the Text Window before a draw).
    const int rows = m_gridRows > 0 ? std::min(m_gridRows, WantedGridRows) : FewGridRows;
    const int room = std::max(total - outputHeightFor(rows), smallest);
    return std::min(whole, room);
}

void PanelSplitters::setGridRows(int rows) {
    if (rows == m_gridRows)
        return;
    m_gridRows = rows;
    placeUpperPart();
}

void PanelSplitters::placeUpperPart() {
    if (m_upperHeightDragged)
        return;
    // The splitter's own height: on its resize the panes still have
    // their old sizes.
    const QList<int> sizes = m_outputSplitter->sizes();
    const int total = m_outputSplitter->contentsRect().height() - m_outputSplitter->handleWidth();
    if (sizes.size() != 2 || total <= 0)
        return;
    const int upper = upperHeightFor(total);
    if (upper != sizes[0])
        m_outputSplitter->setSizes({upper, std::max(total - upper, 1)});
}

void PanelSplitters::arrange(const WideLayoutModel& layout) {
    // A panel changing its parent is hidden on the way; the ones hidden on
    // purpose (the new-zone panel) stay so, the others show again.
    QMap<QGroupBox*, bool> hiddenOnPurpose;
    for (QGroupBox* frame : std::as_const(m_panels)) {
        if (frame == m_roster)
            continue;
        hiddenOnPurpose.insert(frame, frame->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                                          frame->testAttribute(Qt::WA_WState_Hidden));
        m_controlsGrid->removeWidget(frame);
        m_outputRow->removeWidget(frame);
    }
    const int lastRow = WideLayoutModel::RowCount - 1;
    QList<std::pair<int, QGroupBox*>> outputRow;
    int usedColumns = 0;
    for (int i = 0; i < WideLayoutModel::PanelCount; ++i) {
        QGroupBox* frame = m_panels.value(layout.panels()[i].tag);
        const PanelCell cell = layout.cell(i);
        if (frame == nullptr || frame == m_roster)
            continue;
        if (cell.row == lastRow) {
            outputRow.append({cell.column, frame});
            continue;
        }
        // Beside the roster: the columns after the roster's first.
        const int column = std::max(cell.column - 1, 0);
        m_controlsGrid->addWidget(frame, cell.row, column, cell.rowSpan, cell.columnSpan);
        usedColumns = std::max(usedColumns, column + cell.columnSpan);
    }
    std::sort(outputRow.begin(), outputRow.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : outputRow) {
        // The output panel takes the row's width; the others keep theirs.
        m_outputRow->addWidget(entry.second, entry.first == 0 ? 1 : 0);
    }
    // The panels beside the roster keep their sizes and stay together at
    // the top left; what is left over stays free at the right and bottom.
    for (int column = 0; column <= WideLayoutModel::ColumnCount; ++column)
        m_controlsGrid->setColumnStretch(column, column == usedColumns ? 1 : 0);
    for (int row = 0; row <= lastRow; ++row)
        m_controlsGrid->setRowStretch(row, row == lastRow ? 1 : 0);
    for (auto it = hiddenOnPurpose.cbegin(); it != hiddenOnPurpose.cend(); ++it)
        it.key()->setVisible(!it.value());
    m_controlsGrid->activate();
    m_outputRow->activate();
    m_controlsScroll->updateGeometry();
    // The other layout has other heights.
    placeUpperPart();
}

void PanelSplitters::fitRoster(const QAbstractItemView* list) {
    if (m_roster == nullptr || list == nullptr || list->model() == nullptr)
        return;
    // The list asks for the width its widest entry needs.
    const int listWidth = list->sizeHint().width();
    int around = 0;
    if (const QLayout* box = m_roster->layout())
        around += box->contentsMargins().left() + box->contentsMargins().right();
    around += m_roster->contentsMargins().left() + m_roster->contentsMargins().right();
    const int fit = std::max(listWidth + around, m_roster->minimumSizeHint().width());
    if (fit == m_rosterFit)
        return;
    m_rosterFit = fit;
    m_roster->setMaximumWidth(fit);
    if (!m_rosterWidthChosen)
        placeRoster(fit);
}

void PanelSplitters::chooseRosterWidth() {
    m_rosterWidthChosen = true;
    m_rosterSplitter->setStretchFactor(0, 0);
    m_rosterSplitter->setStretchFactor(1, 1);
}

void PanelSplitters::placeRoster(int width) {
    const QList<int> sizes = m_rosterSplitter->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    m_rosterSplitter->setSizes({width, std::max(total - width, 1)});
}

SplitterPositions PanelSplitters::positions() const {
    SplitterPositions positions;
    if (m_rosterWidthChosen && m_roster != nullptr)
        positions.rosterWidth = m_rosterSplitter->sizes().value(0);
    if (m_upperHeightDragged)
        positions.upperHeight = m_outputSplitter->sizes().value(0);
    else
        positions.upperHeight = m_restoredUpperHeight;
    return positions;
}

void PanelSplitters::setPositions(const SplitterPositions& positions) {
    if (positions.rosterWidth > 0) {
        chooseRosterWidth();
        placeRoster(positions.rosterWidth);
    }
    if (positions.upperHeight > 0 && !m_upperHeightDragged) {
        m_restoredUpperHeight = positions.upperHeight;
        placeUpperPart();
    }
}

} // namespace rostrix
