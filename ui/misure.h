#pragma once
// Sizes given in twips, as the windows' descriptions are written, and the
// one width rule of the boxes.
#include <QRect>

class QLineEdit;

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int pixel(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twips(int left, int top, int width, int height) {
  return {pixel(left), pixel(top), pixel(width), pixel(height)};
}

// The one width rule of the boxes: wide enough for `caratteri` capital letters.
void larghezza(QLineEdit* box, int caratteri);

}  // namespace ui
