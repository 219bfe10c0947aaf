// SPDX-License-Identifier: MIT
#pragma once
// "Временная диаграмма": the window beside the main window that shows the timing diagram
// of the run (common/model/timing.h), one for both trainers. The main window hands it the
// run's table after every clock and every "Шаг назад"; it keeps the last table it was given
// (the finished run stays on view after the run's end). Its buttons save the diagram as a
// PNG or SVG picture ("Сохранить как…", Ctrl+S) and print it ("Печать…", Ctrl+P); Esc
// closes it. It follows the program's zoom.
//
//     timing = new platform::TimingWindow(main_window);
//     timing->show_table(encoder::timing_table(state, platform::model_piece));
//     timing->open_beside_main_window();

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "common/model/timing.h"

class QFileDialog;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

namespace platform {

class TimingDiagramWidget;

class TimingWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own; with a parent it closes with it and stays above it.
    explicit TimingWindow(QWidget* parent = nullptr);

    // The run's table now: a column per clock done.
    void show_table(timing::Table table);
    const timing::Table& table() const;

    // Shows the window, sized to the diagram as far as the screen allows, clear of the main
    // window; a window on view already is raised where it stands.
    void open_beside_main_window();

    // "Сохранить как…": the file dialog opens and the call returns; the picture is written
    // when a name is chosen. PNG at twice the pixels of 100 % (or more, as the window is
    // zoomed), SVG as vectors; chosen by the name's ending, else by the dialog's filter.
    void save_as();
    // Writes the picture the name's ending asks for (".svg": SVG, anything else: PNG).
    // false, with the reason in `error`, when it could not be written; the old file, if any,
    // stays as it was.
    bool save_to(const QString& path, QString* error = nullptr) const;
    // "Печать…": the print dialog opens and the call returns.
    void print();

    TimingDiagramWidget* diagram() const { return diagram_; }
    QPushButton* save_button() const { return save_button_; }
    QPushButton* print_button() const { return print_button_; }
    // The file dialog of "Сохранить как…" while it is open, for tests.
    QFileDialog* file_dialog() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void write_chosen(const QString& path, bool svg_filter);
    void grow_to_content();
    // The size that shows the whole diagram, and a size kept within the screen's room from
    // the frame's top left `at` (the room's own while `at` is null).
    QSize fitting_size() const;
    QSize bounded(const QSize& wanted, const QPoint& at) const;

    TimingDiagramWidget* diagram_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
};

}  // namespace platform
