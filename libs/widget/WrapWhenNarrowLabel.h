#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLabel>

// A row's name: it asks for the width of its one line and wraps where the row gets less, so a
// long name in a long language does not widen its page past the window. Its height is the one
// for the width it gets (height for width, the vertical policy ignored).
class JUXWIDGET_EXPORT WrapWhenNarrowLabel : public QLabel
{
public:
    explicit WrapWhenNarrowLabel(QWidget* parent = nullptr);
    WrapWhenNarrowLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
