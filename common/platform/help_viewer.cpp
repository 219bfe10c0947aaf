// SPDX-License-Identifier: MIT
#include "common/platform/help_viewer.h"

#include "common/platform/shell.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "common/platform/accessibility.h"
#include "common/platform/help_pictures.h"
#include "common/platform/help_printer.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"

namespace platform {

namespace {

// The zoom steps, in percent of the normal size.
const int zoom_steps[] = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The QPointer turns null by itself when the window is deleted, so help_viewer() and show_help()
// see "no window" instead of a dangling pointer.
QPointer<HelpViewer>& viewer_instance() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

}  // namespace

// The help file is rich text whatever its name says; its text comes from the checked
// reading of help_file.h, never straight from the disk, and Ctrl with the wheel zooms the
// whole page, pictures included.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // Must come before setSource(): loading a page asks loadResource(), which hands out this text
    // when the path matches. An empty HelpFile drops the previous one.
    void set_file(const HelpFile& file) { file_ = file; }
    int files_parsed = 0;
    // Set when loadResource() supplies a page, cleared by the viewer's sourceChanged handler,
    // which then brings the new page's pictures to the current zoom.
    bool fresh_document = false;
    std::function<void(int)> on_zoom_wheel;

    // Takes over local pages only; pictures and anything that is not a local file go on to the
    // base class. What is returned becomes the page, so a problem page can stand in for a file
    // that cannot be shown.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::HtmlResource || !name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        // A link to another file goes through the same checks as the help file itself.
        const QString path = name.toLocalFile();
        // The help file itself is served from the reading open() has already checked, also when
        // the reader comes back to it. Another path is read and checked each time it is loaded.
        HelpFile file = path == file_.path ? file_ : read_help_file(path);
        fresh_document = true;
        if (file.problem != HelpProblem::none)
            return help_problem_page(file, QFileInfo(path).fileName(), {});
        // Counted after the problem check, so a problem page does not raise the number.
        ++files_parsed;
        return file.text;
    }

  protected:
    // A followed link arrives with its type left open, and loadResource() checks a file only when
    // asked for HtmlResource. Settling the type here sends a local "2.HLP" through those checks
    // and has it laid out as rich text; an ".md" name is left for Qt to detect.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        if (type == QTextDocument::UnknownResource && name.isLocalFile() &&
            !name.toLocalFile().endsWith(QStringLiteral(".md"), Qt::CaseInsensitive)) {
            type = QTextDocument::HtmlResource;
        }
        QTextBrowser::doSetSource(name, type);
    }

    // The event stops here when Ctrl is held: the base class has a Ctrl zoom of its own, which
    // would change the font without zoom_ or the pictures following.
    void wheelEvent(QWheelEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            const int delta = event->angleDelta().y();
            // One step per event however far the wheel turned. A purely sideways turn has a delta
            // of 0 and is swallowed without zooming.
            if (delta != 0 && on_zoom_wheel)
                on_zoom_wheel(delta > 0 ? 1 : -1);
            event->accept();
            return;
        }
        QTextBrowser::wheelEvent(event);
    }

  private:
    HelpFile file_;
};

namespace {

// The window owns the action. With no keys given, the tool tip stays the one Qt derives from the
// text.
QAction* make_action(QWidget* window, const char* name, const QString& text,
                     const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    if (!keys.isEmpty()) {
        // "Найти..." with Ctrl+F gives "Найти (Ctrl+F)". remove() edits in place, hence the copy
        // of text; only the first key is named, spelled as the platform does.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")),
            keys.first().toString(QKeySequence::NativeText)));
    }
    // A shortcut works only for an action that belongs to a widget. This makes the keys work
    // anywhere in the window, even for an action without a button.
    window->addAction(action);
    return action;
}

