#pragma once

#include <QScrollArea>

namespace rostrix {

// A frameless scroll area around the edit panels beside the roster. It
// asks for the panels' whole size and is never narrower than they need, so
// in a window of ordinary height it looks and sizes like the panels
// themselves; in a short window (a small screen, or a large scale factor)
// the splitter may give it less height than the panels take, and it scrolls
// them instead of taking the room from the grids. A control reached with
// Tab is scrolled into view.
class PanelScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PanelScrollArea(QWidget* panels, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The panels' own sizes change with what they show (the new-zone
    // panel, other layouts): the splitter asks again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int verticalBarWidth() const;
};

} // namespace rostrix
