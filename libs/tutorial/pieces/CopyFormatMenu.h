#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The drop-down from which a recognised formula is copied in one of six formats, drawn with the
// LaTeX entry chosen. A picture only: the formula lesson places and fades it.
class VELMOTUTORIAL_EXPORT CopyFormatMenu : public SceneGraphic
{
    Q_OBJECT
public:
    explicit CopyFormatMenu(QWidget* parent = nullptr);

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    QStringList labels() const;
    double rowHeight() const;
};
