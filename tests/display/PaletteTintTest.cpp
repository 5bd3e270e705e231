#include "display/PaletteTint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace rostrix;

namespace {

// The light tints the grids and the meetings table use.
const std::vector<RgbColour> Tints = {
    LightYellow,          // the grids' banded rows
    {0x80, 0x80, 0x80},   // a pilot with himself
    {0xd9, 0xd9, 0xd9},   // pairs that can never meet
    {0xf4, 0xb6, 0xb0},   // pairs never met
    {0xf9, 0xcb, 0x7c},   // pairs met often
};

struct PaletteCase {
    const char* name;
    RgbColour base;
    RgbColour text;
};

} // namespace

TEST(PaletteTintTest, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(PaletteTint::contrast(White, RgbColour{0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(PaletteTint::contrast(RgbColour{0, 0, 0}, White), 21.0, 1e-9);
    EXPECT_NEAR(PaletteTint::contrast(LightYellow, LightYellow), 1.0, 1e-9);
    // Mid grey on white: the guidelines' well-known 3.95.
    EXPECT_NEAR(PaletteTint::contrast(RgbColour{0x80, 0x80, 0x80}, White), 3.95, 0.01);
}

TEST(PaletteTintTest, LightPalettesKeepTheTintsExactly) {
    for (const RgbColour tint : Tints)
        EXPECT_EQ(PaletteTint::onBase(tint, White, RgbColour{0, 0, 0}), tint);
    EXPECT_EQ(PaletteTint::onBase(White, White, RgbColour{0, 0, 0}), White);
}

// Under dark palettes the light tints would leave light text unreadable:
// each becomes a shade the text reads on, the tints stay apart from the
// plain cells and from each other, and a plain cell is the palette's base.
TEST(PaletteTintTest, DarkPalettesGetReadableShadesThatStayDistinct) {
    const std::vector<PaletteCase> palettes = {
        {"dark Fusion", {0x2a, 0x2a, 0x2a}, White},
        {"black and light grey", {0, 0, 0}, {0xdd, 0xdd, 0xdd}},
        {"navy and pale yellow", {0x10, 0x18, 0x30}, {0xff, 0xf8, 0xd0}},
    };
    for (const PaletteCase& palette : palettes) {
        SCOPED_TRACE(palette.name);
        EXPECT_EQ(PaletteTint::onBase(White, palette.base, palette.text), palette.base);
        std::vector<RgbColour> shown;
        for (const RgbColour tint : Tints) {
            const RgbColour shade = PaletteTint::onBase(tint, palette.base, palette.text);
            EXPECT_GE(PaletteTint::contrast(shade, palette.text), PaletteTint::ReadableContrast);
            EXPECT_NE(shade, palette.base);
            for (const RgbColour other : shown)
                EXPECT_NE(shade, other);
            shown.push_back(shade);
        }
    }
}

// A light theme whose cells are grey (dark text on a grey base): the tints
// lie over the grey, so a pair that can never meet is not as grey as a pair
// that met as usual, and every tint stays readable and apart from the rest.
TEST(PaletteTintTest, GreyLightPalettesKeepTintsApartFromPlainCells) {
    const std::vector<PaletteCase> palettes = {
        {"grey cells, black text", {0xc8, 0xc8, 0xc8}, {0, 0, 0}},
        {"off-white cells, dark grey text", {0xee, 0xee, 0xe8}, {0x30, 0x30, 0x30}},
    };
    for (const PaletteCase& palette : palettes) {
        SCOPED_TRACE(palette.name);
        std::vector<RgbColour> shown;
        for (const RgbColour tint : Tints) {
            const RgbColour shade = PaletteTint::onBase(tint, palette.base, palette.text);
            EXPECT_GE(PaletteTint::contrast(shade, palette.text), PaletteTint::ReadableContrast);
            // Nearly as far from the plain cells as the tint is from white
            // (the darkest only as far as the text still reads on it).
            EXPECT_NE(shade, palette.base);
            EXPECT_GE(PaletteTint::contrast(shade, palette.base),
                      std::min(0.9 * PaletteTint::contrast(tint, White), 1.3));
            for (const RgbColour other : shown)
                EXPECT_NE(shade, other);
            shown.push_back(shade);
        }
    }
}

// A palette whose own text does not read on its base gets the base back:
// there is no shade that would do better.
TEST(PaletteTintTest, APaletteWithoutContrastGetsItsBase) {
    const RgbColour grey{0x77, 0x77, 0x77};
    EXPECT_EQ(PaletteTint::onBase(LightYellow, grey, RgbColour{0x88, 0x88, 0x88}), grey);
}

// An error's red stays itself where it reads well and moves towards the
// palette's text only as far as a dark window needs, keeping its hue.
TEST(PaletteTintTest, AnErrorRedIsReadableOnLightAndDarkWindows) {
    const RgbColour red{0xb0, 0x00, 0x20};
    EXPECT_EQ(PaletteTint::readableText(red, White, RgbColour{0, 0, 0}), red);
    const RgbColour darkWindow{0x35, 0x35, 0x35};
    const RgbColour shown = PaletteTint::readableText(red, darkWindow, White);
    EXPECT_GE(PaletteTint::contrast(shown, darkWindow), PaletteTint::ReadableContrast);
    EXPECT_GT(shown.red, shown.green);
    EXPECT_NE(shown, White);
    // A palette without contrast gets its own text colour.
    EXPECT_EQ(PaletteTint::readableText(red, darkWindow, darkWindow), darkWindow);
}
