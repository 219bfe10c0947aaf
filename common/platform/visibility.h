// SPDX-License-Identifier: MIT
#pragma once
// Following whether a control is shown: a menu item or a button that belongs to a stage
// follows the control that marks the stage (the stage button, the circuit picture),
// whichever handler shows or hides it.

#include <functional>

class QWidget;

namespace platform {

// Calls `changed(shown)` whenever the child widget is shown or hidden within its parent
// (show, hide, setVisible), with shown = !widget->isHidden(). The watcher lives as long as
// the widget.
void on_visibility_change(QWidget* widget, std::function<void(bool shown)> changed);

}  // namespace platform
