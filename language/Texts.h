#pragma once
// The texts that the element table and the property table write in French, read in the
// language in use. They are marked where they are written, in the context "Elements":
// G3D_TEXT("Elements", ...) in the plain C++ of elements/ (elements/Text.h),
// QT_TRANSLATE_NOOP("Elements", ...) on the Qt side.

#include <QString>

#include <string_view>

inline constexpr char ElementsContext[] = "Elements";

// `source` (UTF-8) in the language in use; a text that has no translation (a file's name,
// a table's own heading) as it is.
QString ElementsText(std::string_view source);
// The same for a text marked in another context (a table's QT_TRANSLATE_NOOP(context, ...)).
QString TranslatedText(const char* context, std::string_view source);
