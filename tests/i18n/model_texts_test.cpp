// SPDX-License-Identifier: MIT
// The texts of the models (messages, captions, menu items, verdicts), which the windows
// show: every one is marked for translation where it is written, every one the models hand
// out has an English translation, and under Russian each stays exactly as written.
#include "common/platform/translations.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <set>
#include <string>
#include <vector>

#include "common/model/field_rules.h"
#include "decoder/model/codes.h"
#include "decoder/model/command_line.h"
#include "decoder/model/input.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "encoder/model/input.h"
#include "encoder/model/schemes.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "tests/support/languages.h"

namespace {

using pck_test::has_cyrillic;

// One text to look up. The tests use `where` only to say in a failure which text it was; `text` is
// both the key of the lookup and the wording expected under Russian.
struct ModelText {
    std::string where;
    std::string text;
};

// Everything the models give the windows to show, over all their arguments.
std::vector<ModelText> model_texts() {
    // These texts do not depend on a scheme, row or polynomial number, so one entry each is
    // enough. A new fixed text has to be added here by hand, or the translation test does not see
    // it.
    std::vector<ModelText> texts = {
        {"initial step caption", initial_step_caption},
        {"step caption prefix", step_caption_prefix},
        {"encoder rejection", encoder::rejection_text},
        {"encoder rejection caption", encoder::rejection_caption},
        {"encoder acceptance caption", encoder::accepted_caption},
        {"encoder input error", encoder::input_error_text},
        {"encoder input error caption", encoder::input_error_caption},
        {"encoder run end", encoder::run_end_text},
        {"encoder run end caption", encoder::run_end_caption},
        {"decoder jumper label", decoder::jumper_verdict_label},
        {"decoder switch label", decoder::switch_verdict_label},
        {"decoder verdict right", decoder::verdict_text(true)},
        {"decoder verdict wrong", decoder::verdict_text(false)},
        {"decoder input error", decoder::input_error_text},
        {"decoder input error caption", decoder::input_error_caption},
        {"decoder run end", decoder::run_finished_text},
        {"decoder run end caption", decoder::run_finished_caption},
        {"code (7,4)", decoder::code_text(74)},
        {"code (7,3)", decoder::code_text(73)},
    };
    // Captions and acceptances are built per argument, so each combination is listed: with six
    // schemes and R admissible rows this adds 6 caption entries and 6 × R acceptance entries.
    for (int n = 1; n <= 6; ++n) {
        texts.push_back({"caption of scheme " + std::to_string(n), encoder::scheme_caption(n)});
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            texts.push_back(
                {"acceptance, scheme " + std::to_string(n) + " row " + std::to_string(row),
                 encoder::acceptance_text(n, row)});
        }
    }
    // Polynomials are numbered from 1, so the last one is polynomial_count itself.
    for (int p = 1; p <= decoder::polynomial_count; ++p) {
        texts.push_back(
            {"menu item of polynomial " + std::to_string(p), decoder::polynomial_item_text(p)});
    }
    return texts;
}

TEST(ModelTexts, EveryOneHasAnEnglishTranslationAndStaysAsWrittenInRussian) {
    pck_test::LanguageGuard guard;
    // The texts are collected once, before the language is first switched, and the same strings
    // then serve as keys under both languages.
    const std::vector<ModelText> texts = model_texts();
    for (const ModelText& t : texts) {
        SCOPED_TRACE(t.where + ": " + t.text);
        // An empty text would satisfy the Cyrillic check and the Russian round trip while showing
        // the reader nothing.
        ASSERT_FALSE(t.text.empty());
        platform::set_language(platform::Language::english);
        const QString english = platform::model_text(t.text);
        // A text without a translation would presumably still show its Russian letters here; the
        // next check catches a translation that is there but blank.
        EXPECT_FALSE(has_cyrillic(english)) << english.toStdString();
        EXPECT_FALSE(english.trimmed().isEmpty());
        platform::set_language(platform::Language::russian);
        // Russian is the language the texts are written in, so the lookup must give back the key
        // itself, down to blanks at its ends.
        EXPECT_EQ(platform::model_text(t.text).toStdString(), t.text);
    }
}

