#include "display/WideLayoutModel.h"

#include <array>

namespace rostrix {

namespace {

// Window widths as designed, in twips.
constexpr int NormalWindowTwips = 10425;
constexpr int WideWindowTwips = 11970;
constexpr int DesignWindowHeight = 600;

using Cells = std::array<PanelCell, WideLayoutModel::PanelCount>;

// In the order of the panel indices: Generate, Buttons, Output, Contest,
// AddEdit, Zone, Pilots.
constexpr Cells NormalCells = {{
    {0, 2, 1, 2},
    {2, 3, 1, 1},
    {2, 0, 1, 3},
    {1, 1, 1, 3},
    {0, 1, 1, 1},
    {0, 1, 1, 1},
    {0, 0, 2, 1},
}};

constexpr Cells WideCells = {{
    {0, 2, 1, 1},
    {0, 3, 2, 1},
    {2, 0, 1, 4},
    {1, 1, 1, 2},
    {0, 1, 1, 1},
    {0, 1, 1, 1},
    {0, 0, 2, 1},
}};

} // namespace

WideLayoutModel::WideLayoutModel()
    : m_panels{
          {QStringLiteral("GENERATE"), QStringLiteral(" Rostrix V2 ")},
          {QStringLiteral("BUTTON"), QString()},
          {QStringLiteral("OUTPUT"), QStringLiteral("Frame4")},
          {QStringLiteral("CONTEST"), QStringLiteral(" Contest Information ")},
          {QStringLiteral("ADDEDIT"), QStringLiteral(" Add / Edit Pilot ")},
          {QStringLiteral("ZONE"), QStringLiteral(" Add a new ZONE ")},
          {QStringLiteral("PILOTS"), QString()},
      } {}

int WideLayoutModel::findFrameByTag(const QString& tag) const {
    for (qsizetype i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].tag == tag)
            return static_cast<int>(i);
    return -1;
}

PanelCell WideLayoutModel::cell(int panel) const {
    if (panel < 0 || panel >= PanelCount)
        return {0, 0, 0, 0};
    const Cells& cells = m_wide ? WideCells : NormalCells;
    return cells[static_cast<std::size_t>(panel)];
}

int WideLayoutModel::rowStretch(int row) const {
    // The top row (pilot list) takes one share, the output row two.
    if (row == 0)
        return 1;
    return row == RowCount - 1 ? 2 : 0;
}

int WideLayoutModel::columnStretch(int column) const {
    return column == 0 ? 1 : 0;
}

QSize WideLayoutModel::designWindowSize() const {
    return {(m_wide ? WideWindowTwips : NormalWindowTwips) / TwipsPerPixel, DesignWindowHeight};
}

QPoint WideLayoutModel::centredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

} // namespace rostrix
