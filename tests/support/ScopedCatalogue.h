#pragma once

#include <QTranslator>

namespace velmo::test {

// The program's catalogue for a language ("de-de", "zh-cn"; null for English) installed while
// this lives, as the program installs it at start; with `withQt`, Qt's own beside it (its key
// names, its dialogs' buttons), as the program installs that too.
class ScopedCatalogue
{
public:
    explicit ScopedCatalogue(const char* language, bool withQt = false);
    // False when a catalogue beside the test's program could not be read.
    bool ok() const { return mOk; }

private:
    QTranslator mTranslator;
    QTranslator mQtTranslator;
    bool mOk = true;
};

} // namespace velmo::test
