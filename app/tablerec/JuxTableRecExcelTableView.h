#pragma once

#include <QItemSelectionRange>
#include <QModelIndex>
#include <QTableView>

// The spreadsheet grid of the table window: an anchor cell, a green frame around the selection,
// white beyond the last cell, and keys and Ctrl+wheel turned into requests that the window acts
// on. Apart from in-place editing it changes no data itself.
class JuxTableRecExcelTableView : public QTableView
{
    Q_OBJECT
public:
    explicit JuxTableRecExcelTableView(QWidget* parent = nullptr);
    ~JuxTableRecExcelTableView() override;

    QModelIndex anchorIndex() const { return mAnchor; }
    void setAnchorIndex(const QModelIndex& index);
    // The selection when it is exactly one filled rectangle, else an empty range.
    QItemSelectionRange singleSelectionRange() const;
    // The height fitting a row to its contents gives it when the columns are `widths` wide (a
    // column past the list at its present width), as the header's fit to contents measures it.
    int rowFitHeight(int row, const QVector<int>& widths) const;

    static constexpr double kZoomInFactor = 1.15;
    static constexpr double kZoomOutFactor = 0.8695652173913044;

signals:
    void sigCopyContextMenuRequested(QPoint globalPos);
    void sigZoomRequested(double scaleFactor, QPoint viewportPos);
    void sigClearCellsRequested(bool currentCellOnly);
    void sigDeleteSelectedRowsOrColumnsRequested();
    void sigUndoRequested();
    void sigRedoRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool selectUnderPointer(const QPoint& viewportPos);
    void paintFrame(QPainter& painter, const QRect& frame, const QRect& viewportRect) const;

    QModelIndex mAnchor;
};
