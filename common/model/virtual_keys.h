// SPDX-License-Identifier: MIT
#pragma once
// Virtual-key codes of the keys the trainers tell apart. The window layer translates each
// key event into one of these; the input rules below read nothing else of a key.

namespace vk {

constexpr int back = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int shift = 16;
constexpr int control = 17;
constexpr int alt = 18;
constexpr int left = 37;
constexpr int up = 38;
constexpr int right = 39;
constexpr int down = 40;
constexpr int del = 46;
// Main-keyboard digits '0'..'9' are 48..57, keypad digits 96..105.
constexpr int main_0 = 48;
constexpr int main_1 = 49;
constexpr int keypad_0 = 96;
constexpr int keypad_1 = 97;

}  // namespace vk
