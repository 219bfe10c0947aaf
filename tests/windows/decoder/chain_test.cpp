// SPDX-License-Identifier: MIT
// The channel between the trainers: a combination handed over on the command line fills
// the input fields, and "Внести ошибку" makes one or two of its symbols wrong, named at the
// end of the run.

#include <QByteArray>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <vector>

#include "common/platform/command_line.h"
#include "common/platform/message_box.h"
#include "common/platform/shell.h"
#include "common/platform/translations.h"
#include "decoder/model/codes.h"
#include "decoder/model/command_line.h"
#include "decoder/program_windows.h"
#include "tests/support/child_probe.h"
#include "tests/support/languages.h"
#include "tests/windows/decoder/morvelin_fixture.h"

namespace morvelin_test {
namespace {

// The arguments a probe starts the program with, one per line.
constexpr const char* probe_arguments = "PCK_PROBE_ARGUMENTS";

// What a probe sees goes to its standard output, one line each.
void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Standard output is usually a pipe in a child process and then fully buffered. The flush
    // sends each line out at once, so what was said before an early end is not lost.
    std::fflush(stdout);
}

// The program started as from a terminal, with Qt's own options among its arguments, its
// command line read with the program's options as at every start: the windows are made,
// then it tells what it took from its command line and closes.
PCK_CHILD_PROBE(started_from_a_terminal) {
    // `given` owns the bytes of the argument vector, the program's own name first as argv has it.
    // The split at line feeds undoes the join in start_from_a_terminal, so an argument cannot
    // itself hold a line feed, and an empty list arrives as one empty argument.
    std::vector<QByteArray> given = {argv[0]};
    for (const QString& argument : qEnvironmentVariable(probe_arguments).split(QLatin1Char('\n')))
        given.push_back(argument.toUtf8());
    // The pointers are taken once `given` is complete and lead into its arrays, so `given` must
    // outlive run_application. data() of a non-const QByteArray gives writable bytes, as an argv
    // needs.
    std::vector<char*> pointers;
    for (QByteArray& argument : given)
        pointers.push_back(argument.data());
    // An argv ends in a null pointer that its count leaves out: with five arguments `count` is 6
    // and `pointers` holds 7 entries.
    pointers.push_back(nullptr);
    int count = static_cast<int>(given.size());

    // Set before the application runs, so that a box opened during the start is answered at once
    // instead of waiting for a user. The text may span several lines; the caption follows the bar
    // on the last of them, and the tests count the "box:" marks.
    platform::set_message_box_answerer([](const platform::MessageBoxRequest& box) {
        say(QStringLiteral("box: %1 | %2").arg(box.text, box.caption));
        return platform::IDOK;
    });
    // Declared outside the callback, which takes it by reference: the state has to last as long as
    // the application runs, not just while the windows are being made.
    decoder::ProgramState state;
    const platform::ProgramCommandLine command_line = morvelin::program_command_line();
    return platform::run_application(
        count, pointers.data(), command_line, [&state](const QStringList& own_options) {
            morvelin::TForm1* form1 = morvelin::create_windows(state).Form1;
            // The windows exist before the command line is taken, and the lines below are said
            // after it, so they show what it changed in the language, the prompt and the state.
            form1->take_command_line(own_options);
            say(QStringLiteral("language: ") +
                QString::fromLatin1(platform::language_code(platform::current_language())));
            say(QStringLiteral("status: ") + form1->status_panel(3)->text());
            say(QStringLiteral("received: ") +
                (state.received_word ? QString::fromStdString(
                                           decoder::combination_text(state.received_word->symbols))
                                     : QStringLiteral("none")));
            // A zero timer fires once control is back in the event loop, so the window closes
            // after this callback has returned and not in the middle of the start.
            QTimer::singleShot(0, form1, [form1] { form1->close(); });
        });
}

// Runs the probe above in a child process, which inherits the arguments through the environment.
// The variable is removed afterwards so that later children do not see it. The name passed to
// run_child_probe must match the one given to PCK_CHILD_PROBE.
pck_test::ChildResult start_from_a_terminal(const QStringList& arguments) {
    qputenv(probe_arguments, arguments.join(QLatin1Char('\n')).toUtf8());
    const pck_test::ChildResult child = pck_test::run_child_probe("started_from_a_terminal");
    qunsetenv(probe_arguments);
    return child;
}

TEST(ChainStart, TheCommandLineReachesTheWindowPastQtsOwnOptions) {
    const pck_test::ChildResult good =
        start_from_a_terminal({"-style", "fusion", "--received", "1011000", "--polynomial=3"});
    ASSERT_TRUE(good.finished) << good.output.toStdString();
    EXPECT_EQ(good.exit_code, 0) << good.output.toStdString();
    EXPECT_FALSE(good.output.contains("box:")) << good.output.toStdString();
    // No --code is given here: the prompt gets ( 7, 3 ) from polynomial 3 alone.
    EXPECT_TRUE(good.output.contains(
        "status: Выберите ПЦК. Комбинация из командной строки: ПЦК ( 7, 3 )\n"))
        << good.output.toStdString();
    EXPECT_TRUE(good.output.contains("received: 1011000\n")) << good.output.toStdString();

    // A refused argument is named, harmless, in one box, and the start goes on as usual.
    const pck_test::ChildResult bad =
        start_from_a_terminal({"-style", "fusion", "--received", "10\x1b]0;x\a11000"});
    ASSERT_TRUE(bad.finished) << bad.output.toStdString();
    EXPECT_EQ(bad.exit_code, 0) << bad.output.toStdString();
    EXPECT_EQ(bad.output.count("box:"), 1) << bad.output.toStdString();
    // The argument holds a real escape byte and a real BEL, while the box must spell them out as
    // the visible characters \x1b and \x07. The input writes BEL as \a because a hexadecimal
    // escape in C++ would swallow the digits that follow it.
    EXPECT_TRUE(bad.output.contains("«--received 10\\x1b]0;x\\x0711000»"))
        << bad.output.toStdString();
    EXPECT_TRUE(bad.output.contains("| Ошибка\n")) << bad.output.toStdString();
    // The line end is part of the check: a prompt that went on to mention a combination would
    // begin with the same words.
    EXPECT_TRUE(bad.output.contains("status: Выберите ПЦК\n")) << bad.output.toStdString();
    EXPECT_TRUE(bad.output.contains("received: none\n")) << bad.output.toStdString();
}

// Covers both spellings of a value (after a blank or after "="), a single dash, and either order
// of the language and the combination.
TEST(ChainStart, TheLanguageAndTheCombinationAreReadTogether) {
    // arguments                                        language  received
    const struct {
        QStringList arguments;
        const char* language;
        const char* received;
    } cases[] = {
        {{"--lang", "en"}, "en", "none"},
        {{"--lang=en"}, "en", "none"},
        {{"--lang", "ru"}, "ru", "none"},
        {{"--received", "1011000", "--lang", "en"}, "en", "1011000"},
        {{"--lang", "en", "--received=1011000", "--from-encoder"}, "en", "1011000"},
        {{"--received", "1011000", "-lang", "ru", "--code", "7,4"}, "ru", "1011000"},
    };
    // Each case starts a process of its own, so a language or combination held in memory cannot
    // pass from one case to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const pck_test::ChildResult child = start_from_a_terminal(c.arguments);
        const std::string output = child.output.toStdString();
        ASSERT_TRUE(child.finished) << output;
        EXPECT_EQ(child.exit_code, 0) << output;
        EXPECT_FALSE(child.output.contains("box:")) << output;
        EXPECT_TRUE(child.output.contains(QStringLiteral("language: %1\n").arg(c.language)))
            << output;
        EXPECT_TRUE(child.output.contains(QStringLiteral("received: %1\n").arg(c.received)))
            << output;
    }
}

