#pragma once

#include "widget/ArrowHeadType.h"
#include "widget/JuxComboBox.h"

// Chooses the arrow-head kind of one end of a line from drawn previews.
class JUXWIDGET_EXPORT ArrowHeadComboBox : public JuxComboBox
{
    Q_OBJECT
public:
    enum ArrowDirection
    {
        EndArrow = 0,
        StartArrow = 1
    };
    enum ArrowTypeUsage
    {
        DefaultArrowTypes = 0,
        WithPullOutArrow = 1
    };

    explicit ArrowHeadComboBox(ArrowDirection direction = EndArrow, QWidget* parent = nullptr,
                               ArrowTypeUsage usage = DefaultArrowTypes);
    ~ArrowHeadComboBox() override;

    ArrowHeadType arrowType() const { return mArrowType; }
    void setArrowType(ArrowHeadType type);
    ArrowDirection arrowDirection() const { return mDirection; }
    void setArrowDirection(ArrowDirection direction);

signals:
    void arrowTypeChanged(ArrowHeadType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onCurrentIndexChanged(int index);

private:
    void populateArrowTypes();

    ArrowHeadType mArrowType = ArrowHeadNone;
    ArrowDirection mDirection;
    ArrowTypeUsage mUsage;
};
