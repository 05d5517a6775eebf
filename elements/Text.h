#pragma once
// G3D_TEXT(context, text): a French text that a person reads, marked for translation. It
// is the text itself, so that this module needs nothing of Qt; lupdate finds it as it
// finds QT_TRANSLATE_NOOP, and the Qt side reads it in the language in use
// (language/Texts.h).
#define G3D_TEXT(context, text) text
