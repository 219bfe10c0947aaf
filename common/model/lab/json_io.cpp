// SPDX-License-Identifier: MIT
#include "common/model/lab/json_io.h"

#include <algorithm>

#include "common/model/quoting.h"

namespace lab::json_io {

namespace {

// Parses a lab file's JSON, reads its fields under type and range checks, and turns the first
// fault into a message for the user. The usual path is parse, then check_format, then Fields
// readers, with file_error at the end if something failed. A Fields and those made from it by
// sub() share one Fault by reference, and a recorded problem makes later reads return without
// replacing it. Fields also points into the parsed JSON, so both the JSON and the Fault must
// outlive it.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        next_code_point(text, i, length);
        i += length;
        ++count;
    }
    return count;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "\u00ab" : ", \u00ab") + name + "\u00bb";
    return text;
}

}  // namespace

Fields::Fields(const json* object, std::string path, Fault& fault)
    : object_(object), path_(std::move(path)), fault_(fault) {}

std::string Fields::path(const std::string& name) const {
    return path_.empty() ? name : path_ + "." + name;
}

bool Fields::only(std::initializer_list<const char*> names) {
    // A Fields over nothing has no fields to object to, so the check passes unless an earlier
    // fault stands.
    if (!ok() || object_ == nullptr)
        return ok();
    // The search stops at the first unknown key. nlohmann::json iterates its keys in sorted order,
    // so of two unknown fields the one that sorts first is reported, wherever it stands in the
    // file.
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&it](const char* name) { return it.key() == name; });
        if (!known) {
            fault_.problem = FileProblem::unknown_field;
            fault_.field = path(it.key());
            fault_.value = shown_value(*it);
            fault_.known.assign(names.begin(), names.end());
            return false;
        }
    }
    return true;
}

const json* Fields::find(const char* name, bool required) {
    // nullptr can mean an earlier fault, a missing required field or an absent optional one.
    // Callers tell them apart by returning ok(), which is true just for the last case.
    if (!ok())
        return nullptr;
    if (object_ != nullptr) {
        const auto it = object_->find(name);
        if (it != object_->end())
            return &*it;
    }
    // A Fields over nothing gets here too: reading a required "hint" below an absent optional
    // "rules" records rules.hint as missing.
    if (required) {
        fault_.problem = FileProblem::missing_field;
        fault_.field = path(name);
    }
    return nullptr;
}

bool Fields::bad(const std::string& name, const json& value, const Allowed& allowed) {
    // The first fault wins; a later one would hide the place where reading went wrong. The result
    // is false either way, so readers can return this call directly.
    if (!ok())
        return false;
    fault_.problem = FileProblem::bad_value;
    fault_.field = path(name);
    fault_.value = shown_value(value);
    fault_.allowed = allowed;
    return false;
}

bool Fields::text(const char* name, std::string& out, bool required, std::size_t max_characters) {
    const json* value = find(name, required);
    if (value == nullptr)
        return ok();
    // The limit counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8 but
    // counts as one character.
    if (!value->is_string() || characters(value->get<std::string>()) > max_characters) {
        return bad(name, *value,
                   {PCK_TRANSLATABLE("model", "строка не длиннее %1 символов"),
                    {std::to_string(max_characters)}});
    }
    out = value->get<std::string>();
    return true;
}

bool Fields::integer(const char* name, std::int64_t low, std::int64_t high, std::int64_t& out,
                     bool required) {
    const json* value = find(name, required);
    if (value == nullptr)
        return ok();
    const Allowed allowed{PCK_TRANSLATABLE("model", "целое число от %1 до %2"),
                          {std::to_string(low), std::to_string(high)}};
    // A number written with a fraction or exponent is stored as floating point, so 3.0 is refused
    // even though its value is whole.
    if (!value->is_number_integer())
        return bad(name, *value, allowed);
    // The parser stores non-negative numbers as unsigned. They are compared as unsigned, because
    // 18446744073709551615 read as int64 would become -1 and could pass a range that starts below
    // zero. The cast of `high` expects a bound of zero or more. `low` is compared just when
    // positive: a negative one would turn into a huge number and refuse valid values.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high) ||
            (low > 0 && u < static_cast<std::uint64_t>(low)))
            return bad(name, *value, allowed);
    } else if (value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
        return bad(name, *value, allowed);
    }
    out = value->get<std::int64_t>();
    return true;
}

