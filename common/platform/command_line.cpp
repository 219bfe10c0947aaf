// SPDX-License-Identifier: MIT
#include "common/platform/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "common/model/program_info.h"
#include "common/model/translatable.h"
#include "common/platform/translations.h"

namespace platform {

namespace {

const QString lang_option = QStringLiteral("lang");
const QString help_option = QStringLiteral("help");
const QString short_help_option = QStringLiteral("h");
const QString version_option = QStringLiteral("version");

// The table of one program: its own options, then those of every trainer. A word with
// one dash ("-lang en") is an option as well, as Qt's own are.
void add_options(QCommandLineParser& parser, const ProgramCommandLine& program) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(program.description));
    for (const command_line::Option& option : program.options) {
        parser.addOption(QCommandLineOption(
            QString::fromUtf8(option.name), QString::fromUtf8(option.description),
            option.value_name != nullptr ? QString::fromUtf8(option.value_name) : QString()));
    }
    parser.addOption(QCommandLineOption(
        lang_option, QStringLiteral("the language of the windows: en (English) or ru (Russian)"),
        QStringLiteral("en|ru")));
    parser.addOption(QCommandLineOption(QStringList{short_help_option, help_option},
                                        QStringLiteral("show this help and exit")));
    parser.addOption(
        QCommandLineOption(version_option, QStringLiteral("show the version and exit")));
}

bool takes_value(const ProgramCommandLine& program, const QString& name) {
    if (name == lang_option)
        return true;
    for (const command_line::Option& option : program.options) {
        if (name == QString::fromUtf8(option.name))
            return option.value_name != nullptr;
    }
    return false;
}

// The option's name in an argument as given: "received" of "--received=1011000".
QString name_in(const QString& argument) {
    const int dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

bool is_option_word(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-')) &&
           argument != QLatin1String("--");
}

// The first argument, up to "--", that is an option word for which `wanted` holds: the
// argument as given, for naming it.
template <typename Wanted>
QString first_option_word(const QStringList& arguments, Wanted wanted) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (is_option_word(argument) && wanted(argument))
            return argument;
    }
    return QString();
}

std::string listed_options(const ProgramCommandLine& program) {
    std::vector<std::string> names;
    for (const command_line::Option& option : program.options)
        names.emplace_back(option.name);
    for (const QString& name : {lang_option, help_option, version_option})
        names.push_back(name.toStdString());
    return command_line::listed_options(names);
}

int write_answer(const std::string& text, const char* program) {
    // A closed pipe is a failed write to report, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    errno = 0;
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                     std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    return 0;
}

}  // namespace

command_line::Option task_option() {
    return {"task", "FILE",
            "open the lab task in FILE (a task file, NAME.task.json) at the start: the student "
            "is asked for a name and group, and the work is recorded in a protocol"};
}

GivenArguments read_arguments(const ProgramCommandLine& program, const QStringList& arguments) {
    QCommandLineParser parser;
    add_options(parser, program);
    const bool parsed = parser.parse(QStringList{QString::fromUtf8(program.program)} + arguments);

    GivenArguments given;
    QStringList own;
    QString value_missing;
    // The parser keeps the options in the order met and the values of each option in
    // order: the n-th time an option is met, its n-th value is the one given there.
    QHash<QString, int> met;
    for (const QString& name : parser.optionNames()) {
        if (name == short_help_option || name == help_option || name == version_option)
            continue;  // answered before the program started
        const QStringList values = parser.values(name);
        std::optional<QString> value;
        if (takes_value(program, name)) {
            const int n = met[name]++;
            if (n < values.size())
                value = values[n];
        }
        if (name == lang_option) {
            given.languages.push_back(value ? std::optional<std::string>(value->toStdString())
                                            : std::nullopt);
            continue;
        }
        own << QStringLiteral("--") + name;
        if (value)
            own << *value;
        else if (takes_value(program, name))
            value_missing = arguments.isEmpty() ? QString() : arguments.last();
    }

    const QStringList unknown = parser.unknownOptionNames();
    const QStringList words = parser.positionalArguments();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.front();
        const QString as_given = first_option_word(
            arguments, [&name](const QString& argument) { return name_in(argument) == name; });
        given.refused = (as_given.isEmpty() ? QStringLiteral("--") + name : as_given).toStdString();
        given.reason = command_line::unknown_option_reason;
    } else if (!words.isEmpty()) {
        given.refused = words.front().toStdString();
        given.reason = command_line::not_an_option_reason;
    } else if (!value_missing.isEmpty()) {
        given.refused = value_missing.toStdString();
        given.reason = command_line::value_missing_reason;
    } else if (!parsed) {
        // The one error left to the parser: a value given to an option that takes none.
        const QString as_given = first_option_word(arguments, [&program](const QString& argument) {
            return argument.contains(QLatin1Char('=')) && !takes_value(program, name_in(argument));
        });
        given.refused = as_given.toStdString();
        given.reason = command_line::value_not_taken_reason;
    }
    if (given.accepted())
        given.own = own;
    return given;
}

QString refused_argument_text(const ProgramCommandLine& program, const GivenArguments& given) {
    if (given.accepted())
        return QString();
    const std::string reason = fill_text(model_piece(given.reason), {listed_options(program)});
    return QString::fromStdString(command_line::refused_argument_text(
        given.refused, reason, program.refused_start, model_piece));
}

QString refused_argument_caption() {
    return model_text(command_line::refused_argument_caption);
}

QString help_text(const ProgramCommandLine& program) {
    QCommandLineParser parser;
    add_options(parser, program);
    // Qt's first line names the executable as started; the help names the program.
    QString options = parser.helpText();
    options = options.mid(options.indexOf(QLatin1Char('\n')) + 1);
    const QString name = QString::fromUtf8(program.program);
    return QStringLiteral("Usage: ") + name + QStringLiteral(" [options]\n") + options +
           QStringLiteral(
               "\n"
               "Without --lang the windows are in English when the desktop's language is\n"
               "English, and in Russian otherwise. Qt's own options (for example -platform\n"
               "offscreen or -style fusion) are taken as well; any other argument is named in\n"
               "a message box, and the program starts as usual. The menu \"Помощь\" (Help)\n"
               "opens the help.\n"
               "See also: ") +
           name + QStringLiteral("(1), pcktrace(1).\n") +
           QString::fromStdString(program_info::report_problems_text());
}

QString version_text(const ProgramCommandLine& program) {
    return QString::fromStdString(program_info::version_text(program.program));
}

int answer_command_line(int argc, const char* const* argv, const ProgramCommandLine& program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    add_options(parser, program);
    // Qt's own options are unknown to the table here; they do not matter for these two.
    parser.parse(arguments);
    for (const QString& name : parser.optionNames()) {
        if (name == short_help_option || name == help_option)
            return write_answer(help_text(program).toStdString(), program.program);
        if (name == version_option)
            return write_answer(version_text(program).toStdString(), program.program);
    }
    return -1;
}

}  // namespace platform
