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
