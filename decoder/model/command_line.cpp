// SPDX-License-Identifier: MIT
#include "decoder/model/command_line.h"

#include <cstddef>

#include "common/model/quoting.h"
#include "common/model/translatable.h"
#include "common/model/wiring.h"

namespace decoder {

// Turns the program's arguments into either a received word or one refusal with its reason, and
// words the texts shown for both. read_command_line passes each argument through read_one and
// read_value, which share a Reader holding the word so far and the options already seen. Checks
// that span several options wait until the loop has ended, so the options may come in any order.
// The prompt functions later read the accepted word, where 0 for code or polynomial means not
// given.
const char* const rejected_argument_caption = command_line::refused_argument_caption;
const char* const rejected_start =
    PCK_TRANSLATABLE("model", "Программа запускается без переданной комбинации.");

// Built on the first call and kept until the program ends, so the returned reference stays usable.
// The parser below compares names by itself and does not read this table: a new option has to be
// added in both places.
const std::vector<command_line::Option>& command_line_options() {
    static const std::vector<command_line::Option> options = {
        {"received", "SEVEN",
         "start with a received combination r1..r7, seven symbols 0 or 1 (r1 first), that "
         "fills the input fields whenever the input begins"},
        {"code", "7,4|7,3", "the code the combination was encoded with"},
        {"polynomial", "P",
         "the generator polynomial it was encoded with, numbered as the setup menu lists "
         "them: 1 or 2 for (7,4), 3 or 4 for (7,3)"},
        {"from-encoder", nullptr, "the combination comes from the encoder trainer tessaril"},
    };
    return options;
}

namespace {

// Texts longer than a line, each one literal: the check that every Russian text is
// marked reads one literal per mark.
// clang-format off
const char* const received_reason =
    PCK_TRANSLATABLE("model", "после --received нужны ровно семь символов 0 или 1 — принятые символы r1 … r7 слева направо");
const char* const polynomial_reason =
    PCK_TRANSLATABLE("model", "многочлен задаётся номером от 1 до 4: 1 и 2 — многочлены кода (7,4), 3 и 4 — кода (7,3)");
const char* const unknown_option_reason =
    PCK_TRANSLATABLE("model", "такого параметра нет; программа понимает --received, --code, --polynomial и --from-encoder");
// clang-format on

struct Reader {
    CommandLine result;
    // Filled option by option and copied into result only after the final checks, so a refused
    // line carries no half-read word.
    ReceivedWord word;
    bool received = false;
    bool code = false;
    bool polynomial = false;
    bool from_encoder = false;
    // The first option other than --received, as it will be shown; empty means there was none. It
    // gives the refusal something to name when --received is absent.
    std::string first_without_received;

    // Writes only while the result still counts as accepted, and returns false either way, so
    // callers can return it as their own failure.
    bool reject(const std::string& argument, const std::string& reason) {
        if (result.accepted()) {
            result.rejected = argument;
            result.reason = reason;
        }
        return false;
    }
};

// Expects one of the three names that take a value; any other name would be handled as
// --polynomial.
bool read_value(Reader& r, const std::string& name, const std::string& value) {
    // Both spellings are reported alike: --code=7,5 is shown as "--code 7,5".
    const std::string shown = name + " " + value;
    // A reference, so that the duplicate test and the assignment below act on the flag of this
    // very option.
    bool& seen = name == "--received" ? r.received : name == "--code" ? r.code : r.polynomial;
    if (seen)
        return r.reject(shown, PCK_TRANSLATABLE("model", "этот параметр задан дважды"));
    seen = true;
    if (name == "--received") {
        if (!is_bits(value, 7)) {
            return r.reject(shown, received_reason);
        }
        for (std::size_t i = 0; i < 7; ++i)
            r.word.symbols[i] = value[i] - '0';
        return true;
    }
    if (r.first_without_received.empty())
        r.first_without_received = shown;
    if (name == "--code") {
        if (value != "7,4" && value != "7,3")
            return r.reject(shown, PCK_TRANSLATABLE("model", "код задаётся как 7,4 или 7,3"));
        // Only two values get past the check, so whatever is not 7,4 is 7,3.
        r.word.code = value == "7,4" ? 74 : 73;
        return true;
    }
    // The length test refuses an empty value and also "12", which would otherwise pass as
    // polynomial 1.
    if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
        return r.reject(shown, polynomial_reason);
    }
    r.word.polynomial = value[0] - '0';
    return true;
}

// Takes i by reference because an option whose value is the next argument consumes that one too;
// the caller's loop then steps past both.
bool read_one(Reader& r, const std::vector<std::string>& args, std::size_t& i) {
    const std::string& arg = args[i];
    // Only an argument that begins with "--" is split: --code=7,4 gives the name --code and the
    // value 7,4. Without a split, equals is npos and substr returns the whole argument.
    const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    if (name == "--received" || name == "--code" || name == "--polynomial") {
        if (equals != std::string::npos)
            return read_value(r, name, arg.substr(equals + 1));
        // The next argument is taken as the value whatever it looks like: in "--code --received"
        // the value is "--received", which read_value then refuses.
        if (i + 1 >= args.size())
            return r.reject(arg, command_line::value_missing_reason);
        return read_value(r, name, args[++i]);
    }
    if (name == "--from-encoder") {
        if (equals != std::string::npos)
            return r.reject(arg, command_line::value_not_taken_reason);
        if (r.from_encoder)
            return r.reject(arg, PCK_TRANSLATABLE("model", "этот параметр задан дважды"));
        r.from_encoder = true;
        if (r.first_without_received.empty())
            r.first_without_received = arg;
        r.word.from_encoder = true;
        return true;
    }
    return r.reject(arg, unknown_option_reason);
}

// What the combination was encoded with, as short as the prompt panel needs it: the
// polynomial, which names the code as well, or else the code; empty when neither was given.
std::string encoded_with(const ReceivedWord& word, const Translator& lookup) {
    if (word.polynomial != 0)
        return polynomial_text(word.polynomial);
    if (word.code != 0)
        return lookup(code_text(word.code));
    return {};
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& args) {
    Reader r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!read_one(r, args, i))
            return r.result;
    }
    // Can be judged only after the loop, since --received may come last.
    if (!r.received && !r.first_without_received.empty()) {
        r.reject(r.first_without_received,
                 PCK_TRANSLATABLE(
                     "model",
                     "--code, --polynomial и --from-encoder действуют только вместе с --received"));
        return r.result;
    }
    // Either one alone is fine. With --code 7,4 --polynomial 3 the polynomial belongs to 73, not
    // 74, so the line is refused and the polynomial named.
    if (r.word.code != 0 && r.word.polynomial != 0 &&
        code_of_polynomial(r.word.polynomial) != r.word.code) {
        r.reject("--polynomial " + std::to_string(r.word.polynomial),
                 PCK_TRANSLATABLE("model", "этот многочлен не принадлежит коду, заданному --code"));
        return r.result;
    }
    // With no arguments at all, word stays unset and nothing is refused.
    if (r.received)
        r.result.word = r.word;
    return r.result;
}

