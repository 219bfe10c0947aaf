// SPDX-License-Identifier: MIT
// The protocol's machine-readable form: written and read back unchanged, its checksum
// catching damage, its version and fields checked; and the replay of a work with the
// model, which agrees with an honest record and names every edit of one.
#include "common/model/lab/protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/model/lab/replay.h"
#include "tests/model/lab/student.h"

namespace {

using lab::EventKind;
using lab::FileProblem;
using lab_test::Script;

// The checksum test edits this protocol by its literal text, so the script matters there: one
// wrong clock out of seven is what makes "clocks_right" 6. Change the script and those edits may
// no longer be found.
lab::Protocol encoder_protocol() {
    Script script;
    script.wrong_first = {3};
    script.hint = true;
    return lab_test::protocol_of(lab_test::encoder_work(lab_test::worked_encoder_task(), script));
}

// Stepping back after clock 10 puts a repeated clock into the record, so the round trip also
// covers events that do not simply count upwards.
lab::Protocol decoder_protocol() {
    Script script;
    script.wrong_first = {9};
    script.step_back_after = 10;
    return lab_test::protocol_of(lab_test::decoder_work(lab_test::worked_decoder_task(), script));
}

// Changes the first occurrence only. When the text to replace is absent the test is marked as
// failed and the text comes back unchanged, since replacing at npos would throw. EXPECT is used
// because ASSERT cannot return from a function with a result.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(Protocol, IsReadBackAsItWasWritten) {
    for (const lab::Protocol& written : {encoder_protocol(), decoder_protocol()}) {
        const std::string text = lab::protocol_text(written);
        const lab::ProtocolReading read = lab::read_protocol(text, "p.protocol.json");
        // Stops here on an error, because the protocol is dereferenced on the next line and is
        // there only after a successful reading.
        ASSERT_TRUE(read.error.ok()) << read.error.message;
        const lab::Protocol& p = *read.protocol;
        EXPECT_EQ(p.student, written.student);
        EXPECT_EQ(p.program_version, "2.0.0");
        EXPECT_EQ(p.language, "ru");
        EXPECT_EQ(p.record.task(), written.record.task());
        EXPECT_EQ(p.record.started(), lab_test::start_time);
        EXPECT_EQ(p.record.utc_offset_minutes(), lab_test::utc_offset);
        EXPECT_EQ(p.record.events(), written.record.events());
        // The summary read from the file is compared with one worked out afresh from the record,
        // so the stored figures and the events have to tell the same story.
        EXPECT_EQ(p.summary, written.record.summary());
        // The same text again: nothing is lost or added on the way.
        EXPECT_EQ(lab::protocol_text(p), text);
        EXPECT_EQ(text.substr(text.size() - 1), "\n");
    }
}

TEST(Protocol, TheChecksumCatchesDamageButNotAnotherLayout) {
    const std::string text = lab::protocol_text(encoder_protocol());
    // Computed from the complete text, which already holds the checksum, and still expected to
    // equal the stored value: writing the sum into the file must not alter it.
    const std::string sum = lab::protocol_checksum(text);
    ASSERT_EQ(sum.size(), 14u);
    EXPECT_NE(text.find("\"checksum\": \"" + sum + "\""), std::string::npos);

    // An editor that lays the file out anew changes no content.
    std::string relaid;
    // Tabs are dropped and line breaks become blanks. JSON does not allow either raw inside a
    // string, so only the space between tokens changes and the values stay as they were.
    for (char c : text) {
        if (c != '\t')
            relaid += c == '\n' ? ' ' : c;
    }
    EXPECT_TRUE(lab::read_protocol(relaid, "p").error.ok());

    // field changed  ->  the file is damaged
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"\"name\": \"Иванов Пётр\"", "\"name\": \"Иванов Петр\""},
        {"\"clocks_right\": 6", "\"clocks_right\": 7"},
        {"\"first_try\": true", "\"first_try\": false"},
        {"\"t\": 1715671930000", "\"t\": 1715671930001"},
    };
    // Each edit leaves valid JSON with fields of the right type, down to one letter of a name or
    // one millisecond of a time. Nothing but the checksum can give it away, so the expected
    // problem is damage and not a bad field.
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(from);
        const lab::ProtocolReading r = lab::read_protocol(replaced(text, from, to), "p.json");
        EXPECT_EQ(r.error.problem, FileProblem::damaged);
        EXPECT_EQ(r.error.message,
                  "Протокол «p.json» повреждён: контрольная сумма не совпадает с содержимым.");
    }
    // Without its checksum a protocol is not read either.
    const std::string unsummed = replaced(text, "\"checksum\": \"" + sum + "\"", "\"x\": 0");
    // The checksum is swapped for a field the format does not know, and it is that unknown field
    // which gets reported.
    EXPECT_EQ(lab::read_protocol(unsummed, "p").error.problem, FileProblem::unknown_field);
    // Half the text leaves the JSON unclosed, so parsing fails before there is a checksum to
    // compare.
    const std::string cut = text.substr(0, text.size() / 2);
    const lab::ProtocolReading half = lab::read_protocol(cut, "p.json");
    EXPECT_EQ(half.error.problem, FileProblem::malformed);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message depends on where the cut falls.
    EXPECT_EQ(half.error.message.rfind("Файл протокола «p.json» — не JSON: строка ", 0), 0u);
}

