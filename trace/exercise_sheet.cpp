// SPDX-License-Identifier: MIT
// pcktrace exercise: a sheet of exercises for a class, with empty step tables to fill in,
// or its answer key with the tables filled in as pcktrace encoder and decoder print them.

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
#include "trace/table_format.h"
#include "trace/trace.h"

#ifndef PCK_DATA_DIR
#define PCK_DATA_DIR "/usr/share/pck-trainers"
#endif

namespace {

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
    "  --answers       the answer key: the setup, the filled tables as pcktrace encoder and\n"
    "                  pcktrace decoder print them, the result, and the command that checks\n"
    "                  each exercise\n"
    "  --pictures DIR  the folder with the circuit pictures encoder_1.png .. decoder_2.png\n"
    "                  for html (default: pictures/ beside pcktrace, then\n"
    "                  ../share/pck-trainers/pictures beside its folder, then the installed\n"
    "                  data folder)\n"
    "  --tasks DIR     also writes one task file per exercise into DIR (made when\n"
    "                  missing), variant-SEED-NN.task.json, for tessaril --task and\n"
    "                  morvelin --task: self-check fixed, everything else allowed (edit\n"
    "                  the rules by hand, see docs/lab-files.md)\n"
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

int bad_argument(std::ostream& err, const std::string& line) {
    return trace::bad_argument(err, "exercise", line);
}

using trace::ExerciseKind;
using trace::quoted;
using trace::TableRow;

const char* const sheet_title = "кодеры и декодеры циклических кодов (7,4) и (7,3)";
const char* const blank = "________________";

// One exercise as both formats write it: a heading, the picture, paragraphs before the
// table, the table, paragraphs after it, and for the answer key the command that checks it.
struct Block {
    std::string heading;
    std::string picture;  // file name in the picture folder
    std::string picture_caption;
    std::vector<std::string> before;
    TableRow header;
    std::vector<TableRow> rows;
    std::vector<std::string> after;
    std::string check_command;
};

struct Sheet {
    std::string title;
    std::vector<std::string> intro;
    std::vector<Block> blocks;
};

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
        TableRow blank_row(row.size());
        blank_row.front() = row.front();
        empty.push_back(blank_row);
    }
    return empty;
}

Block encoder_block(const trace::Exercise& e, bool answers) {
    const std::vector<int> jumpers = encoder::admissible_row(e.circuit, e.row);
    const trace::EncoderRun run = trace::run_encoder(e.circuit, jumpers, e.input);
    const int k = run.code.k;
    Block b;
    b.heading = encoder::scheme_caption(e.circuit);
    b.picture = "encoder_" + std::to_string(e.circuit) + ".png";
    b.picture_caption = std::string("Схема: ") + encoder::scheme_caption(e.circuit);
    b.before.push_back("Код (7," + std::to_string(k) + "), " + trace::polynomial_text(run) +
                       ". Информационные символы u0…u" + std::to_string(k - 1) +
                       " (в поля ввода слева направо): " + spaced(e.input) + ".");
    if (answers) {
        b.before.push_back("Перемычки (места 0…" + std::to_string(jumpers.size() - 1) +
                           ", 1 — перемычка стоит): " + trace::symbols_text(jumpers) + ".");
    } else {
        b.before.push_back(
            "Соберите схему, введите символы и заполните таблицу: строка loaded — после "
            "ввода, далее — после каждого такта. Запишите кодовое слово.");
    }
    b.header = trace::markdown_header(run);
    b.rows = trace::markdown_rows(run);
    if (!answers)
        b.rows = emptied(b.rows);
    b.after.push_back(std::string("Кодовое слово c0…c6: ") +
                      (answers ? trace::code_word_text(run) + "." : blank));
    b.check_command = "pcktrace encoder --scheme " + std::to_string(e.circuit) + " --row " +
                      std::to_string(e.row) + " --input " + trace::symbols_text(e.input);
    return b;
}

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

