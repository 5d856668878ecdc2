#pragma once

#include <string>
#include <vector>

#include "engine/ui/markup.h"
#include "engine/ui/text.h"

namespace Kestrune {

/// A text broken into lines for a box, at the largest size at which it fits.
struct TextLayout {
    /// All that the result depends on.
    struct Request {
        std::string text;
        Font font;
        int size, minSize;
        bool wrap, rich;
        Vec2 box;

        bool operator==(const Request&) const = default;
    };

    struct Line {
        int begin, end;  ///< Into `characters`.
        float width;     ///< Without the spaces at its end.
    };

    explicit TextLayout(Request asked);

    Request request;
    std::vector<Markup::Character> characters;
    std::vector<float> advances;  ///< Of each character, as shares of the size.
    std::vector<Line> lines;
    int size = 0;
    Vec2 extent;
    bool overflows = false;
    int missingGlyphs = 0;

private:
    /// False when a word had to be split.
    bool BreakLines();
};

}  // namespace Kestrune
