// SPDX-License-Identifier: MIT
// pcktrace: prints the clock-by-clock table of an encoder or decoder configuration, or a
// sheet of exercises.
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/model/program_info.h"
#include "trace/output.h"
#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

// Runs the pcktrace sub-command named by the first argument. main gives run a string buffer in
// place of standard output; run hands the remaining arguments to the matching function, or prints
// the help or version itself, and main then writes the buffer out. Messages go straight to
// standard error and so can appear before the table. If the output cannot be written, 3 replaces
// the status of the sub-command.
const char* const usage =
    "Usage:\n"
    "  pcktrace encoder --scheme N (--row R | --jumpers BITS) --input SYMBOLS\n"
    "                   [--format md|csv] [--any] [--nets]\n"
    "  pcktrace encoder --scheme N (--row R | --jumpers BITS) --explain\n"
    "  pcktrace decoder --decoder D --polynomial P (--received SEVEN | --sweep [--summary])\n"
    "                   [--jumpers BITS] [--switches POS] [--format md|csv] [--any]\n"
    "                   [--nets]\n"
    "  pcktrace decoder --decoder D --polynomial P [--jumpers BITS] [--switches POS]\n"
    "                   --explain\n"
    "  pcktrace exercise --count N [--seed S] [--kind encoder|decoder|both]\n"
    "                    [--format md|html] [--answers] [--pictures DIR]\n"
    "                    [--tasks DIR]\n"
    "  pcktrace grade [--tasks DIR] PROTOCOL...|DIR... [--format md|csv|html]\n"
    "  pcktrace encoder --help | pcktrace decoder --help | pcktrace exercise --help\n"
    "  pcktrace grade --help\n"
    "  pcktrace --version\n"
    "\n"
    "Prints the state of every register cell and key of an encoder or decoder circuit of\n"
    "the trainers tessaril and morvelin after each clock, writes exercise sheets with\n"
    "their answer keys (and a task file per exercise), or grades the protocols of a lab\n"
    "class. With --nets a trace gives the value on every wire of the circuit after each\n"
    "clock instead. Output goes to standard output, messages to standard error.\n"
    "Exit status: 0 done, 1 assembly or setup rejected (--explain prints its hint all the\n"
    "same), 2 bad arguments, 3 a file could not be read or the output could not be written.\n";

// Both streams are parameters, so a caller can collect the output. A missing or unknown
// sub-command gives 2; otherwise the status of the called function is passed on unchanged.
int run(const std::vector<std::string>& all, std::ostream& out, std::ostream& err) {
    if (all.empty()) {
        err << "pcktrace: missing sub-command: encoder, decoder, exercise or grade (pcktrace "
               "--help "
               "shows the usage)\n";
        return 2;
    }
    const std::string& command = all.front();
    // The sub-command's name is left out: "grade --format csv" reaches grade_trace as "--format"
    // and "csv".
    const std::vector<std::string> args(all.begin() + 1, all.end());
    if (command == "encoder")
        return encoder_trace(args, out, err);
    if (command == "decoder")
        return decoder_trace(args, out, err);
    if (command == "exercise") {
        // The number is drawn and passed even when the arguments hold --seed, since run does not
        // look into them.
        std::random_device entropy;
        return exercise_trace(args, out, err, entropy());
    }
    if (command == "grade")
        return grade_trace(args, out, err);
    if (command == "--help" || command == "-h" || command == "help") {
        out << usage << '\n' << program_info::report_problems_text();
        return 0;
    }
    if (command == "--version") {
        out << program_info::version_text("pcktrace");
        return 0;
    }
    err << "pcktrace: unknown sub-command " << trace::quoted(command)
        << ": expected encoder, decoder, exercise or grade\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that has gone away (a closed pipe) is a failed write to report, not a signal
    // that ends the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // Collecting the whole output first leaves a single place where writing to standard output can
    // fail and be reported.
    std::ostringstream out;
    const int status = run(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
    // The result is 0 or an error number that strerror can put into words. This runs after a
    // failed sub-command too, so whatever it had printed still comes out.
    if (const int error = trace::write_all(STDOUT_FILENO, out.str()); error != 0) {
        std::cerr << "pcktrace: cannot write the output: " << std::strerror(error) << '\n';
        return 3;
    }
    return status;
}
