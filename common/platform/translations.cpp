// SPDX-License-Identifier: MIT
#include "common/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstdio>
#include <vector>

#include "common/model/translatable.h"

namespace platform {

namespace {

// The translation of both programs, built from i18n/pck_en.ts into the program's resources.
const char* const english_translation = ":/i18n/pck_en.qm";

struct Installed {
    Language language = Language::russian;
    // Children of the application object: they go with it.
    QPointer<QTranslator> ours;
    QPointer<QTranslator> qt;
};

// A function-local static, so the state is made on first use and shared by the functions below.
Installed& installed() {
    static Installed state;
    return state;
}

// Deleting the translator clears the QPointer too, so the caller has nothing to reset and a second
// call does nothing.
void remove(QPointer<QTranslator>& translator) {
    if (!translator.isNull()) {
        QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
}

// A translator loaded from the file, installed; nullptr when the file cannot be loaded.
QTranslator* install(const QString& file_name, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A failure to load or to install leaves no half-used translator: it is deleted and the caller
    // stores nullptr.
    if (!translator->load(file_name, directory) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace

void set_language(Language language) {
    Installed& state = installed();
    // Both go before anything is installed, so a switch from Russian to English does not leave
    // Qt's Russian texts behind.
    remove(state.ours);
    remove(state.qt);
    // Recorded before the application object is checked: current_language() answers correctly even
    // when no translator can be installed yet.
    state.language = language;
    if (QCoreApplication::instance() == nullptr)
        return;
    if (language == Language::english) {
        state.ours = install(QString::fromLatin1(english_translation), QString());
    } else {
        // A system without Qt's translations still runs, with Qt's menus in English.
        state.qt = install(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

Language current_language() {
    return installed().language;
}

bool qt_translation_installed() {
    return !installed().qt.isNull();
}

Language apply_language_choice(const std::vector<std::optional<std::string>>& asked,
                               const char* program) {
    const LanguageChoice choice = choose_language(asked, process_environment());
    if (!choice.complaint.empty()) {
        const QByteArray name = program != nullptr && *program != '\0'
                                    ? QByteArray(program)
                                    : QCoreApplication::applicationName().toLocal8Bit();
        const QString complaint = QString::fromStdString(choice.complaint);
        for (const QString& line : complaint.split(QLatin1Char('\n'))) {
            std::fprintf(stderr, "%s: %s\n", name.constData(), line.toLocal8Bit().constData());
        }
    }
    set_language(choice.language);
    return choice.language;
}

QString model_text(const char* text) {
    return QCoreApplication::translate(model_text_context, text);
}

QString model_text(const std::string& text) {
    return model_text(text.c_str());
}

std::string model_piece(const char* text) {
    return model_text(text).toStdString();
}

QString localized_file_name(const QString& file_name) {
    // The two arguments select the std::string overload, so this does not call itself.
    return QString::fromStdString(localized_file_name(file_name.toStdString(), current_language()));
}

}  // namespace platform
