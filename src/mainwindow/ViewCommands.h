#pragma once

#include "core/MessageBoxService.h"
#include "display/WideLayoutModel.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/WindowPlacement.h"

#include <QSize>

namespace rostrix {

// The View menu (toolbar and status bar toggles, round and heat cards, the
// wide layout). Owns the window's panel arrangement and its place and size,
// which the toggles and the layout change.
class ViewCommands {
public:
    ViewCommands(MainFormState& state, MessageBoxService& messages);

    const WideLayoutModel& layout() const { return m_layout; }
    WindowPlacement& placement() { return m_placement; }
    const WindowPlacement& placement() const { return m_placement; }
    QSize windowSize() const { return m_placement.size(); }
    QPoint windowPosition() const { return m_placement.position(); }
    // The size the window's controls would like in the current layout
    // (reported by the window); a window is never given less than that on
    // taking its layout's own size.
    void setPreferredWindowSize(QSize size) { m_preferredSize = size; }

    // "&Toolbar" and "Status &Bar": flip the check mark. The window keeps
    // its size; the room a hidden bar leaves goes to the output and grids.
    void toolbarToggled();
    void statusBarToggled();

    // "Round Card" and "Heat Card": the cards of the last generation into
    // the info log, with the Text Window tab brought to front.
    void roundCardClicked();
    void heatCardClicked();

    // "Wide Layout": switches the arrangement and centres the window. A
    // window still at its layout's own size takes the other layout's size;
    // one the user made larger keeps its size. A maximised window stays so.
    void wideLayoutClicked(QSize screen);
    // The start-up rule: "0" ends in the normal layout, anything else in the
    // wide one (the check mark is preset to the opposite, then the menu
    // command runs).
    void applyStartLayout(bool wide, QSize screen);


private:
    void syncLayoutCheck();

    MainFormState& m_state;
    MessageBoxService& m_messages;
    WideLayoutModel m_layout;
    WindowPlacement m_placement;
    QSize m_preferredSize;
};

} // namespace rostrix
