#include "display/PaletteTint.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

double linearChannel(int value) {
    const double c = std::clamp(value, 0, 255) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double PaletteTint::luminance(RgbColour colour) {
    return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green) +
           0.0722 * linearChannel(colour.blue);
}

double PaletteTint::contrast(RgbColour first, RgbColour second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

RgbColour PaletteTint::readableText(RgbColour wanted, RgbColour background, RgbColour text) {
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        const RgbColour shown = mix(wanted, text, static_cast<double>(step) / Steps);
        if (contrast(shown, background) >= ReadableContrast)
            return shown;
    }
    return text;
}

RgbColour PaletteTint::mix(RgbColour from, RgbColour to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red, to.red), channel(from.green, to.green),
            channel(from.blue, to.blue)};
}

RgbColour PaletteTint::multiply(RgbColour base, RgbColour tint) {
    const auto channel = [](int a, int b) { return static_cast<int>(std::lround(a * b / 255.0)); };
    return {channel(base.red, tint.red), channel(base.green, tint.green),
            channel(base.blue, tint.blue)};
}

RgbColour PaletteTint::onBase(RgbColour tint, RgbColour base, RgbColour text) {
    if (tint == White)
        return base;
    // Dark text on a light base: the tint is laid over the base as a filter,
    // so white keeps it exactly and a grey base (a light theme's) keeps its
    // tinted cells apart from its plain ones.
    if (luminance(text) < luminance(base)) {
        const RgbColour shown = multiply(base, tint);
        if (contrast(shown, text) >= ReadableContrast)
            return shown;
    }
    // As much of the tint as the text allows, in twentieths: the whole tint
    // on a light palette, a shade of it on a dark one. The share is the one
    // white itself could have, so that every tint of a palette gets the same
    // share and the tints keep their order of lightness: two greys stay two
    // greys instead of meeting at the darkest readable one.
    for (int twentieths = 20; twentieths > 0; --twentieths) {
        const double share = twentieths / 20.0;
        const RgbColour shown = mix(base, tint, share);
        if (contrast(mix(base, White, share), text) >= ReadableContrast &&
            contrast(shown, text) >= ReadableContrast)
            return shown;
    }
    return base;
}

} // namespace rostrix
