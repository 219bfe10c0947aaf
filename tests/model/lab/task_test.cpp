// SPDX-License-Identifier: MIT
// Task files: good ones read into the task they describe and come back from their text the
// same; every kind of bad one gives its message, naming the file, the field, the value and
// what is allowed.
#include "common/model/lab/task.h"

#include <gtest/gtest.h>

#include <string>

#include "decoder/model/codes.h"
#include "encoder/model/setup.h"

namespace {

using lab::FileProblem;
using lab::Program;
using lab::Task;

// The base text for `encoder_with`, which searches it for exact fragments, so a change of spacing,
// order or value here can leave a bad-file case with nothing to replace. The fields depend on each
// other: the polynomial has degree 4, which leaves 7 - 4 = 3 information symbols, hence "101". A
// polynomial of degree 3 would need four.
const char* const encoder_task = R"({
  "format": "pck-task",
  "version": 1,
  "program": "tessaril",
  "variant": 7,
  "title": "Кодер 1 с параллельным вводом",
  "encoder": { "scheme": 1, "polynomial": "g(x) = x^4 + x^3 + x^2 + 1", "information": "101" },
  "rules": { "mode": "self-check", "hint": false, "solution": false, "step_back": true,
             "signals": false, "assembly_tries": 3, "protocol_folder": "protocols" }
})";

// The counterpart with the optional parts the other way round: it has an exercise but no title and
// no rules, so it shows what the reader fills in by itself. The code "7,3" has to agree with the
// degree 4 of the polynomial; a case below breaks just that.
const char* const decoder_task = R"({
  "format": "pck-task", "version": 1, "program": "morvelin", "variant": 2024, "exercise": 4,
  "decoder": { "decoder": 2, "code": "7,3", "polynomial": "g(X) = X^4 + X^2 + X + 1",
               "received": "0011001" }
})";

