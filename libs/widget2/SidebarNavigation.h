#pragma once

#include "widget2/BaseWidget.h"

#include <QRectF>
#include <QVector>

class QPropertyAnimation;

namespace JuxWidget2 {

class ScrollBar;

// A painted, vertically scrolling list of navigation entries: main items (a glyph and a title),
// exactly one checked, with a highlight that slides to the newly checked item; sub items show
// only while a search keyword is set, as result groups under their main item. The width follows
// the widest title.
class JUXWIDGET2_EXPORT SidebarNavigation : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)
    Q_PROPERTY(double selectionProgress READ selectionProgress WRITE setSelectionProgress)
public:
    explicit SidebarNavigation(QWidget* parent = nullptr);
    ~SidebarNavigation() override;

    void addMainItem(const QString& key, const QString& title, const QChar& icon);
    bool addSubItem(const QString& key, const QString& mainKey, const QString& title,
                    const QString& keywords);
    bool setCheckedMainItem(const QString& key);
    QString checkedMainItemKey() const;
    void searchByKeyWord(const QString& text);
    void clearSearch();
    bool isSearchMode() const { return !mKeyword.isEmpty(); }

    QSize sizeHint() const override;

    // For tests: rows as shown ("main:key" or "sub:key") with their rectangles.
    QStringList displayRowKeysForTest() const;
    QRectF displayRowRectForTest(int row) const;
    ScrollBar* scrollBarForTest() const { return mScrollBar; }
    int currentRowForTest() const { return mCurrentRow; }

signals:
    void sigMainItemChecked(QString key);
    void sigSubItemClicked(QString subItemKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    struct SubItem
    {
        QString key;
        QString title;
        QString keywords;
    };
    struct MainItem
    {
        QString key;
        QString title;
        QChar icon;
        QVector<SubItem> subItems;
    };
    struct DisplayRow
    {
        int kind = 0; // 0 main-item row, 1 sub-item row
        int mainIndex = -1;
        int subIndex = -1;
        QRectF rect;
    };

    double hoverProgress() const { return mHoverProgress; }
    void setHoverProgress(double progress);
    double selectionProgress() const { return mSelectionProgress; }
    void setSelectionProgress(double progress);
    QVector<DisplayRow> contentRows() const;
    QVector<DisplayRow> displayRows() const;
    double contentHeight() const;
    double contentWidthHint() const;
    double scrollBarSpace() const;
    int rowAt(const QPointF& point) const;
    int mainIndexForKey(const QString& key) const;
    int mainRowForIndex(int index) const;
    int nextInteractiveRow(int row, int step) const;
    bool isRowInteractive(int row) const;
    void selectMainIndex(int index, bool animated, bool notify);
    void activateRow(int row);
    void setHoveredRow(int row, bool animated);
    void clearHover();
    void ensureRowVisible(int row);
    void updateScrollBar();
    void updateAccessibleDescription();
    void updateMetrics();
    void applySearchChange(int currentRow);
    QFont rowFont(int pixelSize, int weight) const;

    QVector<MainItem> mMainItems;
    QString mKeyword;
    QPropertyAnimation* mHoverAnimation;
    QPropertyAnimation* mSelectionAnimation;
    ScrollBar* mScrollBar;
    double mHoverProgress = 1.0;
    double mSelectionProgress = 1.0;
    int mCheckedIndex = -1;
    int mPreviousCheckedIndex = -1;
    int mHoveredRow = -1;
    int mPreviousHoveredRow = -1;
    int mPressedRow = -1;
    int mCurrentRow = -1;
    bool mKeyboardFocus = false;
};

} // namespace JuxWidget2
