#pragma once

#include "widget2/BaseWidget.h"

#include <QVariant>
#include <QVector>

class QPropertyAnimation;

namespace JuxWidget2 {

struct SingleSelectItem
{
    QString text;
    QVariant value;
};

// A segmented single choice: a row of text segments of which exactly one is selected, marked by
// a rounded pill that slides from the old to the new segment while the texts cross-fade between
// normal and medium weight. The size is fixed to the content and does not depend on which
// segment is selected.
class JUXWIDGET2_EXPORT SingleSelect : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY sigValueChanged)
    Q_PROPERTY(double selectionProgress READ selectionProgress WRITE setSelectionProgress)
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)
public:
    explicit SingleSelect(QWidget* parent = nullptr);
    ~SingleSelect() override;

    // The first item becomes the selection, silently.
    void addItem(const QString& text, const QVariant& value);
    // Selects the first segment with this value; nothing when none has it.
    void setValue(const QVariant& value);
    const QVariant& value() const { return mCurrentValue; }
    int count() const { return mItems.size(); }

    QSize sizeHint() const override;

signals:
    void sigValueChanged(const QVariant& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QVector<QRectF> itemRects(int selectedIndex) const;
    QVector<QRectF> displayItemRects() const;
    int indexAt(const QPointF& pos) const;
    void selectIndex(int index, bool animate);
    void setHoveredIndex(int index, bool animate);
    double selectionProgress() const { return mSelectionProgressValue; }
    void setSelectionProgress(double progress);
    double hoverProgress() const { return mHoverProgressValue; }
    void setHoverProgress(double progress);
    void updateAccessibleDescription();
    void updateMetrics();
    bool selectionAnimating() const;
    QFont segmentFont(bool medium) const;

    QVector<SingleSelectItem> mItems;
    QVariant mCurrentValue;
    QPropertyAnimation* mSelectionAnimation;
    QPropertyAnimation* mHoverAnimation;
    double mSelectionProgressValue = 1.0;
    double mHoverProgressValue = 1.0;
    int mSelectedIndex = -1;
    int mPreviousSelectedIndex = -1;
    int mHoveredIndex = -1;
    int mPreviousHoveredIndex = -1;
    int mPressedIndex = -1;
    bool mFocusVisible = false;
};

} // namespace JuxWidget2