std::string rejected_argument_text(const CommandLine& line, const Translator& lookup) {
    return command_line::refused_argument_text(line.rejected, lookup(line.reason.c_str()),
                                               rejected_start, lookup);
}

// Without a word all seven texts are "0".
ReceivedTexts input_texts(const std::optional<ReceivedWord>& word) {
    ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = word && word->symbols[i] == 1 ? "1" : "0";
    return texts;
}

std::string start_prompt(const ReceivedWord& word, const Translator& lookup) {
    // The code to choose now; a polynomial too would not fit the prompt panel.
    const int code = word.code != 0 ? word.code : code_of_polynomial(word.polynomial);
    // Neither code nor polynomial was given, so the text without a placeholder is used.
    if (code == 0) {
        return lookup(
            word.from_encoder
                ? PCK_TRANSLATABLE("model", "Выберите ПЦК. Комбинация от кодера")
                : PCK_TRANSLATABLE("model", "Выберите ПЦК. Комбинация из командной строки"));
    }
    return fill_text(
        lookup(word.from_encoder
                   ? PCK_TRANSLATABLE("model", "Выберите ПЦК. Комбинация от кодера: %1")
                   : PCK_TRANSLATABLE("model", "Выберите ПЦК. Комбинация из командной строки: %1")),
        {lookup(code_text(code))});
}

// A given polynomial is compared itself, a given code only by the code of the selection: after
// polynomial 1, selecting 2 counts as different, but after code 74 alone it does not. A selection
// of 0 never differs.
std::string input_prompt(const ReceivedWord& word, int selected_polynomial,
                         const Translator& lookup) {
    // The chosen polynomial shows in its own panel: only one that differs is worth words.
    const bool other = word.polynomial != 0
                           ? selected_polynomial != 0 && selected_polynomial != word.polynomial
                           : word.code != 0 && selected_polynomial != 0 &&
                                 code_of_polynomial(selected_polynomial) != word.code;
    if (other) {
        return fill_text(
            lookup(word.from_encoder
                       ? PCK_TRANSLATABLE("model", "От кодера: %1, а выбран другой")
                       : PCK_TRANSLATABLE("model", "Из командной строки: %1, а выбран другой")),
            {encoded_with(word, lookup)});
    }
    return lookup(
        word.from_encoder
            ? PCK_TRANSLATABLE("model", "От кодера. Закончите ввод или внесите ошибку")
            : PCK_TRANSLATABLE("model", "Из командной строки. Закончите ввод или внесите ошибку"));
}

std::string channel_prompt(bool more, const Translator& lookup) {
    return lookup(more ? PCK_TRANSLATABLE(
                             "model", "Ошибка внесена. Закончите ввод или внесите ещё одну ошибку")
                       : PCK_TRANSLATABLE("model", "Ошибки внесены. Закончите ввод"));
}

}  // namespace decoder