TEST(TaskFile, GoodFilesReadIntoTheirTask) {
    const lab::TaskReading e = lab::read_task(encoder_task, "variant-7.task.json");
    // ASSERT rather than EXPECT, because the lines below dereference the optional task, which
    // holds nothing when reading failed.
    ASSERT_TRUE(e.error.ok()) << e.error.message;
    EXPECT_EQ(e.task->program, Program::encoder);
    EXPECT_EQ(e.task->variant, 7);
    // The file has no exercise, and that reads as 0. The caption and the file name below then
    // leave the exercise out.
    EXPECT_EQ(e.task->exercise, 0);
    EXPECT_EQ(e.task->circuit, 1);
    EXPECT_EQ(e.task->polynomial, 4);
    // The code is one two-digit number, length then information symbols: 73 stands for (7,3).
    EXPECT_EQ(e.task->code(), 73);
    EXPECT_EQ(e.task->information, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(e.task->rules.self_check_only);
    EXPECT_FALSE(e.task->rules.hint);
    EXPECT_FALSE(e.task->rules.solution);
    EXPECT_TRUE(e.task->rules.step_back);
    EXPECT_FALSE(e.task->rules.signal_view);
    EXPECT_EQ(e.task->rules.assembly_tries, 3);
    // A relative protocol folder is taken from the folder passed in, here the one of the task
    // file, and not from the current directory.
    EXPECT_EQ(lab::protocol_folder(*e.task, "/home/lab/tasks"), "/home/lab/tasks/protocols");
    EXPECT_EQ(lab::task_caption(*e.task), "Вариант 7");

    // No rules: everything allowed, the mode free, every try counts.
    const lab::TaskReading d = lab::read_task(decoder_task, "d.json");
    ASSERT_TRUE(d.error.ok()) << d.error.message;
    EXPECT_EQ(d.task->program, Program::decoder);
    EXPECT_EQ(d.task->circuit, 2);
    EXPECT_EQ(d.task->polynomial, 3);
    EXPECT_EQ(decoder::combination_text(d.task->received), "0011001");
    EXPECT_EQ(d.task->rules, lab::TaskRules{});
    // With no folder in the rules the result is empty; the base folder is not used as a
    // substitute.
    EXPECT_EQ(lab::protocol_folder(*d.task, "/x"), "");
    EXPECT_EQ(lab::task_caption(*d.task), "Вариант 2024, задание 4");
    // The exercise is padded to two digits in the file name, 4 giving "04", while the caption
    // above shows it as a plain 4.
    EXPECT_EQ(lab::task_file_name(*d.task), "variant-2024-04.task.json");
    EXPECT_EQ(lab::task_file_name(*e.task), "variant-7.task.json");

    // What the file says comes back from the text the model writes.
    for (const Task& task : {*e.task, *d.task}) {
        // The name "again" only serves messages. Both texts are needed here: one task carries a
        // title and rules, the other an exercise and default rules.
        const lab::TaskReading again = lab::read_task(lab::task_text(task), "again");
        ASSERT_TRUE(again.error.ok()) << again.error.message;
        // Compares whole tasks, so a value that the writer drops or the reader changes shows up
        // here even if no line above checks it.
        EXPECT_EQ(*again.task, task);
    }
}

TEST(TaskFile, PolynomialsAreReadAsTheCircuitsRealiseThem) {
    // text  generator polynomial 1..4 (0: none of the codes)
    const struct {
        const char* text;
        // The expected number is that of the generator even when the text gives h(x). For h(x) =
        // x^3 + x^2 + 1 the quotient (x^7 + 1) / h(x) is x^4 + x^3 + x^2 + 1, which is number 4.
        // Spaces, the order of terms and the case of x make no difference.
        int polynomial;
    } cases[] = {
        {"g(x) = x^3 + x + 1", 1},
        {"g(X)=X^3+X^2+1", 2},
        {" g(x) = 1 + x + x^2 + x^4 ", 3},
        {"h(x) = x^4 + x^2 + x + 1", 1},  // (x^7 + 1) / h(x) = x^3 + x + 1
        {"h(x) = x^3 + x^2 + 1", 4},
        {"g(x) = x^4 + x^3 + x^2 + 1", 4},
        {"x^3 + x + 1", 0},             // g or h must be said
        {"g(x) = x^3 + 1", 0},          // no generator of the codes
        {"g(x) = x^3 + x + x + 1", 0},  // a term twice
        {"g(x) = x^3 + x + 1 +", 0},
        {"f(x) = x^3 + x + 1", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lab::read_polynomial(c.text), c.polynomial);
    }
    // Every admissible row of every scheme names a polynomial that leads back to the row.
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            SCOPED_TRACE(std::to_string(scheme) + "/" + std::to_string(row));
            const int g = lab::encoder_row_polynomial(scheme, row);
            // 0 is the answer for "no such polynomial", so it is ruled out apart from the round
            // trip on the next line.
            EXPECT_NE(g, 0);
            // The two functions must be inverse to each other within a scheme. A row number is not
            // a polynomial number: row 2 of scheme 5 stands for polynomial 1, as checked below.
            EXPECT_EQ(lab::encoder_row(scheme, g), row);
        }
    }
    EXPECT_EQ(lab::encoder_row_polynomial(5, 2), 1);  // h(x) = x^4 + x^2 + x + 1
    // The program is left at its default, which the expected lower-case x shows to be treated as
    // an encoder.
    Task task;
    task.circuit = 5;
    task.polynomial = 1;
    // The circuit decides which polynomial is written: for the same polynomial 1, circuit 5 gives
    // h(x) and circuit 2 gives g(x).
    EXPECT_EQ(lab::task_polynomial_text(task), "h(x) = x^4 + x^2 + x + 1");
    task.circuit = 2;
    EXPECT_EQ(lab::task_polynomial_text(task), "g(x) = x^3 + x + 1");
    task.program = Program::decoder;
    // Only the program has changed since the previous check, and with it the letter: decoder texts
    // use a capital X.
    EXPECT_EQ(lab::task_polynomial_text(task), "g(X) = X^3 + X + 1");
}

// A good encoder task with one line replaced.
std::string encoder_with(const std::string& from, const std::string& to) {
    std::string text = encoder_task;
    const std::size_t at = text.find(from);
    // ASSERT cannot be used in a function that returns a value. If the fragment is absent, this
    // line names it first, and then `replace` throws `std::out_of_range` for the position npos,
    // which ends the test while its table is still being built.
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first occurrence is replaced, so a fragment has to be long enough to be found first
    // at the intended place.
    return text.replace(at, from.size(), to);
}

