// SPDX-License-Identifier: MIT
#include "common/model/lab/task.h"

#include <cctype>
#include <cstdio>

#include "common/model/lab/json_io.h"
#include "common/model/polynomials.h"
#include "encoder/model/explain.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"

namespace lab {

using json_io::Allowed;
using json_io::Fault;
using json_io::Fields;
using json_io::json;
using json_io::ordered_json;

namespace {

// clang-format off
const json_io::Wording task_wording = {
    PCK_TRANSLATABLE("model", "Файл задания «%1» не найден."),
    PCK_TRANSLATABLE("model", "Файл задания «%1» не читается: %2."),
    PCK_TRANSLATABLE("model", "Файл задания «%1» — не JSON: строка %2, столбец %3: %4."),
    PCK_TRANSLATABLE("model", "Файл «%1» — не задание: в нём нет поля «format» со значением «pck-task»."),
    PCK_TRANSLATABLE("model", "Задание «%1» записано в версии %2 формата, а эта программа читает версию %3. Нужна более новая программа."),
    PCK_TRANSLATABLE("model", "В задании «%1» нет поля «%2»."),
    PCK_TRANSLATABLE("model", "В задании «%1» поле «%2» = %3, а допустимо: %4."),
    PCK_TRANSLATABLE("model", "В задании «%1» неизвестное поле «%2»; здесь допустимы: %3."),
    "",
};

// clang-format on

const char* const protocol_for_task =
    PCK_TRANSLATABLE("model", "Файл «%1» — протокол, а не задание.");

// Just the four blanks of plain ASCII. A no-break space pasted from a document stays in the text
// and makes read_polynomial return 0.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The polynomial's bits from "x^3+x+1" (blanks gone, x in lower case); 0 when a term is not
// x^n (n up to 7), x or 1, or appears twice.
unsigned polynomial_bits(const std::string& body) {
    unsigned bits = 0;
    std::size_t at = 0;
    // The bound is <= so that the empty term after a trailing plus is still looked at and refused:
    // "x^3+" has length 4 and comes back with at = 4. After the last real term, at is size + 1 and
    // the loop ends. An empty body fails the same way.
    while (at <= body.size()) {
        const std::size_t plus = std::min(body.find('+', at), body.size());
        const std::string term = body.substr(at, plus - at);
        int power = -1;
        if (term == "1") {
            power = 0;
        } else if (term == "x") {
            power = 1;
        } else if (term.size() == 3 && term[0] == 'x' && term[1] == '^' && term[2] >= '0' &&
                   term[2] <= '7') {
            power = term[2] - '0';
        }
        // A repeated term is refused instead of cancelling as it would modulo 2, since in a
        // hand-written task it is more likely a slip.
        if (power < 0 || (bits & (1u << power)) != 0)
            return 0;
        // Bit n stands for x^n, so x^3+x+1 gives 8 + 2 + 1 = 11.
        bits |= 1u << power;
        at = plus + 1;
    }
    return bits;
}

}  // namespace

// These names go into the "program" field and must stay the same as the choices in task_from_json,
// or a written task could not be read back.
const char* program_name(Program program) {
    return program == Program::encoder ? "tessaril" : "morvelin";
}

// Compares field by field, so a new rule must be added here as well, or tasks that differ only in
// it would count as equal.
bool TaskRules::operator==(const TaskRules& o) const {
    return self_check_only == o.self_check_only && hint == o.hint && solution == o.solution &&
           step_back == o.step_back && signal_view == o.signal_view &&
           assembly_tries == o.assembly_tries && protocol_folder == o.protocol_folder;
}

// The code is not compared because it follows from the polynomial.
bool Task::operator==(const Task& o) const {
    return program == o.program && variant == o.variant && exercise == o.exercise &&
           title == o.title && circuit == o.circuit && polynomial == o.polynomial &&
           information == o.information && received == o.received && rules == o.rules;
}

int read_polynomial(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (!is_blank(c))
            s += c == 'X' ? 'x' : c;
    }
    // The prefix "g(x)=" takes 5 characters, so 6 is the shortest text with a term. The size is
    // tested first, which keeps s[0] and the substr below in range. The leading g or h must be
    // lower case; only X is folded.
    if (s.size() < 6 || (s[0] != 'g' && s[0] != 'h') || s.compare(1, 4, "(x)=") != 0)
        return 0;
    const unsigned bits = polynomial_bits(s.substr(5));
    if (bits == 0)
        return 0;
    if (s[0] == 'g')
        return generator_number(bits);
    // An h(x) is turned into its g(x) by dividing x^7 + 1 by it. For x^4+x^2+x+1 the quotient is
    // x^3+x+1 with remainder 0. A remainder means h(x) does not divide x^7 + 1 and belongs to no
    // such code.
    const PolynomialDivision g = divide_polynomials(x7_plus_1, bits);
    return g.remainder == 0 ? generator_number(g.quotient) : 0;
}

