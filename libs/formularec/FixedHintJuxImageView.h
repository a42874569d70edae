#pragma once

#include "formularec/JuxFormulaRecGlobal.h"
#include "widget/JuxImageView.h"

// An image view that asks for a modest size and can shrink to nothing, so the picture being
// recognised never decides the window's size.
class JUXFORMULAREC_EXPORT FixedHintJuxImageView : public JuxImageView
{
    Q_OBJECT
public:
    explicit FixedHintJuxImageView(double pixelRatio, QWidget* parent = nullptr);

    void setHintPixelRatio(double ratio) { mPixelRatio = qMax(ratio, 0.01); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

private:
    double mPixelRatio = 1.0;
};
