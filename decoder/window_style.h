#pragma once
// Fonts and colours of the trainer's windows: the platform's sans-serif face at the
// character heights the windows were laid out for, and text in the pictures' named colours.

#include <QColor>
#include <QFont>

#include "common/platform/canvas/colours.h"
#include "common/platform/fonts.h"

class QWidget;

namespace window_style {

// The platform's sans-serif font, `pixels` high.
inline QFont sans_serif(int pixels) {
    return platform::sans_serif_font(pixels);
}

inline QColor colour(platform::Colour c) {
    return QColor::fromRgb(static_cast<QRgb>(c));
}

// Sets the text colour of a label or field, enabled or not.
void set_text_colour(QWidget* widget, platform::Colour c);

}  // namespace window_style
