// SPDX-License-Identifier: MIT
#include "trace/exercise_set.h"

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "encoder/model/setup.h"
#include "trace/encoder_run.h"

namespace trace {

namespace {

// Draws from the seed. std::mt19937 gives the same numbers everywhere; the standard
// distributions need not, so the bounded draw is done here.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}

    // A number in [0, n), every one equally likely.
    int below(int n) {
        const std::uint64_t range = std::uint64_t{1} << 32;
        const auto bound = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = range - range % bound;
        std::uint64_t value = engine_();
        while (value >= limit)
            value = engine_();
        return static_cast<int>(value % bound);
    }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(below(static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    std::mt19937 engine_;
};

// Hands out the items in a shuffled order, shuffling again after each round, so that every
// item comes once before any comes twice.
template <typename T>
class Turns {
  public:
    Turns(std::vector<T> items, Draw& draw) : items_(std::move(items)), draw_(draw) {}

    T next() {
        if (at_ == 0)
            draw_.shuffle(items_);
        const T item = items_[at_];
        at_ = (at_ + 1) % items_.size();
        return item;
    }

  private:
    std::vector<T> items_;
    Draw& draw_;
    std::size_t at_ = 0;
};

std::vector<int> random_symbols(Draw& draw, int count) {
    std::vector<int> symbols;
    for (int i = 0; i < count; ++i)
        symbols.push_back(draw.below(2));
    return symbols;
}

Exercise encoder_exercise(Draw& draw, int scheme_no) {
    Exercise e;
    e.kind = ExerciseKind::encoder;
    e.circuit = scheme_no;
    e.row = draw.below(encoder::admissible_row_count) + 1;
    const encoder::CodeSize code =
        encoder_code(scheme_no, encoder::admissible_row(scheme_no, e.row));
    e.input = random_symbols(draw, code.k);
    return e;
}

Exercise decoder_exercise(Draw& draw, std::pair<int, int> setup, int error_count) {
    Exercise e;
    e.kind = ExerciseKind::decoder;
    e.circuit = setup.first;
    e.polynomial = setup.second;
    const std::vector<decoder::Combination> words = decoder::code_words(e.polynomial);
    e.sent = words[static_cast<std::size_t>(draw.below(static_cast<int>(words.size())))];
    std::vector<int> positions = {1, 2, 3, 4, 5, 6, 7};
    draw.shuffle(positions);
    e.errors.assign(positions.begin(), positions.begin() + error_count);
    std::sort(e.errors.begin(), e.errors.end());
    e.received = e.sent;
    for (int n : e.errors)
        e.received[static_cast<std::size_t>(n - 1)] ^= 1;
    return e;
}

// What the student is given: two exercises with the same task are the same exercise, even
// where a different code word and errors led to the same received combination.
using Task = std::tuple<ExerciseKind, int, int, int, std::vector<int>>;

Task task_of(const Exercise& e) {
    if (e.kind == ExerciseKind::encoder)
        return {e.kind, e.circuit, e.row, 0, e.input};
    return {e.kind, e.circuit, e.polynomial, 0,
            std::vector<int>(e.received.begin(), e.received.end())};
}

}  // namespace

std::vector<Exercise> make_exercises(int count, std::uint32_t seed, SheetKinds kinds) {
    Draw draw(seed);
    Turns<int> schemes({1, 2, 3, 4, 5, 6}, draw);
    std::vector<std::pair<int, int>> decoder_setups;
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= decoder::polynomial_count; ++p)
            decoder_setups.emplace_back(d, p);
    }
    Turns<std::pair<int, int>> setups(decoder_setups, draw);
    Turns<int> error_counts({0, 1, 2}, draw);

    std::vector<Exercise> exercises;
    std::set<Task> tasks;
    for (int i = 0; i < count; ++i) {
        const bool encoder =
            kinds == SheetKinds::encoder || (kinds == SheetKinds::both && i % 2 == 0);
        // A task already on the sheet is drawn again; should a circuit (or a decoder setup
        // with a number of errors) have run out of new tasks, the next one in turn is taken.
        // Each circuit has at least 8 tasks per number of errors and the sheet holds at most
        // max_exercises, so a new task is always found.
        Exercise e;
        do {
            const int scheme_no = encoder ? schemes.next() : 0;
            const std::pair<int, int> setup = encoder ? std::pair<int, int>() : setups.next();
            const int errors = encoder ? 0 : error_counts.next();
            for (int attempt = 0; attempt < 64; ++attempt) {
                e = encoder ? encoder_exercise(draw, scheme_no)
                            : decoder_exercise(draw, setup, errors);
                if (tasks.count(task_of(e)) == 0)
                    break;
            }
        } while (tasks.count(task_of(e)) != 0);
        tasks.insert(task_of(e));
        exercises.push_back(e);
    }
    return exercises;
}

}  // namespace trace
