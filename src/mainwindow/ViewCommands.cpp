#include "mainwindow/ViewCommands.h"

#include "output/HeatCardBuilder.h"
#include "output/RoundCardBuilder.h"

namespace rostrix {

ViewCommands::ViewCommands(MainFormState& state, MessageBoxService& messages)
    : m_state(state), m_messages(messages), m_placement(m_layout.designWindowSize()) {
    syncLayoutCheck();
}

void ViewCommands::syncLayoutCheck() {
    m_state.menu(QStringLiteral("mnuWideLayout")).checked = m_layout.isWide();
}

void ViewCommands::toolbarToggled() {
    MenuItemState& item = m_state.menu(QStringLiteral("mnuViewToolbar"));
    item.checked = !item.checked;
}

void ViewCommands::statusBarToggled() {
    MenuItemState& item = m_state.menu(QStringLiteral("mnuViewStatusBar"));
    item.checked = !item.checked;
}

void ViewCommands::roundCardClicked() {
    RoundCardBuilder::showIn(m_state, m_state.contest, m_state.contestInfo(),
                             RoundCardBuilder::ScreenGap);
    // The cards are in the info log: its tab and its frame come to the front.
    m_state.tbsMain.select(0);
}

void ViewCommands::heatCardClicked() {
    HeatCardBuilder::showIn(m_state, m_state.contest, m_state.contestInfo(),
                            HeatCardBuilder::DefaultGap);
    // The cards are in the info log: its tab and its frame come to the front.
    m_state.tbsMain.select(0);
}

void ViewCommands::wideLayoutClicked(QSize screen) {
    const QSize ownSize = m_layout.designWindowSize().expandedTo(m_preferredSize);
    const bool atOwnSize = m_placement.size() == ownSize;
    m_layout.applyLayout();
    syncLayoutCheck();
    if (m_placement.isMaximized())
        return;
    if (atOwnSize)
        m_placement.resize(m_layout.designWindowSize());
    m_placement.centreOn(screen);
}

void ViewCommands::applyStartLayout(bool wide, QSize screen) {
    // Preset to the opposite, so that the menu command lands on the wanted one.
    m_layout.setWideChecked(!wide);
    wideLayoutClicked(screen);
}

} // namespace rostrix
