// SPDX-License-Identifier: MIT
#pragma once
// The exercises of a sheet: which circuit, which polynomial, which information symbols or
// received combination, drawn from a seed so that the same seed gives the same sheet on
// every machine.

#include <cstdint>
#include <vector>

#include "decoder/model/codes.h"

namespace trace {

enum class ExerciseKind { encoder, decoder };

// What kinds a sheet mixes: encoders only, decoders only, or both taking turns.
enum class SheetKinds { encoder, decoder, both };

struct Exercise {
    ExerciseKind kind = ExerciseKind::encoder;
    int circuit = 0;  // encoder scheme 1..6 or decoder 1..2
    // Encoder: the admissible configuration 1..4 of the scheme (it decides code and
    // polynomial) and the information symbols as typed, u0 first.
    int row = 0;
    std::vector<int> input;
    // Decoder: the generator polynomial 1..4, the code word sent, the positions n (1..7) of
    // the received symbols rn made wrong, ascending, and the combination received.
    int polynomial = 0;
    decoder::Combination sent{};
    std::vector<int> errors;
    decoder::Combination received{};
};

// Most exercises a sheet may hold.
constexpr int max_exercises = 100;

// `count` (1..max_exercises) different exercises: no two give the student the same task.
// The circuits take turns so that a short sheet shows as many of them as it can (with both
// kinds, an encoder and a decoder exercise alternate, the encoder first); decoder exercises
// take turns with no, one and two errors.
std::vector<Exercise> make_exercises(int count, std::uint32_t seed, SheetKinds kinds);

}  // namespace trace
