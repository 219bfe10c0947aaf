// SPDX-License-Identifier: MIT
#include "common/windows/timing_window.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/platform/message_box.h"
#include "common/platform/save_files.h"
#include "common/platform/shell.h"
#include "common/platform/zoom.h"
#include "common/windows/timing_diagram.h"
#include "common/windows/timing_diagram_widget.h"
#include "common/windows/timing_print.h"

namespace platform {

namespace {

// Shows the diagram widget in a scroll area under two buttons, and turns its table into a picture
// file or a printed page. A table given to show_table() is moved into the widget; the window keeps
// no copy, and saving and printing read it back through table(). Sizing combines fitting_size(),
// what the diagram wants, with bounded(), what the screen allows, both on opening and when the
// window grows. Saving goes from the dialog through write_chosen() to save_to(), where the name's
// ending alone picks the format.
bool svg_name(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

// The action has to be added to the window for its keys to work; with the window context they work
// whichever child has the focus.
void add_shortcut(QWidget* window, const QKeySequence& keys, const std::function<void()>& act) {
    auto* action = new QAction(window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, act);
    window->addAction(action);
}

}  // namespace

TimingWindow::TimingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    install_timing_accessibility();
    setObjectName(QStringLiteral("timing_window"));
    // An open diagram must not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Временная диаграмма"));

    save_button_ = new QPushButton(tr("Сохранить как…"), this);
    save_button_->setObjectName(QStringLiteral("timing_save"));
    print_button_ = new QPushButton(tr("Печать…"), this);
    print_button_->setObjectName(QStringLiteral("timing_print"));
    connect(save_button_, &QPushButton::clicked, this, [this] { save_as(); });
    connect(print_button_, &QPushButton::clicked, this, [this] { print(); });
    add_shortcut(this, QKeySequence::Save, [this] { save_as(); });
    add_shortcut(this, QKeySequence::Print, [this] { print(); });
    add_shortcut(this, QKeySequence(Qt::Key_Escape), [this] { close(); });

    // Made without a parent: setWidget() below hands it to the scroll area, which then owns it.
    diagram_ = new TimingDiagramWidget;
    diagram_->setAccessibleName(tr("Временная диаграмма"));
    diagram_->set_note(tr("Тактов ещё нет"));
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(diagram_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setFocusProxy(diagram_);

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(save_button_);
    buttons_->addWidget(print_button_);
    buttons_->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons_);
    column->addWidget(scroll_, 1);
    setTabOrder(diagram_, save_button_);
    setTabOrder(save_button_, print_button_);
    follow_zoom(this, true);
}

// The table is moved into the diagram, so the title is read out first. The scrolling aims at the
// middle of the current clock's column, with one column's width as margin to either side, and at
// height 0, which also brings the top of the diagram back into view.
void TimingWindow::show_table(timing::Table table) {
    const QString title = QString::fromStdString(table.title);
    setWindowTitle(title.isEmpty() ? tr("Временная диаграмма")
                                   : tr("Временная диаграмма — %1").arg(title));
    diagram_->set_table(std::move(table));
    grow_to_content();
    // The newest clock in view.
    if (diagram_->current_clock() >= 1)
        scroll_->ensureVisible(diagram_->layout().column(diagram_->current_clock()).center().x(), 0,
                               diagram_->layout().column(1).width(), 0);
}

const timing::Table& TimingWindow::table() const {
    return diagram_->table();
}

void TimingWindow::open_beside_main_window() {
    if (isVisible()) {
        bring_to_front(this);
        return;
    }
    // As large as the diagram wants, as far as the screen has room, clear of the main
    // window.
    resize(bounded(fitting_size(), QPoint()));
    // Sized first, so that the placing works with the size the window will open at.
    place_clear_of_main_window(this);
    show();
    bring_to_front(this);
}

QSize TimingWindow::fitting_size() const {
    // The diagram, the scroll area's frame, the buttons above it and the window's margins.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * scroll_->frameWidth();
    const QSize around(margins.left() + margins.right() + frame, margins.top() + margins.bottom() +
                                                                     buttons_->sizeHint().height() +
                                                                     layout()->spacing() + frame);
    // With a diagram 600 wide, margins of 9 and a frame of 1 on either side, the width is 600 + 18
    // + 2 = 620; a small diagram still gets at least 320 by 160.
    return (diagram_->size() + around).expandedTo(minimumSizeHint()).expandedTo(QSize(320, 160));
}

QSize TimingWindow::bounded(const QSize& wanted, const QPoint& at) const {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr)
        return wanted;
    const QRect room = shown_on->availableGeometry();
    // A point at exactly (0, 0) counts as null too, and is then measured from the room's corner.
    const QPoint from = at.isNull() ? room.topLeft() : at;
    const QSize frame = frameGeometry().size() - size();
    // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a window
    // at 1500 with 16 pixels of frame gets at most 1920 - 1500 - 16 = 404.
    return wanted.boundedTo(QSize(room.right() + 1 - from.x() - frame.width(),
                                  room.bottom() + 1 - from.y() - frame.height()));
}

