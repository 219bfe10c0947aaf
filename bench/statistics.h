// SPDX-License-Identifier: MIT
#pragma once
// Figures over a set of samples: the median and the nearest-rank percentile.

#include <vector>

namespace bench {

// The median: the middle sample, or the mean of the two middle ones; 0 for no samples.
double median(std::vector<double> samples);

// The nearest-rank percentile p (0 < p <= 100): the smallest sample that at least p per
// cent of the samples do not exceed; 0 for no samples.
double percentile(std::vector<double> samples, double p);

}  // namespace bench
