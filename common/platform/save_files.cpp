// SPDX-License-Identifier: MIT
#include "common/platform/save_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace platform {

namespace {

// Starts from a fresh result, so paths gathered before a failure do not reach the caller along
// with the error text.
SaveResult failed(const QString& error) {
    SaveResult result;
    result.error = error;
    return result;
}

}  // namespace

// Works in two passes: the first writes every file to a temporary one, the second commits them. A
// failure in the first pass leaves existing files as they were, though a folder created here
// stays.
SaveResult save_files(const QString& folder, const std::vector<FileToSave>& files) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (folder.isEmpty())
        return failed(
            QCoreApplication::translate("platform::SaveFiles", "Папка для протокола не указана."));
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return failed(QCoreApplication::translate("platform::SaveFiles", "«%1» — не папка, а файл.")
                          .arg(shown));
    // mkpath also creates missing parent folders.
    if (!info.exists() && !QDir().mkpath(folder))
        return failed(
            QCoreApplication::translate("platform::SaveFiles", "Не удаётся создать папку «%1».")
                .arg(shown));
    // Owns the uncommitted files: an early return destroys them, and a QSaveFile destroyed without
    // commit() discards what was written.
    std::vector<std::unique_ptr<QSaveFile>> open;
    SaveResult result;
    for (const FileToSave& file : files) {
        // Only a plain name passes: "a/b" or ".." would lead out of the folder.
        if (file.name.isEmpty() || file.name.contains(QLatin1Char('/')) ||
            file.name == QLatin1String(".") || file.name == QLatin1String("..")) {
            return failed(
                QCoreApplication::translate("platform::SaveFiles", "Имя файла «%1» не годится.")
                    .arg(file.name));
        }
        const QString path = QDir(folder).filePath(file.name);
        auto save = std::make_unique<QSaveFile>(path);
        if (!save->open(QIODevice::WriteOnly)) {
            return failed(QCoreApplication::translate("platform::SaveFiles",
                                                      "Не удаётся записать в папку «%1»: %2")
                              .arg(shown, save->errorString()));
        }
        // A short count and the -1 of an error both differ from the size.
        if (save->write(file.bytes) != file.bytes.size()) {
            return failed(QCoreApplication::translate("platform::SaveFiles",
                                                      "Не удаётся записать файл «%1»: %2")
                              .arg(QDir::toNativeSeparators(path), save->errorString()));
        }
        // Both lists grow together, so that index i below names the path of open[i].
        result.paths.push_back(path);
        open.push_back(std::move(save));
    }
    // Every file is complete in its temporary file: now each is put in place.
    for (std::size_t i = 0; i < open.size(); ++i) {
        // Commits go one by one: if the third fails, the first two are already in place.
        if (!open[i]->commit()) {
            return failed(QCoreApplication::translate("platform::SaveFiles",
                                                      "Не удаётся записать файл «%1»: %2")
                              .arg(QDir::toNativeSeparators(result.paths[static_cast<int>(i)]),
                                   open[i]->errorString()));
        }
    }
    // An empty list of files also ends here, with no paths.
    result.saved = true;
    return result;
}

}  // namespace platform
