// SPDX-License-Identifier: MIT
#include "common/windows/timing_print.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <utility>

#include "common/windows/timing_diagram.h"

namespace platform {

namespace {

// The screen's pixels per inch the drawing is measured in at 100 %.
constexpr double drawing_dpi = 96.0;

}  // namespace

bool print_diagram_to(QPrinter& printer, const timing::Table& table) {
    const DiagramLayout layout(table, 1.0, true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = layout.size();
    // At its size on the screen, smaller where the page is too small for it; the vectors
    // stay sharp at any scale.
    const double natural = printer.resolution() / drawing_dpi;
    const double fit = std::min(static_cast<double>(page.width()) / size.width(),
                                static_cast<double>(page.height()) / size.height());
    const double scale = std::min(natural, fit);
    painter.scale(scale, scale);
    paint_diagram(painter, table, layout);
    return painter.end();
}

void print_timing_diagram(QWidget* parent, const timing::Table& table,
                          std::function<void(const QString& reason)> failed) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const DiagramLayout layout(table, 1.0, true);
    printer->setPageOrientation(layout.size().width() > layout.size().height()
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    printer->setDocName(QString::fromStdString(table.title));
    auto* dialog = new QPrintDialog(printer.get(), parent);
    dialog->setObjectName(QStringLiteral("timing_print_dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(
        QCoreApplication::translate("platform::TimingWindow", "Печать временной диаграммы"));
    // The printer lives as long as the dialog that prints on it.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [printer, table, failed = std::move(failed)] {
                         if (!print_diagram_to(*printer, table) && failed) {
                             failed(QCoreApplication::translate("platform::TimingWindow",
                                                                "Принтер не принимает страницу."));
                         }
                     });
    dialog->open();
}

}  // namespace platform
