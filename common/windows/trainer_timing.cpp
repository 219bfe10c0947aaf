// SPDX-License-Identifier: MIT
// "Вид" → "Временная диаграмма" of the trainers' main window: the timing diagram's window,
// made once, beside the main window, with the run's table as the last clock left it.

#include <algorithm>

#include "common/windows/timing_window.h"
#include "common/windows/trainer_window.h"

void TrainerWindow::follow_timing(const std::vector<workflow::Effect>& effects, bool run_changed,
                                  const std::function<timing::Table()>& make) {
    if (run_changed) {
        timing_table_ = make();
        if (timing_window_ != nullptr)
            timing_window_->show_table(*timing_table_);
    }
    if (std::find(effects.begin(), effects.end(), workflow::Effect::open_timing) == effects.end())
        return;
    if (timing_window_ == nullptr) {
        timing_window_ = new platform::TimingWindow(this);
        // Before the first run: the circuit on view, no clock yet.
        timing_window_->show_table(timing_table_ ? *timing_table_ : make());
    }
    timing_window_->open_beside_main_window();
}
