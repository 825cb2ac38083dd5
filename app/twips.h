#pragma once
// Layouts are given in twips; the screens are laid out at 96 dots per inch, 15 twips to a
// pixel, and Qt's own device-pixel scaling takes care of denser displays.
#include <QRect>

namespace numsys {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// left, top, width, height in twips
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace numsys
