#pragma once
// The language of the application for one test: set on construction, French (the
// program's own) again on destruction, so that no test leaves another one its language.

#include "language/Language.h"

#include <QString>

#include <gtest/gtest.h>

class TLanguageScope {
public:
    explicit TLanguageScope(const QString& code) { EXPECT_TRUE(SetLanguage(code)) << code.toStdString(); }
    ~TLanguageScope() { SetLanguage(QString::fromLatin1(SourceLanguage)); }
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;
};
