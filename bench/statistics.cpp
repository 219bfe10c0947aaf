// SPDX-License-Identifier: MIT
#include "bench/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bench {

// Both functions take the samples by value and reorder that copy, so the caller's order survives.
// median() sorts no more than it needs: nth_element puts the upper middle in place, and for an
// even count the lower middle is the largest sample before it, so 4, 1, 3, 2 gives (2 + 3) / 2 =
// 2.5.
double median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    const std::size_t middle = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(middle),
                     samples.end());
    const double upper = samples[middle];
    if (samples.size() % 2 == 1) {
        return upper;
    }
    const double lower =
        *std::max_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2.0;
}

double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: with 21 samples p = 99 gives 20.79, rounded up to 21, the largest
    // sample. The clamp keeps the index inside the vector.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(samples.size()));
    const auto index =
        static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size())));
    return samples[index - 1];
}

}  // namespace bench