// One refused argument drops the whole hand-over: four of the cases carry a well-formed 1011000
// and still end with "received: none". The program starts all the same and exits with 0.
TEST(ChainStart, AnArgumentNoOptionTakesIsNamedAndNoCombinationIsTaken) {
    // arguments                                    named in the box         its reason
    const struct {
        QStringList arguments;
        const char* named;
        const char* reason;
    } cases[] = {
        {{"--received", "1011000", "--bogus"}, "«--bogus»", "такого параметра нет"},
        {{"--lnag", "en"}, "«--lnag»", "такого параметра нет"},
        {{"--received", "1011000", "1011000x"}, "«1011000x»", "это не параметр"},
        {{"--received", "1011000", "--code"}, "«--code»", "после него нужно значение"},
        {{"--received", "1011000", "--from-encoder=yes"},
         "«--from-encoder=yes»",
         "пишется без значения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const pck_test::ChildResult child = start_from_a_terminal(c.arguments);
        const std::string output = child.output.toStdString();
        ASSERT_TRUE(child.finished) << output;
        EXPECT_EQ(child.exit_code, 0) << output;
        EXPECT_EQ(child.output.count("box:"), 1) << output;
        // The box's lines read as one.
        const QString box = QString(child.output).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Searched in the folded copy, since a phrase may be broken across lines in the box.
        // child.output itself keeps its line feeds for the check of the "received:" line.
        EXPECT_TRUE(box.contains(QString::fromUtf8(c.named))) << output;
        EXPECT_TRUE(box.contains(QString::fromUtf8(c.reason))) << output;
        EXPECT_TRUE(box.contains("Программа запускается без переданной комбинации.")) << output;
        EXPECT_TRUE(child.output.contains("received: none\n")) << output;
    }
    // The options a refused one is told about are all the program has.
    const pck_test::ChildResult unknown = start_from_a_terminal({"--bogus"});
    EXPECT_TRUE(QString(unknown.output)
                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .contains("--received, --code, --polynomial, --from-encoder, --task, --lang, "
                              "--help, --version"))
        << unknown.output.toStdString();
}

// Drives the window of the fixture in this process, with the boxes answered by `boxes`; the
// ChainStart tests above start a separate process instead.
class Chain : public MorvelinWindow {
  protected:
    // Runs the 14 clocks; returns the text of the closing message and the delivered
    // symbols read while it is open.
    std::pair<QString, QString> run_to_the_end() {
        // Needs a finished input. The fields are read inside the box handler, because the
        // delivered symbols are wanted as they stand while the closing message is open.
        choose(dut.N5);
        QString delivered;
        boxes.on_box([&](const platform::MessageBoxRequest&) {
            // The (7,4) code delivers four information symbols, in fields 19 to 22; (7,3) has
            // three, so field 22 is left out.
            delivered = state.selected_code == 74 ? fields(19, 22) : fields(19, 21);
            return platform::IDOK;
        });
        // The loop ends when the button disappears, not after a counted number of clicks.
        while (dut.Button3->isVisible()) {
            dut.Button3->click();
        }
        return {boxes.last().text, delivered};
    }

    // Positions 1..7 where two combinations differ.
    static QList<int> differences(const QString& a, const QString& b) {
        // Both texts must have at least seven characters. Positions count from 1 at the left and
        // come out in ascending order: 0011101 against 0111001 gives 2 and 5.
        QList<int> at;
        for (int i = 0; i < 7; ++i) {
            if (a[i] != b[i]) {
                at << i + 1;
            }
        }
        return at;
    }
};

TEST_F(Chain, AReceivedWordFromTheTerminalFillsTheInputFields) {
    dut.take_command_line({QStringLiteral("--received"), QStringLiteral("1011000")});
    EXPECT_EQ(boxes.count(), 0);
    // Neither a code nor a polynomial came with the word, so the prompt names no code after the
    // origin.
    EXPECT_EQ(panel(3), QStringLiteral("Выберите ПЦК. Комбинация из командной строки"));

    prepare(1, 1);
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("1011000"));
    // A word handed over can still be edited by hand; the fields are locked only after a channel
    // error.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(dut.edit(n)->isEnabled());
    }
    EXPECT_EQ(panel(3), QStringLiteral("Из командной строки. Закончите ввод или внесите ошибку"));
    dut.Button2->click();
    EXPECT_EQ(boxes.count(), 0);
    // Field n goes to input cell n - 1, so the word is loaded in the order it is read, left to
    // right.
    const int loaded[] = {1, 0, 1, 1, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(scheme().input_cells[i], loaded[i]);
    }
    EXPECT_EQ(panel(3), QStringLiteral("Переходите к моделированию"));

    // Every later "Ввод" offers it again, also after the student typed another one.
    choose(dut.N4);
    type_combination(QStringLiteral("1111111"));
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("1011000"));
}

