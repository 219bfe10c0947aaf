// SPDX-License-Identifier: MIT
#include "common/model/lab/page.h"

#include "common/model/lab/replay.h"
#include "decoder/model/codes.h"
#include "encoder/model/schemes.h"

namespace lab {

// Builds the lab protocol as one HTML page with its styles inline and its pictures embedded as
// base64, so it loads no other file. protocol_page takes the counts from the record's summary and
// the clock rows from a replay of the same record, then appends facts, circuit picture, summary,
// clocks and timing picture in that order. row and figure escape the plain text they are given,
// while cells_html returns finished markup. Text escaped before row or figure, or cells_html
// output escaped afterwards, would show its entities on the page.
std::string html_escaped(const std::string& text) {
    std::string out;
    // A single pass over the source never sees its own replacements: "<" becomes "&lt;", not
    // "&amp;lt;". Quotes are replaced too because the result also goes into attributes such as
    // lang and alt. Bytes of multi-byte UTF-8 characters match no case and are copied as they are.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string base64_of(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes form a 24-bit number that is cut into four 6-bit digits. A lone "M" (0x4D) gives
    // 0x4D0000, digits 19 and 16, and with padding "TQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char must come first: where char is signed, a byte from 0x80 up
        // would be sign-extended and set bits that belong to its neighbours.
        unsigned value = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size())
            value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size())
            value |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        // A digit that would hold no source bits is written as '=', so the output length is a
        // multiple of four.
        out += i + 1 < bytes.size() ? digits[(value >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[value & 63] : '=';
    }
    return out;
}