Block decoder_block(const trace::Exercise& e, bool answers) {
    trace::DecoderBench bench(trace::admissible_decoder_setup(e.circuit, e.polynomial));
    const trace::DecoderRun run = bench.run(e.received);
    const int k = bench.information_count();
    const std::vector<int> received(e.received.begin(), e.received.end());
    Block b;
    b.heading = "Декодер " + std::to_string(e.circuit);
    b.picture = "decoder_" + std::to_string(e.circuit) + ".png";
    b.picture_caption = b.heading;
    b.before.push_back(
        "Код (7," + std::to_string(k) + "), " + decoder::polynomial_text(e.polynomial) +
        ". Принятая комбинация r1…r7 (в поля ввода слева направо): " + spaced(received) + ".");
    if (answers) {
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
    b.header = trace::DecoderBench::markdown_header();
    b.rows = trace::DecoderBench::markdown_rows(run);
    if (answers) {
        const std::vector<int> sent(e.sent.begin() + (7 - k), e.sent.end());
        const std::string delivered = trace::symbols_text(run.delivered);
        b.after.push_back("Информационные символы: " + delivered +
                          (run.delivered == sent ? " (верно)."
                                                 : " (неверно: у переданного слова " +
                                                       trace::symbols_text(sent) + ")."));
        b.after.push_back(std::string("Индикатор ошибки: ") + (run.lamp ? "мигает." : "не горит."));
    } else {
        b.rows = emptied(b.rows);
        b.after.push_back(std::string("Информационные символы: ") + blank +
                          ". Индикатор ошибки: " + blank + ".");
    }
    b.check_command = "pcktrace decoder --decoder " + std::to_string(e.circuit) + " --polynomial " +
                      std::to_string(e.polynomial) + " --received " +
                      decoder::combination_text(e.received);
    return b;
}

Sheet make_sheet(const std::vector<trace::Exercise>& exercises, const std::string& command,
                 std::uint32_t seed, bool answers) {
    Sheet sheet;
    const std::string variant = std::to_string(seed);
    if (answers) {
        sheet.title = std::string("Ответы: ") + sheet_title;
        sheet.intro.push_back("Вариант " + variant +
                              ". Заданий: " + std::to_string(exercises.size()) +
                              ". Лист заданий: " + command + "; ответы: тот же вызов с --answers.");
        sheet.intro.push_back(
            "Таблицы — такие, как их печатает pcktrace; команда «Проверка» под каждым "
            "заданием печатает ту же таблицу.");
    } else {
        sheet.title = std::string("Упражнения: ") + sheet_title;
        sheet.intro.push_back("Вариант " + variant +
                              ". Заданий: " + std::to_string(exercises.size()) + ".");
        sheet.intro.push_back(
            "Заполните таблицы состояний после каждого такта, как их печатает pcktrace "
            "(справка, раздел «Программа pcktrace: таблицы тактов»). Ключи кодера: C — "
            "замкнут, O — разомкнут; ключи декодера: 1 — замкнут, 0 — разомкнут (положение "
            "для следующего такта). Пустая ячейка — точка «·».");
    }
    int number = 0;
    for (const trace::Exercise& e : exercises) {
        Block b =
            e.kind == ExerciseKind::encoder ? encoder_block(e, answers) : decoder_block(e, answers);
        b.heading = "Задание " + std::to_string(++number) + ". " + b.heading;
        sheet.blocks.push_back(b);
    }
    return sheet;
}

void write_markdown_sheet(std::ostream& out, const Sheet& sheet, bool answers) {
    out << "# " << sheet.title << "\n\n";
    for (const std::string& p : sheet.intro)
        out << p << "\n\n";
    for (const Block& b : sheet.blocks) {
        out << "## " << b.heading << "\n\n";
        for (const std::string& p : b.before)
            out << p << "\n\n";
        trace::write_markdown(out, b.header, b.rows);
        for (const std::string& p : b.after)
            out << '\n' << p << '\n';
        if (answers)
            out << "\nПроверка: `" << b.check_command << "`\n";
        out << '\n';
    }
}

const char* const print_style = R"(@page { size: A4; margin: 15mm; }
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; font-size: 11pt;
       color: #000; background: #fff; max-width: 180mm; margin: 0 auto; padding: 0 4mm; }
h1 { font-size: 15pt; margin: 0 0 3mm; }
h2 { font-size: 13pt; margin: 0 0 2mm; }
p { margin: 1.5mm 0; }
section.exercise { break-inside: avoid; page-break-inside: avoid; padding-top: 4mm; }
figure { margin: 2mm 0; }
figure img { width: 150mm; max-width: 100%; height: auto; display: block; }
table { border-collapse: collapse; margin: 2mm 0; }
th, td { border: 0.3mm solid #000; padding: 0.6mm 2mm; text-align: left;
         font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 10pt;
         white-space: pre; }
th { background: #eee; }
table.blank td { height: 6.5mm; min-width: 18mm; }
tr { break-inside: avoid; page-break-inside: avoid; }
code { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
@media print {
  body { max-width: none; padding: 0; }
  section.exercise + section.exercise { break-before: page; page-break-before: always; }
  th { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

void write_html_table(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows,
                      bool blank_cells) {
    out << (blank_cells ? "<table class=\"blank\">\n" : "<table>\n") << "<thead><tr>";
    for (const std::string& cell : header)
        out << "<th>" << trace::escape_html(cell) << "</th>";
    out << "</tr></thead>\n<tbody>\n";
    for (const TableRow& row : rows) {
        out << "<tr>";
        for (const std::string& cell : row)
            out << "<td>" << trace::escape_html(cell) << "</td>";
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
}

void write_html_sheet(std::ostream& out, const Sheet& sheet, bool answers,
                      const std::vector<std::string>& pictures) {
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << trace::escape_html(sheet.title) << "</title>\n<style>\n"
        << print_style << "</style>\n</head>\n<body>\n<h1>" << trace::escape_html(sheet.title)
        << "</h1>\n";
    for (const std::string& p : sheet.intro)
        out << "<p>" << trace::escape_html(p) << "</p>\n";
    for (std::size_t i = 0; i < sheet.blocks.size(); ++i) {
        const Block& b = sheet.blocks[i];
        out << "<section class=\"exercise\">\n<h2>" << trace::escape_html(b.heading) << "</h2>\n";
        for (const std::string& p : b.before)
            out << "<p>" << trace::escape_html(p) << "</p>\n";
        out << "<figure><img alt=\"" << trace::escape_html(b.picture_caption)
            << "\" src=\"data:image/png;base64," << pictures[i] << "\"></figure>\n";
        write_html_table(out, b.header, b.rows, !answers);
        for (const std::string& p : b.after)
            out << "<p>" << trace::escape_html(p) << "</p>\n";
        if (answers) {
            out << "<p>Проверка: <code>" << trace::escape_html(b.check_command) << "</code></p>\n";
        }
        out << "</section>\n";
    }
    out << "</body>\n</html>\n";
}

// The folders where the circuit pictures are looked for, in order.
std::vector<std::string> picture_folders(const trace::ParsedOptions& options) {
    if (options.has("--pictures"))
        return {options.value("--pictures")};
    std::vector<std::string> folders;
    const std::string program = trace::program_folder();
    if (!program.empty()) {
        folders.push_back(program + "/pictures");
        folders.push_back(program + "/../share/pck-trainers/pictures");
    }
    folders.emplace_back(PCK_DATA_DIR "/pictures");
    return folders;
}

// Reads one picture as Base64 from the first folder that holds it; false after a message.
bool read_picture(const std::vector<std::string>& folders, const std::string& name,
                  std::string& encoded, std::ostream& err) {
    static const std::string png_signature = "\x89PNG\r\n\x1a\n";
    for (const std::string& folder : folders) {
        std::string bytes;
        if (!trace::read_file(folder + "/" + name, bytes))
            continue;
        if (bytes.compare(0, png_signature.size(), png_signature) != 0) {
            err << "pcktrace exercise: " << quoted(folder + "/" + name)
                << " is not a PNG picture\n";
            return false;
        }
        encoded = trace::base64(bytes);
        return true;
    }
    std::string looked;
    for (const std::string& folder : folders)
        looked += (looked.empty() ? "" : ", ") + quoted(folder);
    err << "pcktrace exercise: cannot read the circuit picture " << name << " (looked in " << looked
        << "); --pictures DIR names the folder that holds it\n";
    return false;
}

// A seed: a whole decimal number that fits 32 bits.
bool parse_seed(const std::string& text, std::uint32_t& seed) {
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xffffffffULL)
        return false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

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
    std::uint32_t seed = fresh_seed;
    if (options.has("--seed") && !parse_seed(options.value("--seed"), seed)) {
        return bad_argument(err, "--seed must be a number from 0 to 4294967295, got " +
                                     quoted(options.value("--seed")));
    }
    std::string error;
    const std::string kind =
        trace::parse_choice(options, "--kind", {"both", "encoder", "decoder"}, error);
    if (!error.empty())
        return bad_argument(err, error);
    const bool html = trace::parse_choice(options, "--format", {"md", "html"}, error) == "html";
    if (!error.empty())
        return bad_argument(err, error);
    if (options.has("--pictures") && !html)
        return bad_argument(err, "--pictures goes with --format html only");

    const trace::SheetKinds kinds = kind == "encoder"   ? trace::SheetKinds::encoder
                                    : kind == "decoder" ? trace::SheetKinds::decoder
                                                        : trace::SheetKinds::both;
    const bool answers = options.has("--answers");
    const std::vector<trace::Exercise> exercises = trace::make_exercises(count, seed, kinds);
    const std::string command = "pcktrace exercise --count " + std::to_string(count) + " --seed " +
                                std::to_string(seed) + " --kind " + kind;
    const Sheet sheet = make_sheet(exercises, command, seed, answers);
    if (options.has("--tasks")) {
        if (options.value("--tasks").empty())
            return bad_argument(err, "--tasks needs a folder");
        if (const int status =
                trace::write_exercise_tasks(exercises, seed, options.value("--tasks"), err)) {
            return status;
        }
    }
    if (!html) {
        write_markdown_sheet(out, sheet, answers);
        return 0;
    }
    std::map<std::string, std::string> read;  // file name -> Base64
    std::vector<std::string> pictures;
    const std::vector<std::string> folders = picture_folders(options);
    for (const Block& b : sheet.blocks) {
        if (read.count(b.picture) == 0 && !read_picture(folders, b.picture, read[b.picture], err))
            return 3;
        pictures.push_back(read[b.picture]);
    }
    write_html_sheet(out, sheet, answers, pictures);
    return 0;
}
