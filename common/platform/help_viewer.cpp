#include "common/platform/help_viewer.h"

#include "common/platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

QPointer<HelpViewer>& viewer_instance() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// The help file is rich text whatever its name says: links into it keep that type.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        if (type == QTextDocument::UnknownResource && name.isLocalFile() &&
            !name.toLocalFile().endsWith(QStringLiteral(".md"), Qt::CaseInsensitive)) {
            type = QTextDocument::HtmlResource;
        }
        QTextBrowser::doSetSource(name, type);
    }
};

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Справка"));
    // Help left open must not keep the program alive once its main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 520);

    back_ = new QPushButton(QStringLiteral("Назад"), this);
    forward_ = new QPushButton(QStringLiteral("Вперёд"), this);
    home_ = new QPushButton(QStringLiteral("Содержание"), this);
    back_->setObjectName(QStringLiteral("back"));
    forward_->setObjectName(QStringLiteral("forward"));
    home_->setObjectName(QStringLiteral("home"));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    home_->setEnabled(false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setOpenLinks(true);
    // Links to web pages leave the viewer for the desktop's browser.
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
}

void HelpViewer::open(const QString& path, const QString& file_name, const QString& topic,
                      const QStringList& places_looked_in) {
    path_ = path;
    file_missing_ = path.isEmpty();
    if (file_missing_) {
        browser_->clearHistory();
        browser_->setSource(QUrl());
        QString places;
        for (const QString& place : places_looked_in) {
            places +=
                QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(place).toHtmlEscaped());
        }
        browser_->setHtml(QStringLiteral("<h3>Справка недоступна</h3>"
                                         "<p>Файл справки «%1» не найден.</p>"
                                         "<p>Он ищется в этих папках:</p><ul>%2</ul>")
                              .arg(file_name.toHtmlEscaped(), places));
        home_->setEnabled(false);
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.isEmpty()) {
        url.setFragment(topic);
    }
    browser_->setSource(url, QTextDocument::HtmlResource);
    if (!topic.isEmpty()) {
        browser_->scrollToAnchor(topic);
    }
    // Help asked for from the program starts a fresh walk through the pages: back leads
    // only where the reader went from here.
    browser_->clearHistory();
    home_->setEnabled(true);
}

QStringList help_search_dirs() {
    const QString app_dir = QCoreApplication::applicationDirPath();
    QStringList dirs{app_dir};
    // An installed tree moved elsewhere as a whole still finds its data beside bin/.
    dirs << QDir::cleanPath(app_dir + QStringLiteral("/../share/pck-trainers"));
#ifdef PCK_DATA_DIR
    dirs << QDir::cleanPath(QStringLiteral(PCK_DATA_DIR));
#endif
    dirs.removeDuplicates();
    return dirs;
}

QString find_help_file(const QString& file_name) {
    if (file_name.isEmpty()) {
        return {};
    }
    for (const QString& dir : help_search_dirs()) {
        const QFileInfo info(QDir(dir).filePath(file_name));
        if (info.isFile() && info.isReadable()) {
            return info.absoluteFilePath();
        }
    }
    return {};
}

HelpViewer* help_viewer() {
    return viewer_instance().data();
}

void show_help(const QString& file_name, const QString& topic) {
    QPointer<HelpViewer>& viewer = viewer_instance();
    if (viewer.isNull()) {
        viewer = new HelpViewer;
        // The window has no owner; it goes with the application.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         viewer.data(), [] { delete viewer_instance().data(); });
    }
    viewer->open(find_help_file(file_name), file_name, topic, help_search_dirs());
    bring_to_front(viewer);
}

}  // namespace platform
