#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QSize>

class JuxDividerItem;
class JuxFormulaRender;
class JuxLatexGraphicsItem;
class QTimer;

// The rendered formulas of one recognition, stacked with dividers or one alone and centred;
// zoomed by the wheel, panned by dragging, copied as pictures.
class JUXFORMULAREC_EXPORT JuxFormulaDisplayWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit JuxFormulaDisplayWidget(QWidget* parent = nullptr);
    ~JuxFormulaDisplayWidget() override;

    // Shows one item per non-null render; the renders stay the caller's.
    void NewDisplayWidget(const QList<JuxFormulaRender*>& renders);
    void clearFormulas();
    void showFormulaAtIndex(int index);
    void showAllFormulas();
    // The scene point at the centre of the view, taken before the formulas are rebuilt at
    // another pixel ratio.
    QPointF viewCentre() const;
    // After that rebuild, `factor` times the old size: the formulas that were in view are in
    // view again; a single formula is centred.
    void recentreAfterRescale(const QPointF& oldCentre, double factor);
    void updateFormulaItem(JuxFormulaRender* render);
    void deleteFormulaItemAtIndex(int index);
    void removeFormulaItem(JuxLatexGraphicsItem* item);
    // Black on white, 2.5 times the formulas' logical size: all formulas with margins and
    // separators, or one alone. Null when there is nothing to draw.
    QImage allFormulasImage() const;
    QImage singleFormulaImage(int index) const;
    // The same pictures, onto the clipboard.
    void copyAllFormulasImageToClipboard();
    void copySingleFormulasImageToClipboard(int index);

    const QList<JuxLatexGraphicsItem*>& formulaItems() const { return mFormulaItems; }
    const QList<JuxDividerItem*>& dividerItems() const { return mDividerItems; }
    double zoomScale() const { return mScale; }
    bool isSingleFormulaMode() const { return mSingleFormulaMode; }
    // The formulas stand laid out for the view's present size: no relayout after a resize is due.
    bool isLaidOut() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layoutFormulas();
    void scheduleLayoutFormulas();
    void adjustDividerItems();
    void centerSingleFormula();
    QRectF visibleSceneRect() const;
    void drawFormula(QPainter& painter, JuxLatexGraphicsItem* item) const;

    QGraphicsScene* mScene;
    QList<JuxLatexGraphicsItem*> mFormulaItems;
    QList<JuxDividerItem*> mDividerItems;
    double mScale = 1.0;
    QTimer* mLayoutTimer;
    QSize mLastViewportSize;
    QList<JuxFormulaRender*> mFormulaRenders;
    double mPixelRatio = 1.0;
    bool mSingleFormulaMode = false;
    int mSingleFormulaIndex = -1;
    bool mDragging = false;
    QPoint mLastDragPos;
};
