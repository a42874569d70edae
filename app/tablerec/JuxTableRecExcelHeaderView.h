#pragma once

#include <QHeaderView>

// A header of the spreadsheet grid: pressing and dragging over sections selects whole rows or
// columns, and sections paint in the theme's colours with the selection highlighted.
class JuxTableRecExcelHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    JuxTableRecExcelHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~JuxTableRecExcelHeaderView() override;

    int pressedSection() const { return mPressedSection; }
    // Whether any selection range of the table covers the section in this header's direction.
    bool isSectionSelected(int section) const;
    // Selects the sections from `from` to `to` across the whole table, `from` current.
    void selectSections(int from, int to);

signals:
    void sigContextMenuRequested(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int mPressedSection = -1;
};