namespace {

// The class names facts, clocks, register and wrong are repeated in the markup built below and
// must change together with it. A wrong cell is bold and underlined as well as red, so it still
// stands out on a black-and-white print. The print-color-adjust lines ask the browser to keep the
// grey of the header cells on paper.
const char* const page_style = R"(@page { size: A4; margin: 15mm; }
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; font-size: 10.5pt;
       color: #000; background: #fff; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 15pt; margin: 0 0 3mm; }
h2 { font-size: 12pt; margin: 4mm 0 2mm; break-after: avoid; page-break-after: avoid; }
table { border-collapse: collapse; margin: 1mm 0; }
th, td { border: 0.3mm solid #000; padding: 0.5mm 2mm; text-align: left; vertical-align: top; }
th { background: #eee; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
table.facts th { width: 45mm; }
table.clocks td { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 9pt; }
table.clocks .register { white-space: nowrap; }
tr { break-inside: avoid; page-break-inside: avoid; }
.wrong { font-weight: bold; text-decoration: underline; color: #c00; }
figure { margin: 2mm 0; break-inside: avoid; page-break-inside: avoid; }
figure img { max-width: 160mm; height: auto; display: block; }
figcaption { font-size: 9pt; }
)";

// Both arguments must be plain text; markup passed in would appear literally.
std::string row(const std::string& head, const std::string& value) {
    return "<tr><th>" + html_escaped(head) + "</th><td>" + html_escaped(value) + "</td></tr>\n";
}

struct RegisterTitle {
    const char* key;
    const char* title;
};

// cells_html takes titles by index and does not look at `key`, so entry r must belong to entry r
// of encoder_registers(). Reordering one list alone would label cells with the wrong register.
const RegisterTitle encoder_titles[] = {
    {"check", PCK_TRANSLATABLE("model", "РПС")},
    {"info", PCK_TRANSLATABLE("model", "РИС")},
    {"delay", PCK_TRANSLATABLE("model", "Регистр задержки")},
    {"code", PCK_TRANSLATABLE("model", "Кодовая комбинация")},
};
// This table follows the order of decoder_registers() in the same way.
const RegisterTitle decoder_titles[] = {
    {"input", PCK_TRANSLATABLE("model", "Вход")},
    {"syndrome", PCK_TRANSLATABLE("model", "РС")},
    {"buffer", PCK_TRANSLATABLE("model", "РПК")},
    {"output", PCK_TRANSLATABLE("model", "Выход")},
    {"e", "e"},
};

// The cells of `cells` over the registers it covers, "РПС 110 · Кодовая комбинация 001····";
// the wrong ones marked.
std::string cells_html(Program program, const Cells& cells, const std::vector<std::string>& wrong,
                       const Translator& lookup) {
    const std::vector<RegisterName>& registers =
        program == Program::encoder ? encoder_registers() : decoder_registers();
    std::string out;
    for (std::size_t r = 0; r < registers.size(); ++r) {
        const RegisterName& reg = registers[r];
        const auto it = cells.find(reg.name);
        // A register that is absent, empty or wholly uncovered gets no title either, so a
        // prediction shows just the registers it speaks about.
        if (it == cells.end() || it->second.find_first_not_of('-') == std::string::npos)
            continue;
        const char* title =
            program == Program::encoder ? encoder_titles[r].title : decoder_titles[r].title;
        out += std::string(out.empty() ? "" : " ") + "<span class=\"register\">" +
               html_escaped(lookup(title)) + " ";
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const char c = it->second[i];
            // Uncovered cells vanish without a gap: "1-0" is shown as "10". The index still counts
            // them, so the cell names below stay right.
            if (c == '-')
                continue;
            // The name must match those made by encoder_cell_names and decoder_cell_names, since
            // `wrong` is searched by it. In "check", whose first cell is 1, character 1 is
            // "check2"; "e" carries no number.
            const std::string name =
                std::string(reg.name) + (std::string(reg.name) == "e"
                                             ? ""
                                             : std::to_string(static_cast<int>(i) + reg.first));
            // An empty cell is shown as the UTF-8 bytes of a middle dot, which row_text uses as
            // well.
            const std::string shown = c == '.' ? "\xc2\xb7" : std::string(1, c);
            bool is_wrong = false;
            for (const std::string& w : wrong)
                is_wrong = is_wrong || w == name;
            out += is_wrong ? "<span class=\"wrong\">" + shown + "</span>" : shown;
        }
        out += "</span>";
    }
    return out;
}

std::string yes_no(bool value, const Translator& lookup) {
    return lookup(value ? PCK_TRANSLATABLE("model", "да") : PCK_TRANSLATABLE("model", "нет"));
}

// The width of a PNG picture in pixels, from its header; 0 for bytes that are no PNG.
unsigned png_width(const std::string& png) {
    // The width sits in bytes 16 to 19, and 24 bytes reach to the end of the height after it. The
    // comparison starts at 1 because the signature's first byte is not a letter.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0)
        return 0;
    unsigned width = 0;
    // The most significant byte comes first: 00 00 06 40 gives 1600.
    for (std::size_t i = 16; i < 20; ++i)
        width = (width << 8) | static_cast<unsigned char>(png[i]);
    return width;
}

// A picture drawn at twice its size (for print) shows at its own size, at most as wide as
// the page's text.
std::string figure(const std::string& png, const std::string& caption) {
    // A picture 1600 pixels wide is shown at 800px. When the width is unknown the style attribute
    // is omitted, and the picture takes its natural size, limited by the max-width in page_style.
    const unsigned width = png_width(png) / 2;
    const std::string size =
        width > 0 ? " style=\"width: " + std::to_string(width) + "px\"" : std::string();
    return "<figure><img alt=\"" + html_escaped(caption) + "\"" + size +
           " src=\"data:image/png;base64," + base64_of(png) + "\"><figcaption>" +
           html_escaped(caption) + "</figcaption></figure>\n";
}

}  // namespace

std::string protocol_page(const Protocol& p, const PageInputs& inputs, const Translator& lookup) {
    const Record& record = p.record;
    const Task& task = record.task();
    const Summary s = record.summary();
    // The replay supplies the clock rows and, for a decoder, the answer and outcome behind the
    // verdict; the counts come from the summary.
    const Replay replayed = replay(record);
    const std::string title = lookup(PCK_TRANSLATABLE("model", "Протокол лабораторной работы"));
    // The language and the student's name are escaped on their way in, while page_style is
    // inserted as it is: escaping would break the quoted font names in the CSS.
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + html_escaped(p.language) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + html_escaped(title) +
                       " \u2014 " + html_escaped(p.student.name) + "</title>\n<style>\n" +
                       page_style + "</style>\n</head>\n<body>\n<h1>" + html_escaped(title) +
                       "</h1>\n";

    // Who, when, what.
    std::string circuit = task.program == Program::encoder
                              ? lookup(encoder::scheme_caption(task.circuit))
                              : fill_text(lookup(PCK_TRANSLATABLE("model", "Декодер %1")),
                                          {std::to_string(task.circuit)});
    circuit += ", " + task_polynomial_text(task);
    const std::string word =
        fill_text(lookup(task.program == Program::encoder
                             ? PCK_TRANSLATABLE("model", "информационные символы %1")
                             : PCK_TRANSLATABLE("model", "принятая комбинация %1")),
                  {task_word(task)});
    std::string variant = task_caption(task, lookup);
    // The title is joined on unescaped, since row escapes the whole value.
    if (!task.title.empty())
        variant += ": " + task.title;
    html += "<table class=\"facts\">\n";
    html += row(lookup(PCK_TRANSLATABLE("model", "Студент")), p.student.name);
    html += row(lookup(PCK_TRANSLATABLE("model", "Группа")), p.student.group);
    html += row(lookup(PCK_TRANSLATABLE("model", "Дата")),
                local_time_text(record.started(), record.utc_offset_minutes()));
    html += row(lookup(PCK_TRANSLATABLE("model", "Вариант")), variant);
    html += row(lookup(PCK_TRANSLATABLE("model", "Задание")), circuit + "; " + word);
    html += row(lookup(PCK_TRANSLATABLE("model", "Программа")),
                std::string(program_name(task.program)) + " " + p.program_version);
    html +=
        row(lookup(PCK_TRANSLATABLE("model", "Затрачено времени")),
            duration_text(s.time_spent, lookup) +
                (s.ended ? "" : " " + lookup(PCK_TRANSLATABLE("model", "(работа не закончена)"))));
    html += "</table>\n";

    // An empty picture leaves out the whole figure, caption included.
    if (!inputs.circuit_png.empty()) {
        html += figure(inputs.circuit_png,
                       lookup(PCK_TRANSLATABLE("model", "Схема, как её собрал студент")));
    }

    // The summary.
    html += "<h2>" + html_escaped(lookup(PCK_TRANSLATABLE("model", "Итоги"))) + "</h2>\n";
    html += "<table class=\"facts\">\n";
    // The number of tries is shown in both cases: as the try that succeeded, or as the count of
    // tries so far.
    std::string tries =
        s.assembled ? fill_text(lookup(PCK_TRANSLATABLE("model", "собрана с %1-й попытки")),
                                {std::to_string(s.assembly_tries)})
                    : fill_text(lookup(PCK_TRANSLATABLE("model", "не собрана, попыток: %1")),
                                {std::to_string(s.assembly_tries)});
    // A rule of 0 adds no clause about counted tries to the row.
    if (task.rules.assembly_tries != 0) {
        tries += "; " + fill_text(lookup(PCK_TRANSLATABLE("model", "засчитывается попыток: %1")),
                                  {std::to_string(task.rules.assembly_tries)});
    }
    html += row(lookup(PCK_TRANSLATABLE("model", "Сборка схемы")), tries);
    html += row(lookup(PCK_TRANSLATABLE("model", "Подсказок")), std::to_string(s.hints));
    // The count is tested first, so solution_before_assembly matters just when a solution was
    // shown at all.
    html += row(lookup(PCK_TRANSLATABLE("model", "Решение показано")),
                s.solutions == 0             ? yes_no(false, lookup)
                : s.solution_before_assembly ? lookup(PCK_TRANSLATABLE("model", "да, до сборки"))
                                             : yes_no(true, lookup));
    html += row(lookup(PCK_TRANSLATABLE("model", "Тактов верно с первой попытки")),
                fill_text(lookup(PCK_TRANSLATABLE("model", "%1 из %2")),
                          {std::to_string(s.clocks_right), std::to_string(s.clocks)}));
    if (task.program == Program::decoder) {
        std::string verdict = lookup(PCK_TRANSLATABLE("model", "нет ответа"));
        // Both values are needed, because the verdict weighs the student's answer against the
        // outcome of the run. If either is absent, the row keeps "нет ответа".
        if (replayed.answer && replayed.outcome) {
            verdict = decoder::answer_text(*replayed.answer, lookup) + " \u2014 " +
                      decoder::answer_verdict_text(*replayed.answer, *replayed.outcome, lookup);
        }
        html += row(lookup(PCK_TRANSLATABLE("model", "Вердикт декодера")), verdict);
    }
    html += row(lookup(PCK_TRANSLATABLE("model", "Прогонов начато / закончено")),
                std::to_string(s.runs_started) + " / " + std::to_string(s.runs_ended));
    html += "</table>\n";

    // Clock by clock.
    html += "<h2>" + html_escaped(lookup(PCK_TRANSLATABLE("model", "Такты"))) + "</h2>\n";
    html += "<table class=\"clocks\">\n<thead><tr><th>" +
            html_escaped(lookup(PCK_TRANSLATABLE("model", "Такт"))) + "</th><th>" +
            html_escaped(lookup(PCK_TRANSLATABLE("model", "Состояние после такта"))) + "</th><th>" +
            html_escaped(lookup(PCK_TRANSLATABLE("model", "Первая попытка студента"))) +
            "</th></tr></thead>\n<tbody>\n";
    // `first` holds finished markup, so its plain pieces are escaped here one by one and it is
    // inserted below without another pass.
    for (const ClockLine& line : replayed.clocks) {
        std::string first;
        if (!line.met) {
            first = html_escaped(lookup(PCK_TRANSLATABLE("model", "не пройден")));
        } else if (line.how == ClockHow::predicted) {
            // The prediction is shown with its wrong cells marked, followed by the verdict. The
            // number there counts cells: with "check2" and "code0" in line.wrong it reads
            // "неверно: 2".
            first = cells_html(task.program, line.prediction, line.wrong, lookup) + " \u2014 " +
                    html_escaped(line.wrong.empty()
                                     ? lookup(PCK_TRANSLATABLE("model", "верно"))
                                     : fill_text(lookup(PCK_TRANSLATABLE("model", "неверно: %1")),
                                                 {std::to_string(line.wrong.size())}));
        } else {
            // Any way of passing a clock other than predicted or watched is worded as "показан"; a
            // new ClockHow value would fall under that word too.
            first = html_escaped(lookup(line.how == ClockHow::watched
                                            ? PCK_TRANSLATABLE("model", "просмотрен")
                                            : PCK_TRANSLATABLE("model", "показан")));
        }
        // The state column gets an empty list of wrong cells, so nothing in it is marked. It is
        // filled for a clock that was not met as well.
        html += "<tr><td>" + std::to_string(line.step) + "</td><td>" +
                cells_html(task.program, line.state, {}, lookup) + "</td><td>" + first +
                "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";
    if (!inputs.timing_png.empty()) {
        html += figure(inputs.timing_png, lookup(PCK_TRANSLATABLE("model", "Временная диаграмма")));
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace lab
