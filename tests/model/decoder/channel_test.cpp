// SPDX-License-Identifier: MIT
// The channel: a combination handed over on the command line, the errors put into it at
// the student's request, and how the end of the run names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoder/model/channel.h"
#include "decoder/model/command_line.h"
#include "decoder/model/input.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace {

// Follows a seven-symbol combination from the command line through added channel errors to the
// prompts and the closing message. ChannelErrors remembers which positions it has flipped, so the
// result of an add depends on the adds before it, and a new input must clear that record.
// read_command_line yields either an optional word or a rejected argument with its reason, and the
// text functions turn these into what the user reads. Random values are passed in as plain
// numbers, which makes each choice of position repeatable.
decoder::Combination word_of(const std::string& seven) {
    decoder::Combination word{};
    // The argument must hold at least seven characters, as its length is not checked. Subtracting
    // '0' turns the character '1' into the number 1.
    for (std::size_t i = 0; i < 7; ++i)
        word[i] = seven[i] - '0';
    return word;
}

// The random value modulo the number of positions still untouched picks one of them, counted from
// the left. For {13, 2}: 13 mod 7 = 6 takes position 7, then 2 mod 6 = 2 takes position 3 of the
// remaining 1 to 6. Returned positions start at 1, so 0 is free to mean that nothing was changed.
TEST(ChannelErrors, EachRequestMakesAnotherSymbolWrongUpToTwo) {
    // random values  positions made wrong  word after
    const struct {
        std::vector<std::uint32_t> random;
        std::vector<int> positions;  // as returned, in the order made
        const char* after;
    } cases[] = {
        {{0}, {1}, "1111001"},
        {{0, 0}, {1, 2}, "1011001"},  // position 1 is taken: the first left is 2
        {{6, 6}, {7, 1}, "1111000"},  // the 7th of 7, then the 7th of the 6 left wraps to 1
        {{13, 2}, {7, 3}, "0101000"},
        {{2, 1, 5}, {3, 2, 0}, "0001001"},  // a third request makes nothing wrong
    };
    for (const auto& c : cases) {
        // Each row needs a fresh channel, since positions taken in an earlier row would shift the
        // choice and use up the limit of two.
        decoder::ChannelErrors channel;
        decoder::Combination word = word_of("0111001");
        std::vector<int> made;
        for (std::uint32_t r : c.random)
            made.push_back(channel.add(word, r));
        // This is the order of the requests, as in {7, 1}; positions() gives the same errors in
        // ascending order.
        EXPECT_EQ(made, c.positions);
        EXPECT_EQ(decoder::combination_text(word), c.after);
        EXPECT_EQ(channel.can_add(), c.random.size() < 2);
        EXPECT_TRUE(channel.any());
    }
}

TEST(ChannelErrors, PositionsAscendAndEveryPairIsReachable) {
    std::vector<std::vector<int>> seen;
    // Seven first choices times six second ones make 42 runs. Each pair turns up twice, once for
    // either order of its positions, which leaves 21 different pairs.
    for (std::uint32_t first = 0; first < 7; ++first) {
        for (std::uint32_t second = 0; second < 6; ++second) {
            decoder::ChannelErrors channel;
            decoder::Combination word{};
            ASSERT_TRUE(channel.can_add());
            channel.add(word, first);
            channel.add(word, second);
            const std::vector<int> p = channel.positions();
            // A fatal check, because the lines below index both elements.
            ASSERT_EQ(p.size(), 2u);
            EXPECT_LT(p[0], p[1]);
            // Exactly the two positions are 1 in the all-zero word.
            EXPECT_EQ(
                word[static_cast<std::size_t>(p[0] - 1)] + word[static_cast<std::size_t>(p[1] - 1)],
                2);
            // Comparing whole vectors finds duplicates only because positions() is sorted: 1 then
            // 2 and 2 then 1 both arrive as {1, 2}.
            if (std::find(seen.begin(), seen.end(), p) == seen.end())
                seen.push_back(p);
        }
    }
    EXPECT_EQ(seen.size(), 21u);  // every pair of the seven positions
}

// One error takes the singular wording and two the plural. Without errors the line is empty, and
// the end message then has no line break either.
TEST(ChannelErrors, NamedOnTheSecondLineOfTheEndMessage) {
    EXPECT_EQ(decoder::channel_errors_line({}), "");
    EXPECT_EQ(decoder::channel_errors_line({3}), "Ошибка внесена в разряд: 3");
    EXPECT_EQ(decoder::channel_errors_line({3, 6}), "Ошибки внесены в разряды: 3, 6");
    EXPECT_EQ(decoder::run_finished_message({}), "Моделирование закончено!");
    EXPECT_EQ(decoder::run_finished_message({3, 6}),
              "Моделирование закончено!\nОшибки внесены в разряды: 3, 6");
}