TEST(ModelTexts, StepCaptionsAreTheTranslatedWordsAndTheNumber) {
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::russian);
    // The range takes in one-digit and two-digit numbers, which step_number_text pads differently.
    for (int steps = 0; steps <= 14; ++steps) {
        SCOPED_TRACE(steps);
        // How a window composes the caption gives exactly the model's own caption.
        EXPECT_EQ((platform::model_text(step_caption_prefix) +
                   QString::fromStdString(step_number_text(steps)))
                      .toStdString(),
                  step_caption(steps));
    }
    platform::set_language(platform::Language::english);
    EXPECT_EQ(platform::model_text(initial_step_caption), QStringLiteral("Simulation Step - 0"));
    // The number takes two places: 3 is followed by a blank and 14 is not, while the initial
    // caption above ends right after its 0. The blank belongs to the expected text, so trimming it
    // would fail this check.
    EXPECT_EQ(
        platform::model_text(step_caption_prefix) + QString::fromStdString(step_number_text(3)),
        QStringLiteral("Simulation Step - 3 "));
    EXPECT_EQ(
        platform::model_text(step_caption_prefix) + QString::fromStdString(step_number_text(14)),
        QStringLiteral("Simulation Step - 14"));
    // Texts the models leave unmarked are the same in every language.
    EXPECT_EQ(platform::model_text(decoder::polynomial_text(2)),
              QStringLiteral("g(X) = X^3 + X^2 + 1"));
}

TEST(ModelTexts, PromptsOfAPassedWordNameTheCodeInTheLanguageOfTheRun) {
    // The prompt is composed of a translated sentence and the code it names: both pieces
    // go through the lookup, or an English prompt would name "ПЦК ( 7, 4 )".
    pck_test::LanguageGuard guard;
    platform::set_language(platform::Language::english);
    // The check sits inside this helper, so the calls below that drop its result still test
    // something: every prompt passed through it must be free of Cyrillic.
    const auto english = [](const std::string& text) {
        const QString shown = QString::fromStdString(text);
        EXPECT_FALSE(has_cyrillic(shown)) << text;
        return shown;
    };
    // The flag says whether the word came from the encoder, and the prompts are tried with both
    // values.
    for (const bool from_encoder : {false, true}) {
        SCOPED_TRACE(from_encoder);
        // This word names its code, 73, and leaves the polynomial at 0. The words in the inner
        // loop do the opposite: code 0 and a polynomial from 1 up, so both ways of naming the code
        // reach the prompts.
        const decoder::ReceivedWord code_only{{1, 0, 1, 1, 0, 0, 0}, 73, 0, from_encoder};
        EXPECT_TRUE(english(decoder::start_prompt(code_only, platform::model_piece))
                        .endsWith(QStringLiteral(": Code ( 7, 3 )")));
        // Here the code stands inside the sentence and more follows the comma, so the test looks
        // for it anywhere in the prompt, whereas the start prompt must end with it.
        EXPECT_TRUE(english(decoder::input_prompt(code_only, 1, platform::model_piece))
                        .contains(QStringLiteral(": Code ( 7, 3 ), ")));
        for (int polynomial = 1; polynomial <= decoder::polynomial_count; ++polynomial) {
            const decoder::ReceivedWord word{{1, 0, 1, 1, 0, 0, 0}, 0, polynomial, from_encoder};
            english(decoder::start_prompt(word, platform::model_piece));
            // The choice starts at 0, one below the first polynomial number, so the prompt is also
            // composed for a value that names no polynomial.
            for (int chosen = 0; chosen <= decoder::polynomial_count; ++chosen)
                english(decoder::input_prompt(word, chosen, platform::model_piece));
        }
    }
    platform::set_language(platform::Language::russian);
    const decoder::ReceivedWord typed{{1, 0, 1, 1, 0, 0, 0}, 74, 0, false};
    // Under Russian the whole sentence is compared, which also fixes the punctuation between the
    // two pieces.
    EXPECT_EQ(decoder::start_prompt(typed, platform::model_piece),
              "Выберите ПЦК. Комбинация из командной строки: ПЦК ( 7, 4 )");
}

// --- Every Russian text in the models' sources is marked where it is written.

struct Literal {
    // The characters between the quotes as they stand in the source: an escape keeps its backslash
    // and is not decoded.
    std::string text;
    // Counted from 1, the line on which the literal begins; used to point at it in a failure.
    int line;
    // Known only after the whole source is read, because the closing bracket of the macro comes
    // after the literal.
    bool marked;
};

