// SPDX-License-Identifier: MIT
// "Вид" → "Сигналы на проводах" in the main window both trainers specialise: the layer of
// the values on the wires over the pictures, and the student's choice remembered.

#include <utility>

#include "common/platform/signals_setting.h"
#include "common/windows/trainer_window.h"

void TrainerWindow::add_signals_picture(int n, SignalsLayer::Picture picture) {
    signals_layer_.add_picture(n, std::move(picture));
}

bool TrainerWindow::remembered_signals() {
    return platform::signals_on_wires();
}

void TrainerWindow::show_signals(const workflow::TrainerView& view) {
    // While a rule forbids the item its check says nothing of the choice: the choice stays
    // as remembered.
    const workflow::Control item = view.control(workflow::Command::signal_view);
    if (item.enabled && item.checked != platform::signals_on_wires())
        platform::set_signals_on_wires(item.checked);
    signals_layer_.show(view);
}
