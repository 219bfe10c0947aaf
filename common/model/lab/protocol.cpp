// SPDX-License-Identifier: MIT
#include "common/model/lab/protocol.h"

#include <zlib.h>

#include <cstdio>

#include "common/model/lab/json_io.h"
#include "common/model/quoting.h"

namespace lab {

using json_io::Allowed;
using json_io::Fault;
using json_io::Fields;
using json_io::json;
using json_io::ordered_json;

// Turns a lab record into checksummed JSON text and back, and builds the file names and the date
// and duration texts that go with it. Writing starts in protocol_text, which gathers the task,
// events and summary and adds the checksum last. Reading starts in read_protocol and runs in a
// fixed order: JSON, format and version, checksum, task, events, summary. The task must come
// before the events because its program decides which register names a prediction may hold. The
// readers report through one shared Fault, which becomes a message only at the end.
const char* const protocol_json_suffix = ".protocol.json";
const char* const protocol_html_suffix = ".protocol.html";

namespace {

// clang-format off
const json_io::Wording protocol_wording = {
    PCK_TRANSLATABLE("model", "Файл протокола «%1» не найден."),
    PCK_TRANSLATABLE("model", "Файл протокола «%1» не читается: %2."),
    PCK_TRANSLATABLE("model", "Файл протокола «%1» — не JSON: строка %2, столбец %3: %4."),
    PCK_TRANSLATABLE("model", "Файл «%1» — не протокол: в нём нет поля «format» со значением «pck-protocol»."),
    PCK_TRANSLATABLE("model", "Протокол «%1» записан в версии %2 формата, а эта программа читает версию %3. Нужна более новая программа."),
    PCK_TRANSLATABLE("model", "В протоколе «%1» нет поля «%2»."),
    PCK_TRANSLATABLE("model", "В протоколе «%1» поле «%2» = %3, а допустимо: %4."),
    PCK_TRANSLATABLE("model", "В протоколе «%1» неизвестное поле «%2»; здесь допустимы: %3."),
    PCK_TRANSLATABLE("model", "Протокол «%1» повреждён: контрольная сумма не совпадает с содержимым."),
};

// clang-format on

std::string crc_of(const json& object) {
    // Works on a copy because the checksum field must go before summing. The parameter is json,
    // which sorts its keys, and not ordered_json, so field order and indentation in the file do
    // not matter: {"b":1,"checksum":"x","a":2} is summed as {"a":2,"b":1}.
    json content = object;
    content.erase("checksum");
    // A plain dump() throws on a string that is not UTF-8, so callers pass only objects that came
    // out of the parser.
    const std::string bytes = content.dump();
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    char text[16];
    // Sums are compared as text, so the lower case and the padding to eight digits are part of the
    // format: 0x1a2b gives "crc32:00001a2b".
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return std::string("crc32:") + text;
}

// Starts from an explicit object: a default ordered_json is null, and an empty set of cells would
// be written as null instead of {}.
ordered_json cells_json(const Cells& cells) {
    ordered_json j = ordered_json::object();
    for (const auto& [name, text] : cells)
        j[name] = text;
    return j;
}

// Writes the time and kind of an event, then just the fields that kind uses. The names and the
// words for the choices must match the lists in read_event, which accepts no others, so a new
// field or kind has to be added in both functions.
ordered_json event_json(const Event& e) {
    ordered_json j;
    j["t"] = e.time;
    j["event"] = event_name(e.kind);
    switch (e.kind) {
        case EventKind::assembly:
            j["circuit"] = e.circuit;
            j["polynomial"] = e.polynomial;
            j["jumpers"] = e.jumpers;
            j["switches"] = e.switches;
            j["verdict"] = verdict_name(e.verdict);
            j["jumpers_right"] = e.jumpers_right;
            j["switches_right"] = e.switches_right;
            break;
        case EventKind::mode:
            j["mode"] = mode_name(e.mode);
            break;
        case EventKind::run:
            j["word"] = e.word;
            j["mode"] = mode_name(e.mode);
            j["steps"] = e.steps;
            break;
        case EventKind::clock:
            j["step"] = e.step;
            j["how"] = how_name(e.how);
            j["first_try"] = e.first_try;
            // read_event requires both fields for a predicted clock and lets the other clocks go
            // without them.
            if (e.how == ClockHow::predicted) {
                j["prediction"] = cells_json(e.prediction);
                j["wrong"] = e.wrong;
            }
            break;
        case EventKind::step_back:
            // Shares e.step with the clock event but goes under another name, since it counts the
            // clocks still done after the step back.
            j["steps_done"] = e.step;
            break;
        case EventKind::error:
            j["position"] = e.position;
            j["word"] = e.word;
            break;
        case EventKind::answer:
            j["answer"] = e.answer.kind == decoder::OutcomeKind::no_error    ? "no_error"
                          : e.answer.kind == decoder::OutcomeKind::corrected ? "corrected"
                                                                             : "uncorrectable";
            j["digit"] = e.answer.digit;
            j["right"] = e.right;
            break;
        case EventKind::run_end:
            j["result"] = e.result;
            j["lamp"] = e.lamp;
            break;
        // These kinds carry nothing beyond time and kind. They are listed instead of covered by a
        // default, so that a compiler's switch warning can point out a kind added later.
        case EventKind::hint:
        case EventKind::solution:
        case EventKind::work_end:
            break;
    }
    return j;
}

// Field names here and in read_summary must stay the same; the order is the order in the file, as
// ordered_json keeps it.
ordered_json summary_json(const Summary& s) {
    ordered_json j;
    j["assembly_checks"] = s.assembly_checks;
    j["assembly_tries"] = s.assembly_tries;
    j["assembled"] = s.assembled;
    j["within_tries"] = s.within_tries;
    j["hints"] = s.hints;
    j["solutions"] = s.solutions;
    j["solution_before_assembly"] = s.solution_before_assembly;
    j["clocks"] = s.clocks;
    j["clocks_right"] = s.clocks_right;
    j["runs_started"] = s.runs_started;
    j["runs_ended"] = s.runs_ended;
    j["answer"] = answer_score_name(s.answer);
    j["time_spent_ms"] = s.time_spent;
    j["ended"] = s.ended;
    return j;
}

// --- Reading.

constexpr std::int64_t max_millis = std::int64_t{1} << 50;
// Upper bound for the counters in a summary. The limit for times above it, 2^50 ms, is about 35
// 700 years, which leaves the 64-bit arithmetic of local_time_text far from overflow.
constexpr int max_count = 1000000;

// Fills `cells` from an object whose keys must be register names of the task's program. With no
// object to read, the result is whatever f.ok() says: an optional prediction that is absent passes
// and leaves `cells` as it was.
bool read_cells(Fields f, const std::vector<RegisterName>& registers, Cells& cells) {
    if (f.object() == nullptr)
        return f.ok();
    for (auto it = f.object()->begin(); it != f.object()->end(); ++it) {
        const RegisterName* reg = nullptr;
        for (const RegisterName& r : registers) {
            if (it.key() == r.name)
                reg = &r;
        }
        // The order of the tests matters: the register must be found before its count is used, and
        // the value must be a string before get<std::string>(), which throws on other types.
        if (reg == nullptr || !it->is_string() ||
            !cells_text_valid(it->get<std::string>(), static_cast<std::size_t>(reg->count))) {
            return f.bad(
                it.key(), *it,
                {PCK_TRANSLATABLE("model", "ячейки регистра символами 0, 1, «.», «?», «-»"), {}});
        }
        cells[it.key()] = it->get<std::string>();
    }
    return true;
}

// Reads one event in two stages: the kind and time, then the fields of that kind. Each branch
// first names its permitted fields, then reads them with their ranges. The caller looks at the
// shared fault, not at the returned value.
bool read_event(Fields f, Program program, Event& e) {
    std::string kind;
    f.choice("event",
             {"assembly", "hint", "solution", "mode", "run", "clock", "step_back", "error",
              "answer", "run_end", "work_end"},
             kind, true);
    f.integer("t", std::int64_t{0}, max_millis, e.time, true);
    // Must return here: a refused kind would otherwise fall through to the last branch and be read
    // as run_end.
    if (!f.ok())
        return false;
    const std::vector<RegisterName>& registers =
        program == Program::encoder ? encoder_registers() : decoder_registers();
    std::string text;
    if (kind == "assembly") {
        e.kind = EventKind::assembly;
        f.only({"t", "event", "circuit", "polynomial", "jumpers", "switches", "verdict",
                "jumpers_right", "switches_right"});
        f.integer("circuit", 1, 6, e.circuit, true);
        f.integer("polynomial", 0, 4, e.polynomial, true);
        f.text("jumpers", e.jumpers, true, 10);
        f.text("switches", e.switches, true, 4);
        f.choice("verdict", {"accepted", "other_polynomial", "rejected"}, text, true);
        // A refused word also ends in the last alternative, here and in the similar choices below.
        // That value goes nowhere, because the fault makes protocol_from_json return nothing.
        e.verdict = text == "accepted"           ? AssemblyVerdict::accepted
                    : text == "other_polynomial" ? AssemblyVerdict::other_polynomial
                                                 : AssemblyVerdict::rejected;
        f.boolean("jumpers_right", e.jumpers_right, true);
        f.boolean("switches_right", e.switches_right, true);
    } else if (kind == "hint" || kind == "solution" || kind == "work_end") {
        e.kind = kind == "hint"       ? EventKind::hint
                 : kind == "solution" ? EventKind::solution
                                      : EventKind::work_end;
        f.only({"t", "event"});
    } else if (kind == "mode" || kind == "run") {
        e.kind = kind == "mode" ? EventKind::mode : EventKind::run;
        if (e.kind == EventKind::mode) {
            f.only({"t", "event", "mode"});
        } else {
            f.only({"t", "event", "word", "mode", "steps"});
            f.text("word", e.word, true, 7);
            f.integer("steps", 1, 99, e.steps, true);
        }
        f.choice("mode", {"demonstration", "self-check"}, text, true);
        e.mode = text == "self-check" ? RunMode::self_check : RunMode::demonstration;
    } else if (kind == "clock") {
        e.kind = EventKind::clock;
        f.only({"t", "event", "step", "how", "first_try", "prediction", "wrong"});
        f.integer("step", 1, 99, e.step, true);
        f.choice("how", {"watched", "predicted", "shown"}, text, true);
        e.how = text == "watched"     ? ClockHow::watched
                : text == "predicted" ? ClockHow::predicted
                                      : ClockHow::shown;
        f.boolean("first_try", e.first_try, true);
        // Says whether the two fields are required, not whether they may appear: on a watched or
        // shown clock they may be left out, but when present they are checked and read all the
        // same.
        const bool predicted = e.how == ClockHow::predicted;
        read_cells(f.sub("prediction", predicted), registers, e.prediction);
        if (const json* wrong = f.array("wrong", predicted)) {
            for (const json& name : *wrong) {
                // The length is in bytes. is_string() comes first because get<std::string>()
                // throws on another type.
                if (!name.is_string() || name.get<std::string>().size() > 16)
                    return f.bad("wrong", *wrong, {PCK_TRANSLATABLE("model", "имена ячеек"), {}});
                e.wrong.push_back(name.get<std::string>());
            }
        }
    } else if (kind == "step_back") {
        e.kind = EventKind::step_back;
        f.only({"t", "event", "steps_done"});
        // Zero is allowed here, unlike a clock's step, which starts at 1: after going back from
        // the first clock none is done.
        f.integer("steps_done", 0, 99, e.step, true);
    } else if (kind == "error") {
        e.kind = EventKind::error;
        f.only({"t", "event", "position", "word"});
        f.integer("position", 1, 7, e.position, true);
        f.text("word", e.word, true, 7);
    } else if (kind == "answer") {
        e.kind = EventKind::answer;
        f.only({"t", "event", "answer", "digit", "right"});
        f.choice("answer", {"no_error", "corrected", "uncorrectable"}, text, true);
        e.answer.kind = text == "no_error"    ? decoder::OutcomeKind::no_error
                        : text == "corrected" ? decoder::OutcomeKind::corrected
                                              : decoder::OutcomeKind::uncorrectable;
        // The range depends on the answer read just above: 1 to 7 for a corrected digit, and
        // exactly 0 for the other two, which name no digit.
        f.integer("digit", e.answer.kind == decoder::OutcomeKind::corrected ? 1 : 0,
                  e.answer.kind == decoder::OutcomeKind::corrected ? 7 : 0, e.answer.digit, true);
        f.boolean("right", e.right, true);
    } else {
        // The choice at the top leaves only run_end for this branch.
        e.kind = EventKind::run_end;
        f.only({"t", "event", "result", "lamp"});
        f.text("result", e.result, true, 7);
        f.boolean("lamp", e.lamp, true);
    }
    return f.ok();
}

// Checks each number against its own range only; the counts are compared neither with one another
// nor with the events.
bool read_summary(Fields f, Summary& s) {
    f.only({"assembly_checks", "assembly_tries", "assembled", "within_tries", "hints", "solutions",
            "solution_before_assembly", "clocks", "clocks_right", "runs_started", "runs_ended",
            "answer", "time_spent_ms", "ended"});
    f.integer("assembly_checks", 0, max_count, s.assembly_checks, true);
    f.integer("assembly_tries", 0, max_count, s.assembly_tries, true);
    f.boolean("assembled", s.assembled, true);
    f.boolean("within_tries", s.within_tries, true);
    f.integer("hints", 0, max_count, s.hints, true);
    f.integer("solutions", 0, max_count, s.solutions, true);
    f.boolean("solution_before_assembly", s.solution_before_assembly, true);
    f.integer("clocks", 0, 99, s.clocks, true);
    f.integer("clocks_right", 0, 99, s.clocks_right, true);
    f.integer("runs_started", 0, max_count, s.runs_started, true);
    f.integer("runs_ended", 0, max_count, s.runs_ended, true);
    std::string answer;
    f.choice("answer", {"none", "right", "wrong"}, answer, true);
    s.answer = answer == "right"   ? AnswerScore::right
               : answer == "wrong" ? AnswerScore::wrong
                                   : AnswerScore::none;
    f.integer("time_spent_ms", std::int64_t{0}, max_millis, s.time_spent, true);
    f.boolean("ended", s.ended, true);
    return f.ok();
}

// Builds the protocol from parsed JSON or returns nothing with `fault` filled in. Format and
// version come first, so that a foreign or newer file is reported as such and not as damaged or
// full of unknown fields.
std::optional<Protocol> protocol_from_json(const json& object, Fault& fault) {
    Fields f(&object, "", fault);
    if (!json_io::check_format(f, "pck-protocol", protocol_format_version, fault))
        return std::nullopt;
    f.only({"format", "version", "program", "program_version", "language", "student", "task",
            "started", "utc_offset_minutes", "events", "summary", "checksum"});
    // The content first, so that an edited field is called damage, not a bad value.
    std::string checksum;
    // The sum written by crc_of is 14 characters long, "crc32:" and eight digits, so it fits the
    // limit of 20.
    f.text("checksum", checksum, true, 20);
    if (!f.ok())
        return std::nullopt;
    if (checksum != crc_of(object)) {
        fault.problem = FileProblem::damaged;
        return std::nullopt;
    }
    std::string program;
    f.choice("program", {"tessaril", "morvelin"}, program, true);
    Student student;
    std::string version, language;
    f.text("program_version", version, true, 40);
    f.choice("language", {"ru", "en"}, language, true);
    Fields who = f.sub("student", true);
    who.only({"name", "group"});
    who.text("name", student.name, true, 100);
    who.text("group", student.group, true, 100);
    const json* task_object = f.find("task", true);
    std::optional<Task> task;
    // A missing task has already been reported by find(), so only a value of the wrong type needs
    // its own message here.
    if (task_object != nullptr && !task_object->is_object())
        f.bad("task", *task_object, {PCK_TRANSLATABLE("model", "объект JSON { … }"), {}});
    else if (task_object != nullptr)
        task = json_io::task_from_json(*task_object, "task", fault);
    // From here on `task` holds a value; the lines below dereference it without asking again.
    if (!f.ok())
        return std::nullopt;
    // The program is named twice, at the top level and inside the task, and the two must agree.
    // The message offers the task's program as the one permitted value, in quotes; its "%1" has no
    // words to translate.
    if (program != program_name(task->program)) {
        f.bad("program", *f.find("program", true),
              {"%1", {std::string("\"") + program_name(task->program) + "\""}});
        return std::nullopt;
    }
    Millis started = 0;
    int offset = 0;
    f.integer("started", std::int64_t{0}, max_millis, started, true);
    // At most one day either way, in minutes: -1440 to 1440.
    f.integer("utc_offset_minutes", -24 * 60, 24 * 60, offset, true);
    Record record(*task, started, offset);
    std::vector<Event> events;
    if (const json* list = f.array("events", true)) {
        // The loop stops at the first bad event because the nested Fields write to the same fault
        // that f.ok() looks at. The path, such as "events[3]", tells the reader of the message
        // which event it was.
        for (std::size_t i = 0; i < list->size() && f.ok(); ++i) {
            const std::string path = "events[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                f.bad(path, (*list)[i], {PCK_TRANSLATABLE("model", "объект JSON { … }"), {}});
                break;
            }
            Event e;
            read_event(Fields(&(*list)[i], path, fault), task->program, e);
            events.push_back(e);
        }
    }
    Summary summary;
    read_summary(f.sub("summary", true), summary);
    if (!f.ok())
        return std::nullopt;
    // The events go into the record only after the summary has passed too, so a protocol is
    // returned whole or not at all.
    record.restore_events(std::move(events));
    return Protocol{student, version, language, std::move(record), summary};
}

// Counts code points, not bytes, and sets `controls` if one is a control: below 0x20, 0x7f, or
// 0x80 to 0x9f. "Пётр" is 8 bytes and counts as 4.
std::size_t characters(const std::string& text, bool& controls) {
    std::size_t count = 0;
    controls = false;
    for (std::size_t i = 0; i < text.size(); ++count) {
        std::size_t length = 0;
        const long code = next_code_point(text, i, length);
        controls = controls || code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f);
        i += length;
    }
    return count;
}

}  // namespace