TEST_F(Chain, TheEncoderWordNamesItsOriginCodeAndPolynomial) {
    dut.take_command_line(
        {"--received", "0111001", "--code", "7,4", "--polynomial", "1", "--from-encoder"});
    EXPECT_EQ(panel(3), QStringLiteral("Выберите ПЦК. Комбинация от кодера: ПЦК ( 7, 4 )"));
    // Leaves a polynomial other than the word's own chosen, so that the input prompt has to name
    // the formula the word was made with.
    prepare(2, 2);
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("0111001"));
    EXPECT_EQ(panel(3), QStringLiteral("От кодера: g(X) = X^3 + X + 1, а выбран другой"));
}

TEST_F(Chain, EveryPromptOfAHandedOverWordFitsThePromptPanel) {
    // A longer text would widen the window past its 800 pixels, in either language.
    const int room = dut.status_panel(3)->width();
    const int window_width = dut.width();
    pck_test::LanguageGuard guard;
    QStringList prompts;
    for (const platform::Language language :
         {platform::Language::russian, platform::Language::english}) {
        platform::set_language(language);
        const Translator& lookup = platform::model_piece;
        for (const bool from_encoder : {false, true}) {
            // Zero stands for a polynomial or code that was not given. For each origin, polynomial
            // 0 goes with three codes and the other four with two each: 11 words, each with one
            // start prompt and four input prompts. Two origins and two channel prompts make 112
            // texts per language.
            for (int polynomial = 0; polynomial <= 4; ++polynomial) {
                for (const int code : {0, 74, 73}) {
                    // A polynomial belongs to one code, so a pair such as polynomial 3 with code
                    // 74 is left out.
                    if (polynomial != 0 && code != 0 &&
                        decoder::code_of_polynomial(polynomial) != code)
                        continue;
                    const decoder::ReceivedWord word{
                        {1, 0, 1, 1, 0, 0, 0}, code, polynomial, from_encoder};
                    prompts << QString::fromStdString(decoder::start_prompt(word, lookup));
                    for (int chosen = 1; chosen <= 4; ++chosen) {
                        prompts << QString::fromStdString(
                            decoder::input_prompt(word, chosen, lookup));
                    }
                }
            }
        }
        prompts << QString::fromStdString(decoder::channel_prompt(true, lookup))
                << QString::fromStdString(decoder::channel_prompt(false, lookup));
    }
    for (const QString& prompt : prompts) {
        dut.status_panel(3)->setText(prompt);
        // The size hint is the width the panel asks for with this text, so an overlong prompt
        // shows up here whatever the layout does with it.
        EXPECT_LE(dut.status_panel(3)->sizeHint().width(), room) << prompt.toStdString();
    }
    dut.status_panel(3)->setText(QString());
    EXPECT_EQ(dut.width(), window_width);
}

