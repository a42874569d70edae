#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace LessonFrame {

// The lesson's pixels as the screen composes them: each child onto the frame.
inline void paint(QWidget& lesson, QImage& frame)
{
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    for (QWidget* child : lesson.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
}

} // namespace LessonFrame