// The polynomial is worked out from the circuit, not looked up: the row's jumpers are placed on a
// fresh scheme and explain_assembly tells what it realises. This way the row numbers and the
// polynomials cannot drift apart in a second table.
int encoder_row_polynomial(int scheme_no, int row) {
    const std::vector<int> jumpers = encoder::admissible_row(scheme_no, row);
    // An empty row ends the call before the scheme pointer is dereferenced below.
    if (jumpers.empty())
        return 0;
    encoder::ProgramState state;
    encoder::schems& s = *state.scheme(scheme_no);
    for (std::size_t i = 0; i < jumpers.size(); ++i)
        s.jumpers[i].placed = jumpers[i];
    const encoder::AssemblyExplanation e = encoder::explain_assembly(s);
    if (!e.admissible())
        return 0;
    // On a scheme of h(x) the explained polynomial is h(x), so it is divided into x^7 + 1 to get
    // the generator, the form in which the polynomials are numbered.
    const unsigned g = encoder::check_polynomial_scheme(scheme_no)
                           ? divide_polynomials(x7_plus_1, e.polynomial).quotient
                           : e.polynomial;
    return generator_number(g);
}

int encoder_row(int scheme_no, int polynomial) {
    for (int row = 1; row <= encoder::admissible_row_count; ++row) {
        // encoder_row_polynomial returns 0 for a failure, so without the test for 0 an unset
        // polynomial would match a row that could not be explained.
        if (polynomial != 0 && encoder_row_polynomial(scheme_no, row) == polynomial)
            return row;
    }
    return 0;
}

// Each form given here can be read back by read_polynomial, which drops the blanks and folds X:
// "g(X) = X^3 + X + 1" becomes "g(x)=x^3+x+1". An unknown polynomial number gives an empty text.
std::string task_polynomial_text(const Task& task) {
    const unsigned g = generator_polynomial(task.polynomial);
    if (g == 0)
        return {};
    if (task.program == Program::decoder)
        return decoder::polynomial_text(task.polynomial);
    if (encoder::check_polynomial_scheme(task.circuit))
        return "h(x) = " + polynomial_text(divide_polynomials(x7_plus_1, g).quotient);
    return "g(x) = " + polynomial_text(g);
}

// The encoder's word has as many symbols as the task's information list holds, the decoder's is
// the whole received combination.
std::string task_word(const Task& task) {
    std::string word;
    if (task.program == Program::encoder) {
        for (int s : task.information)
            word += s == 1 ? '1' : '0';
        return word;
    }
    return decoder::combination_text(task.received);
}

std::string task_caption(const Task& task, const Translator& lookup) {
    // Exercise 0 means the task belongs to no sheet, so the caption names the variant alone.
    if (task.exercise != 0) {
        return fill_text(lookup(PCK_TRANSLATABLE("model", "Вариант %1, задание %2")),
                         {std::to_string(task.variant), std::to_string(task.exercise)});
    }
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Вариант %1")),
                     {std::to_string(task.variant)});
}

