// SPDX-License-Identifier: MIT
// The plugin behind the help viewer's "Печать...": the system's print dialog on a printer
// of Qt's print support, which only this plugin links.

#include <QAbstractPrintDialog>
#include <QDialog>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

#include <utility>

#include "common/platform/help_printer.h"

namespace {

class HelpPrinting : public QObject, public platform::HelpPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PCK_HELP_PRINTER_IID)
    Q_INTERFACES(platform::HelpPrinter)

  public:
    void ask_and_print(QWidget* parent, const QString& title, bool selection_offered,
                       Print print) override {
        // The printer lives as long as the dialog that sets it up; the dialog goes once
        // answered, and with the window it belongs to.
        auto* printer = new QPrinter(QPrinter::HighResolution);
        auto* dialog = new QPrintDialog(printer, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(title);
        if (selection_offered) {
            dialog->setOption(QAbstractPrintDialog::PrintSelection);
        }
        QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
        QObject::connect(dialog, &QDialog::accepted, dialog, [printer, print = std::move(print)] {
            print(*printer, printer->printRange() == QPrinter::Selection);
        });
        dialog->open();
    }
};

}  // namespace

#include "help_printing.moc"