// A push button that does what the action does and is enabled with it.
QPushButton* button_for(QAction* action, const char* name, QWidget* parent) {
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    // A click leaves the focus where it was, so the reader can press a find button and go on
    // typing in the find field.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Only the enabled state follows the action; the text is copied once above. That lets the zoom
    // reset button show a percentage of its own.
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Screen readers meet the viewer as a window of its own.
    install_accessibility();
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Справка"));
    // Help left open must not keep the program alive once its main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setOpenLinks(true);
    // Links to web pages leave the viewer for the desktop's browser.
    browser_->setOpenExternalLinks(true);
    // The match found stays marked while the typing goes on in the find field.
    QPalette palette = browser_->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    browser_->setPalette(palette);
    normal_font_ = browser_->font();
    browser_->on_zoom_wheel = [this](int steps) { zoom_by(steps); };

    back_ =
        make_action(this, "go_back", tr("Назад"), QKeySequence::keyBindings(QKeySequence::Back));
    forward_ = make_action(this, "go_forward", tr("Вперёд"),
                           QKeySequence::keyBindings(QKeySequence::Forward));
    home_ = make_action(this, "go_home", tr("Содержание"), {QKeySequence(Qt::ALT | Qt::Key_Home)});
    QAction* find =
        make_action(this, "find", tr("Найти..."), QKeySequence::keyBindings(QKeySequence::Find));
    QAction* find_next = make_action(this, "find_next", tr("Найти далее"),
                                     QKeySequence::keyBindings(QKeySequence::FindNext));
    QAction* find_previous = make_action(this, "find_previous", tr("Найти ранее"),
                                         QKeySequence::keyBindings(QKeySequence::FindPrevious));
    // Ctrl+= as well: on most keyboards "+" needs Shift.
    QAction* zoom_in =
        make_action(this, "zoom_in", tr("Крупнее"),
                    {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoom_out = make_action(this, "zoom_out", tr("Мельче"),
                                    QKeySequence::keyBindings(QKeySequence::ZoomOut));
    QAction* zoom_reset =
        make_action(this, "zoom_reset", tr("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* print =
        make_action(this, "print", tr("Печать..."), QKeySequence::keyBindings(QKeySequence::Print));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    home_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button_for(back_, "back", this));
    buttons->addWidget(button_for(forward_, "forward", this));
    buttons->addWidget(button_for(home_, "home", this));
    buttons->addSpacing(12);
    buttons->addWidget(button_for(find, "find_button", this));
    buttons->addStretch(1);
    buttons->addWidget(button_for(zoom_out, "zoom_out_button", this));
    zoom_reset_button_ = button_for(zoom_reset, "zoom_reset_button", this);
    zoom_reset_button_->setText(QStringLiteral("100 %"));
    buttons->addWidget(zoom_reset_button_);
    buttons->addWidget(button_for(zoom_in, "zoom_in_button", this));
    buttons->addSpacing(12);
    buttons->addWidget(button_for(print, "print_button", this));

    // The find bar under the text, hidden until Ctrl+F.
    find_bar_ = new QWidget(this);
    find_bar_->setObjectName(QStringLiteral("find_bar"));
    find_field_ = new QLineEdit(find_bar_);
    find_field_->setObjectName(QStringLiteral("find_field"));
    find_field_->setPlaceholderText(tr("Текст для поиска"));
    find_field_->setClearButtonEnabled(true);
    find_field_->installEventFilter(this);
    find_status_ = new QLabel(find_bar_);
    find_status_->setObjectName(QStringLiteral("find_status"));
    auto* close_find = new QPushButton(tr("Закрыть"), find_bar_);
    close_find->setObjectName(QStringLiteral("find_close"));
    close_find->setToolTip(tr("Закрыть поиск (Esc)"));
    auto* find_row = new QHBoxLayout(find_bar_);
    find_row->setContentsMargins(0, 0, 0, 0);
    find_row->addWidget(new QLabel(tr("Найти:"), find_bar_));
    find_row->addWidget(find_field_, 1);
    find_row->addWidget(button_for(find_previous, "find_previous_button", find_bar_));
    find_row->addWidget(button_for(find_next, "find_next_button", find_bar_));
    find_row->addWidget(find_status_);
    find_row->addWidget(close_find);
    find_bar_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    layout->addWidget(find_bar_);

    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        if (browser_->fresh_document) {
            browser_->fresh_document = false;
            apply_zoom_to_pictures();
        }
    });
    connect(find, &QAction::triggered, this, &HelpViewer::open_find_bar);
    connect(find_next, &QAction::triggered, this, [this] { find_from_field(false, false); });
    connect(find_previous, &QAction::triggered, this, [this] { find_from_field(true, false); });
    connect(find_field_, &QLineEdit::textEdited, this, [this] { find_from_field(false, true); });
    connect(close_find, &QPushButton::clicked, this, &HelpViewer::close_find_bar);
    // Pictures follow the width of the page shown.
    browser_->viewport()->installEventFilter(this);
    connect(zoom_in, &QAction::triggered, this, [this] { zoom_by(1); });
    connect(zoom_out, &QAction::triggered, this, [this] { zoom_by(-1); });
    connect(zoom_reset, &QAction::triggered, this, [this] { set_zoom(100); });
    connect(print, &QAction::triggered, this, &HelpViewer::print);

    // Wide enough for the circuit pictures at their natural size where the screen allows.
    QSize size(880, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    }
    resize(size);
}

// Defined here because the header only declares HelpBrowser, and turning it into a QTextBrowser
// pointer needs the whole class.
QTextBrowser* HelpViewer::browser() const {
    return browser_;
}

int HelpViewer::files_parsed() const {
    return browser_->files_parsed;
}

// Looks for the file, records path and problem for the accessors, then either shows the problem
// page or loads the text just read. The file must be set before setSource(), which asks
// loadResource() for it.
void HelpViewer::open(const QString& file_name, const QString& topic, const QStringList& dirs) {
    const HelpFile file = find_help_file(file_name, dirs);
    path_ = file.path;
    problem_ = file.problem;
    if (file.problem != HelpProblem::none) {
        show_problem(file, file_name, dirs);
        return;
    }
    browser_->set_file(file);
    QUrl url = QUrl::fromLocalFile(file.path);
    if (!topic.isEmpty()) {
        url.setFragment(topic);
    }
    // The text is read afresh each time help is asked for: the file may have been mended
    // or replaced meanwhile. A cleared browser loads even the page it showed last.
    browser_->clear();
    browser_->setSource(url, QTextDocument::HtmlResource);
    if (!topic.isEmpty()) {
        // Loading ends with the pictures being scaled, which can shift the text above the anchor.
        // Going there once more uses the final layout.
        browser_->scrollToAnchor(topic);
    }
    // Help asked for from the program starts a fresh walk through the pages: back leads
    // only where the reader went from here.
    browser_->clearHistory();
    home_->setEnabled(true);
}

void HelpViewer::show_problem(const HelpFile& file, const QString& file_name,
                              const QStringList& dirs) {
    // Drops the earlier file and the way back to it, so the problem page does not stand in front
    // of stale help. The HTML is set last because changing the source would affect what is shown;
    // it bypasses loadResource(), so files_parsed stays as it was.
    browser_->set_file(HelpFile{});
    browser_->clearHistory();
    browser_->setSource(QUrl());
    browser_->setHtml(help_problem_page(file, file_name, dirs));
    home_->setEnabled(false);
}

QTextCursor HelpViewer::search_start(bool backward) const {
    const QTextCursor selection = browser_->textCursor();
    const QRect shown = browser_->viewport()->rect();
    if (shown.intersects(browser_->cursorRect(selection))) {
        return selection;
    }
    // The reader has scrolled away from it: the search goes on from what is in sight.
    QTextCursor from =
        browser_->cursorForPosition(backward ? shown.bottomRight() : shown.topLeft());
    if (!backward && browser_->cursorRect(from).top() < shown.top()) {
        from.movePosition(QTextCursor::Down);
        from.movePosition(QTextCursor::StartOfLine);
    }
    return from;
}

bool HelpViewer::find(const QString& text, bool backward) {
    if (text.isEmpty())
        return false;
    QTextDocument* document = browser_->document();
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor found = document->find(text, search_start(backward), flags);
    if (found.isNull()) {
        QTextCursor from_the_end(document);
        from_the_end.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        found = document->find(text, from_the_end, flags);
    }
    if (found.isNull())
        return false;
    browser_->setTextCursor(found);
    browser_->ensureCursorVisible();
    return true;
}

void HelpViewer::open_find_bar() {
    find_bar_->show();
    find_field_->setFocus();
    // Typing then replaces the previous search text, while Enter repeats it.
    find_field_->selectAll();
}

void HelpViewer::find_from_field(bool backward, bool from_selection_start) {
    if (find_bar_->isHidden()) {
        open_find_bar();
    }
    const QString text = find_field_->text();
    if (text.isEmpty()) {
        find_status_->clear();
        return;
    }
    // While typing, the match grows in place instead of jumping to the next one.
    if (from_selection_start) {
        QTextCursor cursor = search_start(backward);
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
    }
    const int before = search_start(backward).selectionStart();
    if (!find(text, backward)) {
        find_status_->setText(tr("Не найдено"));
        find_field_->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd6d6; }"));
        return;
    }
    find_field_->setStyleSheet(QString());
    const int after = browser_->textCursor().selectionStart();
    const bool went_round = backward ? after >= before : after < before;
    find_status_->setText(went_round && !from_selection_start
                              ? (backward ? tr("Продолжено с конца") : tr("Продолжено с начала"))
                              : QString());
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == find_field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find_from_field(key->modifiers() & Qt::ShiftModifier, false);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close_find_bar();
            return true;
        }
    }
    if (watched == browser_->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            apply_zoom_to_pictures();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::close_find_bar() {
    find_bar_->hide();
    browser_->setFocus();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Esc, wherever the focus is: the find bar first, then the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (find_bar_->isVisible()) {
            close_find_bar();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::closeEvent(QCloseEvent* event) {
    // Closed whatever it shows; the help and its decoded pictures go, and the memory they
    // took goes back to the system: the next help asked for reads them afresh.
    event->accept();
    find_bar_->hide();
    browser_->clear();
    browser_->clearHistory();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QWidget::closeEvent(event);
    // Once hidden, the window's own picture of itself (its backing store) goes too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isHidden()) {
                destroy();
            }
        },
        Qt::QueuedConnection);
}