namespace json_io {

// The ordered JSON keeps the fields in the order they are set here, which is the order a teacher
// sees. Every key written must also be in the lists of known fields that the readers below pass to
// only(), or the program would refuse its own file.
ordered_json task_json(const Task& task) {
    ordered_json j;
    j["format"] = "pck-task";
    j["version"] = task_format_version;
    j["program"] = program_name(task.program);
    j["variant"] = task.variant;
    // Exercise 0 is left out, not written, because the reader accepts only 1 and up; a missing
    // field stands for it. An empty title or protocol folder is left out too.
    if (task.exercise != 0)
        j["exercise"] = task.exercise;
    if (!task.title.empty())
        j["title"] = task.title;
    ordered_json circuit;
    if (task.program == Program::encoder) {
        circuit["scheme"] = task.circuit;
        circuit["polynomial"] = task_polynomial_text(task);
        circuit["information"] = task_word(task);
        j["encoder"] = circuit;
    } else {
        circuit["decoder"] = task.circuit;
        // Derived from the polynomial, so the written code cannot contradict it; read_decoder
        // refuses a file where the two differ.
        circuit["code"] = task.code() == 73 ? "7,3" : "7,4";
        circuit["polynomial"] = task_polynomial_text(task);
        circuit["received"] = task_word(task);
        j["decoder"] = circuit;
    }
    ordered_json rules;
    // The flag is stored as a word, and read_rules turns "self-check" back into true.
    rules["mode"] = task.rules.self_check_only ? "self-check" : "free";
    rules["hint"] = task.rules.hint;
    rules["solution"] = task.rules.solution;
    rules["step_back"] = task.rules.step_back;
    rules["signals"] = task.rules.signal_view;
    rules["assembly_tries"] = task.rules.assembly_tries;
    if (!task.rules.protocol_folder.empty())
        rules["protocol_folder"] = task.rules.protocol_folder;
    j["rules"] = rules;
    return j;
}

namespace {

// clang-format off
const Allowed polynomial_allowed = {
    PCK_TRANSLATABLE("model", "\"g(x) = …\" или \"h(x) = …\" — многочлен кода (7,4) или (7,3), например \"g(x) = x^3 + x + 1\""),
    {}};

// clang-format on

bool read_polynomial_field(Fields& f, int& polynomial) {
    std::string text;
    // A field that is missing, not a text or too long stops here with its own fault, so the
    // message below is kept for a text that is no polynomial of these codes.
    if (!f.text("polynomial", text, true, 100))
        return false;
    polynomial = read_polynomial(text);
    // The field is known to exist at this point, so the result of find can be dereferenced.
    if (polynomial == 0)
        return f.bad("polynomial", *f.find("polynomial", true), polynomial_allowed);
    return true;
}

void read_encoder(Fields f, Task& task) {
    f.only({"scheme", "polynomial", "information"});
    f.integer("scheme", 1, 6, task.circuit, true);
    // The polynomial must be read before the word, since it decides how many symbols the word has.
    // Without it k is unknown, so reading stops.
    if (!read_polynomial_field(f, task.polynomial))
        return;
    const int k = decoder::information_count(task.code());
    std::string word;
    // The message is filled with k, k - 1 and k: for the code (7,4) it asks for 4 symbols, u0…u3.
    f.bits("information", static_cast<std::size_t>(k), word, true,
           {PCK_TRANSLATABLE(
                "model",
                "%1 символа 0 или 1 для кода (7,%3): u0…u%2, как их вводят в поля слева направо"),
            {std::to_string(k), std::to_string(k - 1), std::to_string(k)}});
    for (char c : word)
        task.information.push_back(c - '0');
}

void read_decoder(Fields f, Task& task) {
    f.only({"decoder", "code", "polynomial", "received"});
    f.integer("decoder", 1, 2, task.circuit, true);
    if (!read_polynomial_field(f, task.polynomial))
        return;
    std::string code;
    f.choice("code", {"7,4", "7,3"}, code, false);
    // "code" is optional and serves only as a cross-check. The polynomial alone decides the code,
    // so nothing from this field is stored in the task.
    const std::string own = task.code() == 73 ? "7,3" : "7,4";
    // ok() is asked first so that an earlier fault is the one reported. With g(x) = x^3 + x + 1
    // and "7,3" the message says that "7,4" is this polynomial's code.
    if (f.ok() && !code.empty() && code != own) {
        f.bad("code", *f.find("code", true),
              {PCK_TRANSLATABLE("model", "\"%1\" — код многочлена %2"),
               {own, decoder::polynomial_text(task.polynomial)}});
        return;
    }
    std::string word;
    f.bits(
        "received", 7, word, true,
        {PCK_TRANSLATABLE("model", "7 символов 0 или 1: r1…r7, как их вводят в поля слева направо"),
         {}});
    // The first character is r1 and goes to received[0].
    for (std::size_t i = 0; i < word.size(); ++i)
        task.received[i] = word[i] - '0';
}

// Every rule is optional, and so is the whole section; the task starts from the defaults in
// TaskRules, under which all the aids are allowed.
void read_rules(Fields f, TaskRules& rules) {
    f.only(
        {"mode", "hint", "solution", "step_back", "signals", "assembly_tries", "protocol_folder"});
    std::string mode;
    f.choice("mode", {"free", "self-check"}, mode, false);
    // A missing mode leaves the word empty, which means free mode.
    rules.self_check_only = mode == "self-check";
    f.boolean("hint", rules.hint, false);
    f.boolean("solution", rules.solution, false);
    f.boolean("step_back", rules.step_back, false);
    f.boolean("signals", rules.signal_view, false);
    f.integer("assembly_tries", 0, max_assembly_tries, rules.assembly_tries, false);
    f.text("protocol_folder", rules.protocol_folder, false, 1000);
    for (char c : rules.protocol_folder) {
        // The cast matters where char is signed: the bytes of Cyrillic letters in UTF-8 would be
        // negative, thus below 0x20, and an ordinary Russian folder name would be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            f.bad("protocol_folder", *f.find("protocol_folder", true),
                  {PCK_TRANSLATABLE("model", "путь к папке без управляющих символов"), {}});
            // One bad character is enough; going on would report the same field again.
            return;
        }
    }
}

}  // namespace

