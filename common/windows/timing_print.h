// SPDX-License-Identifier: MIT
#pragma once
// Printing the timing diagram, kept apart from the window. The print dialog is the one of
// the printing plugin (common/platform/help_printer.h), loaded the first time the student
// prints, so that no start of a program loads Qt's print support; the page itself needs
// only a paged paint device.

#include <QString>

#include <functional>

#include "common/model/timing.h"

class QPagedPaintDevice;
class QWidget;

namespace platform {

// Opens the print dialog over `parent` and returns at once (the dialog runs no loop of its
// own). When the student confirms, the diagram with its title goes onto one page, as
// large as the page allows; `failed` gets the reason when it cannot be printed (the
// printing plugin not loaded, a printer that takes no page).
void print_timing_diagram(QWidget* parent, const timing::Table& table,
                          std::function<void(const QString& reason)> failed);

// Prints the diagram on `device` as print_timing_diagram does once confirmed, the page
// turned to fit it; false when the device cannot be drawn on.
bool print_diagram_to(QPagedPaintDevice& device, const timing::Table& table);

}  // namespace platform
