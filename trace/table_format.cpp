// SPDX-License-Identifier: MIT
#include "trace/table_format.h"

#include <algorithm>

namespace trace {

namespace {

// Each row is written with as many fields as it has, not fitted to the header, and a row without
// cells gives a bare line break.
void write_csv_row(std::ostream& out, const TableRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i != 0)
            out << ',';
        out << csv_field(row[i]);
    }
    out << "\r\n";
}

bool is_blank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Columns a code point takes on a terminal (-1, a byte that is no UTF-8, takes one).
std::size_t code_point_width(long code) {
    struct Range {
        long first, last;
    };
    // Combining marks and zero-width characters.
    static const Range zero[] = {{0x0300, 0x036f}, {0x0483, 0x0489}, {0x200b, 0x200f},
                                 {0x20d0, 0x20ff}, {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f}};
    // Wide characters: Hangul Jamo, CJK, Hangul syllables, full-width forms, emoji.
    static const Range wide[] = {{0x1100, 0x115f},   {0x2e80, 0x303e},  {0x3041, 0x33ff},
                                 {0x3400, 0x4dbf},   {0x4e00, 0x9fff},  {0xa000, 0xa4cf},
                                 {0xac00, 0xd7a3},   {0xf900, 0xfaff},  {0xfe30, 0xfe4f},
                                 {0xff00, 0xff60},   {0xffe0, 0xffe6},  {0x1f300, 0x1f64f},
                                 {0x1f900, 0x1f9ff}, {0x20000, 0x3fffd}};
    for (const Range& r : zero) {
        if (code >= r.first && code <= r.last)
            return 0;
    }
    for (const Range& r : wide) {
        if (code >= r.first && code <= r.last)
            return 2;
    }
    // The -1 of a byte that is no UTF-8 lies below every range, so it ends here too.
    return 1;
}

// Each name leaves ", " behind it, which the closing "--help" relies on; with no rules the list is
// "--help" alone.
std::string option_list(const std::vector<OptionRule>& options) {
    std::string list;
    for (const OptionRule& option : options)
        list += option.name + ", ";
    return list + "--help";
}

}  // namespace

void write_markdown(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows) {
    // A delimiter cell needs three dashes at least.
    std::vector<std::size_t> widths(header.size(), 3);
    // Cells past the end of the header have no column, so they don't count towards a width.
    auto widen = [&widths](const TableRow& row) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], display_width(row[i]));
    };
    widen(header);
    for (const TableRow& row : rows)
        widen(row);
    auto write_row = [&out, &widths](const TableRow& row) {
        out << '|';
        for (std::size_t i = 0; i < widths.size(); ++i) {
            // A row shorter than the header is filled up with empty cells; the extra cells of a
            // longer one are not printed.
            const std::string cell = i < row.size() ? row[i] : std::string();
            // The subtraction is unsigned and must not go below zero. That holds because widen()
            // has seen the header and all rows before the first line is written. In a column of
            // width 4 the cell "a" gets 3 blanks.
            out << ' ' << cell << std::string(widths[i] - display_width(cell), ' ') << " |";
        }
        out << '\n';
    };
    write_row(header);
    out << '|';
    for (std::size_t width : widths)
        out << ' ' << std::string(width, '-') << " |";
    out << '\n';
    for (const TableRow& row : rows)
        write_row(row);
}

std::size_t display_width(const std::string& text) {
    std::size_t width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        // next_code_point reports through `length` how many bytes it used; the loop advances by
        // that alone, so it has to be at least 1.
        width += code_point_width(next_code_point(text, i, length));
        i += length;
    }
    return width;
}

void write_csv(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows) {
    write_csv_row(out, header);
    for (const TableRow& row : rows)
        write_csv_row(out, row);
}

std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // For example, a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string fold_blanks(const std::string& text) {
    std::string folded;
    bool pending_blank = false;
    for (char c : text) {
        if (is_blank(c)) {
            // A blank is only remembered here and written once a further character follows, which
            // drops trailing blanks; while `folded` is empty it isn't even remembered, which drops
            // leading ones.
            pending_blank = !folded.empty();
            continue;
        }
        if (pending_blank)
            folded += ' ';
        pending_blank = false;
        folded += c;
    }
    return folded;
}

ParsedOptions parse_options(const std::vector<std::string>& args,
                            const std::vector<OptionRule>& options) {
    ParsedOptions parsed;
    // Help is looked for in a pass of its own, so it wins over any error in the other arguments,
    // and also when it stands where an option's value would.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            parsed.help = true;
    }
    if (parsed.help)
        return parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t eq = arg.find('=');
        // Without '=', `eq` is npos and substr keeps the whole argument. An argument that doesn't
        // start with "--" is never cut at '='.
        const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, eq) : arg;
        const OptionRule* option = nullptr;
        // The search doesn't stop at a match, so the last of several rules with the same name
        // applies.
        for (const OptionRule& s : options) {
            if (s.name == name)
                option = &s;
        }
        if (option == nullptr) {
            if (arg.rfind("-", 0) == 0) {
                parsed.error =
                    "unknown option " + quoted(arg) + "; allowed: " + option_list(options);
            } else {
                parsed.error =
                    "unexpected argument " + quoted(arg) + "; allowed: " + option_list(options);
            }
            return parsed;
        }
        // The name is already cut at '=', so "--a=1 --a 2" counts as a repetition.
        if (parsed.has(name)) {
            parsed.error = name + " is given more than once";
            return parsed;
        }
        if (!option->takes_value) {
            if (eq != std::string::npos) {
                parsed.error = name + " takes no value";
                return parsed;
            }
            // The empty entry is what makes has() true for a flag.
            parsed.values[name] = "";
            continue;
        }
        if (eq != std::string::npos) {
            // Only the first '=' separates: "--name=a=b" gives "a=b", and "--name=" gives an empty
            // value.
            parsed.values[name] = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like, even with a leading
            // "--", and the increment keeps the loop from reading it as an option.
            parsed.values[name] = args[++i];
        } else {
            parsed.error = name + " needs a value: " + option->allowed;
            return parsed;
        }
    }
    return parsed;
}

std::string parse_choice(const ParsedOptions& options, const std::string& name,
                         const std::vector<std::string>& allowed, std::string& error) {
    // `allowed` must not be empty, as its first entry is the default.
    if (!options.has(name))
        return allowed.front();
    const std::string& value = options.value(name);
    for (const std::string& choice : allowed) {
        if (value == choice)
            return value;
    }
    std::string list;
    // Three choices read "a, b or c". The first entry is tested before the last, so a single
    // choice gets no " or ".
    for (std::size_t i = 0; i < allowed.size(); ++i)
        list += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + allowed[i];
    // `error` is written only here and not cleared on success, so a caller that tests it has to
    // pass it in empty.
    error = name + " must be " + list + ", got " + quoted(value);
    return {};
}

bool parse_int_in(const std::string& text, int low, int high, int& value) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below can't
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9)
        return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    // `value` is left untouched whenever the result is false.
    if (n < low || n > high)
        return false;
    value = n;
    return true;
}

std::vector<int> digits_of(const std::string& text) {
    std::vector<int> digits;
    // There is no check here: the subtraction gives a digit only for '0' to '9', so the text has
    // to be validated beforehand.
    for (char c : text)
        digits.push_back(c - '0');
    return digits;
}

int bad_argument(std::ostream& err, const std::string& sub_command, const std::string& line) {
    err << "pcktrace " << sub_command << ": " << line << '\n';
    return 2;
}

}  // namespace trace