bool student_field_accepted(const std::string& text) {
    bool controls = false;
    const std::size_t count = characters(text, controls);
    // An empty text is refused by the last test as well, since nothing is found in it. The limit
    // of 100 is the one protocol_from_json sets for both fields.
    return !controls && count <= 100 && text.find_first_not_of(" \t") != std::string::npos;
}

Protocol make_protocol(const Record& record, const Student& student,
                       const std::string& program_version, const std::string& language) {
    // The summary is computed here and stored, not worked out on writing. protocol_text writes the
    // stored one, so a protocol read from a file keeps its summary when written again.
    return Protocol{student, program_version, language, record, record.summary()};
}

std::string protocol_text(const Protocol& p) {
    const Record& r = p.record;
    // ordered_json keeps the fields in the order they are set below, which is the order a person
    // sees in the file.
    ordered_json j;
    j["format"] = "pck-protocol";
    j["version"] = protocol_format_version;
    j["program"] = program_name(r.task().program);
    j["program_version"] = p.program_version;
    j["language"] = p.language;
    j["student"] = {{"name", p.student.name}, {"group", p.student.group}};
    j["task"] = json_io::task_json(r.task());
    j["started"] = r.started();
    j["utc_offset_minutes"] = r.utc_offset_minutes();
    ordered_json events = ordered_json::array();
    for (const Event& e : r.events())
        events.push_back(event_json(e));
    j["events"] = events;
    j["summary"] = summary_json(p.summary);
    // Names typed by the student may hold any text; a byte that is no UTF-8 is replaced
    // rather than stop the protocol from being written, the same for the checksum.
    j["checksum"] = crc_of(json::parse(j.dump(-1, ' ', false, json::error_handler_t::replace)));
    return j.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::string protocol_checksum(const std::string& text) {
    json object;
    Fault fault;
    if (!json_io::parse(text, object, fault))
        return {};
    // crc_of leaves out any checksum already in the text, so the result is the same whether that
    // one is right, wrong or absent.
    return crc_of(object);
}

ProtocolReading read_protocol(const std::string& text, const std::string& file_name,
                              const Translator& lookup) {
    ProtocolReading reading;
    Fault fault;
    json object;
    if (json_io::parse(text, object, fault))
        reading.protocol = protocol_from_json(object, fault);
    // Failed parsing and refused content meet here: `error` is filled exactly when `protocol` is
    // empty.
    if (!reading.protocol)
        reading.error = json_io::file_error(fault, file_name, protocol_wording, lookup);
    return reading;
}

FileError missing_protocol_file(const std::string& file_name, const Translator& lookup) {
    Fault fault;
    fault.problem = FileProblem::missing;
    return json_io::file_error(fault, file_name, protocol_wording, lookup);
}

FileError unreadable_protocol_file(const std::string& file_name, const std::string& reason,
                                   const Translator& lookup) {
    // The fault is filled by hand, so that a file that could not be opened or read gets its
    // message from the same wording table as one with bad content.
    Fault fault;
    fault.problem = FileProblem::unreadable;
    fault.detail = reason;
    return json_io::file_error(fault, file_name, protocol_wording, lookup);
}

std::string protocol_file_stem(const Protocol& p) {
    std::string stem;
    // Appends a text, keeping word characters and turning each run of others into a single '_'. It
    // looks at the last character of the stem, so a typed '_' counts too: "Иванов,  Пётр" becomes
    // "Иванов_Пётр", and "a_ b" becomes "a_b".
    auto add = [&stem](const std::string& text) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 0;
            const long code = next_code_point(text, i, length);
            // '-' is kept, so a group such as "ИВТ-21" stays as typed. Characters from 0x80 to
            // 0xbf, « (0xab) for one, pass neither this test nor the next.
            const bool ascii_word = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                                    (code >= 'a' && code <= 'z') || code == '-' || code == '_';
            // Letters of other scripts stay; controls, formatting and bidirectional marks,
            // blanks and punctuation do not.
            const bool other_letter = code >= 0xc0 && !(code >= 0x2000 && code <= 0x2bff) &&
                                      !(code >= 0x3000 && code <= 0x303f) && code != 0xfeff &&
                                      !(code >= 0xfff0 && code <= 0xffff);
            if (ascii_word || other_letter) {
                stem.append(text, i, length);
            } else if (stem.empty() || stem.back() != '_') {
                stem += '_';
            }
            i += length;
        }
    };
    add(p.student.name);
    stem += '-';
    add(p.student.group);
    const Task& task = p.record.task();
    stem += "-variant-" + std::to_string(task.variant);
    // Exercise 0 is left out of the name; exercise 2 of variant 7 gives "-variant-7-2".
    if (task.exercise != 0)
        stem += "-" + std::to_string(task.exercise);
    // Cut at a character boundary so that the name stays UTF-8.
    if (stem.size() > 100) {
        // `keep` is the end of the last whole character within 100 bytes. If 99 bytes are used and
        // the next letter takes two, 99 + 2 is over the limit and the cut falls at 99.
        std::size_t keep = 0;
        for (std::size_t i = 0; i < stem.size();) {
            std::size_t length = 0;
            next_code_point(stem, i, length);
            if (i + length > 100)
                break;
            i += length;
            keep = i;
        }
        stem.resize(keep);
    }
    // An empty name or one of punctuation alone would leave a separator in front: "!!" and "A-1"
    // give "_-A-1-variant-7", which becomes "A-1-variant-7". Coming after the cut, this can only
    // shorten the stem.
    while (!stem.empty() && (stem.front() == '-' || stem.front() == '_'))
        stem.erase(0, 1);
    return stem.empty() ? "protocol" : stem;
}

