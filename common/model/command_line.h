// SPDX-License-Identifier: MIT
#pragma once
// What the trainers' command lines share, without Qt: how an option is described (the
// table each program's --help is made from, and the names a refusal lists) and the message
// box that names an argument a trainer refuses.

#include <string>
#include <vector>

#include "common/model/translatable.h"

namespace command_line {

// One option of a program: its name without the dashes ("received"), the name of its value
// in the help ("SEVEN"; nullptr for an option that takes none) and what it does, in English,
// the language of the help.
struct Option {
    const char* name;
    const char* value_name;
    const char* description;
};

// Why an argument is refused. In the first two, %1 lists the program's options.
extern const char* const unknown_option_reason;   // an option the program does not have
extern const char* const not_an_option_reason;    // a word that is no option nor its value
extern const char* const value_missing_reason;    // an option that needs a value, at the end
extern const char* const value_not_taken_reason;  // "--from-encoder=yes"
// The last line of the box when the program starts as without arguments.
extern const char* const usual_start;

// The options as the reasons list them: "--received, --code, --lang, --help, --version".
std::string listed_options(const std::vector<std::string>& names);

// The text of the box: the argument as escaped() shows outside text (control characters and
// bytes that are not UTF-8 as escapes, a long one cut), why it is refused (`reason`, in the
// language shown), and what the program does instead (`consequence`, a marked text).
std::string refused_argument_text(const std::string& argument, const std::string& reason,
                                  const char* consequence, const Translator& lookup = keep_russian);
extern const char* const refused_argument_caption;  // "Ошибка"

}  // namespace command_line
