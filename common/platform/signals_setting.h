// SPDX-License-Identifier: MIT
#pragma once
// Whether "Вид" → "Сигналы на проводах" is on: one choice for all windows of a program,
// remembered between runs in the settings both trainers share (where the zoom is kept,
// common/platform/zoom.h). Off until a student turns it on.
//
// A window starts with the choice as it is here and hands every change the student makes
// back; a tool or a benchmark that wants the values on the wires sets the choice before it
// builds its window, without remembering it, so that no saved setting of a user changes
// what it shows or measures.

namespace platform {

// The choice: the remembered one until set_signals_on_wires() says otherwise.
bool signals_on_wires();
// Sets the choice; remembered for the next run unless `remember` is false.
void set_signals_on_wires(bool on, bool remember = true);

}  // namespace platform
