#pragma once

#include <QTranslator>

namespace velmo::test {

// The program's catalogue for a language ("de-de", "zh-cn"; null for English) installed while
// this lives, as the program installs it at start.
class ScopedCatalogue
{
public:
    explicit ScopedCatalogue(const char* language);
    // False when the catalogue beside the test's program could not be read.
    bool ok() const { return mOk; }

private:
    QTranslator mTranslator;
    bool mOk = true;
};

} // namespace velmo::test
