// SPDX-License-Identifier: MIT
#include "common/model/wiring.h"

#include <cstddef>

namespace {

// A blank that holds its neighbours together; U+00A0 in UTF-8.
const char* const glue = "\xC2\xA0";

// An index outside the flags, -1 included, counts as an open spot, and so does a flag other than
// 1.
bool is_placed(const std::vector<int>& placed, int spot) {
    return spot >= 0 && static_cast<std::size_t>(spot) < placed.size() &&
           placed[static_cast<std::size_t>(spot)] == 1;
}

// Characters of a UTF-8 text: every byte that does not continue a sequence.
int characters(const std::string& text) {
    int n = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx, so a sequence is counted by its first byte
        // alone: the bytes C2 A0 of glue make one character.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++n;
    }
    return n;
}

}  // namespace

std::string name_at(const std::vector<std::string>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return {};
    return names[static_cast<std::size_t>(index)];
}

// A pair adds one flaw at most, since the conditions tested under each rule cannot hold together.
std::vector<Flaw> pair_flaws(const std::vector<int>& placed, const std::vector<SpotPair>& pairs) {
    std::vector<Flaw> flaws;
    for (const SpotPair& p : pairs) {
        const bool a = is_placed(placed, p.a);
        const bool b = is_placed(placed, p.b);
        switch (p.rule) {
            case PairRule::together:
                // The placed spot goes first and the missing one second: the half_pair sentence
                // says that %1 stands without %2.
                if (a && !b)
                    flaws.push_back({FlawKind::half_pair, p.a, p.b});
                if (b && !a)
                    flaws.push_back({FlawKind::half_pair, p.b, p.a});
                break;
            case PairRule::exclusive:
            // Both rules forbid two jumpers at once. They part when a and b are both open:
            // exclusive accepts that, one_of reports neither_placed.
            case PairRule::one_of:
                if (a && b)
                    flaws.push_back({FlawKind::both_placed, p.a, p.b});
                if (p.rule == PairRule::one_of && !a && !b)
                    flaws.push_back({FlawKind::neither_placed, p.a, p.b});
                break;
        }
    }
    return flaws;
}

namespace {

// Texts longer than a line, each one literal: the check that every Russian text is
// marked reads one literal per mark.
// clang-format off
const char* const both_placed_text =
    PCK_TRANSLATABLE("model", "Перемычки «%1» и «%2» стоят обе, а они исключают друг друга: может стоять только одна из них.");
const char* const neither_placed_text =
    PCK_TRANSLATABLE("model", "Не стоит ни одна из перемычек «%1» и «%2»: без одной из них цепь, которую они замыкают, остаётся разорванной.");
const char* const outside_register_text =
    PCK_TRANSLATABLE("model", "Перемычка «%1» относится к ячейке 1, а в регистре из трёх ячеек ячейка 1 не участвует.");
// clang-format on

}  // namespace

std::string wiring_flaw_text(const Flaw& flaw, const std::vector<std::string>& spot_names,
                             const Translator& lookup) {
    const char* text = nullptr;
    switch (flaw.kind) {
        case FlawKind::both_placed:
            text = both_placed_text;
            break;
        case FlawKind::neither_placed:
            text = neither_placed_text;
            break;
        case FlawKind::half_pair:
            text = PCK_TRANSLATABLE(
                "model",
                "Перемычка «%1» стоит без перемычки «%2», а одна без другой она не работает.");
            break;
        case FlawKind::outside_register:
            text = outside_register_text;
            break;
        default:
            return {};
    }
    // A spot without a name leaves its place in the sentence empty, and the translator is not
    // asked about an empty text.
    const auto name = [&](int spot) {
        const std::string n = name_at(spot_names, spot);
        return n.empty() ? n : lookup(n.c_str());
    };
    // outside_register_text has no %2, so fill_text finds no mark for the second name and drops
    // it.
    return fill_text(lookup(text), {name(flaw.a), name(flaw.b)});
}

std::string unbroken(const std::string& text) {
    std::string glued;
    // Going byte by byte is enough: in UTF-8 no byte of a longer sequence equals a plain blank.
    for (const char c : text)
        glued += c == ' ' ? std::string(glue) : std::string(1, c);
    return glued;
}

std::string wrapped_paragraphs(const std::vector<std::string>& paragraphs, int width) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // An empty paragraph between two others shows as a blank line; at the very start it adds
        // nothing, because text is still empty when the next one comes.
        if (!text.empty())
            text += '\n';
        std::string line;
        std::size_t start = 0;
        // With <= an empty paragraph still makes one pass with an empty word. After the last word
        // start is size() + 1, which ends the loop.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            // The 1 is the blank before the word. At width 10 a line of 6 takes a word of 3 (6 + 1
            // + 3 = 10), while a word of 4 starts a new line. A word longer than width is not cut;
            // it stands on a line of its own.
            if (!line.empty() && characters(line) + 1 + characters(word) > width) {
                text += line + '\n';
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            start = end + 1;
        }
        text += line;
    }
    // The glued blanks turn plain only now, when all breaks are chosen; done earlier, the search
    // for ' ' would break a formula at them. The 2 is the length of glue in bytes.
    for (std::size_t at = text.find(glue); at != std::string::npos; at = text.find(glue, at))
        text.replace(at, 2, " ");
    return text;
}
