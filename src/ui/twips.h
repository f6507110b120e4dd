#pragma once

#include <QRect>
#include <QSize>

// Windows are designed in twips: 1440 an inch, 15 a pixel at 96 dots an inch.
// Qt's high-DPI scaling takes the device-independent pixels from there.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

constexpr QSize TwipsSize(int width, int height) {
  return QSize(TwipsToPixels(width), TwipsToPixels(height));
}