TEST(Protocol, OtherVersionsAndKindsAreNamed) {
    const std::string text = lab::protocol_text(encoder_protocol());
    // The checksum is not renewed after the edit, yet the answer must be the newer version and not
    // damage: a reader that compared sums first could mislead the user about a file from a later
    // program.
    const lab::ProtocolReading newer =
        lab::read_protocol(replaced(text, "\"version\": 1", "\"version\": 2"), "p.json");
    EXPECT_EQ(newer.error.problem, FileProblem::newer_version);
    EXPECT_EQ(newer.error.message,
              "Протокол «p.json» записан в версии 2 формата, а эта программа читает версию 1. "
              "Нужна более новая программа.");
    // A task file is well-formed JSON of the same program, so it has to be told apart by its kind
    // and not reported as malformed.
    const lab::ProtocolReading task =
        lab::read_protocol(lab::task_text(lab_test::worked_encoder_task()), "t.json");
    EXPECT_EQ(task.error.problem, FileProblem::not_this_kind);
    EXPECT_EQ(lab::missing_protocol_file("a.json").message, "Файл протокола «a.json» не найден.");
}

TEST(Protocol, FileNamesAreSafeWhateverWasTyped) {
    // name  group  ->  stem
    const struct {
        const char* name;
        const char* group;
        // Separators, dots, blanks and control characters turn into underscores, a run of them
        // into a single one, and those at the start of a name are dropped: "../../etc/passwd"
        // gives "etc_passwd". A group of just "." still yields "_", so that part of the stem is
        // not empty.
        const char* stem;
    } cases[] = {
        {"Иванов Пётр", "ИВТ-21", "Иванов_Пётр-ИВТ-21-variant-7"},
        {"../../etc/passwd", "g", "etc_passwd-g-variant-7"},
        {"a/b\\c:d", ".", "a_b_c_d-_-variant-7"},
        {"\xe2\x80\xae"
         "evil",
         "x\ny", "evil-x_y-variant-7"},
        {"O'Brien  Jr.", "CS 1", "O_Brien_Jr_-CS_1-variant-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Protocol p = encoder_protocol();
        // The student is set directly, past the check of typed fields, so the stem has to cope
        // with names that check would refuse.
        p.student = {c.name, c.group};
        EXPECT_EQ(lab::protocol_file_stem(p), c.stem);
    }
    lab::Protocol p = encoder_protocol();
    // The last letter takes two bytes in UTF-8, and the limit of 100 below is in bytes, not
    // letters.
    p.student = {std::string(200, 'x') + "Ж", "g"};
    EXPECT_LE(lab::protocol_file_stem(p).size(), 100u);
    EXPECT_TRUE(lab::student_field_accepted("Иванов Пётр"));
    EXPECT_FALSE(lab::student_field_accepted("   "));
    EXPECT_FALSE(lab::student_field_accepted(""));
    EXPECT_FALSE(lab::student_field_accepted("a\nb"));
    EXPECT_FALSE(lab::student_field_accepted(std::string(101, 'x')));
}

TEST(Protocol, TimesAsThePageWritesThem) {
    EXPECT_EQ(lab::local_time_text(lab_test::start_time, lab_test::utc_offset), "2024-05-14 10:32");
    EXPECT_EQ(lab::local_time_text(0, 0), "1970-01-01 00:00");
    // Times are milliseconds since 1970 in UTC and the offset is in minutes. Sixty minutes west of
    // a leap day's midnight is still the day before, so the date has to be worked out after the
    // offset is added.
    EXPECT_EQ(lab::local_time_text(951782400000, -60), "2000-02-28 23:00");  // 29 Feb 00:00 UTC
    EXPECT_EQ(lab::duration_text(65000), "1 мин 05 с");
    // 3725 s is 1 h, 2 min and 5 s. Units after the first are padded to two digits, and hours
    // appear only once there are some, as the 65 s above show.
    EXPECT_EQ(lab::duration_text(3725000), "1 ч 02 мин 05 с");
}

// --- The replay.

TEST(Replay, AnHonestRecordAgreesWithTheModelAndTheTask) {
    // One script with as many detours as possible: an empty and a wrong but admissible assembly, a
    // hint, the solution, missed clocks, a shown clock and a step back. None of these is a
    // disagreement as long as it is recorded as it happened.
    Script many;
    many.wrong_assemblies = {"0000000", "0101011"};
    many.hint = true;
    many.solution = true;
    many.wrong_first = {2, 7};
    many.shown = {4};
    many.step_back_after = 5;
    const lab::Task encoder_task = lab_test::worked_encoder_task();
    const lab::Task decoder_task = lab_test::worked_decoder_task();
    const lab::Record records[] = {
        lab_test::encoder_work(encoder_task, Script{}),
        lab_test::encoder_work(encoder_task, many),
        lab_test::decoder_work(decoder_task, Script{}),
        lab_test::decoder_work(decoder_task, many),
    };
    for (const lab::Record& record : records) {
        const lab::Replay r = lab::check_protocol(lab_test::protocol_of(record));
        EXPECT_TRUE(r.disagreements.empty()) << r.disagreements.front();
        // Repeated clocks do not add entries: the replay keeps one per step of the task, even
        // where the events hold several tries at it.
        EXPECT_EQ(r.clocks.size(), static_cast<std::size_t>(lab::task_steps(record.task())));
    }
    const lab::Replay e = lab::replay(records[1]);
    EXPECT_EQ(e.result, "0111001");
    // The jumpers are those of the accepted assembly, not of the two wrong ones tried before it.
    EXPECT_EQ(e.jumpers, "0110011");
    // The task's run as the model has it, with the first try at each clock.
    EXPECT_EQ(e.clocks[2].state.at("check"), "-110");
    // The list starts at 0, so index 2 is clock 3: three code cells are filled and four are still
    // empty.
    EXPECT_EQ(e.clocks[2].state.at("code"), "001....");
    EXPECT_EQ(e.clocks[1].how, lab::ClockHow::predicted);
    EXPECT_EQ(e.clocks[1].wrong, std::vector<std::string>{"code0"});
    // Clock 4 was shown to the student, but only after a wrong prediction, and the first try is
    // what counts here.
    EXPECT_EQ(e.clocks[3].how, lab::ClockHow::predicted);
    EXPECT_TRUE(e.clocks[0].wrong.empty());
    const lab::Replay d = lab::replay(records[2]);
    EXPECT_EQ(d.result, "1011");
    ASSERT_TRUE(d.outcome.has_value());
    // The received word 1001001 is X^6 + X^3 + 1, which leaves X^2 + X + 1 modulo g(X). X^5 leaves
    // the same remainder, so the wrong digit is the sixth, counting from X^0 as the first.
    EXPECT_EQ(*d.outcome, decoder::corrected_outcome(6));
    EXPECT_EQ(*d.answer, decoder::corrected_outcome(6));
    EXPECT_EQ(d.clocks[8].state.at("e"), "1");
}

// The first event of a kind in a record, to edit.
lab::Event& first(lab::Record& record, std::vector<lab::Event>& events, EventKind kind,
                  int nth = 0) {
    // The copy lives in the caller's vector, and the returned reference points into it, so it
    // holds only until that vector is refilled or resized. The record itself stays unchanged until
    // the events are restored into it.
    events = record.events();
    for (lab::Event& e : events) {
        // The counter goes down only on events of the wanted kind, so nth 2 means the third clock
        // event, whatever lies between.
        if (e.kind == kind && nth-- == 0)
            return e;
    }
    ADD_FAILURE() << "no event " << lab::event_name(kind);
    return events.front();
}

TEST(Replay, EveryEditOfARecordIsNamed) {
    struct Case {
        const char* what;
        bool decoder;
        std::function<void(lab::Record&)> edit;
        // Part of a message that must turn up among the disagreements; it need not be the complete
        // text, nor the first one found.
        std::string disagreement;
    };
    auto edit_event = [](EventKind kind, int nth, std::function<void(lab::Event&)> change) {
        // Captured by value, because the returned function is called long after the parameters of
        // this one are gone.
        return [kind, nth, change](lab::Record& r) {
            std::vector<lab::Event> events;
            change(first(r, events, kind, nth));
            r.restore_events(events);
        };
    };
    const Case cases[] = {
        {"a rejected check recorded as accepted", false,
         edit_event(EventKind::assembly, 0,
                    [](lab::Event& e) { e.verdict = lab::AssemblyVerdict::accepted; }),
         "event 1 (assembly): recorded as accepted, the model says rejected"},
        {"a wrong prediction recorded as right", false,
         edit_event(EventKind::clock, 2, [](lab::Event& e) { e.wrong.clear(); }),
         "event 8 (clock 3): recorded wrong cells none, the model finds code0"},
        {"a right prediction recorded with another prediction", false,
         edit_event(EventKind::clock, 0, [](lab::Event& e) { e.prediction["check"] = "-111"; }),
         "event 6 (clock 1): recorded wrong cells none, the model finds check2 check4"},
        {"a second try passed off as the first", false,
         edit_event(EventKind::clock, 3, [](lab::Event& e) { e.first_try = true; }),
         "event 9 (clock 3): recorded as the first try, it was met before"},
        {"a run on another word", false,
         edit_event(EventKind::run, 0, [](lab::Event& e) { e.word = "1000"; }),
         "event 5 (run): on the word 1000, the task's is 1001"},
        {"another code word", false,
         edit_event(EventKind::run_end, 0, [](lab::Event& e) { e.result = "1111111"; }),
         "recorded result 1111111, the model gives 0111001"},
        {"a clock skipped", false,
         [](lab::Record& r) {
             std::vector<lab::Event> events = r.events();
             // Index 5 is event 6, the first clock. With it gone, clock 2 moves up to be event 6
             // while the run still waits for clock 1.
             events.erase(events.begin() + 5);
             r.restore_events(events);
         },
         "event 6 (clock 2): the run is at clock 1"},
        {"times out of order", false,
         edit_event(EventKind::hint, 0, [](lab::Event& e) { e.time = 0; }),
         "event 2 (hint): its time is before the step that comes first"},
        {"the answer recorded as right", true,
         edit_event(EventKind::answer, 0,
                    [](lab::Event& e) { e.answer = decoder::no_error_outcome(); }),
         "recorded as right, the model says wrong"},
        {"another polynomial on the decoder", true,
         edit_event(EventKind::assembly, 1, [](lab::Event& e) { e.polynomial = 2; }),
         "with polynomial 2, the task's is g(X) = X^3 + X + 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        script.wrong_assemblies = {c.decoder ? "0000000" : "0000000"};
        script.hint = true;
        // The event numbers expected above rest on this script: assembly, hint, assembly, mode and
        // run are events 1 to 5, clocks 1 and 2 are 6 and 7, and the missed clock 3 takes both 8
        // and 9.
        script.wrong_first = {3};
        lab::Task task =
            c.decoder ? lab_test::worked_decoder_task() : lab_test::worked_encoder_task();
        lab::Record record =
            c.decoder ? lab_test::decoder_work(task, script) : lab_test::encoder_work(task, script);
        // The record must agree before it is edited, or a disagreement found afterwards would
        // prove nothing about the edit.
        ASSERT_TRUE(lab::replay(record).disagreements.empty());
        c.edit(record);
        const std::vector<std::string> found = lab::replay(record).disagreements;
        ASSERT_FALSE(found.empty());
        bool named = false;
        for (const std::string& d : found)
            named = named || d.find(c.disagreement) != std::string::npos;
        EXPECT_TRUE(named) << found.front();
    }
}

TEST(Replay, TheTaskItselfDecides) {
    // A record made for one task does not agree with another.
    const lab::Record record = lab_test::encoder_work(lab_test::worked_encoder_task(), Script{});
    lab::Task other = record.task();
    other.polynomial = 2;
    // The task is given at construction, so the events are carried into a new record that keeps
    // the start and the offset. Only the polynomial differs.
    lab::Record moved(other, record.started(), record.utc_offset_minutes());
    moved.restore_events(record.events());
    const lab::Replay r = lab::replay(moved);
    ASSERT_FALSE(r.disagreements.empty());
    EXPECT_EQ(r.disagreements.front(),
              "event 1 (assembly): recorded as accepted, the model says other_polynomial");

    // Hints under a task that forbids them, and a demonstration under a fixed self-check.
    lab::Task strict = lab_test::worked_encoder_task();
    // The scripted student takes the hint regardless of the rule, which is what lets the replay
    // find it. With no wrong assembly before it, the hint is event 1 and the mode event 3.
    strict.rules.hint = false;
    Script script;
    script.hint = true;
    script.mode = RunMode::demonstration;
    const std::vector<std::string> found =
        lab::replay(lab_test::encoder_work(strict, script)).disagreements;
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], "event 1 (hint): the task does not allow hints");
    EXPECT_EQ(found[1], "event 3 (mode): the task fixes the mode to self-check");

    // The written summary is checked against the record.
    lab::Protocol p =
        lab_test::protocol_of(lab_test::encoder_work(lab_test::worked_encoder_task(), Script{}));
    // The events are untouched and give 7 right clocks, so the summary is the single thing to
    // disagree about. It belongs to the protocol, which is why check_protocol is called here and
    // not replay.
    p.summary.clocks_right = 3;
    EXPECT_EQ(lab::check_protocol(p).disagreements,
              std::vector<std::string>{"the summary does not agree with the record"});
}

}  // namespace
