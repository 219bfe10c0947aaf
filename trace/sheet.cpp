// SPDX-License-Identifier: MIT
#include "trace/sheet.h"

#include <cstdio>
#include <set>

#include "trace/html.h"

namespace trace {

namespace {

// Writes one Sheet either as Markdown or as a single HTML page that carries its style and pictures
// inside itself. Both writers go through the blocks in the same order: heading, paragraphs, table,
// paragraphs, and the check command only in an answer key. The HTML writer first puts the pictures
// into a hidden store, and each figure then points at its image by id, so the store and the
// figures must both get that id from picture_id. Sheet text is escaped on its way into HTML, while
// the Markdown writer passes titles, headings and paragraphs on as they are.
const char* const print_style = R"(@page { size: A4; margin: 15mm; }
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; font-size: 11pt;
       color: #000; background: #fff; max-width: 180mm; margin: 0 auto; padding: 0 4mm; }
h1 { font-size: 15pt; margin: 0 0 3mm; }
h2 { font-size: 13pt; margin: 0 0 2mm; }
p { margin: 1.5mm 0; }
section.exercise { break-inside: avoid; page-break-inside: avoid; padding-top: 4mm; }
figure { margin: 2mm 0; }
figure svg { display: block; max-width: 100%; height: auto; }
svg.store { position: absolute; width: 0; height: 0; overflow: hidden; }
table { border-collapse: collapse; margin: 2mm 0; }
th, td { border: 0.3mm solid #000; padding: 0.6mm 2mm; text-align: left; }
th { background: #eee; font-size: 9.5pt; font-weight: bold; }
td { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 10pt;
     white-space: pre; }
table.blank td { height: 6.5mm; min-width: 10mm; }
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
    // The class "blank" is what the style gives taller cells (6.5 mm), leaving room to write in
    // them. The cell texts are written either way, so the class changes only the look.
    out << (blank_cells ? "<table class=\"blank\">\n" : "<table>\n") << "<thead><tr>";
    for (const std::string& cell : header)
        out << "<th>" << escape_html(cell) << "</th>";
    out << "</tr></thead>\n<tbody>\n";
    for (const TableRow& row : rows) {
        out << "<tr>";
        for (const std::string& cell : row)
            out << "<td>" << escape_html(cell) << "</td>";
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
}

// The id a picture is carried under: its file name without ".png".
std::string picture_id(const std::string& name) {
    // Cuts at the last dot: "a.b.png" gives "picture-a.b". Without a dot, rfind returns npos and
    // substr keeps the whole name. Pictures on one page must differ before that dot, or their ids
    // would coincide.
    const std::size_t dot = name.rfind('.');
    return "picture-" + escape_html(name.substr(0, dot));
}

// Millimetres with one decimal ("101.8").
std::string millimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Every picture the blocks name, once, in an SVG that shows nothing: the exercises show
// them by reference.
void write_picture_store(std::ostream& out, const Sheet& sheet,
                         const std::map<std::string, SheetPicture>& pictures) {
    // Names already written. insert() reports false in `second` for a repeated name, so three
    // exercises with one picture still carry its bytes once, and its id stays unique on the page.
    std::set<std::string> written;
    out << "<svg class=\"store\" aria-hidden=\"true\" focusable=\"false\"><defs>\n";
    for (const SheetBlock& b : sheet.blocks) {
        if (!written.insert(b.picture).second)
            continue;
        // at() throws std::out_of_range for a picture that is not in the map, and by then part of
        // the page has gone to `out`. The caller has to fill the map before writing starts.
        const SheetPicture& p = pictures.at(b.picture);
        out << "<image id=\"" << picture_id(b.picture) << "\" width=\"" << p.width << "\" height=\""
            << p.height << "\" href=\"data:image/png;base64," << base64(p.bytes) << "\"/>\n";
    }
    out << "</defs></svg>\n";
}

void write_figure(std::ostream& out, const SheetBlock& b, const SheetPicture& p) {
    // Keeps the proportions at the fixed print width: 1000 x 600 pixels give 150 * 600 / 1000 =
    // 90.0 mm. The cast keeps the division from being an integer one, and the width must not be 0.
    // The viewBox stays in pixels, the same units the stored image has, and the browser scales it
    // to millimetres.
    const double height_mm = printed_picture_width_mm * static_cast<double>(p.height) / p.width;
    const std::string caption = escape_html(b.picture_caption);
    out << "<figure><svg viewBox=\"0 0 " << p.width << ' ' << p.height << "\" width=\""
        << printed_picture_width_mm << "mm\" height=\"" << millimetres(height_mm)
        << "mm\" role=\"img\" aria-label=\"" << caption << "\"><title>" << caption
        << "</title><use href=\"#" << picture_id(b.picture) << "\"/></svg></figure>\n";
}

}  // namespace

std::string html_paragraph_text(const std::string& text) {
    // Escaped before the tags are added: the other way round, the <sup> tags themselves would be
    // escaped and show as text.
    const std::string escaped = escape_html(text);
    std::string html;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A '^' counts as a power only with a digit right after it. One at the end of the text or
        // before a letter is copied as it stands.
        if (escaped[i] == '^' && i + 1 < escaped.size() && escaped[i + 1] >= '0' &&
            escaped[i + 1] <= '9') {
            std::size_t end = i + 1;
            while (end < escaped.size() && escaped[end] >= '0' && escaped[end] <= '9')
                ++end;
            html += "<sup>" + escaped.substr(i + 1, end - i - 1) + "</sup>";
            // Stops on the last digit because the loop adds one more. For "x^10+1", '^' is at 1
            // and `end` is 4, so i becomes 3 and the next character handled is '+'.
            i = end - 1;
        } else {
            html += escaped[i];
        }
    }
    return html;
}

void write_markdown_sheet(std::ostream& out, const Sheet& sheet) {
    out << "# " << sheet.title << "\n\n";
    for (const std::string& p : sheet.intro)
        out << p << "\n\n";
    for (const SheetBlock& b : sheet.blocks) {
        out << "## " << b.heading << "\n\n";
        for (const std::string& p : b.before)
            out << p << "\n\n";
        write_markdown(out, b.header, b.rows);
        // These paragraphs begin with a newline instead of ending with an empty line, so that
        // consecutive ones are separated. The newline at the end of the block then sets off the
        // next heading.
        for (const std::string& p : b.after)
            out << '\n' << p << '\n';
        if (sheet.answers)
            out << "\nПроверка: `" << b.check_command << "`\n";
        out << '\n';
    }
}

void write_html_sheet(std::ostream& out, const Sheet& sheet,
                      const std::map<std::string, SheetPicture>& pictures) {
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << escape_html(sheet.title) << "</title>\n<style>\n"
        << print_style << "</style>\n</head>\n<body>\n";
    write_picture_store(out, sheet, pictures);
    out << "<h1>" << escape_html(sheet.title) << "</h1>\n";
    for (const std::string& p : sheet.intro)
        out << "<p>" << html_paragraph_text(p) << "</p>\n";
    // In print the style starts a new page before every section that follows another section, so
    // the first exercise stays on the page of the title and the intro. This relies on the sections
    // being direct neighbours: an element written between two of them would stop the rule from
    // matching.
    for (const SheetBlock& b : sheet.blocks) {
        out << "<section class=\"exercise\">\n<h2>" << escape_html(b.heading) << "</h2>\n";
        for (const std::string& p : b.before)
            out << "<p>" << html_paragraph_text(p) << "</p>\n";
        write_figure(out, b, pictures.at(b.picture));
        // An exercise sheet gets the tall cells to fill in, an answer key the ordinary ones.
        write_html_table(out, b.header, b.rows, !sheet.answers);
        for (const std::string& p : b.after)
            out << "<p>" << html_paragraph_text(p) << "</p>\n";
        if (sheet.answers)
            out << "<p>Проверка: <code>" << escape_html(b.check_command) << "</code></p>\n";
        out << "</section>\n";
    }
    out << "</body>\n</html>\n";
}

}  // namespace trace