TEST(TaskFile, EveryKindOfBadFileGetsItsMessage) {
    struct Case {
        const char* what;
        std::string text;
        FileProblem problem;
        // The dotted path from the top of the file, such as "rules.hint". It is empty when the
        // trouble is with the file as a whole.
        const char* field;
        // The full text expected, with two exceptions: for malformed files it is only the
        // beginning, and an empty string leaves the message unchecked.
        std::string message;
    };
    const std::string prefix = "В задании «t.json» ";
    const Case cases[] = {
        {"empty", "", FileProblem::malformed, "",
         "Файл задания «t.json» — не JSON: строка 1, столбец 1: "},
        {"a missing comma", "{\n  \"format\": \"pck-task\"\n  \"version\": 1\n}",
         FileProblem::malformed, "", "Файл задания «t.json» — не JSON: строка 3, столбец 11: "},
        {"an array", "[1, 2]", FileProblem::not_this_kind, "",
         "Файл «t.json» — не задание: в нём нет поля «format» со значением «pck-task»."},
        {"no format", R"({"version": 1})", FileProblem::not_this_kind, "",
         "Файл «t.json» — не задание: в нём нет поля «format» со значением «pck-task»."},
        {"a protocol", R"({"format": "pck-protocol", "version": 1})", FileProblem::not_this_kind,
         "", "Файл «t.json» — протокол, а не задание."},
        {"a newer version", encoder_with("\"version\": 1", "\"version\": 2"),
         FileProblem::newer_version, "",
         "Задание «t.json» записано в версии 2 формата, а эта программа читает версию 1. "
         "Нужна более новая программа."},
        {"the version as text", encoder_with("\"version\": 1", "\"version\": \"1\""),
         FileProblem::bad_value, "version",
         prefix + "поле «version» = \"1\", а допустимо: целое число от 1 до 2147483648."},
        {"no program", encoder_with("\"program\": \"tessaril\",", ""), FileProblem::missing_field,
         "program", prefix + "нет поля «program»."},
        {"a misspelt program", encoder_with("\"tessaril\"", "\"tessarill\""),
         FileProblem::bad_value, "program",
         prefix + "поле «program» = \"tessarill\", а допустимо: \"tessaril\", \"morvelin\"."},
        {"scheme 7", encoder_with("\"scheme\": 1", "\"scheme\": 7"), FileProblem::bad_value,
         "encoder.scheme",
         prefix + "поле «encoder.scheme» = 7, а допустимо: целое число от 1 до 6."},
        {"scheme 1.5", encoder_with("\"scheme\": 1", "\"scheme\": 1.5"), FileProblem::bad_value,
         "encoder.scheme",
         prefix + "поле «encoder.scheme» = 1.5, а допустимо: целое число от 1 до 6."},
        {"a polynomial without g(x)", encoder_with("g(x) = x^4 + x^3 + x^2 + 1", "x^3 + x + 1"),
         FileProblem::bad_value, "encoder.polynomial",
         prefix +
             "поле «encoder.polynomial» = \"x^3 + x + 1\", а допустимо: \"g(x) = …\" или "
             "\"h(x) = …\" — многочлен кода (7,4) или (7,3), например \"g(x) = x^3 + x + 1\"."},
        {"a polynomial of no code", encoder_with("x^4 + x^3 + x^2 + 1", "x^3 + 1"),
         FileProblem::bad_value, "encoder.polynomial", ""},
        {"four symbols for (7,3)", encoder_with("\"101\"", "\"1010\""), FileProblem::bad_value,
         "encoder.information",
         prefix + "поле «encoder.information» = \"1010\", а допустимо: 3 символа 0 или 1 для кода "
                  "(7,3): u0…u2, как их вводят в поля слева направо."},
        {"no information", encoder_with(", \"information\": \"101\"", ""),
         FileProblem::missing_field, "encoder.information",
         prefix + "нет поля «encoder.information»."},
        {"a decoder in an encoder task", encoder_with("\"encoder\"", "\"decoder\""),
         FileProblem::unknown_field, "decoder",
         prefix + "неизвестное поле «decoder»; здесь допустимы: «format», «version», «program», "
                  "«variant», «exercise», «title», «encoder», «rules»."},
        {"a misspelt rule", encoder_with("\"hint\"", "\"hnit\""), FileProblem::unknown_field,
         "rules.hnit",
         prefix + "неизвестное поле «rules.hnit»; здесь допустимы: «mode», «hint», «solution», "
                  "«step_back», «signals», «assembly_tries», «protocol_folder»."},
        {"a rule as text", encoder_with("\"hint\": false", "\"hint\": \"no\""),
         FileProblem::bad_value, "rules.hint",
         prefix + "поле «rules.hint» = \"no\", а допустимо: true или false."},
        {"another mode", encoder_with("\"self-check\"", "\"demonstration\""),
         FileProblem::bad_value, "rules.mode",
         prefix + "поле «rules.mode» = \"demonstration\", а допустимо: \"free\", \"self-check\"."},
        {"100 tries", encoder_with("\"assembly_tries\": 3", "\"assembly_tries\": 100"),
         FileProblem::bad_value, "rules.assembly_tries",
         prefix + "поле «rules.assembly_tries» = 100, а допустимо: целое число от 0 до 99."},
        {"a folder with a line break", encoder_with("\"protocols\"", "\"proto\\ncols\""),
         FileProblem::bad_value, "rules.protocol_folder",
         prefix +
             "поле «rules.protocol_folder» = \"proto\\\\ncols\", а допустимо: путь к папке без "
             "управляющих символов."},
        {"the variant negative", encoder_with("\"variant\": 7", "\"variant\": -7"),
         FileProblem::bad_value, "variant",
         prefix + "поле «variant» = -7, а допустимо: целое число от 0 до 4294967295."},
        {"the circuit as a list",
         encoder_with("\"encoder\": {", "\"encoder\": [ {")
             .replace(std::string(encoder_task).find("\"101\" }") + 9, 0, " ]"),
         FileProblem::bad_value, "encoder", ""},
        {"a decoder code that is not the polynomial's",
         std::string(decoder_task).replace(std::string(decoder_task).find("\"7,3\""), 5, "\"7,4\""),
         FileProblem::bad_value, "decoder.code",
         prefix +
             "поле «decoder.code» = \"7,4\", а допустимо: \"7,3\" — код многочлена g(X) = X^4 + "
             "X^2 + X + 1."},
        {"six received symbols",
         std::string(decoder_task).replace(std::string(decoder_task).find("0011001"), 7, "001100"),
         FileProblem::bad_value, "decoder.received",
         prefix +
             "поле «decoder.received» = \"001100\", а допустимо: 7 символов 0 или 1: r1…r7, как "
             "их вводят в поля слева направо."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const lab::TaskReading r = lab::read_task(c.text, "t.json");
        // An error and a task exclude each other: a file with one bad field yields no partly
        // filled task.
        EXPECT_FALSE(r.task.has_value());
        EXPECT_EQ(r.error.problem, c.problem) << r.error.message;
        EXPECT_EQ(r.error.field, c.field);
        if (c.problem == FileProblem::malformed) {
            // `rfind` from position 0 can match only at the start, so this tests the beginning of
            // the message. What follows the line and column is the parser's own explanation and is
            // left open.
            EXPECT_EQ(r.error.message.rfind(c.message, 0), 0u) << r.error.message;
        } else if (!c.message.empty()) {
            EXPECT_EQ(r.error.message, c.message);
        }
    }
}

TEST(TaskFile, FilesTheCallerCannotReadAreNamedWithTheReason) {
    EXPECT_EQ(lab::missing_task_file("/srv/lab/v7.task.json").message,
              "Файл задания «/srv/lab/v7.task.json» не найден.");
    // The reason is supplied by the caller and goes into the message after the colon; no file has
    // to exist for this test.
    const lab::FileError unreadable =
        lab::unreadable_task_file("v7.task.json", "Permission denied");
    EXPECT_EQ(unreadable.problem, FileProblem::unreadable);
    EXPECT_EQ(unreadable.message, "Файл задания «v7.task.json» не читается: Permission denied.");
    // A name from outside is shown safely on one line.
    EXPECT_EQ(lab::missing_task_file("a\nb").message, "Файл задания «a\\nb» не найден.");
}

TEST(TaskFile, AnEnglishTranslatorComposesTheMessage) {
    // The keys are the Russian templates with their placeholders, before any value is put in. They
    // must match the model's texts to the character, so rewording a template there means changing
    // it here too.
    const Translator english = [](const char* text) -> std::string {
        const std::string t = text;
        if (t == "В задании «%1» поле «%2» = %3, а допустимо: %4.")
            return "In the task %1 the field %2 is %3; allowed: %4.";
        // The allowed range is a template of its own: it is filled with 1 and 6, and the finished
        // phrase becomes %4 of the outer sentence. Both have to be translated for an all-English
        // message.
        if (t == "целое число от %1 до %2")
            return "a whole number from %1 to %2";
        // A text without a translation comes back as it is, so a key that no longer matches shows
        // up as Russian in the compared message.
        return t;
    };
    // Scheme 0 lies just below the allowed range, where the table above tries 7, just beyond its
    // upper end.
    const lab::TaskReading r =
        lab::read_task(encoder_with("\"scheme\": 1", "\"scheme\": 0"), "t.json", english);
    EXPECT_EQ(r.error.problem, FileProblem::bad_value) << r.error.message;
    EXPECT_EQ(r.error.message,
              "In the task t.json the field encoder.scheme is 0; allowed: a whole "
              "number from 1 to 6.");
}

}  // namespace