TEST_F(Chain, ABadArgumentIsNamedAndTheStartIsNormal) {
    const QStringList refused[] = {
        {"--received", "10110"},
        {"--received", "1011000", "--polynomial", "7"},
        {"--recieved", "1011000"},
    };
    // Runs parallel to `refused`: entry i is what the box must quote for command line i. In the
    // second one the combination is good and the polynomial is refused, yet no word may be kept.
    const char* const named[] = {"«--received 10110»", "«--polynomial 7»", "«--recieved»"};
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(named[i]);
        // The three command lines go to the same window, so earlier boxes are dropped for the
        // count of 1 to hold in each round.
        boxes.clear();
        dut.take_command_line(refused[i]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().caption, QStringLiteral("Ошибка"));
        EXPECT_EQ(boxes.last().buttons, platform::Buttons::ok);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(named[i])));
        EXPECT_EQ(panel(3), QStringLiteral("Выберите ПЦК"));
        EXPECT_FALSE(state.received_word.has_value());
    }
    // After the refusals the input stage begins as without a command line: zeros in the fields and
    // the plain prompt.
    prepare(1, 3);
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("0000000"));
    EXPECT_EQ(panel(3), QStringLiteral("Введите кодовую комбинацию"));
}

TEST_F(Chain, ChannelErrorsAreHiddenUntilTheEndOfTheRun) {
    // A code word of (7,3) with g(X) = X^4 + X^2 + X + 1: one error is corrected, two are
    // detected; the closing message names the symbols the channel made wrong.
    const QString sent = QStringLiteral("0011101");
    for (int errors = 0; errors <= 2; ++errors) {
        SCOPED_TRACE(std::to_string(errors) + " errors");
        // Put straight into the state, as if taken from the command line; "Ввод" below then fills
        // the fields from it, afresh in each of the three rounds.
        state.received_word = decoder::ReceivedWord{{0, 0, 1, 1, 1, 0, 1}, 73, 3, true};
        prepare(2, 3);
        choose(dut.N4);
        ASSERT_EQ(fields(1, 7), sent);
        EXPECT_TRUE(dut.Button4->isVisible());
        EXPECT_TRUE(dut.Button4->isEnabled());
        EXPECT_EQ(dut.Button4->text(), QStringLiteral("Внести ошибку"));
        for (int e = 0; e < errors; ++e) {
            dut.Button4->click();
        }
        const QString received = fields(1, 7);
        const QList<int> wrong = differences(sent, received);
        // Two clicks must hit two different symbols: hitting the same one twice would restore it
        // and leave no difference. The check is fatal because wrong[0] and wrong[1] are read
        // below.
        ASSERT_EQ(wrong.size(), errors);
        // The fields take no more typing once the channel has spoken; after two errors
        // the button has done its part.
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(dut.edit(n)->isEnabled(), errors == 0);
        }
        EXPECT_EQ(dut.Button4->isEnabled(), errors < 2);
        // Nothing names the positions before the end.
        EXPECT_EQ(panel(3),
                  errors == 0   ? QStringLiteral("От кодера. Закончите ввод или внесите ошибку")
                  : errors == 1 ? QStringLiteral("Ошибка внесена. Закончите ввод или внесите ещё "
                                                 "одну ошибку")
                                : QStringLiteral("Ошибки внесены. Закончите ввод"));

        dut.Button2->click();
        EXPECT_FALSE(dut.Button4->isVisible());
        // Leaves the closing message as the one box to count after the run.
        boxes.clear();
        const auto [message, delivered] = run_to_the_end();
        ASSERT_EQ(boxes.count(), 1);
        QString expected = QStringLiteral("Моделирование закончено!");
        if (errors == 1) {
            expected += QStringLiteral("\nОшибка внесена в разряд: %1").arg(wrong[0]);
        } else if (errors == 2) {
            // The positions are expected in ascending order, whichever was made wrong first: for
            // 0111001 received the line ends in "2, 5".
            expected +=
                QStringLiteral("\nОшибки внесены в разряды: %1, %2").arg(wrong[0]).arg(wrong[1]);
        }
        EXPECT_EQ(message, expected);
        // The last three symbols, here 101, are the information symbols. With two errors the
        // decoder detects but does not correct, so the delivered symbols are not compared.
        if (errors < 2) {
            EXPECT_EQ(delivered, sent.right(3));
        }
        // The handler set in run_to_the_end writes to a local variable of that call, so it is
        // taken off before the next round.
        boxes.on_box(nullptr);
    }
}

