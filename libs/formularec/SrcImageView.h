#pragma once

#include "formularec/JuxFormulaRecGlobal.h"
#include "widget/JuxImageView.h"

// The formula window's view of the recognised image.
class JUXFORMULAREC_EXPORT SrcImageView : public JuxImageView
{
    Q_OBJECT

public:
    explicit SrcImageView(QWidget* parent = nullptr);
    ~SrcImageView() override;
};
