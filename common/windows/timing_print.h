// SPDX-License-Identifier: MIT
#pragma once
// Printing the timing diagram, kept apart from the window: the only part of it that needs
// Qt's print support, so that it can be loaded only when the student prints.

#include <QString>

#include <functional>

#include "common/model/timing.h"

class QPrinter;
class QWidget;

namespace platform {

// Opens the print dialog over `parent` and returns at once (the dialog runs no loop of its
// own). When the student confirms, the diagram with its title goes onto one page, as
// large as the page allows; `failed` gets the reason when it cannot be printed.
void print_timing_diagram(QWidget* parent, const timing::Table& table,
                          std::function<void(const QString& reason)> failed);

// Prints the diagram on `printer` as print_timing_diagram does once confirmed; false when
// the printer cannot be drawn on.
bool print_diagram_to(QPrinter& printer, const timing::Table& table);

}  // namespace platform
