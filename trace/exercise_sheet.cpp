// SPDX-License-Identifier: MIT
// pcktrace exercise: a sheet of exercises for a class, with empty step tables to fill in,
// or its answer key with the tables filled in: the values pcktrace encoder and decoder
// print, in the words of the circuit pictures.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "encoder/model/schemes.h"
#include "encoder/model/setup.h"
#include "trace/decoder_run.h"
#include "trace/encoder_run.h"
#include "trace/exercise_set.h"
#include "trace/exercise_tasks.h"
#include "trace/html.h"
#include "trace/output.h"
#include "trace/sheet.h"
#include "trace/sheet_pictures.h"
#include "trace/sheet_table.h"
#include "trace/table_format.h"
#include "trace/trace.h"

#ifndef PCK_DATA_DIR
// Builds a sheet of exercises, or its answer key, in memory and then writes it as Markdown or
// HTML. Count, seed and kind alone decide the exercises, so a key made later with the same three
// matches the sheet handed out. Each exercise is run on its circuit in both modes; the student's
// table is the answer table with its cells emptied, which keeps the two in the same shape. The
// blocks name their pictures, and these are loaded only for HTML. The folder defined here is the
// fallback when the build sets none.
#define PCK_DATA_DIR "/usr/share/pck-trainers"
#endif

namespace {

// The limits 1..100 are plain text here, in the option rules and in the messages, while the check
// itself uses trace::max_exercises; change them together.
const char* const exercise_usage =
    "Usage: pcktrace exercise --count N [--seed S] [--kind encoder|decoder|both]\n"
    "                         [--format md|html] [--answers] [--pictures DIR]\n"
    "                         [--tasks DIR]\n"
    "\n"
    "Writes a sheet of N different exercises for students: an encoder circuit with its\n"
    "polynomial and information symbols, or a decoder with its polynomial and a received\n"
    "combination (a code word with no, one or two errors), each with an empty step table.\n"
    "  --count N       how many exercises, 1..100\n"
    "  --seed S        0..4294967295: the same seed gives the same sheet (default: a new\n"
    "                  one; the sheet names its seed as its variant)\n"
    "  --kind K        encoder, decoder or both (default: both, taking turns)\n"
    "  --format F      md (default) or html: a page to print on A4, with the picture of\n"
    "                  each circuit\n"
    "  --answers       the answer key: the setup, the picture of the circuit assembled,\n"
    "                  the filled tables, the result, and the command (pcktrace encoder or\n"
    "                  pcktrace decoder) that prints each table again\n"
    "  --pictures DIR  for html: the folder of the circuit pictures as installed with the\n"
    "                  help; the sheets carry the pictures drawn for print in its folder\n"
    "                  print/ (default: pictures/ beside pcktrace, then\n"
    "                  ../share/pck-trainers/pictures beside its folder, then the installed\n"
    "                  data folder)\n"
    "  --tasks DIR     also writes one task file per exercise into DIR (made when\n"
    "                  missing), variant-SEED-NN.task.json, for tessaril --task and\n"
    "                  morvelin --task: self-check fixed, everything else allowed (edit\n"
    "                  the rules by hand, see docs/lab-files.md)\n"
    "The tables name the parts as the circuit pictures do (Такт, Кл1, РПС, РИС, РС, РПК);\n"
    "a key is 1 closed, 0 open.\n"
    "Exit status: 0 written, 2 bad arguments, 3 a picture could not be read, a task or the\n"
    "output not written.\n";

const std::vector<trace::OptionRule> exercise_options = {
    {"--count", true, "a number from 1 to 100"},
    {"--seed", true, "a number from 0 to 4294967295"},
    {"--kind", true, "encoder, decoder or both"},
    {"--format", true, "md or html"},
    {"--answers", false, ""},
    {"--pictures", true, "a folder"},
    {"--tasks", true, "a folder"},
};

// Adds the subcommand name to the message and hands back the exit status for the caller to return.
int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "exercise", line);
}

using trace::ExerciseKind;
using trace::quoted;
using trace::TableRow;

const char* const sheet_title = "кодеры и декодеры циклических кодов (7,4) и (7,3)";
// Room for a handwritten answer, put where the key prints the result.
const char* const blank = "________________";

using trace::Sheet;
using trace::SheetBlock;

