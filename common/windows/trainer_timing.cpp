// SPDX-License-Identifier: MIT
// "Вид" → "Временная диаграмма" of the trainers' main window: the timing diagram's window,
// made once, beside the main window, with the run's table as the last clock left it.

#include <algorithm>

#include "common/windows/timing_window.h"
#include "common/windows/trainer_window.h"

namespace {

// Before the first run: the circuit on view and no clock yet, and no rows either: which
// cells a run shows follows from the code its assembly decides.
timing::Table before_first_run(const timing::Table& now) {
    timing::Table table;
    table.title = now.title;
    return table;
}

}  // namespace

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
        timing_window_->show_table(timing_table_ ? *timing_table_ : before_first_run(make()));
    }
    timing_window_->open_beside_main_window();
}
