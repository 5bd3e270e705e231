#pragma once

#include "core/MessageBoxService.h"
#include "display/WideLayoutModel.h"
#include "document/ContestDocument.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/WindowPlacement.h"

#include <QSize>

namespace rostrix {

// The View menu (toolbar and status bar toggles, round and heat cards, the
// wide layout). Owns the window's panel arrangement and its place and size,
// which the toggles and the layout change.
class ViewCommands {
public:
    ViewCommands(MainFormState& state, const ContestDocument& document,
                 MessageBoxService& messages);

    const WideLayoutModel& layout() const { return m_layout; }
    WindowPlacement& placement() { return m_placement; }
    const WindowPlacement& placement() const { return m_placement; }
    QSize windowSize() const { return m_placement.size(); }
    QPoint windowPosition() const { return m_placement.position(); }
    // The size the window's controls would like in the current layout
    // (reported by the window); a window is never given less than that on
    // taking its layout's own size.
    void setPreferredWindowSize(QSize size) { m_preferredSizes[m_layout.isWide() ? 1 : 0] = size; }
    // The smallest size the window's controls allow in the current layout.
    void setSmallestWindowSize(QSize size) { m_smallestSizes[m_layout.isWide() ? 1 : 0] = size; }
    // The same, measured once the window is laid out: a window still at its
    // layout's own size takes the new one, centred again on the screen.
    void preferredWindowSizeMeasured(QSize size, QSize screen);

    // "&Toolbar" and "Status &Bar": flip the check mark. The window keeps
    // its size; the room a hidden bar leaves goes to the output and grids.
    void toolbarToggled();
    void statusBarToggled();

    // "Round Card" and "Heat Card": the cards of the last generation into
    // the info log, with the Text Window tab brought to front.
    void roundCardClicked();
    void heatCardClicked();

    // "Wide Layout": switches the arrangement and centres the window. A
    // window not yet placed or still at its layout's own size takes the
    // other layout's size; one the user made larger keeps its size. Either
    // is shrunk to fit the screen. A maximised window stays so.
    void wideLayoutClicked(QSize screen);
    // The start-up rule: "0" ends in the normal layout, anything else in the
    // wide one (the check mark is preset to the opposite, then the menu
    // command runs).
    void applyStartLayout(bool wide, QSize screen);

private:
    void syncLayoutCheck();
    // The layout's size as designed, enlarged to what its controls would like.
    QSize ownSize() const;
    // Whether the window stands at the size its layout gave it on the
    // screen (its own size, cut to the screen, as large as its controls need).
    bool atOwnSize(QSize screen) const;

    MainFormState& m_state;
    const ContestDocument& m_document;
    MessageBoxService& m_messages;
    WideLayoutModel m_layout;
    WindowPlacement m_placement;
    // What the controls would like in the normal [0] and wide [1] layout.
    QSize m_preferredSizes[2];
    QSize m_smallestSizes[2];
};

} // namespace rostrix
