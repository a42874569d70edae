#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace appx11 {

struct Word
{
    QString text;
    QRect place; // on the screen
};

void xdotool(const QStringList& args);

// The shown window titled exactly `title`, as xwininfo places it; empty when none shows in time.
QRect waitWindowTitled(const QString& title, int timeoutMs = 15000);

// A window of the program read as a user reads it: words found with tesseract on a grab of the
// screen, clicked with xdotool.
class ScreenWords
{
public:
    // The words on the window now, as tesseract reads a grab at twice the size; on `area` of the
    // screen with `lightText`, a filled button's white text alone, read as one block.
    QList<Word> words(const QRect& area = {}, bool lightText = false);
    QString text(const QRect& area = {}, bool lightText = false);
    bool waitText(const QString& phrase, const QRect& area = {}, bool lightText = false);
    // The first word `word` that follows the word `before` (any word when empty); a word
    // tesseract misses once is looked for again.
    bool findWord(const QString& word, const QString& before, QRect* place);
    bool clickWord(const QString& word, const QString& before = {});

    QRect place() const { return window; }

    QRect window;
    // What tesseract read last, for the failure messages.
    QString lastText;

private:
    QTemporaryDir scratch;
};

} // namespace appx11