std::string local_time_text(Millis time, int utc_offset_minutes) {
    // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
    const std::int64_t seconds = time / 1000 + std::int64_t{utc_offset_minutes} * 60;
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division rounds toward zero, so a moment before 1970 needs a day borrowed. Time 0 at offset
    // -60 is -3600 s: day 0 with rest -3600 becomes day -1 with rest 82800, that is 1969-12-31
    // 23:00.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Moves day 0 to 1 March of year 0. With years starting in March, the leap day falls at the
    // end of a year and shifts no other month. 2024-05-14 is day 19857, here 739325.
    days += 719468;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The subtraction for
    // negative days makes the division round down. Day 739325 is in era 5, with 8840 days left
    // over.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes the leap days out before dividing by 365: (8840 - 6) / 365 gives year 24 of the era.
    // The last term matters only on the era's final day, 146096, which would otherwise count as
    // year 400 instead of 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five of them from there take 153 days, which is where the
    // fractions come from. Day 74 of the year gives mp 2 and day 74 - 61 + 1 = 14, so 14 May.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year that began the calendar year before, so
    // they need one more.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest % 3600 / 60));
    return text;
}

std::string duration_text(Millis length, const Translator& lookup) {
    // A negative length counts as zero, and parts of a second are dropped.
    const std::int64_t seconds = length < 0 ? 0 : length / 1000;
    const std::string h = std::to_string(seconds / 3600);
    char m[8], s[8];
    std::snprintf(m, sizeof m, "%02lld", static_cast<long long>(seconds % 3600 / 60));
    std::snprintf(s, sizeof s, "%02lld", static_cast<long long>(seconds % 60));
    // 3912000 ms is 3912 s and gives "1 ч 05 мин 12 с". Below an hour the minutes lead and are not
    // padded, so 65 s gives "1 мин 05 с".
    if (seconds >= 3600)
        return fill_text(lookup(PCK_TRANSLATABLE("model", "%1 ч %2 мин %3 с")), {h, m, s});
    return fill_text(lookup(PCK_TRANSLATABLE("model", "%1 мин %2 с")),
                     {std::to_string(seconds / 60), s});
}

}  // namespace lab
