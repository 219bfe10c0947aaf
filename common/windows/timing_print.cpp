// SPDX-License-Identifier: MIT
#include "common/windows/timing_print.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "common/platform/help_printer.h"
#include "common/windows/timing_diagram.h"

namespace platform {

namespace {

// The screen's pixels per inch the drawing is measured in at 100 %.
constexpr double drawing_dpi = 96.0;

}  // namespace

// Draws at the smaller of two scales: the screen size carried over to the device, or the largest
// that fits the page. At 1200 dpi the first is 1200 / 96 = 12.5, so a drawing 800 wide needs 10000
// dots; on a page 9000 wide and tall enough the scale drops to 11.25.
bool print_diagram_to(QPagedPaintDevice& device, const timing::Table& table) {
    const DiagramLayout layout(table, 1.0, true);
    const QSize size = layout.size();
    // Turned before painting begins, so that the first page and the area measured below already
    // have it; a square drawing stays upright.
    device.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int resolution = device.logicalDpiX();
    const QRect page = device.pageLayout().paintRectPixels(resolution);
    // At its size on the screen, smaller where the page is too small for it; the vectors
    // stay sharp at any scale.
    const double natural = resolution / drawing_dpi;
    const double fit = std::min(static_cast<double>(page.width()) / size.width(),
                                static_cast<double>(page.height()) / size.height());
    const double scale = std::min(natural, fit);
    painter.scale(scale, scale);
    paint_diagram(painter, table, layout);
    return painter.end();
}

void print_timing_diagram(QWidget* parent, const timing::Table& table,
                          std::function<void(const QString& reason)> failed) {
    QString problem;
    HelpPrinter* printer = help_printer(&problem);
    if (printer == nullptr) {
        if (failed) {
            failed(problem);
        }
        return;
    }
    // The table is captured by value because the dialog outlives this call, and the caller's table
    // may have changed by the time the student confirms.
    printer->ask_and_print(
        parent, QCoreApplication::translate("platform::TimingWindow", "Печать временной диаграммы"),
        false, [table, failed = std::move(failed)](QPagedPaintDevice& device, bool) {
            // Printing comes first in the condition, so it runs even when no `failed` was given.
            if (!print_diagram_to(device, table) && failed) {
                failed(QCoreApplication::translate("platform::TimingWindow",
                                                   "Принтер не принимает страницу."));
            }
        });
}

}  // namespace platform
