#pragma once

#include <QObject>

namespace rostrix {

class MainWindow;

// Connects every round grid of the main window, as the grids come and go,
// to the hand swap: a pilot dropped onto another place of the same round
// swaps the two places (or moves the pilot onto an empty one).
class RoundGridDrops : public QObject {
    Q_OBJECT
public:
    explicit RoundGridDrops(MainWindow& window);

private:
    void connectNewGrids();

    MainWindow& m_window;
};

} // namespace rostrix
