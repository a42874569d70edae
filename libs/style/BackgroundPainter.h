#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QLatin1String>
#include <QRect>
#include <QString>

class QPainter;
class BackgroundPainterPrivate;

// Paints a background description (one colour, or a declaration block of CSS gradient layers)
// into a rectangle of any painter, leaving an optional exclusion rectangle untouched, and
// validates descriptions. Parsed descriptions (16) and rendered images (8, 32 MiB in all, plus
// one larger image) are cached, least recently used first out. Usable from several threads at
// once, each with its own painter.
class JUXSTYLE_EXPORT BackgroundPainter
{
public:
    BackgroundPainter();
    ~BackgroundPainter();
    BackgroundPainter(const BackgroundPainter&) = delete;
    BackgroundPainter& operator=(const BackgroundPainter&) = delete;

    void paintBackground(QPainter* painter, const QRect& rect, const QColor& color, const QRect& exclude);
    void paintBackground(QPainter* painter, const QRect& rect, const QColor& color);
    void paintBackground(QPainter* painter, const QRect& rect, const QString& css, const QRect& exclude);
    void paintBackground(QPainter* painter, const QRect& rect, const QString& css);
    // UTF-8; null is an empty text.
    void paintBackground(QPainter* painter, const QRect& rect, const char* css, const QRect& exclude);
    void paintBackground(QPainter* painter, const QRect& rect, const char* css);
    void paintBackground(QPainter* painter, const QRect& rect, QLatin1String css, const QRect& exclude);
    void paintBackground(QPainter* painter, const QRect& rect, QLatin1String css);

    // True when the description can be painted; the message of the failure otherwise. Never logs.
    bool validateBackground(const QString& css, QString* error);

    // How many images were rendered into the cache so far (for checking the caches).
    int renderedImageCount() const;

private:
    BackgroundPainterPrivate* d;
};