bool Fields::integer(const char* name, int low, int high, int& out, bool required) {
    // Starting from `out` lets an absent optional field write the caller's default back unchanged.
    // A value that was read lies between two int bounds, so narrowing it loses nothing.
    std::int64_t wide = out;
    if (!integer(name, std::int64_t{low}, std::int64_t{high}, wide, required))
        return false;
    out = static_cast<int>(wide);
    return true;
}

bool Fields::boolean(const char* name, bool& out, bool required) {
    const json* value = find(name, required);
    if (value == nullptr)
        return ok();
    if (!value->is_boolean())
        return bad(name, *value, {PCK_TRANSLATABLE("model", "true или false"), {}});
    out = value->get<bool>();
    return true;
}

bool Fields::choice(const char* name, std::initializer_list<const char*> choices, std::string& out,
                    bool required) {
    const json* value = find(name, required);
    if (value == nullptr)
        return ok();
    // A value of another type and an unlisted string both fall through to the same fault, which
    // lists the choices.
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        for (const char* c : choices) {
            if (text == c) {
                out = text;
                return true;
            }
        }
    }
    std::string list;
    for (const char* c : choices)
        list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
    // The quoted choices travel as an argument of a bare "%1", so the lookup gets no choice names
    // to translate.
    return bad(name, *value, {"%1", {list}});
}

bool Fields::bits(const char* name, std::size_t count, std::string& out, bool required,
                  const Allowed& allowed) {
    const json* value = find(name, required);
    if (value == nullptr)
        return ok();
    if (!value->is_string() || !is_bits(value->get<std::string>(), count))
        return bad(name, *value, allowed);
    out = value->get<std::string>();
    return true;
}

Fields Fields::sub(const char* name, bool required) {
    const json* value = find(name, required);
    if (value != nullptr && !value->is_object()) {
        bad(name, *value, {PCK_TRANSLATABLE("model", "объект JSON { … }"), {}});
        // Dropping the wrongly typed value makes the result a Fields over nothing. Its readers
        // then return false because of the fault just recorded.
        value = nullptr;
    }
    return Fields(value, path(name), fault_);
}

const json* Fields::array(const char* name, bool required) {
    const json* value = find(name, required);
    if (value != nullptr && !value->is_array()) {
        bad(name, *value, {PCK_TRANSLATABLE("model", "массив JSON [ … ]"), {}});
        return nullptr;
    }
    return value;
}

std::string shown_value(const json& value) {
    // dump() keeps the quotes of strings, so the message tells "1" from 1.
    return escaped(value.dump());
}

