// SPDX-License-Identifier: MIT
#include "common/platform/help_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

#include "common/platform/translations.h"

namespace platform {

namespace {

// Text as the help is written: UTF-8 without NUL or other control bytes apart from tab,
// line and page breaks. Random or binary bytes fail this within the first few bytes.
std::optional<QString> as_text(const QByteArray& bytes) {
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20, so
        // Cyrillic text in UTF-8 would be refused without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7f)
            return std::nullopt;
    }
    // Stateless makes a character cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy object and the conversion to QString does the work, so hasError()
    // means something only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// "5,0" (English: "5.0") for 5 MiB and a bit, "1" for the whole 1 MiB of the limit, "30" for 30
// MiB.
QString megabytes(qint64 bytes) {
    constexpr qint64 mebibyte = 1024 * 1024;
    const double value = static_cast<double>(bytes) / mebibyte;
    // A whole number of MiB, or 10 and more, gets no decimals. One byte over 1 MiB gives "1,0",
    // which still differs from the exact limit's "1"; 1572864 bytes give "1,5".
    const int decimals = bytes % mebibyte == 0 || value >= 10 ? 0 : 1;
    const QChar point =
        current_language() == Language::english ? QLatin1Char('.') : QLatin1Char(',');
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), point);
}

// Returns an HTML fragment, so the file name and the system's error text are escaped before they
// go in. The switch has no default, which lets a compiler warn when a new problem has no text
// here; none gives an empty string.
QString reason_of(const HelpFile& file, const QString& file_name) {
    switch (file.problem) {
        case HelpProblem::none:
            break;
        case HelpProblem::not_found:
            return QCoreApplication::translate("platform::HelpFile", "Файл справки «%1» не найден.")
                .arg(file_name.toHtmlEscaped());
        case HelpProblem::unreadable:
            return QCoreApplication::translate("platform::HelpFile",
                                               "Файл справки нельзя прочитать: %1.")
                .arg(file.system_error.toHtmlEscaped());
        case HelpProblem::directory:
            return QCoreApplication::translate(
                "platform::HelpFile", "Файл справки нельзя прочитать: на его месте папка.");
        case HelpProblem::not_a_file:
            return QCoreApplication::translate(
                "platform::HelpFile",
                "Файл справки нельзя прочитать: на его месте не обычный "
                "файл, а устройство или канал.");
        case HelpProblem::too_large:
            return QCoreApplication::translate(
                       "platform::HelpFile",
                       "Файл справки не открыт: он слишком велик (%1 МБ, а справка "
                       "занимает меньше %2 МБ). Вероятно, файл повреждён.")
                .arg(megabytes(file.size), megabytes(help_file_size_limit));
        case HelpProblem::not_text:
            return QCoreApplication::translate(
                "platform::HelpFile",
                "Файл справки не открыт: в нём не текст в кодировке UTF-8. "
                "Вероятно, файл повреждён.");
        case HelpProblem::empty:
            return QCoreApplication::translate("platform::HelpFile", "Файл справки пуст.");
    }
    return {};
}

}  // namespace

// Goes from the cheapest check to the dearest and returns at the first problem, with the path
// already filled in for the message. The kind and size of the entry are settled before it is
// opened, and the text is set only when every check has passed.
HelpFile read_help_file(const QString& path) {
    HelpFile file;
    const QFileInfo info(path);
    file.path = info.absoluteFilePath();
    // exists() follows a link; a link that leads nowhere is still an entry, and opening it
    // says why it cannot be read.
    if (!info.exists() && !info.isSymLink()) {
        file.problem = HelpProblem::not_found;
        return file;
    }
    if (info.isDir()) {
        file.problem = HelpProblem::directory;
        return file;
    }
    // Must come before the open: reading a pipe could wait forever for a writer. A link that leads
    // nowhere does not exist by this test and goes on to the open.
    if (info.exists() && !info.isFile()) {
        file.problem = HelpProblem::not_a_file;
        return file;
    }
    file.size = info.size();
    if (file.size > help_file_size_limit) {
        file.problem = HelpProblem::too_large;
        return file;
    }
    QFile device(file.path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.problem = HelpProblem::unreadable;
        file.system_error = device.errorString();
        return file;
    }
    // One byte past the limit tells a file that has grown since it was looked at.
    const QByteArray bytes = device.read(help_file_size_limit + 1);
    file.bytes_read = bytes.size();
    // A failed read can return few bytes or none, so the error is tested before the contents;
    // otherwise it would be reported as an empty file.
    if (device.error() != QFileDevice::NoError) {
        file.problem = HelpProblem::unreadable;
        file.system_error = device.errorString();
        return file;
    }
    if (file.bytes_read > help_file_size_limit) {
        // The size taken earlier was within the limit, so the larger count is kept; the message
        // would otherwise call a file too large while giving a size that is not.
        file.size = qMax(file.size, file.bytes_read);
        file.problem = HelpProblem::too_large;
        return file;
    }
    // A file of nothing but spaces and line breaks counts as empty, just like one of zero bytes.
    if (bytes.trimmed().isEmpty()) {
        file.problem = HelpProblem::empty;
        return file;
    }
    std::optional<QString> text = as_text(bytes);
    if (!text) {
        file.problem = HelpProblem::not_text;
        return file;
    }
    file.text = std::move(*text);
    file.problem = HelpProblem::none;
    return file;
}

// The first readable help wins, even after a damaged one in an earlier folder. If none is
// readable, the first entry that was found but unusable is returned, since it says more than "not
// found": with A lacking the file, B holding a folder of that name and C an empty file, the result
// is B's.
HelpFile find_help_file(const QString& file_name, const QStringList& dirs) {
    std::optional<HelpFile> first_found;
    // An empty name would make the path that of the folder itself, which would then be reported as
    // a directory in place of the help.
    if (!file_name.isEmpty()) {
        for (const QString& dir : dirs) {
            HelpFile file = read_help_file(QDir(dir).filePath(file_name));
            if (file.problem == HelpProblem::none)
                return file;
            if (file.problem != HelpProblem::not_found && !first_found)
                first_found = std::move(file);
        }
    }
    if (first_found)
        return *first_found;
    return HelpFile{};
}

// Joins the reason, the place and the advice into one HTML page. A file that was not found has no
// single path to show, so the folders searched are listed; any other problem names the file it
// concerns.
QString help_problem_page(const HelpFile& file, const QString& file_name,
                          const QStringList& places_looked_in) {
    QString page =
        QCoreApplication::translate("platform::HelpFile", "<h3>Справка недоступна</h3><p>%1</p>")
            .arg(reason_of(file, file_name));
    if (file.problem == HelpProblem::not_found) {
        QString places;
        for (const QString& place : places_looked_in) {
            places +=
                QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(place).toHtmlEscaped());
        }
        // Each piece has its arguments filled in before it is appended, so a "%1" inside a folder
        // name already on the page is not taken for a placeholder.
        page += QCoreApplication::translate("platform::HelpFile",
                                            "<p>Он ищется в этих папках:</p><ul>%1</ul>")
                    .arg(places);
    } else {
        page += QCoreApplication::translate("platform::HelpFile", "<p>Файл: %1</p>")
                    .arg(QDir::toNativeSeparators(file.path).toHtmlEscaped());
    }
    page += QCoreApplication::translate("platform::HelpFile",
                                        "<p>Чтобы вернуть справку, переустановите программу.</p>");
    return page;
}

}  // namespace platform
