#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// A pinned clipboard item in the clipboard-pin lesson: an accent-framed card with a soft glow
// showing an image, a colour, a file or a piece of text.
class VELMOTUTORIAL_EXPORT ClipboardPinContent : public SceneGraphic
{
    Q_OBJECT
public:
    enum Kind
    {
        Image = 0,
        Colour = 1,
        File = 2,
        Text = 3
    };

    explicit ClipboardPinContent(QWidget* parent = nullptr);

    // Clamped to 0..3; an unchanged kind keeps the artwork.
    void setType(int type);
    int type() const;

    QSizeF logicalSize() const override;
    // The card of the current kind inside the piece, in design units.
    QRectF cardRect() const;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    void paintColour(QPainter& painter, const QSizeF& card);
    void paintFile(QPainter& painter, const QSizeF& card);

    int m_type = Image;
};
