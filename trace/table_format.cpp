#include "trace/table_format.h"

namespace trace {

namespace {

void write_markdown_row(std::ostream& out, const TableRow& row) {
    out << '|';
    for (const std::string& cell : row)
        out << ' ' << cell << " |";
    out << '\n';
}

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

std::string option_list(const std::vector<OptionRule>& options) {
    std::string list;
    for (const OptionRule& option : options)
        list += option.name + ", ";
    return list + "--help";
}

}  // namespace

void write_markdown(std::ostream& out, const TableRow& header, const std::vector<TableRow>& rows) {
    write_markdown_row(out, header);
    out << '|';
    for (std::size_t i = 0; i < header.size(); ++i)
        out << "---|";
    out << '\n';
    for (const TableRow& row : rows)
        write_markdown_row(out, row);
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
                parsed.error = "unknown option '" + arg + "'; allowed: " + option_list(options);
            } else {
                parsed.error =
                    "unexpected argument '" + arg + "'; allowed: " + option_list(options);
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
    return "'" + text + "'";
}

int bad_argument(std::ostream& err, const std::string& sub_command, const std::string& line) {
    err << "pcktrace " << sub_command << ": " << line << '\n';
    return 2;
}

}  // namespace trace
