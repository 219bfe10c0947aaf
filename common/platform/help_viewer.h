#pragma once
// The built-in help viewer: one window, reused, that shows the help file (rich text with
// named anchors as topics) with working links and back/forward through the pages seen.
// show_help() in shell.h is the way in; this header is for whoever needs to look at the
// window itself (tests, the help file's author).

#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file at the topic (an anchor name; empty: the top). An empty path means the
    // file was not found: the viewer then says so itself, naming the places looked in.
    void open(const QString& path, const QString& file_name, const QString& topic,
              const QStringList& places_looked_in);

    bool file_missing() const { return file_missing_; }
    QString current_path() const { return path_; }
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* home_ = nullptr;
    QString path_;
    bool file_missing_ = false;
};

// The places looked in for a help file, in order: the executable's folder, then the
// installed data folder.
QStringList help_search_dirs();
// The help file's full path, or empty when none of the places holds it.
QString find_help_file(const QString& file_name);

// The viewer window if show_help() has created it, else nullptr.
HelpViewer* help_viewer();

}  // namespace platform