bool is_ascii(const std::string& text) {
    for (const char c : text) {
        // char may be signed, and then the bytes of a UTF-8 Russian letter are negative and would
        // never reach 0x80; the cast brings them into 128..255.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The string literals of a C++ source with a non-ASCII byte, and whether each is the text
// of PCK_TRANSLATABLE("model", ...). Comments are skipped; blanks and line breaks between
// the tokens do not matter.
std::vector<Literal> russian_literals(const std::string& source) {
    std::vector<Literal> literals;
    // PCK_TRANSLATABLE("model", "Ввод") as the second literal found becomes
    // PCK_TRANSLATABLE("model",@1@), however it was spaced or broken over lines.
    std::string code;  // the source without comments and blanks, such literals as @N@
    int line = 1;
    std::size_t i = 0;
    // Looking one character ahead at the very end of the source gives '\0' instead of reading past
    // it.
    const auto at = [&source](std::size_t k) { return k < source.size() ? source[k] : '\0'; };
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\n')
            ++line;
        if (c == '/' && at(i + 1) == '/') {
            // Stops on the line break without consuming it, so the next turn of the outer loop
            // counts the line.
            while (i < source.size() && source[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < source.size() && !(source[i] == '*' && at(i + 1) == '/')) {
                // Line breaks inside a block comment never reach the count at the top of the loop,
                // so they are counted here.
                line += source[i] == '\n' ? 1 : 0;
                ++i;
            }
            i += 2;
            continue;
        }
        // Character literals are read the same way as strings; otherwise the quote in '"' would
        // open a string and shift every literal after it.
        if (c == '"' || c == '\'') {
            std::string text;
            std::size_t k = i + 1;
            while (k < source.size() && source[k] != c) {
                // A backslash is taken together with the character after it, so an escaped quote
                // does not end the literal.
                if (source[k] == '\\')
                    text += source[k++];
                text += source[k++];
            }
            const std::string quoted = std::string(1, c) + text + std::string(1, c);
            // Only non-ASCII strings become numbered placeholders. The rest are copied with their
            // quotes, which keeps "model" readable for the search below.
            if (c == '"' && !is_ascii(text)) {
                code += "@" + std::to_string(literals.size()) + "@";
                literals.push_back({text, line, false});
            } else {
                code += quoted;
            }
            i = k + 1;
            continue;
        }
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r')
            code += c;
        ++i;
    }
    for (std::size_t n = 0; n < literals.size(); ++n) {
        // The bracket right after the placeholder is part of the match: two adjacent literals give
        // @4@@5@) and neither counts as marked. The closing @ keeps number 1 from matching number
        // 11.
        const std::string marked = "PCK_TRANSLATABLE(\"model\",@" + std::to_string(n) + "@)";
        literals[n].marked = code.find(marked) != std::string::npos;
    }
    return literals;
}

TEST(ModelTexts, TheScanFindsUnmarkedTexts) {
    // Six literals are expected: the two in comments are skipped and "ok" is ASCII. The first two
    // are marked, the second across a line break. The third has no macro, the fourth has another
    // context, and the last two are halves of one split text, which the scan does not accept.
    const std::vector<Literal> found = russian_literals(
        "// \"Ошибка\" in a comment\n"
        "const char* a = PCK_TRANSLATABLE(\"model\", \"Ошибка\");\n"
        "const char* b = PCK_TRANSLATABLE(\"model\",\n    \"Ввод\");\n"
        "const char* c = \"Сообщение\"; /* \"Ошибка\" */\n"
        "const char* d = PCK_TRANSLATABLE(\"other\", \"Сообщение\");\n"
        "const char* e = PCK_TRANSLATABLE(\"model\", \"Схема \" \"собрана\");\n"
        "char f = '\"'; const char* g = \"ok\";\n");
    ASSERT_EQ(found.size(), 6u);
    const bool expected[] = {true, true, false, false, false, false};
    for (std::size_t n = 0; n < found.size(); ++n) {
        SCOPED_TRACE(found[n].text);
        EXPECT_EQ(found[n].marked, expected[n]);
    }
    EXPECT_EQ(found[2].line, 5);
}

TEST(ModelTexts, EveryRussianTextInTheModelSourcesIsMarked) {
    // Compared with the whole literal, so a longer text that merely contains one of these names
    // must still be marked.
    const std::set<std::string> circuit_symbols = {"Кл1", "Кл2", "Кл3", "РПС", "РИС",
                                                   "РС",  "РПК", "КЛС", "БУ"};
    int files = 0;
    for (const char* folder :
         {"common/model", "common/model/lab", "encoder/model", "decoder/model"}) {
        // The iterator does not go into subfolders, which is why common/model/lab is listed beside
        // common/model. A new subfolder of a model has to be added to the list too.
        QDirIterator it(QStringLiteral(PCK_SOURCE_DIR "/") + QString::fromLatin1(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            for (const Literal& literal : russian_literals(file.readAll().toStdString())) {
                // The names of the parts, which the pictures write in every language, are
                // circuit symbols like g0: a text that explains them fills them in as they are.
                if (circuit_symbols.count(literal.text) != 0)
                    continue;
                EXPECT_TRUE(literal.marked)
                    << path.toStdString() << ":" << literal.line << ": \"" << literal.text
                    << "\" is not marked PCK_TRANSLATABLE(\"model\", ...)";
            }
        }
    }
    // A wrong source path would give the iterator nothing to visit and the test would pass without
    // checking anything; the file count rules that out.
    EXPECT_GT(files, 10);
}

}  // namespace