void TimingWindow::grow_to_content() {
    if (!isVisible())
        return;
    // A new column widens the window on view, right and down from where it stands and never
    // past the screen's edges; a column taken back leaves it as it is.
    const QSize wanted = bounded(fitting_size(), frameGeometry().topLeft());
    // Each side can only grow: a window of 640 by 300 that wants 700 by 250 becomes 700 by 300.
    if (wanted.width() > width() || wanted.height() > height())
        resize(wanted.expandedTo(size()));
}

// The growing is queued so that it runs after this font change has been delivered, when the
// diagram already has its new size.
void TimingWindow::changeEvent(QEvent* event) {
    // A new zoom: the diagram lays itself out anew at it, then the window grows to it.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(
            this, [this] { grow_to_content(); }, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

QFileDialog* TimingWindow::file_dialog() const {
    return findChild<QFileDialog*>(QStringLiteral("timing_save_dialog"));
}

void TimingWindow::save_as() {
    if (QFileDialog* open = file_dialog()) {
        bring_to_front(open);
        return;
    }
    const QString png_filter = tr("Рисунок PNG (*.png)");
    const QString svg_filter = tr("Рисунок SVG (*.svg)");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto* dialog = new QFileDialog(
        this, tr("Сохранить временную диаграмму"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(tr("временная_диаграмма.png")));
    dialog->setObjectName(QStringLiteral("timing_save_dialog"));
    // Once deleted, the dialog is no longer found by its name, so the next save_as() makes a new
    // one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({png_filter, svg_filter});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, svg_filter](const QString& f) {
        dialog->setDefaultSuffix(f == svg_filter ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog, svg_filter](const QString& p) {
        write_chosen(p, dialog->selectedNameFilter() == svg_filter);
    });
    // A dialog of the window, without a loop of its own: the call returns at once.
    dialog->open();
}

// A name with an ending of its own keeps it whatever the filter says: "run.png" under the SVG
// filter is still written as PNG. Only a bare "run" gets the filter's ending.
void TimingWindow::write_chosen(const QString& path, bool svg_filter) {
    QString chosen = path;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += svg_filter ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString error;
    if (!save_to(chosen, &error)) {
        open_message_box(
            {tr("Временная диаграмма не сохранена.\n%1").arg(error), tr("Ошибка"), Buttons::ok},
            {});
    }
}

bool TimingWindow::save_to(const QString& path, QString* error) const {
    const QFileInfo file(path);
    // As sharp as the window shows it, and at least twice the pixels of 100 % for print.
    const double ratio = std::max(2.0, devicePixelRatioF() * zoom_factor());
    // The ratio matters to PNG alone: a zoom of 150 % on a screen of ratio 2 gives 3, while 100 %
    // on a screen of ratio 1 gives the floor of 2.
    const QByteArray bytes = svg_name(path) ? timing_svg(table()) : timing_png(table(), ratio);
    // No bytes means the drawing failed; leaving here keeps an existing file untouched.
    if (bytes.isEmpty()) {
        if (error != nullptr)
            *error = tr("Не удаётся нарисовать диаграмму.");
        return false;
    }
    const SaveResult saved = save_files(file.absolutePath(), {{file.fileName(), bytes}});
    if (!saved.saved && error != nullptr)
        *error = saved.error;
    return saved.saved;
}

void TimingWindow::print() {
    print_timing_diagram(this, table(), [this](const QString& failure) {
        open_message_box(
            {tr("Временная диаграмма не напечатана.\n%1").arg(failure), tr("Ошибка"), Buttons::ok},
            {});
    });
}

}  // namespace platform
