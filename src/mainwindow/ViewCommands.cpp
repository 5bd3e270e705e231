#include "mainwindow/ViewCommands.h"

#include "output/HeatCardBuilder.h"
#include "output/RoundCardBuilder.h"

namespace rostrix {

ViewCommands::ViewCommands(MainFormState& state, const ContestDocument& document,
                           MessageBoxService& messages)
    : m_state(state), m_document(document), m_messages(messages),
      m_placement(m_layout.designWindowSize()) {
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
    RoundCardBuilder::showIn(m_state, m_document.drawn(), m_document.texts(),
                             RoundCardBuilder::ScreenGap);
    // The cards are in the info log: its tab and its frame come to the front.
    m_state.tbsMain.select(0);
}

void ViewCommands::heatCardClicked() {
    HeatCardBuilder::showIn(m_state, m_document.drawn(), m_document.texts(),
                            HeatCardBuilder::DefaultGap);
    // The cards are in the info log: its tab and its frame come to the front.
    m_state.tbsMain.select(0);
}

QSize ViewCommands::ownSize() const {
    return m_layout.designWindowSize().expandedTo(m_preferredSizes[m_layout.isWide() ? 1 : 0]);
}

bool ViewCommands::atOwnSize(QSize screen) const {
    const QSize given =
        ownSize().boundedTo(screen).expandedTo(m_smallestSizes[m_layout.isWide() ? 1 : 0]);
    return m_placement.size() == ownSize() || m_placement.size() == given;
}

void ViewCommands::wideLayoutClicked(QSize screen) {
    const bool ownSizeKept = !m_placement.isPlaced() || atOwnSize(screen);
    m_layout.applyLayout();
    syncLayoutCheck();
    if (m_placement.isMaximized())
        return;
    if (ownSizeKept)
        m_placement.resize(ownSize());
    m_placement.centreOn(screen);
}

void ViewCommands::preferredWindowSizeMeasured(QSize size, QSize screen) {
    const bool ownSizeKept = atOwnSize(screen);
    setPreferredWindowSize(size);
    if (!ownSizeKept || m_placement.isRestored() || m_placement.isMaximized())
        return;
    m_placement.resize(ownSize());
    m_placement.centreOn(screen);
}

void ViewCommands::applyStartLayout(bool wide, QSize screen) {
    // Preset to the opposite, so that the menu command lands on the wanted one.
    m_layout.setWideChecked(!wide);
    wideLayoutClicked(screen);
}

} // namespace rostrix
