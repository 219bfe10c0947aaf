#include "trace/trace.h"

int encoder_trace(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "pcktrace encoder: not available yet\n";
    return 2;
}
