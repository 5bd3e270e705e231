#pragma once

namespace rostrix {

// A font as the page layout asks for it: a proportional or a fixed-pitch
// face, its size in points and its weight. The renderer picks the family.
struct PaperFont {
    enum class Face { Proportional, FixedPitch };

    Face face = Face::Proportional;
    double pointSize = 10.0;
    bool bold = false;

    static PaperFont proportional(double size, bool bold = false) {
        return {Face::Proportional, size, bold};
    }
    static PaperFont fixedPitch(double size) { return {Face::FixedPitch, size, false}; }

    bool operator==(const PaperFont&) const = default;
};

} // namespace rostrix
