#pragma once

#include "display/RoundGrid.h"

namespace rostrix {

// Background tints that stay readable under the window palette's text.
//
// The grids and the meetings table mark cells with light tints chosen for
// dark text on a white page. On a light base that is not white (a grey
// theme) the tint is laid over the base as a filter, so tinted cells stay
// apart from plain ones. Under a dark palette the text is light and those
// tints would leave it unreadable, so a tint is moved towards the palette's
// own base colour only as far as the text needs: white bases keep the tints
// exactly, dark ones get darker shades of the same hues.
class PaletteTint {
public:
    // Contrast a text must keep against its background (as the web's
    // accessibility guidelines ask of normal text).
    static constexpr double ReadableContrast = 4.5;

    // The tint shown on a palette with the given base (cell background) and
    // text colours. White, the tint of a plain cell, becomes the base itself.
    static RgbColour onBase(RgbColour tint, RgbColour base, RgbColour text);

    // The contrast ratio of two colours, 1 (same lightness) to 21 (black on
    // white), from their relative luminances.
    static double contrast(RgbColour first, RgbColour second);

    static double luminance(RgbColour colour);

    // A text colour (an error's red) readable on the background: itself
    // where it is, else moved towards the palette's own text colour only as
    // far as the contrast needs, so it keeps its hue where it can.
    static RgbColour readableText(RgbColour wanted, RgbColour background, RgbColour text);

private:
    static RgbColour mix(RgbColour from, RgbColour to, double share);
    // Each channel of the base scaled by the tint's (a filter over it).
    static RgbColour multiply(RgbColour base, RgbColour tint);
};

} // namespace rostrix
