// SPDX-License-Identifier: MIT
#include "common/model/command_line.h"

#include <cstddef>

#include "common/model/quoting.h"
#include "common/model/wiring.h"

namespace command_line {

// Holds the marked texts for refused command-line arguments and composes the message from them.
// The reasons are constants still to be translated, and the %1 in the first two takes the list
// that listed_options() builds.
const char* const unknown_option_reason =
    PCK_TRANSLATABLE("model", "такого параметра нет; программа понимает %1");
const char* const not_an_option_reason =
    PCK_TRANSLATABLE("model", "это не параметр и не значение параметра; программа понимает %1");
const char* const value_missing_reason = PCK_TRANSLATABLE("model", "после него нужно значение");
const char* const value_not_taken_reason =
    PCK_TRANSLATABLE("model", "этот параметр пишется без значения");
const char* const usual_start = PCK_TRANSLATABLE("model", "Программа запускается как обычно.");
const char* const refused_argument_caption = PCK_TRANSLATABLE("model", "Ошибка");

std::string listed_options(const std::vector<std::string>& names) {
    std::string text;
    // The names "code" and "lang" give "--code, --lang"; an empty list gives an empty string.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "--" : ", --") + names[i];
    return text;
}

std::string refused_argument_text(const std::string& argument, const std::string& reason,
                                  const char* consequence, const Translator& lookup) {
    // Only the frame sentence and the consequence go through lookup; the reason must arrive
    // translated and filled in. The argument is escaped before unbroken() gets it.
    return wrapped_paragraphs(
        {fill_text(
             lookup(PCK_TRANSLATABLE("model", "Аргумент командной строки «%1» не принят: %2.")),
             {unbroken(escaped(argument)), reason}),
         lookup(consequence)},
        64);
}

}  // namespace command_line
