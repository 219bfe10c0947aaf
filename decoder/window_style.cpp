/*
 * Recolours a widget's text by editing a copy of its palette and setting it back.
 */
#include "decoder/window_style.h"

#include <QPalette>
#include <QWidget>

namespace window_style {

void set_text_colour(QWidget* widget, platform::Colour c) {
    QPalette palette = widget->palette();
    // Without the Disabled group, a disabled widget would keep its earlier text colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour(c));
        palette.setColor(group, QPalette::Text, colour(c));
    }
    widget->setPalette(palette);
}

}  // namespace window_style
