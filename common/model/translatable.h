// SPDX-License-Identifier: MIT
#pragma once
// Texts the models hand to the windows (messages, captions, menu items, verdicts) are
// written in Russian, the programs' own language. Each one is marked where it is written:
//
//     const char* const input_error_text = PCK_TRANSLATABLE("model", "Ввод некорректен!");
//
// The mark leaves the text as it is, so the models stay free of Qt and of any language but
// Russian. The translation tools take it for Qt's QT_TRANSLATE_NOOP (the build tells them
// so), which puts every marked text into the translation file under the context "model";
// the windows look a model text up there (platform::model_text) before they show it.
//
// Mark every Russian text of a model this way, whole: a message built from pieces cannot
// be translated, so a model keeps each complete text in a table. The context is always
// "model" (model_text_context).

#define PCK_TRANSLATABLE(context, text) text

inline constexpr const char* model_text_context = "model";

// A text composed of translatable pieces (a verdict with a count, a hint of several
// sentences, what a screen reader says about a part) cannot be looked up whole. The model
// marks each fixed piece (a sentence, a phrase, a template with %1, %2 for the numbers) and
// composes the text through a Translator the window hands it: the window's looks each
// piece up in the translation, the default keeps the Russian as written, so the Russian
// output is the same whichever way it is asked for.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

using Translator = std::function<std::string(const char*)>;

inline std::string keep_russian(const char* text) {
    return text;
}

// `text` with %1, %2, ... %9 replaced by args in order (each once, where it stands).
inline std::string fill_text(std::string text, std::initializer_list<std::string> args) {
    int n = 1;
    for (const std::string& arg : args) {
        const std::string mark = "%" + std::to_string(n++);
        const std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), arg);
    }
    return text;
}
