// Precompiled once per build for every object of the fuzz targets (tests/fuzz/CMakeLists.txt):
// Qt Core and the Qt Gui classes the parsers draw with. It reaches clang as standard input, so
// it must name nothing of the project.
#include <QtCore>

#include <QColor>
#include <QImage>
#include <QPainter>
