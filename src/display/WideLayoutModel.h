#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace rostrix {

// One panel of the main window: its tag, caption and place in pixels.
struct PanelGeometry {
    QString tag;
    QString caption;
    QRect rect;
};

// The two arrangements of the main window. In the normal layout the command
// panel stands right of the output area; in the wide layout the output area
// is wider and the command panel sits at the top right. Widths of the inner
// controls and of the window are kept in twips (15 per pixel) as designed
// and handed out in pixels.
class WideLayoutModel {
public:
    static constexpr int TwipsPerPixel = 15;

    // Panel indices, in the order of the frame array.
    enum Panel { Generate, Buttons, Output, Contest, AddEdit, Zone, Pilots, PanelCount };

    WideLayoutModel();

    const QList<PanelGeometry>& panels() const { return m_panels; }
    QRect panelRect(int index) const;
    // Index of the panel with that tag, or -1 when no panel carries it.
    int findFrameByTag(const QString& tag) const;

    // The check mark of the "Wide Layout" menu item.
    bool isWide() const { return m_wide; }
    void setWideChecked(bool checked) { m_wide = checked; }

    // Switches to the other layout and flips the check mark. The command
    // panel's top in the wide layout follows the top of the first panel, so
    // it stays level with the other panels whether the toolbar is shown.
    void applyLayout();

    // Moves every panel down by dy pixels (up when negative); used when the
    // toolbar is shown or hidden.
    void shiftPanels(int dy);

    int infoLogWidth() const { return toPixels(m_wide ? 11175 : 8055); }
    int tabStripWidth() const { return toPixels(m_wide ? 11655 : 8505); }
    int frameWidth() const { return toPixels(m_wide ? 11415 : 8295); }
    // Every round grid is as wide as the info log.
    int gridWidth() const { return infoLogWidth(); }
    int windowWidth() const { return toPixels(m_wide ? 11970 : 10425); }

    // Top-left corner that centres a window on the screen (whole pixels,
    // cut towards zero).
    static QPoint centredPosition(QSize screen, QSize window);

private:
    static int toPixels(int twips) { return twips / TwipsPerPixel; }

    QList<PanelGeometry> m_panels;
    bool m_wide = false;
};

} // namespace rostrix
