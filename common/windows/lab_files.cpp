// SPDX-License-Identifier: MIT
#include "common/windows/lab_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/translations.h"

namespace lab_files {

// Turns a path into a task or a message saying why there is none, and turns recorded work into the
// contents of its two protocol files. Reading tests the path, the kind of file and its size before
// opening it, and hands the bytes to the model's strict reader last. A failure travels back inside
// the result, so showing it is the caller's part. For saving, stem_of reduces a chosen name to the
// stem that protocol_files extends; writing to disk is left to the caller.
lab::TaskReading read_task_file(const QString& path) {
    // Named as the student knows it, by its name: a whole path would be cut in the box.
    const std::string name = QFileInfo(path).fileName().toStdString();
    const auto unreadable = [&name](const QString& reason) {
        return lab::TaskReading{std::nullopt, lab::unreadable_task_file(name, reason.toStdString(),
                                                                        platform::model_piece)};
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {std::nullopt, lab::missing_task_file(name, platform::model_piece)};
    // A folder, a pipe or a device is no task; nor is a file too large to be one.
    if (info.isDir())
        return unreadable(QCoreApplication::translate("LabWork", "это папка, а не файл"));
    if (!info.isFile())
        return unreadable(QCoreApplication::translate("LabWork", "это не обычный файл"));
    const QString too_large = QCoreApplication::translate(
        "LabWork", "файл больше 1 МиБ, а задание занимает несколько сотен байтов");
    if (info.size() > max_task_size)
        return unreadable(too_large);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    // Asks for one byte past the limit, since the file may have grown after its size was looked
    // at: 1048577 bytes read prove it too large, and memory use stays bounded.
    const QByteArray text = file.read(max_task_size + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    if (text.size() > max_task_size)
        return unreadable(too_large);
    return lab::read_task(text.toStdString(), name, platform::model_piece);
}

std::vector<platform::FileToSave> protocol_files(const lab::Protocol& protocol,
                                                 const lab::PageInputs& pictures,
                                                 const QString& stem) {
    const QString json = stem + QString::fromUtf8(lab::protocol_json_suffix);
    const QString html = stem + QString::fromUtf8(lab::protocol_html_suffix);
    return {{json, QByteArray::fromStdString(lab::protocol_text(protocol))},
            {html, QByteArray::fromStdString(
                       lab::protocol_page(protocol, pictures, platform::model_piece))}};
}

QString stem_of(const QString& file_name) {
    QString stem = file_name;
    // The long suffixes stand first because the first match ends the loop: with ".json" ahead,
    // "a.protocol.json" would give "a.protocol" and be saved as "a.protocol.protocol.json".
    for (const char* suffix :
         {lab::protocol_json_suffix, lab::protocol_html_suffix, ".json", ".html"}) {
        if (stem.endsWith(QString::fromUtf8(suffix), Qt::CaseInsensitive)) {
            stem.chop(static_cast<int>(QString::fromUtf8(suffix).size()));
            break;
        }
    }
    return stem;
}

}  // namespace lab_files
