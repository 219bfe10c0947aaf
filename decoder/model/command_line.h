// SPDX-License-Identifier: MIT
#pragma once
// The trainer's command line: a received combination handed over at start, by the encoder
// trainer after a run or by hand from a terminal,
//
//     morvelin --received 1011000 [--code 7,4|7,3] [--polynomial 1..4] [--from-encoder]
//
// and what the window shows of it: the texts of the input fields at "Ввод" and the prompts
// that say where the combination came from. Every argument is checked strictly; one that
// does not pass is named in a message box and the program starts as without arguments.

#include <optional>
#include <string>
#include <vector>

#include "common/model/command_line.h"
#include "common/model/translatable.h"
#include "decoder/model/channel.h"
#include "decoder/model/input.h"

namespace decoder {

struct CommandLine {
    // The combination handed over; empty without arguments or when one was refused.
    std::optional<ReceivedWord> word;
    // The refused argument as given (with its value), and why; empty when all passed.
    std::string rejected;
    std::string reason;
    bool accepted() const { return rejected.empty(); }
};

// The options above, as the program's --help describes them.
const std::vector<command_line::Option>& command_line_options();

// Reads the program's own options from the arguments after the program name (each option
// and its value as one argument, "--received=1011000", or as two).
CommandLine read_command_line(const std::vector<std::string>& args);

// The message box for a refused argument: names it as escaped() shows outside text (control
// characters and bytes that are not UTF-8 as escapes, a long one cut) and says why and that
// the program starts without a passed combination (rejected_start).
std::string rejected_argument_text(const CommandLine& command_line,
                                   const Translator& lookup = keep_russian);
extern const char* const rejected_argument_caption;  // "Ошибка"
extern const char* const rejected_start;  // "Программа запускается без переданной комбинации."

// The texts of the seven input fields when "Ввод" opens them: the handed-over combination,
// or "0" in every field without one.
ReceivedTexts input_texts(const std::optional<ReceivedWord>& word);

// Status prompts while a handed-over combination waits, short enough for the prompt panel:
// at start (the origin, and the code it was encoded with, which is the first choice), and
// at "Ввод" (the origin; the polynomial, or else the code, it was encoded with only when
// the student chose another one, `selected_polynomial`). Neither shows the symbols: the fields hold
// them, with the channel's errors in them.
std::string start_prompt(const ReceivedWord& word, const Translator& lookup = keep_russian);
std::string input_prompt(const ReceivedWord& word, int selected_polynomial,
                         const Translator& lookup = keep_russian);
// The prompt once the channel has made a symbol wrong (where is not said):
// `more` tells whether it may make another.
std::string channel_prompt(bool more, const Translator& lookup = keep_russian);

}  // namespace decoder
