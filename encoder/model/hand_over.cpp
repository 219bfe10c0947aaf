// SPDX-License-Identifier: MIT
#include "encoder/model/hand_over.h"

#include "common/model/polynomials.h"
#include "encoder/model/explain.h"
#include "encoder/model/simulation.h"

namespace encoder {

// Turns a finished run of an admissible assembly into a code word for the decoder trainer and then
// into its command line. A single empty output cell drops the whole word, so decoder_arguments is
// given all seven symbols.
std::optional<ProducedWord> produced_word(const schems& s) {
    const AssemblyExplanation assembly = explain_assembly(s);
    if (!run_finished(s) || !assembly.admissible())
        return std::nullopt;
    ProducedWord word;
    for (const cell c : s.code_cells) {
        if (c == empty_cell)
            return std::nullopt;
        word.symbols += c == 1 ? '1' : '0';
    }
    word.code = assembly.code();
    // In schemes 5 and 6 the polynomial is h(x), so g(x) is the quotient: h(x) = x^3 + x + 1 gives
    // x^4 + x^2 + x + 1.
    const unsigned g = check_polynomial_scheme(s.number())
                           ? divide_polynomials(x7_plus_1, assembly.polynomial).quotient
                           : assembly.polynomial;
    word.polynomial = generator_number(g);
    return word;
}

std::vector<std::string> decoder_arguments(const ProducedWord& word) {
    return {"--received",    word.symbols,
            "--code",        word.code == 74 ? "7,4" : "7,3",
            "--polynomial",  std::to_string(word.polynomial),
            "--from-encoder"};
}

}  // namespace encoder
