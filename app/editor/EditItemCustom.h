#pragma once

#include "editor/EditItem.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;

// The base of the kinds drawn as one free-hand stroke (eraser, pencil, free-hand mosaic). One
// press-drag-release gesture becomes the "Path" parameter, or "StartPt" for a click that never
// moved; after the release the item is final and can no longer be focused or edited.
class EditItemCustom : public EditItem, public QGraphicsItem
{
public:
    static const QString kPathKey;
    static const QString kStartPtKey;
    static const QString kPenKey;
    // Moves up to this far from the last accepted point are jitter.
    static constexpr double kMoveThreshold = 1.1;

    EditItemCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    EditItemCustom(QPointF scenePos, const QString& kindName, TrigerGraphicEditManage* manage);
    ~EditItemCustom() override;

    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    bool supportsAltDragCopy() const override { return false; }
    bool isCreating() const override { return mCreating; }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    virtual QPen pen() const;
    virtual void preparePainter(QPainter* painter);
    virtual void onStrokeFinished() {}

    QRectF boundingRect() const override { return mBoundingRect; }
    QPainterPath shape() const override { return mHitPath; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPen penParam() const;
    // The stored stroke; a value that is no path reads as an empty one.
    QPainterPath storedPath() const;
    bool hasStoredPath() const;
    const QVector<QPointF>& gesturePoints() const { return mPoints; }
    const QPainterPath& livePath() const { return mLivePath; }
    void rebuildGeometry();

    // "Path" values: a QPainterPath under its registered stream name.
    static QVariant pathToVariant(const QPainterPath& path);
    static bool variantToPath(const QVariant& value, QPainterPath* path);

protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent* event) override;

private:
    void takeShiftState(bool shift, QPointF pos, bool appendPoints);

    QRectF mBoundingRect;
    QPainterPath mHitPath;
    QPointF mLastPoint;
    QVector<QPointF> mPoints;
    QRectF mDirtyRect;
    bool mStraightLine = false;
    bool mCreating = false;
    QPointF mAnchor;
    QPainterPath mLivePath;
    bool mAddRecorded = false;
};

// Smooths a free-hand stroke by three passes of midpoints joined with quadratic curves; up to
// five points stay separate straight segments.
QPainterPath smoothPath(const QVector<QPointF>& points);
