// SPDX-License-Identifier: MIT
#pragma once
// The translations a run loads, and the look-up of the models' texts.
//
// Russian is the language the texts are written in: under Russian no translation of ours
// is loaded and every text shows exactly as written. Under English the program's English
// translation is loaded (built into the program from i18n/pck_en.ts). In both, Qt's own
// translation of that language is loaded for its standard menus, dialogs and buttons (the
// context menu of a text field says "Копировать" under Russian); Qt's own language is
// English, so under English it needs none.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "common/platform/language.h"

namespace platform {

// Installs the translations of the language into the application object, replacing those
// an earlier call installed. Windows made afterwards show their texts in it; a window
// already made keeps the texts it has.
void set_language(Language language);
Language current_language();

// Whether a translation of Qt's own for the current language is installed (never under
// English; under Russian when the system has one).
bool qt_translation_installed();

// Decides the language from the values of --lang on the command line and the process's
// environment (choose_language), writes the complaint about a wrong --lang to stderr under
// the program's name, and installs the language. run_application calls it once the
// application object exists.
Language apply_language_choice(const std::vector<std::optional<std::string>>& asked,
                               const char* program);

// A text a model handed over (marked PCK_TRANSLATABLE in the model's source), in the
// current language. Texts the models do not mark (polynomials, digits) come back as they
// are.
QString model_text(const char* text);
QString model_text(const std::string& text);
// The same as UTF-8, for the Translator a model composes its texts through (translatable.h).
std::string model_piece(const char* text);

// The name of the current language's variant of a data file ("1.HLP", "1.en.HLP").
QString localized_file_name(const QString& file_name);

}  // namespace platform
