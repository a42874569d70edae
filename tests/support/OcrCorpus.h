#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace velmo::test {

// A screen image of text drawn by the test and the words it shows.
struct OcrCorpusImage
{
    QString name;
    QImage image;
    QStringList words;
};

// Screen text as recognition meets it: a terminal listing (monospace, columns of dates and
// times), mixed fonts, small interface text and a page of two columns, at screen sizes. The names
// need no application; the images are drawn with fonts, so only once one runs.
QStringList ocrCorpusNames();
OcrCorpusImage ocrCorpusImage(const QString& name);

// The words of `read` that are right: as many of each word as the truth holds, in any order.
int wordsRight(const QStringList& truth, const QStringList& read);

} // namespace velmo::test
