// SPDX-License-Identifier: MIT
#pragma once
// The built-in help viewer: one window, reused, that shows the help file (rich text with
// named anchors as topics, pictures beside it) with working links, back/forward through the
// pages seen, search (Ctrl+F, from where the reader is), zoom (Ctrl++, Ctrl+-, Ctrl+0) and
// printing (Ctrl+P, to a printer or a PDF file). Esc closes the find bar, then the window;
// a closed window gives back the memory of the help and its pictures (the next call of
// open() reads them afresh). show_help() in shell.h is the way in; this header is for
// whoever needs to look at the window itself (tests, the help file's author).

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>

#include <memory>

#include "common/platform/help_file.h"

class QAction;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace platform {

class HelpBrowser;

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Looks for file_name in dirs (in order) and shows the first copy that can be shown at
    // the topic (an anchor name; empty: the top). When none can, the viewer shows a page
    // that says why: not found (naming the places looked in), or what is wrong with the
    // copy found first.
    void open(const QString& file_name, const QString& topic, const QStringList& dirs);

    HelpProblem problem() const { return problem_; }
    bool file_missing() const { return problem_ == HelpProblem::not_found; }
    // The file shown, or the copy that could not be shown; empty when none was found.
    QString current_path() const { return path_; }
    QTextBrowser* browser() const;
    // How many help files have been handed to the text layout since the window was made.
    int files_parsed() const;

    // Search: the next (or previous) place of text after (before) the selection, or after
    // the top (before the foot) of what the window shows when the selection is not in
    // sight, going round the end of the document; selects it and returns whether there
    // was one.
    bool find(const QString& text, bool backward = false);

    // Zoom in percent of the normal size, text and pictures alike (a picture no wider than
    // the window shows: the page never needs a horizontal scroll bar for one). The steps
    // are those of zoom in and zoom out; set_zoom takes the nearest step.
    int zoom() const { return zoom_; }
    void set_zoom(int percent);

    // Prints what the window shows (the selection alone where asked) at the normal size,
    // pictures shrunk to the page width where they are wider, and no heading alone at the
    // foot of a page.
    void print_to(QPagedPaintDevice& printer, bool selection_only = false);
    // The copy print_to() prints on that printer.
    std::unique_ptr<QTextDocument> document_to_print(QPagedPaintDevice& printer,
                                                     bool selection_only);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void show_problem(const HelpFile& file, const QString& file_name, const QStringList& dirs);
    void zoom_by(int steps);
    void apply_zoom_to_pictures();
    void open_find_bar();
    void find_from_field(bool backward, bool from_selection_start);
    // Where a search starts: the selection when it is in sight, else the top (going
    // backward: the foot) of what the window shows.
    QTextCursor search_start(bool backward) const;
    void close_find_bar();
    void print();

    HelpBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
    QPushButton* zoom_reset_button_ = nullptr;
    QWidget* find_bar_ = nullptr;
    QLineEdit* find_field_ = nullptr;
    QLabel* find_status_ = nullptr;
    QFont normal_font_;
    int zoom_ = 100;
    QString path_;
    HelpProblem problem_ = HelpProblem::not_found;
};

// The places looked in for a help file, in order: the executable's folder, then the
// installed data folder.
QStringList help_search_dirs();

// The help file that show_help() opens for file_name in the current language: its
// translation ("1.en.HLP" for "1.HLP" under English) where one is found in dirs, else the
// file itself.
QString help_file_in_language(const QString& file_name, const QStringList& dirs);

// The viewer window if show_help() has created it, else nullptr.
HelpViewer* help_viewer();

}  // namespace platform
