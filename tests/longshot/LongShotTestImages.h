#pragma once

#include <QImage>
#include <QString>

namespace longshot_test {

// An RGB32 image whose row r carries r in its pixels (and the column in another channel), so a
// row's origin can be read back after it went through the long image.
QImage numberedRows(int width, int firstRow, int rows);
int rowNumberOf(const QImage& image, int y);
// The real photographs of the fixture stacked into one tall image (320 x 2807).
QImage tallFixture();
// The rows [top, top + height) of a document, as a view of that height shows them.
QImage viewOf(const QImage& document, int top, int height);

} // namespace longshot_test
