// SPDX-License-Identifier: MIT
#pragma once
// Writing files so that a crash or a pulled plug never leaves half of one: each is written
// to a temporary file beside it and renamed over the old one only once it is complete
// (QSaveFile). The protocol of a lab work (its JSON and its page) is saved this way.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

struct FileToSave {
    QString name;  // a bare file name, no folder
    QByteArray bytes;
};

struct SaveResult {
    bool saved = false;
    QStringList paths;  // the files written, in the order given
    QString error;      // why nothing was saved: the folder or file, and the system's reason
};

// Writes the files into `folder`, which is made when it is missing. Every file is complete
// before any is renamed into place; when one cannot be written, none is, and the old files
// stay as they were.
SaveResult save_files(const QString& folder, const std::vector<FileToSave>& files);

}  // namespace platform
