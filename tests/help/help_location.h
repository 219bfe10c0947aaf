// SPDX-License-Identifier: MIT
#pragma once
// The help file the help tests look at: the one the viewer finds from the test binary's
// folder, the way the programs find theirs. In the build tree that is the copy beside the
// binary; in the install test, which runs the binary from the installed bin/ folder, the
// installed copy, named by PCK_HELP_FILE so the test knows where it has to be. The English
// help lies beside it in both.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace help_test {

inline QString help_path() {
    const QByteArray from_env = qgetenv("PCK_HELP_FILE");
    if (!from_env.isEmpty())
        return QString::fromLocal8Bit(from_env);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("1.HLP"));
}

// The whole file; empty when it cannot be read.
inline QByteArray read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The English help, which lies beside the help file.
inline QString english_help_path() {
    return QFileInfo(help_path()).dir().filePath(QStringLiteral("1.en.HLP"));
}

}  // namespace help_test
