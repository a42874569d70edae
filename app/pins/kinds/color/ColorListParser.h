#pragma once

#include <QColor>
#include <QString>

// "r,g,b" or "r,g,b,a": three or four decimal integers 0-255 separated by commas, spaces
// around each allowed. Anything else gives an invalid colour.
QColor ParseColorList(const QString& text);
