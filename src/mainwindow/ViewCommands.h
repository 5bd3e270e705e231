#pragma once

#include "core/MessageBoxService.h"
#include "display/WideLayoutModel.h"
#include "mainwindow/MainFormState.h"

#include <QSize>

namespace rostrix {

// The View menu (toolbar and status bar toggles, round and heat cards, the
// wide layout). Owns the window's panel
// arrangement and outer size, which the toggles and the layout change.
class ViewCommands {
public:
    // The window's outer height as designed, in pixels.
    static constexpr int DesignWindowHeight = 600;

    ViewCommands(MainFormState& state, MessageBoxService& messages);

    const WideLayoutModel& layout() const { return m_layout; }
    QSize windowSize() const { return {m_layout.windowWidth(), m_windowHeight}; }
    QPoint windowPosition() const { return m_windowPosition; }

    // "&Toolbar": flips the check mark, moves every panel by the toolbar's
    // height and changes the window's height by the same amount.
    void toolbarToggled(int toolbarHeight);
    // "Status &Bar": flips the check mark and grows or shrinks the window by
    // the status bar's height; nothing inside moves.
    void statusBarToggled(int statusBarHeight);

    // "Round Card" and "Heat Card": the cards of the last generation into
    // the info log, with the Text Window tab brought to front.
    void roundCardClicked();
    void heatCardClicked();

    // "Wide Layout": switches the arrangement and centres the window.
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
    int m_windowHeight = DesignWindowHeight;
    QPoint m_windowPosition;
};

} // namespace rostrix