// Joins the symbols with single spaces, putting the separator before each one but the first: 1, 0,
// 1 gives "1 0 1", and an empty list gives an empty text.
std::string spaced(const std::vector<int>& symbols) {
    std::string text;
    for (int s : symbols)
        text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

// The student's table: the steps as the answer has them, every other cell empty.
std::vector<TableRow> emptied(const std::vector<TableRow>& rows) {
    std::vector<TableRow> empty;
    for (const TableRow& row : rows) {
        // The new row keeps the number of cells so that it still lines up with the header. Taking
        // front() needs at least one cell, the step.
        TableRow blank_row(row.size());
        blank_row.front() = row.front();
        empty.push_back(blank_row);
    }
    return empty;
}

// The circuit is run for the student's sheet too, since k, the polynomial and the step column all
// come from the run. The row must be an admissible one: polynomial_text is empty for a rejected
// assembly, and the texts below would then lack their polynomial.
SheetBlock encoder_block(const trace::Exercise& e, bool answers) {
    const std::vector<int> jumpers = encoder::admissible_row(e.circuit, e.row);
    const trace::EncoderRun run = trace::run_encoder(e.circuit, jumpers, e.input);
    const int k = run.code.k;
    SheetBlock b;
    b.heading = encoder::scheme_caption(e.circuit);
    const std::string circuit = "encoder_" + std::to_string(e.circuit);
    if (answers) {
        // Scheme 3 with row 2 gives encoder_3_row_2.png, the circuit with its jumpers placed. The
        // student's block names encoder_3.png instead, so that the picture does not give the
        // solution away. The name must match a file in the picture folder.
        b.picture = circuit + "_row_" + std::to_string(e.row) + ".png";
        b.picture_caption = std::string("Схема: ") + encoder::scheme_caption(e.circuit) +
                            ", собранная для " + trace::polynomial_text(run) +
                            " (перемычки поставлены)";
    } else {
        b.picture = circuit + ".png";
        b.picture_caption = std::string("Схема: ") + encoder::scheme_caption(e.circuit);
    }
    // The last index is k - 1, so a (7,4) code asks for u0…u3 and a (7,3) code for u0…u2.
    b.before.push_back("Код (7," + std::to_string(k) + "), " + trace::polynomial_text(run) +
                       ". Информационные символы u0…u" + std::to_string(k - 1) +
                       " (в поля ввода слева направо): " + spaced(e.input) + ".");
    if (answers) {
        // Only the key lists the jumpers, as placing them is the student's task. Seven spots are
        // announced as 0…6.
        b.before.push_back("Перемычки (места 0…" + std::to_string(jumpers.size() - 1) +
                           ", 1 — перемычка стоит): " + trace::symbols_text(jumpers) + ".");
    } else {
        b.before.push_back(
            "Соберите схему, введите символы и заполните таблицу. Запишите кодовое слово.");
    }
    b.header = trace::sheet_header(run);
    b.rows = trace::sheet_rows(run);
    // Emptied after the rows are made, so the student gets exactly as many lines as the answer has
    // steps.
    if (!answers)
        b.rows = emptied(b.rows);
    b.after.push_back(std::string("Кодовое слово c0…c6: ") +
                      (answers ? trace::code_word_text(run) + "." : blank));
    // The input goes in as an unbroken string, not spaced, because pcktrace encoder accepts
    // exactly k characters of 0 and 1. Naming the row instead of the jumpers is enough to repeat
    // this run.
    b.check_command = "pcktrace encoder --scheme " + std::to_string(e.circuit) + " --row " +
                      std::to_string(e.row) + " --input " + trace::symbols_text(e.input);
    return b;
}

// Errors are positions counted from 1, so 2 and 5 give "ошибки в r2 и r5". The last branch names
// exactly two positions; that fits make_exercises, which draws none, one or two errors, but more
// would need a new branch.
std::string errors_text(const std::vector<int>& errors) {
    switch (errors.size()) {
        case 0:
            return "без ошибок";
        case 1:
            return "ошибка в r" + std::to_string(errors[0]);
        default:
            return "ошибки в r" + std::to_string(errors[0]) + " и r" + std::to_string(errors[1]);
    }
}

// One bench, set up for the exercise's decoder and polynomial, supplies the run, k, the code and
// the setup, so the texts and the table cannot disagree. The run starts from the received
// combination, errors included; the word sent is used only in the key.
SheetBlock decoder_block(const trace::Exercise& e, bool answers) {
    trace::DecoderBench bench(trace::admissible_decoder_setup(e.circuit, e.polynomial));
    const trace::DecoderRun run = bench.run(e.received);
    const int k = bench.information_count();
    // Copied into a vector because spaced() takes one and a Combination is a different type.
    const std::vector<int> received(e.received.begin(), e.received.end());
    const std::string polynomial = trace::sheet_polynomial(decoder::polynomial_text(e.polynomial));
    SheetBlock b;
    b.heading = "Декодер " + std::to_string(e.circuit);
    const std::string circuit = "decoder_" + std::to_string(e.circuit);
    if (answers) {
        // Decoder 1 with polynomial 3 gives decoder_1_polynomial_3.png; the student's block names
        // the plain decoder_1.png, without the settings.
        b.picture = circuit + "_polynomial_" + std::to_string(e.polynomial) + ".png";
        b.picture_caption = b.heading + ", настроенный для " + polynomial +
                            " (перемычки поставлены, переключатели установлены)";
    } else {
        b.picture = circuit + ".png";
        b.picture_caption = b.heading;
    }
    b.before.push_back(
        "Код (7," + std::to_string(k) + "), " + polynomial +
        ". Принятая комбинация r1…r7 (в поля ввода слева направо): " + spaced(received) + ".");
    if (answers) {
        // The settings are read back from the bench that made the run, so the key shows what was
        // really used.
        const trace::DecoderSetup& setup = bench.setup();
        const std::vector<int> switches(setup.switches.begin(), setup.switches.end());
        b.before.push_back("Настройка: перемычки (0…" + std::to_string(setup.jumpers.size() - 1) +
                           ", 1 — перемычка стоит) " + trace::symbols_text(setup.jumpers) +
                           "; переключатели КЛС, строки 1…4: контакты " + spaced(switches) + ".");
        b.before.push_back("Передано кодовое слово " + decoder::combination_text(e.sent) + "; " +
                           errors_text(e.errors) + ".");
    } else {
        b.before.push_back(
            "Настройте декодер, введите комбинацию и заполните таблицу после каждого такта. "
            "Запишите выданные информационные символы и состояние индикатора ошибки.");
    }
    b.header = trace::sheet_header(run, bench.code());
    b.rows = trace::sheet_rows(run, bench.code());
    if (answers) {
        // The information symbols are the last k of the seven: k = 4 skips the first three, k = 3
        // the first four. This is what the delivered symbols are compared with.
        const std::vector<int> sent(e.sent.begin() + (7 - k), e.sent.end());
        const std::string delivered = trace::symbols_text(run.delivered);
        // These codes correct a single error, so after two errors the decoder may deliver wrong
        // symbols. The key then says so and adds the symbols of the word sent, rather than
        // presenting the output as right.
        b.after.push_back("Информационные символы: " + delivered +
                          (run.delivered == sent ? " (верно)."
                                                 : " (неверно: у переданного слова " +
                                                       trace::symbols_text(sent) + ")."));
        b.after.push_back(std::string("Индикатор ошибки: ") + (run.lamp ? "мигает." : "не горит."));
    } else {
        // The header stays as it is; only the cells after the step are cleared.
        b.rows = emptied(b.rows);
        b.after.push_back(std::string("Информационные символы: ") + blank +
                          ". Индикатор ошибки: " + blank + ".");
    }
    b.check_command = "pcktrace decoder --decoder " + std::to_string(e.circuit) + " --polynomial " +
                      std::to_string(e.polynomial) + " --received " +
                      decoder::combination_text(e.received);
    return b;
}

// How to fill in a table, for the student and for the teacher who checks it.
const char* const how_tables_read =
    "В таблице — состояние схемы, как его показывает программа: строка «ввод» — после "
    "«Закончить ввод», далее — после каждого такта. Регистр записывается цифрами тех его "
    "ячеек, которые показывает программа, слева направо, как они стоят на схеме; пустая "
    "ячейка — точка «·». Ключи: 1 — замкнут, "
    "0 — разомкнут; записывается их положение для следующего такта, как его показывает "
    "схема.";

// Assembles the blocks in the order of the exercises. The command passed in is the one for the
// student's sheet, without --answers, and only the key prints it.
Sheet make_sheet(const std::vector<trace::Exercise>& exercises, const std::string& command,
                 std::uint32_t seed, bool answers) {
    Sheet sheet;
    sheet.answers = answers;
    // The seed doubles as the variant number on both sheets, which is how a teacher finds the key
    // that belongs to a sheet.
    const std::string variant = std::to_string(seed);
    if (answers) {
        sheet.title = std::string("Ответы: ") + sheet_title;
        sheet.intro.push_back("Вариант " + variant +
                              ". Заданий: " + std::to_string(exercises.size()) +
                              ". Лист заданий: " + command + "; ответы: тот же вызов с --answers.");
        sheet.intro.push_back(how_tables_read);
        sheet.intro.push_back(
            "Рисунок у задания — собранная схема: перемычки поставлены, у декодера "
            "переключатели установлены. Команда «Проверка» под заданием печатает ту же "
            "таблицу так, как её печатает pcktrace (ключи кодера там — C, замкнут, и O, "
            "разомкнут, строка «ввод» — loaded).");
    } else {
        sheet.title = std::string("Упражнения: ") + sheet_title;
        sheet.intro.push_back("Вариант " + variant +
                              ". Заданий: " + std::to_string(exercises.size()) + ".");
        sheet.intro.push_back(how_tables_read);
    }
    int number = 0;
    for (const trace::Exercise& e : exercises) {
        SheetBlock b =
            e.kind == ExerciseKind::encoder ? encoder_block(e, answers) : decoder_block(e, answers);
        // The number is put in front only after the block is finished, so a caption that copied
        // the heading, as in decoder_block, stays without it. Counting starts at 1.
        b.heading = "Задание " + std::to_string(++number) + ". " + b.heading;
        sheet.blocks.push_back(b);
    }
    return sheet;
}

// A seed: a whole decimal number that fits 32 bits.
bool parse_seed(const std::string& text, std::uint32_t& seed) {
    // The largest seed, 4294967295, has ten digits. The length limit also keeps the sum below from
    // overflowing, since 9999999999 fits easily in 64 bits. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // 4294967295 passes and 4294967296 is the first number refused. The output is written only on
    // success, so a failed call leaves the caller's seed as it was.
    if (value > 0xffffffffULL)
        return false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

// The caller supplies fresh_seed, so nothing in here is random by itself: the same arguments and
// the same fresh_seed give the same exercises.
int exercise_trace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::uint32_t fresh_seed) {
    const trace::ParsedOptions options = trace::parse_options(args, exercise_options);
    if (options.help) {
        out << exercise_usage;
        return 0;
    }
    if (!options.error.empty())
        return bad_argument(err, options.error);

    int count = 0;
    if (!options.has("--count"))
        return bad_argument(err, "--count is required: a number from 1 to 100");
    if (!trace::parse_int_in(options.value("--count"), 1, trace::max_exercises, count)) {
        return bad_argument(
            err, "--count must be a number from 1 to 100, got " + quoted(options.value("--count")));
    }
    // Without --seed the test stops at its first half and the fresh seed stays in place.
    std::uint32_t seed = fresh_seed;
    if (options.has("--seed") && !parse_seed(options.value("--seed"), seed)) {
        return bad_argument(err, "--seed must be a number from 0 to 4294967295, got " +
                                     quoted(options.value("--seed")));
    }
    std::string error;
    const std::string kind =
        trace::parse_choice(options, "--kind", {"both", "encoder", "decoder"}, error);
    // The same error string serves the next choice too, so it has to be tested after each call.
    if (!error.empty())
        return bad_argument(err, error);
    const bool html = trace::parse_choice(options, "--format", {"md", "html"}, error) == "html";
    if (!error.empty())
        return bad_argument(err, error);
    if (options.has("--pictures") && !html)
        return bad_argument(err, "--pictures goes with --format html only");
    // An empty name would make the folder "/" of every path built on it.
    if (options.has("--pictures") && options.value("--pictures").empty())
        return bad_argument(err, "--pictures needs the name of a folder, got ''");

    // By now kind can only be one of the three accepted words, so the last branch stands for both.
    const trace::SheetKinds kinds = kind == "encoder"   ? trace::SheetKinds::encoder
                                    : kind == "decoder" ? trace::SheetKinds::decoder
                                                        : trace::SheetKinds::both;
    const bool answers = options.has("--answers");
    const std::vector<trace::Exercise> exercises = trace::make_exercises(count, seed, kinds);
    // The seed is written out even when it was a fresh one, otherwise the sheet could not be made
    // again. Format, picture and task options are left out because they do not change which
    // exercises are drawn.
    const std::string command = "pcktrace exercise --count " + std::to_string(count) + " --seed " +
                                std::to_string(seed) + " --kind " + kind;
    const Sheet sheet = make_sheet(exercises, command, seed, answers);
    if (options.has("--tasks")) {
        if (options.value("--tasks").empty())
            return bad_argument(err, "--tasks needs a folder");
        // A status other than 0 ends the command before anything is written to out; 0 lets the
        // sheet follow the task files.
        if (const int status =
                trace::write_exercise_tasks(exercises, seed, options.value("--tasks"), err)) {
            return status;
        }
    }
    // Markdown is written without reading a picture file, so a missing picture folder does not
    // matter here.
    if (!html) {
        trace::write_markdown_sheet(out, sheet);
        return 0;
    }
    // A null pointer says that no folder was named. Otherwise the pointer refers to the text held
    // in options, which lives until the function returns.
    const std::vector<std::string> folders = trace::picture_folders(
        options.has("--pictures") ? &options.value("--pictures") : nullptr, PCK_DATA_DIR);
    std::map<std::string, trace::SheetPicture> pictures;
    for (const SheetBlock& b : sheet.blocks) {
        // Blocks that share a picture have it read once. The count must be tested first, because
        // pictures[b.picture] creates the entry that the reader then fills.
        if (pictures.count(b.picture) == 0 &&
            !trace::read_sheet_picture(folders, b.picture, pictures[b.picture], err))
            return 3;
    }
    // Written only after all the pictures are loaded, so a failed read leaves no half-finished
    // page on out.
    trace::write_html_sheet(out, sheet, pictures);
    return 0;
}