bool parse(const std::string& text, json& out, Fault& fault) {
    try {
        out = json::parse(text);
    } catch (const json::parse_error& e) {
        fault.problem = FileProblem::malformed;
        // e.byte counts from 1, with 0 for an unknown place, and can point one past the end when
        // the text breaks off. The result is an offset from 0, clamped to the text. For "{\n  x"
        // with byte 5, `at` is 4, one newline lies before it, and the line is 2.
        const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        fault.line = 1 + static_cast<int>(std::count(
                             text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        // The search starts before `at`, so a newline at the fault itself still belongs to the
        // line it ends. In "{\n  x" the newline is at 1, `from` is 2, two blanks precede the x,
        // and the column is 3.
        const std::size_t line_start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = line_start == std::string::npos || at == 0 ? 0 : line_start + 1;
        fault.column = 1 + static_cast<int>(characters(text.substr(from, at - from)));
        // The parser's own words, without its prefix and its place.
        std::string words = e.what();
        const std::size_t column = words.find("column ");
        // The description follows the first ": " after the column number. If the message has no
        // such mark, it is kept whole.
        const std::size_t colon = words.find(": ", column == std::string::npos ? 0 : column);
        if (colon != std::string::npos)
            words = words.substr(colon + 2);
        // The cut at 160 is in bytes and comes before escaping, so the escaped detail can be
        // longer.
        fault.detail = escaped(words.size() > 160 ? words.substr(0, 160) : words);
        return false;
    }
    // An array or a bare number is valid JSON, but it has no fields to read.
    if (!out.is_object()) {
        fault.problem = FileProblem::not_this_kind;
        return false;
    }
    return true;
}

FileError file_error(const Fault& fault, const std::string& file_name, const Wording& wording,
                     const Translator& lookup) {
    FileError error;
    error.problem = fault.problem;
    error.field = fault.field;
    error.value = fault.value;
    error.line = fault.line;
    error.column = fault.column;
    const std::string file = escaped(file_name);
    switch (fault.problem) {
        case FileProblem::none:
            break;
        case FileProblem::missing:
            error.message = fill_text(lookup(wording.missing), {file});
            break;
        case FileProblem::unreadable:
            error.message = fill_text(lookup(wording.unreadable), {file, fault.detail});
            break;
        case FileProblem::malformed:
            error.message = fill_text(
                lookup(wording.malformed),
                {file, std::to_string(fault.line), std::to_string(fault.column), fault.detail});
            break;
        case FileProblem::not_this_kind:
            error.message = fill_text(lookup(wording.not_this_kind), {file});
            break;
        case FileProblem::newer_version:
            error.message = fill_text(lookup(wording.newer_version),
                                      {file, std::to_string(fault.version), fault.detail});
            break;
        case FileProblem::missing_field:
            error.message = fill_text(lookup(wording.missing_field), {file, fault.field});
            break;
        case FileProblem::bad_value: {
            // The inner template is translated and filled first, then enters the outer message as
            // its fourth argument. "целое число от %1 до %2" with "1" and "30" becomes "целое
            // число от 1 до 30".
            std::string allowed = lookup(fault.allowed.text);
            for (std::size_t i = 0; i < fault.allowed.args.size(); ++i) {
                const std::string mark = "%" + std::to_string(i + 1);
                const std::size_t at = allowed.find(mark);
                if (at != std::string::npos)
                    allowed.replace(at, mark.size(), fault.allowed.args[i]);
            }
            error.message =
                fill_text(lookup(wording.bad_value), {file, fault.field, fault.value, allowed});
            break;
        }
        case FileProblem::unknown_field:
            error.message =
                fill_text(lookup(wording.unknown_field), {file, fault.field, joined(fault.known)});
            break;
        case FileProblem::damaged:
            error.message = fill_text(lookup(wording.damaged), {file});
            break;
    }
    return error;
}

bool check_format(Fields& fields, const char* format, int readable, Fault& fault) {
    // "format" is read as optional so that a file without it is reported as another kind of file,
    // not as one with a missing field. It comes before "version", because a version number means
    // nothing in a foreign file.
    const json* found = fields.find("format", false);
    if (!fields.ok())
        return false;
    if (found == nullptr || !found->is_string() || found->get<std::string>() != format) {
        fault.problem = FileProblem::not_this_kind;
        fault.detail = found != nullptr && found->is_string() ? found->get<std::string>() : "";
        return false;
    }
    std::int64_t version = 0;
    if (!fields.integer("version", 1, std::int64_t{1} << 31, version, true))
        return false;
    // With readable 1, a file of version 2 stops here; 2 and "1" become the found and readable
    // versions in the message. An older version passes, so telling versions apart is left to the
    // caller.
    if (version > readable) {
        fault.problem = FileProblem::newer_version;
        fault.version = static_cast<int>(version);
        fault.detail = std::to_string(readable);
        return false;
    }
    return true;
}

}  // namespace lab::json_io
