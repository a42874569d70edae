#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;

namespace JuxAuth {

// A row of text segments; a rounded "slider" glides under the selected one.
class JUXAUTH_EXPORT SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget* parent = nullptr);

    // A centred label "segmentLabel" with the dynamic property "selected".
    void addSegment(const QString& text);
    // Any widget as a segment; the control filters its presses. The first becomes current.
    void addSegmentWidget(QWidget* widget);

    int currentIndex() const { return m_currentIndex; }
    int count() const { return m_segments.size(); }
    QWidget* segment(int index) const { return m_segments.value(index); }
    QWidget* slider() const { return m_slider; }
    // The segment whose band holds x (a control-local coordinate); -1 without segments.
    int segmentAt(int x) const;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect sliderTarget() const;
    void placeSliderNow();
    void restoreStacking();
    void markSelected(int index, bool selected);
    void repaintAll();

    int m_currentIndex = -1;
    QList<QWidget*> m_segments;
    QWidget* m_slider = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QPropertyAnimation* m_animation = nullptr;
};

} // namespace JuxAuth