TEST_F(Chain, ANewInputStartsWithoutChannelErrors) {
    prepare(1, 1);
    choose(dut.N4);
    dut.Button4->click();
    dut.Button4->click();
    EXPECT_FALSE(dut.Button4->isEnabled());
    // Without a handed-over word the fields start as zeros, so the number of ones is the number of
    // errors made.
    EXPECT_EQ(fields(1, 7).count(QLatin1Char('1')), 2);
    choose(dut.N4);
    EXPECT_EQ(fields(1, 7), QStringLiteral("0000000"));
    EXPECT_TRUE(dut.Button4->isEnabled());
    EXPECT_TRUE(dut.Edit1->isEnabled());
    enter(QStringLiteral("1001011"));
    boxes.clear();
    // The message without an error line shows that the two earlier channel errors were forgotten
    // when the new input began.
    EXPECT_EQ(run_to_the_end().first, QStringLiteral("Моделирование закончено!"));
    // Choosing the code again ends the input stage: the button goes with "Закончить ввод".
    choose(dut.N4);
    EXPECT_TRUE(dut.Button4->isVisible());
    choose(dut.N73);
    EXPECT_FALSE(dut.Button4->isVisible());
}

TEST_F(Chain, OnlyAWholeCombinationGoesThroughTheChannel) {
    prepare(1, 1);
    choose(dut.N4);
    // Empties the fourth field; fields() shows an empty field as a dot, hence 000.000 below.
    pck_test::type_key(dut.Edit4, Qt::Key_Backspace);
    dut.Button4->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ввод некорректен!"));
    EXPECT_EQ(fields(1, 7), QStringLiteral("000.000"));
    // The refusal changes nothing: the fields and the button stay usable, so the missing symbol
    // can still be typed, and no error is recorded in the channel.
    EXPECT_TRUE(dut.Edit1->isEnabled());
    EXPECT_TRUE(dut.Button4->isEnabled());
    EXPECT_FALSE(state.channel.any());
}

}  // namespace
}  // namespace morvelin_test
