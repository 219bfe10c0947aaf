// SPDX-License-Identifier: MIT
// The lab work's texts under English: the task file's messages, the decoder's outcome,
// answer and delivery, and the protocol's page are composed of translated pieces only.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "common/model/lab/page.h"
#include "common/model/lab/report.h"
#include "common/platform/translations.h"
#include "decoder/model/outcome.h"
#include "tests/model/lab/student.h"
#include "tests/support/languages.h"

namespace {

// The models hand out std::string, and fromStdString reads it as UTF-8, so Russian letters reach
// has_cyrillic intact.
bool cyrillic(const std::string& text) {
    return pck_test::has_cyrillic(QString::fromStdString(text));
}

TEST(LabTexts, AreEnglishUnderEnglish) {
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::english);
    const Translator english = platform::model_piece;
    // Each text is wrong in its own way: empty, an array instead of an object, another format
    // name, version 3, scheme 9, a polynomial "x", an unexpected key "x", no encoder section. The
    // loop asks only for some English message, not for a particular one.
    const char* const bad_tasks[] = {
        "",
        "[1]",
        R"({"format": "pck-protocol", "version": 1})",
        R"({"format": "pck-task", "version": 3})",
        R"({"format": "pck-task", "version": 1, "program": "tessaril", "variant": 1,
            "encoder": {"scheme": 9}})",
        R"({"format": "pck-task", "version": 1, "program": "tessaril", "variant": 1,
            "encoder": {"scheme": 1, "polynomial": "x", "information": "1"}})",
        R"({"format": "pck-task", "version": 1, "program": "tessaril", "variant": 1, "x": 1})",
        R"({"format": "pck-task", "version": 1, "program": "tessaril", "variant": 1})",
    };
    for (const char* text : bad_tasks) {
        SCOPED_TRACE(text);
        const std::string message = lab::read_task(text, "t.json", english).error.message;
        // An empty message holds no Cyrillic and would pass the next check, so it is ruled out
        // first.
        EXPECT_FALSE(message.empty());
        EXPECT_FALSE(cyrillic(message)) << message;
    }
    EXPECT_FALSE(cyrillic(lab::unreadable_task_file("t", "Permission denied", english).message));

    const decoder::RunOutcome outcomes[] = {decoder::no_error_outcome(),
                                            decoder::corrected_outcome(6),
                                            decoder::uncorrectable_outcome()};
    for (const decoder::RunOutcome& o : outcomes) {
        EXPECT_FALSE(cyrillic(decoder::answer_text(o, english)));
        EXPECT_FALSE(cyrillic(decoder::outcome_text(o, english)));
        EXPECT_FALSE(
            cyrillic(decoder::answer_verdict_text(decoder::no_error_outcome(), o, english)));
        EXPECT_FALSE(cyrillic(decoder::result_panel_text(o, {1, 0, 1, 1}, std::nullopt, english)));
    }
    // The two combinations differ in their last two symbols, 11 against 00, which is why the text
    // below speaks of two errors although the outcome passed in is a correction. "Sent 1011" is
    // the last four symbols of 1001011.
    const decoder::Combination sent{1, 0, 0, 1, 0, 1, 1};
    const decoder::Combination received{1, 0, 0, 1, 0, 0, 0};
    const decoder::Delivery d =
        decoder::compare_delivery(sent, received, {1, 0, 0, 0}, decoder::corrected_outcome(3), 1);
    EXPECT_EQ(decoder::delivery_text(d, english),
              "Sent 1011, delivered 1000: two errors cannot be corrected with the code (7,4)");

    lab_test::Script script;
    script.wrong_first = {9};
    const lab::Protocol p = lab_test::protocol_of(
        lab_test::decoder_work(lab_test::worked_decoder_task(), script), "Ivanov", "CS-1");
    const std::string page = lab::protocol_page(p, {}, english);
    EXPECT_FALSE(cyrillic(page)) << page;
    // A page without Cyrillic could still lack its contents, so one translated phrase must be
    // found in it.
    EXPECT_NE(page.find("Clocks right at the first try"), std::string::npos);
}

}  // namespace