TEST(ChannelErrors, ANewInputStartsWithoutErrors) {
    decoder::ProgramState state;
    state.selected_decoder = 1;
    decoder::Combination word{};
    // Position 5 is flipped in a local word that is then ignored; what matters is the record left
    // in state.channel for begin_input to clear.
    state.channel.add(word, 4);
    decoder::begin_input(state);
    EXPECT_FALSE(state.channel.any());
    EXPECT_TRUE(state.channel.can_add());
}

// A value may follow its option as the next argument or after an equals sign, and the options may
// come in a different order. The code is stored as its two digits run together, "7,4" as 74, and 0
// stands for an option not given. A polynomial alone leaves the code at 0.
TEST(CommandLine, AcceptedArguments) {
    // arguments                                           symbols  code poly  from encoder
    const struct {
        std::vector<std::string> args;
        const char* symbols;
        int code;
        int polynomial;
        bool from_encoder;
    } cases[] = {
        {{"--received", "1011000"}, "1011000", 0, 0, false},
        {{"--received=0000000"}, "0000000", 0, 0, false},
        {{"--received", "0111001", "--code", "7,4", "--polynomial", "1", "--from-encoder"},
         "0111001",
         74,
         1,
         true},
        {{"--polynomial=4", "--received", "1110100"}, "1110100", 0, 4, false},
        {{"--code", "7,3", "--received", "1111111"}, "1111111", 73, 0, false},
    };
    for (const auto& c : cases) {
        const decoder::CommandLine line = decoder::read_command_line(c.args);
        // Stops the test on a refusal, since the checks below dereference the word.
        ASSERT_TRUE(line.accepted()) << line.rejected << ": " << line.reason;
        ASSERT_TRUE(line.word.has_value());
        EXPECT_EQ(decoder::combination_text(line.word->symbols), c.symbols);
        EXPECT_EQ(line.word->code, c.code);
        EXPECT_EQ(line.word->polynomial, c.polynomial);
        EXPECT_EQ(line.word->from_encoder, c.from_encoder);
    }
    // An empty command line is accepted but carries no word, so accepted() alone does not permit
    // reading it.
    const decoder::CommandLine none = decoder::read_command_line({});
    EXPECT_TRUE(none.accepted());
    EXPECT_FALSE(none.word.has_value());
}

// The refused argument is named with its value after a blank, which is why " 1011000" shows two
// blanks. An option takes the next argument as its value even if that looks like an option, as in
// "--received --code". Polynomial 3 is in range but has degree 4 and belongs to the (7,3) code, so
// it is refused beside "7,4". Code, polynomial and origin describe a word, so "--polynomial 1"
// without one is refused too.
TEST(CommandLine, EveryOtherArgumentIsRefusedByName) {
    // arguments                                   the argument named
    const struct {
        std::vector<std::string> args;
        const char* rejected;
    } cases[] = {
        {{"--received", "101100"}, "--received 101100"},
        {{"--received", "10110000"}, "--received 10110000"},
        {{"--received", "1011002"}, "--received 1011002"},
        {{"--received", " 1011000"}, "--received  1011000"},
        {{"--received"}, "--received"},
        {{"--received", "--code"}, "--received --code"},
        {{"--received", "1011000", "--received", "1011000"}, "--received 1011000"},
        {{"1011000"}, "1011000"},
        {{"-r", "1011000"}, "-r"},
        {{"--Received", "1011000"}, "--Received"},
        {{"--received", "1011000", "--code", "74"}, "--code 74"},
        {{"--received", "1011000", "--code", "(7,4)"}, "--code (7,4)"},
        {{"--received", "1011000", "--polynomial", "5"}, "--polynomial 5"},
        {{"--received", "1011000", "--polynomial", "01"}, "--polynomial 01"},
        {{"--received", "1011000", "--code", "7,4", "--polynomial", "3"}, "--polynomial 3"},
        {{"--received", "1011000", "--from-encoder=yes"}, "--from-encoder=yes"},
        {{"--polynomial", "1"}, "--polynomial 1"},
        {{"--from-encoder"}, "--from-encoder"},
        {{"--received", "1011000; rm -rf ~"}, "--received 1011000; rm -rf ~"},
    };
    for (const auto& c : cases) {
        const decoder::CommandLine line = decoder::read_command_line(c.args);
        EXPECT_FALSE(line.accepted()) << c.rejected;
        // No word may survive a refusal, even where a valid --received came before the bad
        // argument.
        EXPECT_FALSE(line.word.has_value()) << c.rejected;
        EXPECT_EQ(line.rejected, c.rejected);
        EXPECT_FALSE(line.reason.empty());
        const std::string text = decoder::rejected_argument_text(line);
        // rfind with start position 0 can match only at the beginning, so this tests the prefix.
        EXPECT_EQ(text.rfind("Аргумент командной строки «", 0), 0u) << text;
    }
}