std::optional<Task> task_from_json(const json& object, const std::string& path, Fault& fault) {
    Fields f(&object, path, fault);
    // Format and version come before the fields, so a protocol or a newer task is named as such
    // instead of failing on some field this version does not know.
    if (!check_format(f, "pck-task", task_format_version, fault))
        return std::nullopt;
    Task task;
    std::string program;
    f.choice("program", {"tessaril", "morvelin"}, program, true);
    // The program decides which section is read and allowed, so an unknown one ends the reading
    // here.
    if (!f.ok())
        return std::nullopt;
    task.program = program == "tessaril" ? Program::encoder : Program::decoder;
    const char* circuit = task.program == Program::encoder ? "encoder" : "decoder";
    // Only the section of the task's own program is allowed: a "decoder" section in a task for
    // tessaril is reported as an unknown field.
    f.only({"format", "version", "program", "variant", "exercise", "title", circuit, "rules"});
    // The variant is 64 bits wide because its limit, 4294967295, does not fit a 32-bit int; the
    // lower bound is given the same type.
    f.integer("variant", std::int64_t{0}, max_variant, task.variant, true);
    f.integer("exercise", 1, max_exercise, task.exercise, false);
    f.text("title", task.title, false, max_title_length);
    if (task.program == Program::encoder) {
        read_encoder(f.sub("encoder", true), task);
    } else {
        read_decoder(f.sub("decoder", true), task);
    }
    read_rules(f.sub("rules", false), task.rules);
    // The sections above return nothing, so this one test decides for all of them. A partly filled
    // task is never handed out.
    if (!f.ok())
        return std::nullopt;
    return task;
}

}  // namespace json_io

// Gives either a task or an error. Parsing and reading share one fault, so whichever step fails,
// the message is built in one place.
TaskReading read_task(const std::string& text, const std::string& file_name,
                      const Translator& lookup) {
    TaskReading reading;
    Fault fault;
    json object;
    if (json_io::parse(text, object, fault))
        reading.task = json_io::task_from_json(object, "", fault);
    if (!reading.task) {
        json_io::Wording wording = task_wording;
        // The fault's detail holds the format that was found. A protocol opened as a task is an
        // easy mix-up, so it gets its own sentence; the wording is copied first because the shared
        // one is constant.
        if (fault.problem == FileProblem::not_this_kind && fault.detail == "pck-protocol")
            wording.not_this_kind = protocol_for_task;
        reading.error = json_io::file_error(fault, file_name, wording, lookup);
    }
    return reading;
}

// No text is read here: the caller has already found the file missing, and the fault is made by
// hand so that the message is worded like the others.
FileError missing_task_file(const std::string& file_name, const Translator& lookup) {
    Fault fault;
    fault.problem = FileProblem::missing;
    return json_io::file_error(fault, file_name, task_wording, lookup);
}

// The system's reason travels in the fault's detail and is shown inside the message.
FileError unreadable_task_file(const std::string& file_name, const std::string& reason,
                               const Translator& lookup) {
    Fault fault;
    fault.problem = FileProblem::unreadable;
    fault.detail = reason;
    return json_io::file_error(fault, file_name, task_wording, lookup);
}

std::string task_text(const Task& task) {
    return json_io::task_json(task).dump(2) + "\n";
}

std::string task_file_name(const Task& task) {
    std::string name = "variant-" + std::to_string(task.variant);
    if (task.exercise != 0) {
        char number[8];
        // Two digits at least, so that the files of a sheet sort in order: exercise 3 gives "-03".
        // The limit of 100 gives "-100", which with its end mark fits the 8 bytes.
        std::snprintf(number, sizeof number, "-%02d", task.exercise);
        name += number;
    }
    return name + ".task.json";
}

std::string protocol_folder(const Task& task, const std::string& task_folder) {
    const std::string& folder = task.rules.protocol_folder;
    // An absolute folder is taken as it stands. With no task folder to join to, a relative one
    // stays relative. Testing task_folder for emptiness here also makes back() below valid.
    if (folder.empty() || folder.front() == '/' || task_folder.empty())
        return folder;
    // A slash is added only when it is not there yet: "/lab" and "/lab/" with "out" both give
    // "/lab/out".
    return task_folder + (task_folder.back() == '/' ? "" : "/") + folder;
}

}  // namespace lab
