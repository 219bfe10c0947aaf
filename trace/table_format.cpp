#include "trace/table_format.h"

#include <algorithm>

namespace trace {

namespace {

void write_csv_row(std::ostream& out, const TableRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i != 0)
            out << ',';
        out << csv_field(row[i]);
    }
    out << '\n';
}

bool is_blank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The code point of the UTF-8 sequence at text[at] and its length in bytes; -1 (length 1)
// for a byte that starts no well-formed sequence (a stray continuation byte, a cut or
// overlong sequence, a surrogate, a value past U+10FFFF).
long next_code_point(const std::string& text, std::size_t at, std::size_t& length) {
    length = 1;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return lead;
    // Lead byte ranges of the 2-, 3- and 4-byte forms, the bits they carry and the lowest
    // code point each form may hold.
    struct Form {
        unsigned char first, last, bits;
        std::size_t count;
        long lowest;
    };
    static const Form forms[] = {
        {0xc2, 0xdf, 0x1f, 2, 0x80}, {0xe0, 0xef, 0x0f, 3, 0x800}, {0xf0, 0xf4, 0x07, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : forms) {
        if (lead >= f.first && lead <= f.last)
            form = &f;
    }
    if (form == nullptr)
        return -1;
    const std::size_t count = form->count;
    long code = lead & form->bits;
    if (at + count > text.size())
        return -1;
    for (std::size_t k = 1; k < count; ++k) {
        if ((byte(at + k) & 0xc0) != 0x80)
            return -1;
        code = (code << 6) | (byte(at + k) & 0x3f);
    }
    if (code < form->lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return -1;
    length = count;
    return code;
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
    return 1;
}

// prefix followed by value in `digits` lowercase hex digits ("\x1b", "\u0085").
std::string hex_escape(const char* prefix, long value, int digits) {
    static const char hex[] = "0123456789abcdef";
    std::string escape = prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        escape += hex[(value >> shift) & 0xf];
    return escape;
}

// How a code point (-1: a byte that is no UTF-8) is shown between the quotes of quoted(),
// or empty when it shows as itself.
std::string escape_of(long code, unsigned char byte) {
    switch (code) {
        case -1:
            return hex_escape("\\x", byte, 2);
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        case '\'':
            return "\\'";
        default:
            break;
    }
    if (code < 0x20 || code == 0x7f)
        return hex_escape("\\x", code, 2);
    // The C1 controls: some terminals act on them as on the start of an escape sequence.
    if (code >= 0x80 && code <= 0x9f)
        return hex_escape("\\u", code, 4);
    return {};
}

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
            const std::string cell = i < row.size() ? row[i] : std::string();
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
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            parsed.help = true;
    }
    if (parsed.help)
        return parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t eq = arg.find('=');
        const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, eq) : arg;
        const OptionRule* option = nullptr;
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
        if (parsed.has(name)) {
            parsed.error = name + " is given more than once";
            return parsed;
        }
        if (!option->takes_value) {
            if (eq != std::string::npos) {
                parsed.error = name + " takes no value";
                return parsed;
            }
            parsed.values[name] = "";
            continue;
        }
        if (eq != std::string::npos) {
            parsed.values[name] = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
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
    if (!options.has(name))
        return allowed.front();
    const std::string& value = options.value(name);
    for (const std::string& choice : allowed) {
        if (value == choice)
            return value;
    }
    std::string list;
    for (std::size_t i = 0; i < allowed.size(); ++i)
        list += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + allowed[i];
    error = name + " must be " + list + ", got " + quoted(value);
    return {};
}

bool parse_int_in(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 9)
        return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high)
        return false;
    value = n;
    return true;
}

std::vector<int> digits_of(const std::string& text) {
    std::vector<int> digits;
    for (char c : text)
        digits.push_back(c - '0');
    return digits;
}

bool is_bits(const std::string& text, std::size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text) {
        if (c != '0' && c != '1')
            return false;
    }
    return true;
}

std::string quoted(const std::string& text) {
    std::string shown;
    std::size_t shown_length = 0;  // in characters on the terminal
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        const long code = next_code_point(text, i, length);
        const std::string piece = escape_of(code, static_cast<unsigned char>(text[i]));
        const std::size_t piece_length = piece.empty() ? 1 : piece.size();
        if (shown_length + piece_length > quoted_length_limit) {
            shown += "…";
            break;
        }
        shown += piece.empty() ? text.substr(i, length) : piece;
        shown_length += piece_length;
        i += length;
    }
    return "'" + shown + "'";
}

int bad_argument(std::ostream& err, const std::string& sub_command, const std::string& line) {
    err << "pcktrace " << sub_command << ": " << line << '\n';
    return 2;
}

}  // namespace trace