TEST(CommandLine, TheBoxShowsTheArgumentHarmlessAndShort) {
    decoder::CommandLine line;
    line.rejected = "--received 1\n0\x1b[31m";
    line.reason = "нужны семь символов";
    EXPECT_EQ(decoder::rejected_argument_text(line),
              "Аргумент командной строки «--received 1\\n0\\x1b[31m» не принят:\n"
              "нужны семь символов.\n"
              "Программа запускается без переданной комбинации.");
    line.rejected = std::string("--received ") + std::string(60, '1');
    // The cut comes after 40 characters: "--received " takes 11 and leaves room for 29 of the 60
    // ones before the ellipsis.
    const std::string text = decoder::rejected_argument_text(line);
    EXPECT_NE(text.find("«--received " + std::string(29, '1') + "…»"), std::string::npos) << text;
    // Bytes that are not UTF-8 and the C1 controls are escaped too; Russian stays as typed.
    line.rejected =
        "--code \xff\xc2\x9b"
        "7,4 код";
    // The stray byte ff is shown by its byte value, while c2 9b is valid UTF-8 for U+009B and is
    // shown as a code point. The literal above is in two parts because a hex escape would
    // otherwise take in the 7 that follows.
    EXPECT_NE(decoder::rejected_argument_text(line).find("«--code \\xff\\u009b7,4 код»"),
              std::string::npos)
        << decoder::rejected_argument_text(line);
    EXPECT_EQ(decoder::rejected_argument_caption, std::string("Ошибка"));
}

TEST(CommandLine, FieldsAndPromptsOfAHandedOverCombination) {
    // The initialiser order is symbols, code, polynomial, origin. The words here cover a known
    // polynomial, nothing known, and further down a known code without its polynomial.
    const decoder::ReceivedWord from_encoder{{0, 1, 1, 1, 0, 0, 1}, 74, 1, true};
    const decoder::ReceivedWord typed{{1, 0, 1, 1, 0, 0, 0}, 0, 0, false};
    EXPECT_EQ(decoder::input_texts(from_encoder),
              (decoder::ReceivedTexts{"0", "1", "1", "1", "0", "0", "1"}));
    // Without a handed-over word the fields start with seven zeros, not empty.
    EXPECT_EQ(decoder::input_texts(std::nullopt),
              (decoder::ReceivedTexts{"0", "0", "0", "0", "0", "0", "0"}));
    const decoder::ReceivedWord code_only{{1, 1, 1, 0, 1, 0, 0}, 73, 0, false};
    EXPECT_EQ(decoder::start_prompt(from_encoder),
              "Выберите ПЦК. Комбинация от кодера: ПЦК ( 7, 4 )");
    EXPECT_EQ(decoder::start_prompt(typed), "Выберите ПЦК. Комбинация из командной строки");
    EXPECT_EQ(decoder::start_prompt(code_only),
              "Выберите ПЦК. Комбинация из командной строки: ПЦК ( 7, 3 )");
    // word          chosen polynomial  prompt at "Ввод"
    const struct {
        // The rows refer to the words declared above instead of copying them, so those must
        // outlive the table.
        const decoder::ReceivedWord& word;
        int chosen;
        const char* prompt;
    } prompts[] = {
        {from_encoder, 1, "От кодера. Закончите ввод или внесите ошибку"},
        {from_encoder, 2, "От кодера: g(X) = X^3 + X + 1, а выбран другой"},
        {from_encoder, 3, "От кодера: g(X) = X^3 + X + 1, а выбран другой"},
        {typed, 3, "Из командной строки. Закончите ввод или внесите ошибку"},
        {code_only, 4, "Из командной строки. Закончите ввод или внесите ошибку"},
        {code_only, 1, "Из командной строки: ПЦК ( 7, 3 ), а выбран другой"},
    };
    // A known polynomial must match exactly: 2 is refused for a word made with 1 although both
    // give a (7,4) code. If only the code is known, the chosen polynomial must belong to it, so 4
    // fits (7,3) and 1 does not. With neither known, no mismatch is reported.
    for (const auto& p : prompts)
        EXPECT_EQ(decoder::input_prompt(p.word, p.chosen), p.prompt);
    // A polynomial alone names its code.
    EXPECT_EQ(decoder::start_prompt({{}, 0, 4, false}),
              "Выберите ПЦК. Комбинация из командной строки: ПЦК ( 7, 3 )");
    // True selects the wording that offers another error, false the one that leaves only finishing
    // the input.
    EXPECT_EQ(decoder::channel_prompt(true),
              "Ошибка внесена. Закончите ввод или внесите ещё одну ошибку");
    EXPECT_EQ(decoder::channel_prompt(false), "Ошибки внесены. Закончите ввод");
    // The prompt at "Ввод" never shows the symbols: the fields hold them, errors and all.
    EXPECT_EQ(decoder::input_prompt(from_encoder, 1).find("0111001"), std::string::npos);
}

}  // namespace
