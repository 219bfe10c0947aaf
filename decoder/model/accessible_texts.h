// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader says about a decoder circuit: the name of its picture and the state
// the picture shows (jumpers, syndrome switches, keys, the error lamp), the name and state
// of every jumper spot and switch, and the name of every edit field by its cell.

#include <string>
#include <vector>

#include "common/model/spoken_words.h"
#include "common/model/translatable.h"
#include "decoder/model/circuit.h"
#include "decoder/model/state.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

// "Схема декодера 1"; empty outside 1..2.
std::string picture_name(int decoder_no, const Translator& lookup = keep_russian);

// Jumpers, switches, keys and lamp of decoder n as its picture shows them: "Установлены
// перемычки g1, g2, 5. Переключатели: 1 — прямой бит, 2 — инверсия, ... Кл1 замкнут, ...
// Лампа обнаружения ошибок не горит." The lamp blinks only on the selected decoder while
// an error is detected; the description names the blinking, not each of its phases.
std::string picture_description(const ProgramState& state, int decoder_no,
                                const Translator& lookup = keep_russian);

// The parts the picture of decoder n names by their symbols: РС, РПК, КЛС and БУ (in
// "от БУ"); its keys are named Кл1..Кл3.
std::vector<PictureLabel> named_parts(int decoder_no);
// What the symbols the picture of decoder n writes stand for (labels_sentence): its named
// parts and its keys. Empty outside 1..2.
std::string picture_labels(int decoder_no, const Translator& lookup = keep_russian);

// "Перемычка g0: отвод g0 — сумматор ячейки 1": the taps by their labels g0..g3, the other
// gaps numbered from 1 like their indices (5, 6, 7), and each jumper's one name, the words
// the hint uses for it; empty outside the decoder's jumpers.
std::string jumper_name(int decoder_no, int index, const Translator& lookup = keep_russian);

// "Переключатель 1: ячейка 4 РС" for switch row 1..4 (index 0..3).
std::string switch_name(int index, const Translator& lookup = keep_russian);

// The terminal the switch connects: "прямой бит", "инверсия" or "константа 1".
const char* switch_state(const syndrome_switch& s);

// "Принятый символ 5" (input cells 0..6), "Ячейка РС 2" (syndrome cells 1..4), "Ячейка
// РПК 1" (buffer cells 0..6), "Информационный символ 3" (output cells 0..3), "Сигнал
// исправления e" (the correction signal, index unused).
std::string field_name(CellGroup group, int index, const Translator& lookup = keep_russian);

}  // namespace decoder