void HelpViewer::zoom_by(int steps) {
    // zoom_ is always one of the steps, so lower_bound in the ascending list finds its own index.
    // From 100 (index 4) one step up gives 110; from 300 (index 11) index 12 is clamped back to 11
    // and set_zoom() has nothing to do.
    const int* current = std::lower_bound(std::begin(zoom_steps), std::end(zoom_steps), zoom_);
    const int index = static_cast<int>(current - std::begin(zoom_steps)) + steps;
    const int last = static_cast<int>(std::size(zoom_steps)) - 1;
    set_zoom(zoom_steps[std::clamp(index, 0, last)]);
}

void HelpViewer::set_zoom(int percent) {
    // Values outside the list end at 50 or 300. On a tie the smaller step wins, as min_element
    // keeps the first: 95 gives 90, not 100.
    const int* nearest = std::min_element(
        std::begin(zoom_steps), std::end(zoom_steps),
        [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
    if (*nearest == zoom_)
        return;
    // The reader stays at the same place of the text while it grows or shrinks: the line
    // at the top of the window stays at the top.
    const int top = browser_->cursorForPosition(QPoint(0, 0)).position();
    zoom_ = *nearest;
    QFont font = normal_font_;
    // A normal size of 10 points at 150 % becomes 15 points.
    font.setPointSizeF(normal_font_.pointSizeF() * zoom_ / 100.0);
    browser_->setFont(font);
    // Has to be done before the scroll position is worked out, since picture heights move the
    // lines below them.
    apply_zoom_to_pictures();
    QTextCursor at_top(browser_->document());
    at_top.setPosition(top);
    QScrollBar* bar = browser_->verticalScrollBar();
    // The character position survives the new layout, a pixel offset does not. cursorRect() is
    // relative to the visible area, so its top is how far the line has drifted: with the bar at
    // 600 and the line at 240, the bar goes to 840.
    bar->setValue(bar->value() + browser_->cursorRect(at_top).top());
    zoom_reset_button_->setText(QStringLiteral("%1 %").arg(zoom_));
}

void HelpViewer::apply_zoom_to_pictures() {
    // No wider than the page shown, inside the document's margins.
    QTextDocument* document = browser_->document();
    const double room = browser_->viewport()->width() - 2 * document->documentMargin() - 1;
    scale_pictures(*document, zoom_ / 100.0, std::max(room, 1.0));
}

std::unique_ptr<QTextDocument> HelpViewer::document_to_print(QPagedPaintDevice& printer,
                                                             bool selection_only) {
    // A copy owned by the browser, so that its pictures load as those of the window do.
    std::unique_ptr<QTextDocument> copy;
    const QTextCursor selection = browser_->textCursor();
    if (selection_only && selection.hasSelection()) {
        copy = std::make_unique<QTextDocument>(browser_);
        copy->setDefaultFont(browser_->document()->defaultFont());
        QTextCursor(copy.get()).insertFragment(selection.selection());
    } else {
        copy.reset(browser_->document()->clone(browser_));
    }
    copy->setDefaultFont(normal_font_);
    scale_pictures(*copy, 1.0, printable_width(printer));
    keep_headings_with_their_text(*copy, printer);
    return copy;
}

void HelpViewer::print_to(QPagedPaintDevice& printer, bool selection_only) {
    document_to_print(printer, selection_only)->print(&printer);
}

void HelpViewer::print() {
    QString problem;
    HelpPrinter* printer = help_printer(&problem);
    if (printer == nullptr) {
        open_message_box({tr("Печать недоступна: модуль печати не загружается (%1).").arg(problem),
                          tr("Печать справки"), Buttons::ok},
                         {});
        return;
    }
    printer->ask_and_print(
        this, tr("Печать справки"), browser_->textCursor().hasSelection(),
        [viewer = QPointer<HelpViewer>(this)](QPagedPaintDevice& device, bool selection_only) {
            if (viewer != nullptr) {
                viewer->print_to(device, selection_only);
            }
        });
}

QStringList help_search_dirs() {
    const QString app_dir = QCoreApplication::applicationDirPath();
    // The order is the priority: a showable copy beside the executable wins over the installed
    // ones.
    QStringList dirs{app_dir};
    // An installed tree moved elsewhere as a whole still finds its data beside bin/.
    dirs << QDir::cleanPath(app_dir + QStringLiteral("/../share/pck-trainers"));
#ifdef PCK_DATA_DIR
    // Fixed when the program is built; the macro has to be a string literal.
    dirs << QDir::cleanPath(QStringLiteral(PCK_DATA_DIR));
#endif
    // The second and third places can be the same folder. The first mention is kept, so the order
    // holds and the problem page does not name a place twice.
    dirs.removeDuplicates();
    return dirs;
}

QString help_file_in_language(const QString& file_name, const QStringList& dirs) {
    // If the name does not change for the current language, the search below is skipped. Only a
    // name is returned; open() looks for the file and reads it itself.
    const QString localized = localized_file_name(file_name);
    // A translation that is not there at all leaves the reader with the help as written;
    // one that is there but broken is reported like any broken help file.
    if (localized != file_name &&
        find_help_file(localized, dirs).problem == HelpProblem::not_found) {
        return file_name;
    }
    return localized;
}

HelpViewer* help_viewer() {
    return viewer_instance().data();
}

void show_help(const QString& file_name, const QString& topic) {
    QPointer<HelpViewer>& viewer = viewer_instance();
    if (viewer.isNull()) {
        // Made at the first call, or again after the window was deleted. The handler below fetches
        // the pointer anew, and deleting null does nothing; with the viewer as context, the
        // connection ends with it.
        viewer = new HelpViewer;
        // The window has no owner; it goes with the application.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         viewer.data(), [] { delete viewer_instance().data(); });
    }
    // Runs for an existing window too, so each request loads the file again and goes to its topic
    // before the window is brought forward.
    viewer->open(help_file_in_language(file_name, help_search_dirs()), topic, help_search_dirs());
    bring_to_front(viewer);
}

}  // namespace platform
