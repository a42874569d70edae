#include "widget/WrapWhenNarrowLabel.h"

WrapWhenNarrowLabel::WrapWhenNarrowLabel(QWidget* parent) : WrapWhenNarrowLabel(QString(), parent) {}

WrapWhenNarrowLabel::WrapWhenNarrowLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrapWhenNarrowLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin();
    return QSize(width, heightForWidth(width));
}
