#pragma once

#include "widget/ArrowHeadType.h"
#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPen>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// A plain form for the settings of a broken line: width, style, colour, the two arrow heads and
// the curve mode. Every change is reported by its own signal and then by configChanged.
class JUXWIDGET_EXPORT JuxBrokenLineConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit JuxBrokenLineConfigWidget(QWidget* parent = nullptr);

    int lineWidth() const { return mLineWidth; }
    QColor lineColor() const { return mLineColor; }
    Qt::PenStyle lineStyle() const { return mLineStyle; }
    ArrowHeadType startArrowType() const { return mStartArrow; }
    ArrowHeadType endArrowType() const { return mEndArrow; }
    StraightCurveMode curveMode() const { return mCurveMode; }
    QPen pen() const;

    void setLineWidth(int width);
    void setLineColor(const QColor& color);
    void setLineStyle(Qt::PenStyle style);
    void setStartArrowType(ArrowHeadType type);
    void setEndArrowType(ArrowHeadType type);
    void setCurveMode(StraightCurveMode mode);
    void setPen(const QPen& pen);

    QSpinBox* widthSpinBox() const { return mWidthSpin; }
    QComboBox* styleComboBox() const { return mStyleCombo; }
    QPushButton* colorButton() const { return mColorButton; }
    QComboBox* startArrowComboBox() const { return mStartCombo; }
    QComboBox* endArrowComboBox() const { return mEndCombo; }
    QComboBox* curveModeComboBox() const { return mCurveCombo; }

    // Stands in for the colour dialog in tests (nullptr: QColorDialog::getColor).
    using ColorAsker = QColor (*)(const QColor& initial, QWidget* parent, const QString& title);
    static void setColorAskerForTest(ColorAsker asker);

signals:
    void lineWidthChanged(int width);
    void lineColorChanged(QColor color);
    void lineStyleChanged(Qt::PenStyle style);
    void configChanged();
    void startArrowTypeChanged(ArrowHeadType type);
    void endArrowTypeChanged(ArrowHeadType type);
    void curveModeChanged(StraightCurveMode mode);

private slots:
    void onLineWidthChanged(int width);
    void onLineStyleChanged(int index);
    void onColorButtonClicked();
    void onStartArrowTypeChanged(int index);
    void onEndArrowTypeChanged(int index);
    void onCurveModeChanged(int index);

private:
    void setupUI();
    void populateArrowTypeComboBox(QComboBox* box);
    void updateColorButton();
    static void selectData(QComboBox* box, int value);

    QSpinBox* mWidthSpin = nullptr;
    QComboBox* mStyleCombo = nullptr;
    QPushButton* mColorButton = nullptr;
    QComboBox* mStartCombo = nullptr;
    QComboBox* mEndCombo = nullptr;
    QComboBox* mCurveCombo = nullptr;
    QList<QLabel*> mLabels;

    int mLineWidth = 2;
    QColor mLineColor = Qt::black;
    Qt::PenStyle mLineStyle = Qt::SolidLine;
    ArrowHeadType mStartArrow = ArrowHeadNone;
    ArrowHeadType mEndArrow = ArrowHeadNone;
    StraightCurveMode mCurveMode = StraightCurveStraight;
};
