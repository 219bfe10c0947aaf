// SPDX-License-Identifier: MIT
#include "bench/admissible_runs.h"

#include <cstddef>

#include "decoder/model/setup.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace bench {

namespace {

// Enumerates runs with nested loops: circuit, then configuration, then every input word of the
// code's length. For the encoder that length comes from the model, which derives the code from the
// jumpers of a scratch state; for the decoder it is fixed at 7, and pairs without an admissible
// setup are left out. Runs of one configuration stand next to each other, so a caller going
// through the list in order changes the setup as rarely as possible.
constexpr int encoder_schemes = 6;
constexpr int decoders = 2;
constexpr int polynomials = 4;

// The n-symbol words in counting order, the first symbol the highest.
std::vector<std::string> every_word(int n) {
    std::vector<std::string> words;
    // For n = 3 the values 0 to 7 give "000", "001" up to "111". The shift needs n below the bit
    // width of unsigned.
    for (unsigned value = 0; value < (1U << n); ++value) {
        std::string word;
        for (int i = n - 1; i >= 0; --i) {
            word += ((value >> i) & 1U) != 0 ? '1' : '0';
        }
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::vector<EncoderRun> encoder_runs() {
    std::vector<EncoderRun> runs;
    for (int scheme = 1; scheme <= encoder_schemes; ++scheme) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            // The code follows from the jumpers, as "Ввод" decides it.
            encoder::ProgramState scratch;
            // The state is new for each row, so no jumper placed for an earlier row can influence
            // the code decided here.
            encoder::schems& s = *scratch.scheme(scheme);
            const std::vector<int> placed = encoder::admissible_row(scheme, row);
            for (std::size_t i = 0; i < placed.size(); ++i) {
                s.jumpers[i].placed = placed[i];
            }
            const encoder::CodeSize code = encoder::decide_code(s);
            const int steps = encoder::run_length(scheme, code);
            for (const std::string& word : every_word(code.k)) {
                runs.push_back({scheme, row, code.k, steps, word});
            }
        }
    }
    return runs;
}

std::vector<DecoderRun> decoder_runs() {
    std::vector<DecoderRun> runs;
    for (int d = 1; d <= decoders; ++d) {
        for (int p = 1; p <= polynomials; ++p) {
            if (decoder::admissible_setup(d, p) == nullptr) {
                continue;
            }
            for (const std::string& word : every_word(7)) {
                runs.push_back({d, p, word});
            }
        }
    }
    return runs;
}

}  // namespace bench
