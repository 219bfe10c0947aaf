// SPDX-License-Identifier: MIT
#include "common/platform/help_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace platform {

namespace {

struct LoadedPrinter {
    HelpPrinter* printer = nullptr;
    QString problem;
};

LoadedPrinter load() {
    const QString app_dir = QCoreApplication::applicationDirPath();
    QStringList dirs{app_dir};
#ifdef PCK_PLUGIN_RELATIVE_DIR
    // An installed tree moved elsewhere as a whole still finds its plugin beside bin/.
    dirs << QDir::cleanPath(app_dir + QStringLiteral("/../" PCK_PLUGIN_RELATIVE_DIR));
#endif
#ifdef PCK_PLUGIN_DIR
    dirs << QDir::cleanPath(QStringLiteral(PCK_PLUGIN_DIR));
#endif
    dirs.removeDuplicates();
    LoadedPrinter loaded;
    QStringList problems;
    for (const QString& dir : dirs) {
        // The base name: the loader adds the platform's prefix and suffix.
        QPluginLoader loader(QDir(dir).filePath(QStringLiteral("pck_help_printing")));
        if (QObject* plugin = loader.instance()) {
            loaded.printer = qobject_cast<HelpPrinter*>(plugin);
            if (loaded.printer != nullptr) {
                return loaded;
            }
            problems << loader.fileName();
        } else {
            problems << loader.errorString();
        }
    }
    loaded.problem = problems.join(QStringLiteral("; "));
    return loaded;
}

}  // namespace

HelpPrinter* help_printer(QString* problem) {
    static const LoadedPrinter loaded = load();
    if (problem != nullptr) {
        *problem = loaded.problem;
    }
    return loaded.printer;
}

}  // namespace platform
