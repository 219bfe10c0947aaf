#include "trace/trace.h"

int decoder_trace(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "pcktrace decoder: not available yet\n";
    return 2;
}
