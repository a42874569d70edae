#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace appx11 {

struct ScreenWord
{
    QString text;
    QRect place; // on the screen
};

// A program window read off the screen with tesseract and clicked with xdotool, as a user would.
class ScreenReader
{
public:
    void setWindow(const QRect& place) { window = place; }
    QRect place() const { return window; }

    // The words on the window now, as tesseract reads a grab at twice the size; on `area` of the
    // screen with `lightText`, a filled button's white text alone, read as one block.
    QList<ScreenWord> words(const QRect& area = {}, bool lightText = false);
    QString text(const QRect& area = {}, bool lightText = false);
    bool waitText(const QString& phrase, const QRect& area = {}, bool lightText = false);
    // Clicks the first word `word` that follows the word `before` (any word when empty); a word
    // tesseract misses once is looked for again.
    bool clickWord(const QString& word, const QString& before = {});

    // What tesseract read last, for the failure messages.
    QString lastText;

private:
    QTemporaryDir scratch;
    QRect window;
};

} // namespace appx11
