// SPDX-License-Identifier: MIT
#pragma once
// The help viewer's print dialog lives in a plugin of its own (common/printing), loaded the
// first time the student prints, so that no start of a program loads Qt's print support.
// The rest of printing (the copy that is printed, its pictures fitted to the paper, its
// headings kept with their text) needs only a paged paint device and stays in the viewer.

#include <QtPlugin>

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace platform {

class HelpPrinter {
  public:
    // Prints on the printer the student has set up: the selection alone or everything.
    using Print = std::function<void(QPagedPaintDevice& printer, bool selection_only)>;

    virtual ~HelpPrinter() = default;

    // Shows the system's print dialog over `parent`, titled `title`, offering the selection
    // alone where `selection_offered`; once the student accepts it, calls `print` with the
    // printer set up as the dialog left it. Returns at once, without waiting for the answer.
    virtual void ask_and_print(QWidget* parent, const QString& title, bool selection_offered,
                               Print print) = 0;
};

// The printing plugin, loaded on the first call from beside the program, then from the
// installed plugin folder; nullptr when none can be loaded, the reason then in `problem`.
HelpPrinter* help_printer(QString* problem = nullptr);

}  // namespace platform

#define PCK_HELP_PRINTER_IID "io.github.pck_trainers.HelpPrinter/1"
Q_DECLARE_INTERFACE(platform::HelpPrinter, PCK_HELP_PRINTER_IID)
