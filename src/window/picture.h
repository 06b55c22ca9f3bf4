#pragma once
// The pictures the window shows, and the size each is drawn at: the drawing program
// draws them at these sizes and the web page reserves their room before they load.

namespace machcalc {

enum class Picture { Triangle, Arc2R, Arc4R };

struct PixelSize {
    int width;
    int height;
};

constexpr PixelSize drawn_size(Picture picture) {
    switch (picture) {
        case Picture::Triangle: return {909, 350};
        case Picture::Arc2R: return {647, 199};
        case Picture::Arc4R: return {937, 294};
    }
    return {0, 0};
}

}  // namespace machcalc
