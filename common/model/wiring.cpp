#include "common/model/wiring.h"

#include <cstddef>

namespace {

// A blank that holds its neighbours together; U+00A0 in UTF-8.
const char* const glue = "\xC2\xA0";

bool is_placed(const std::vector<int>& placed, int spot) {
    return spot >= 0 && static_cast<std::size_t>(spot) < placed.size() &&
           placed[static_cast<std::size_t>(spot)] == 1;
}

std::string quoted_name(const std::vector<std::string>& names, int spot) {
    return "«" + name_at(names, spot) + "»";
}

// Characters of a UTF-8 text: every byte that does not continue a sequence.
int characters(const std::string& text) {
    int n = 0;
    for (const char c : text) {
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

std::vector<Flaw> pair_flaws(const std::vector<int>& placed, const std::vector<SpotPair>& pairs) {
    std::vector<Flaw> flaws;
    for (const SpotPair& p : pairs) {
        const bool a = is_placed(placed, p.a);
        const bool b = is_placed(placed, p.b);
        switch (p.rule) {
            case PairRule::together:
                if (a && !b)
                    flaws.push_back({FlawKind::half_pair, p.a, p.b});
                if (b && !a)
                    flaws.push_back({FlawKind::half_pair, p.b, p.a});
                break;
            case PairRule::exclusive:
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

std::string wiring_flaw_text(const Flaw& flaw, const std::vector<std::string>& spot_names) {
    const std::string a = quoted_name(spot_names, flaw.a);
    const std::string b = quoted_name(spot_names, flaw.b);
    switch (flaw.kind) {
        case FlawKind::both_placed:
            return "Перемычки " + a + " и " + b +
                   " стоят обе, а они исключают друг друга: может стоять только одна из них.";
        case FlawKind::neither_placed:
            return "Не стоит ни одна из перемычек " + a + " и " + b +
                   ": без одной из них цепь, которую они замыкают, остаётся разорванной.";
        case FlawKind::half_pair:
            return "Перемычка " + a + " стоит без перемычки " + b +
                   ", а одна без другой она не работает.";
        case FlawKind::outside_register:
            return "Перемычка " + a +
                   " относится к ячейке 1, а в регистре из трёх ячеек ячейка 1 не участвует.";
        default:
            return {};
    }
}

std::string unbroken(const std::string& text) {
    std::string glued;
    for (const char c : text)
        glued += c == ' ' ? std::string(glue) : std::string(1, c);
    return glued;
}

std::string wrapped_paragraphs(const std::vector<std::string>& paragraphs, int width) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        if (!text.empty())
            text += '\n';
        std::string line;
        std::size_t start = 0;
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            if (!line.empty() && characters(line) + 1 + characters(word) > width) {
                text += line + '\n';
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            start = end + 1;
        }
        text += line;
    }
    for (std::size_t at = text.find(glue); at != std::string::npos; at = text.find(glue, at))
        text.replace(at, 2, " ");
    return text;
}
