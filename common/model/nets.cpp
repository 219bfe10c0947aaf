// SPDX-License-Identifier: MIT
#include "common/model/nets.h"

const char* signal_text(Signal s) {
    switch (s) {
        case Signal::one:
            return "1";
        case Signal::zero:
            return "0";
        case Signal::none:
            // Leaves the switch, so the dot is also returned for values outside the enumerators.
            break;
    }
    return "\u00b7";
}
