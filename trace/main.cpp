// pcktrace: prints the clock-by-clock table of an encoder or decoder configuration.
#include <iostream>
#include <string>
#include <vector>

#include "trace/table_format.h"
#include "trace/trace.h"

namespace {

const char* const usage =
    "Usage:\n"
    "  pcktrace encoder --scheme N (--row R | --jumpers BITS) --input SYMBOLS\n"
    "                   [--format md|csv] [--any]\n"
    "  pcktrace encoder --scheme N (--row R | --jumpers BITS) --explain\n"
    "  pcktrace decoder --decoder D --polynomial P (--received SEVEN | --sweep)\n"
    "                   [--jumpers BITS] [--switches POS] [--format md|csv] [--any]\n"
    "  pcktrace decoder --decoder D --polynomial P [--jumpers BITS] [--switches POS]\n"
    "                   --explain\n"
    "  pcktrace encoder --help | pcktrace decoder --help\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "pcktrace: missing sub-command: encoder or decoder (pcktrace --help shows "
                     "the usage)\n";
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "encoder")
        return encoder_trace(args, std::cout, std::cerr);
    if (command == "decoder")
        return decoder_trace(args, std::cout, std::cerr);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage;
        return 0;
    }
    std::cerr << "pcktrace: unknown sub-command " << trace::quoted(command)
              << ": expected encoder or decoder\n";
    return 2;
}
