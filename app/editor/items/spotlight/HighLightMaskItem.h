#pragma once

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPointer>

class EditItemHighLightTypeParams;
class TrigerGraphicEditManage;

// The darkening of one canvas: one item below every annotation that fills the canvas except
// the united areas of its spotlights, and outlines those areas when the canvas says so.
class HighLightMaskItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double kZValue = 65436;

    explicit HighLightMaskItem(TrigerGraphicEditManage* manage);
    ~HighLightMaskItem() override;

    QRectF boundingRect() const override;
    // Never in the way of the pointer.
    QPainterPath shape() const override { return QPainterPath(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QPainterPath& maskPath() const { return mMaskPath; }
    const QPainterPath& areasPath() const { return mAreasPath; }
    EditItemHighLightTypeParams* typeParams() const;

    // Rebuilds the canvas's mask from its spotlights: made with the first, removed with the last.
    static void refreshMask(TrigerGraphicEditManage* manage);
    static HighLightMaskItem* find(TrigerGraphicEditManage* manage);

private:
    QPointer<TrigerGraphicEditManage> mManage;
    QPainterPath mMaskPath;
    QPainterPath mAreasPath;
    // The canvas rectangle the mask was last built over.
    QRectF mBuiltBounds;
};
