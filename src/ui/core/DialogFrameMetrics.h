// Frame measures of the toolkit's dialogs in twips, and twips to pixels.
//
// The dialogs are designed in twips (15 twips to the pixel at the logical
// resolution); their layouts take the designed measures of a control as the
// least room it gets at the window zoom (Zoomed), never as its place. The
// frame measures stand in for the width and height of a window frame and the
// height of a caption bar.
#pragma once

#include <QSize>

namespace zk {

struct DialogFrameMetrics {
    int frameWidth = 60;      // g: width of a sizing frame
    int frameHeight = 60;     // v: height of a sizing frame
    int captionHeight = 285;  // c: height of the caption bar

    // The measures of the desktop in use (BIBModul01::GetSystemMetricsTwips 32, 33, 4).
    static DialogFrameMetrics FromDesktop();
};

namespace DialogTwips {
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }
// A designed measure in pixels at the window zoom (gZoomFaktor), rounded.
int Zoomed(int twips);
QSize Zoomed(int widthTwips, int heightTwips);
// A frame measure of the desktop (BIBModul01::GetSystemMetricsTwips: 32 the
// width, 33 the height of a sizing frame) in pixels, at least 2: the margins
// of the search dialogs' pages and button column.
int FramePx(int index);
}  // namespace DialogTwips

}  // namespace zk
