#include "mainwindow/widgets/RoundGridDrops.h"

#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/MainWindow.h"

namespace rostrix {

namespace {

const char* const ConnectedProperty = "swapConnected";

} // namespace

RoundGridDrops::RoundGridDrops(MainWindow& window) : QObject(&window), m_window(window) {
    window.addRefreshHook([this] { connectNewGrids(); });
    connectNewGrids();
}

void RoundGridDrops::connectNewGrids() {
    const std::vector<RoundGridWidget*>& grids = m_window.widgets().grids;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        RoundGridWidget* grid = grids[i];
        if (grid->property(ConnectedProperty).toBool())
            continue;
        grid->setProperty(ConnectedProperty, true);
        const int round = static_cast<int>(i) + 1;
        // Row k, column h of a grid is slot k of heat h.
        connect(grid, &RoundGridWidget::placeDropped, this,
                [this, round](int fromRow, int fromColumn, int toRow, int toColumn) {
                    m_window.runEvent([this, round, fromRow, fromColumn, toRow, toColumn] {
                        m_window.model().contest().swapPlaces(round, {fromColumn, fromRow},
                                                              {toColumn, toRow});
                    });
                });
        connect(grid, &RoundGridWidget::placePicked, this, [this](const QString& place) {
            m_window.runEvent([this, &place] {
                m_window.model().state().statusLine =
                    place + QStringLiteral(" picked: Space on another place swaps them, "
                                           "Esc lets go.");
            });
        });
    }
}

} // namespace rostrix
