#pragma once
// Sizes given in twips, as the windows' layouts are written, and the
// coloured labels of the print dialogs.
#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int pixel(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twips(int left, int top, int width, int height) {
  return {pixel(left), pixel(top), pixel(width), pixel(height)};
}

// The one width rule of the boxes: wide enough for `caratteri` capital letters.
void larghezza(QLineEdit* box, int caratteri);

// A label in Tahoma at `punti` points, bold or not, in `colore`.
QLabel* scritta(QWidget* parent, const QString& testo, double punti, bool grassetto, const QColor& colore);
// The same, named and placed.
QLabel* scritta(QWidget* parent, const char* nome, const QString& testo, double punti, bool grassetto,
                const QColor& colore, const QRect& posto);

}  // namespace ui
