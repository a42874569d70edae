#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QRectF;

// A scene text laid out once and drawn as QPainter::drawText(box, flags, text) draws it, without
// shaping the text again on every frame. Texts this does not cover (length variants, mnemonics,
// decorations, right-to-left) are left to QPainter.
class VELMOTUTORIAL_EXPORT SceneTextLayout
{
public:
    // Draws the text in the box with the painter's font and pen, laying it out again only when
    // the text, the font, the flags or the box's size changed since the last call.
    void draw(QPainter& painter, const QRectF& box, int flags, const QString& text);

private:
    static bool covers(const QPainter& painter, int flags, const QString& text);
    void layOut(const QFont& font, Qt::LayoutDirection direction, const QSizeF& size, int flags,
                const QString& text);

    std::unique_ptr<QTextLayout> m_layout;
    QString m_text;
    QFont m_font;
    Qt::LayoutDirection m_direction = Qt::LayoutDirectionAuto;
    QSizeF m_size;
    int m_flags = 0;
    double m_width = 0.0;
    double m_height = 0.0;
};
