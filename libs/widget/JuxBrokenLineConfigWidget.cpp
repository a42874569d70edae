#include "widget/JuxBrokenLineConfigWidget.h"

#include "widget/DialogUtils.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

JuxBrokenLineConfigWidget::ColorAsker gColorAsker = nullptr;

} // namespace

void JuxBrokenLineConfigWidget::setColorAskerForTest(ColorAsker asker)
{
    gColorAsker = asker;
}

JuxBrokenLineConfigWidget::JuxBrokenLineConfigWidget(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<ArrowHeadType>("ArrowHeadType");
    qRegisterMetaType<StraightCurveMode>("StraightCurveMode");
    setupUI();
}

void JuxBrokenLineConfigWidget::setupUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto addRow = [&](const QString& caption, QWidget* control) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(caption, this);
        mLabels.append(label);
        row->addWidget(label);
        row->addWidget(control);
        row->addStretch();
        layout->addLayout(row);
    };

    mWidthSpin = new QSpinBox(this);
    mWidthSpin->setRange(1, 20);
    mWidthSpin->setSuffix(QStringLiteral(" px"));
    mWidthSpin->setValue(mLineWidth);
    addRow(tr("Line Width:"), mWidthSpin);

    mStyleCombo = new QComboBox(this);
    mStyleCombo->addItem(tr("Solid Line"), static_cast<int>(Qt::SolidLine));
    mStyleCombo->addItem(tr("Dash Line"), static_cast<int>(Qt::DashLine));
    mStyleCombo->addItem(tr("Dot Line"), static_cast<int>(Qt::DotLine));
    mStyleCombo->addItem(tr("Dash Dot Line"), static_cast<int>(Qt::DashDotLine));
    mStyleCombo->addItem(tr("Dash Dot Dot Line"), static_cast<int>(Qt::DashDotDotLine));
    addRow(tr("Line Style:"), mStyleCombo);

    mColorButton = new QPushButton(this);
    mColorButton->setFixedSize(60, 30);
    updateColorButton();
    addRow(tr("Line Color:"), mColorButton);

    mStartCombo = new QComboBox(this);
    populateArrowTypeComboBox(mStartCombo);
    addRow(tr("Start Arrow:"), mStartCombo);
    mEndCombo = new QComboBox(this);
    populateArrowTypeComboBox(mEndCombo);
    addRow(tr("End Arrow:"), mEndCombo);

    mCurveCombo = new QComboBox(this);
    mCurveCombo->addItem(tr("Straight"), static_cast<int>(StraightCurveStraight));
    mCurveCombo->addItem(tr("Curve"), static_cast<int>(StraightCurveCurve));
    mCurveCombo->addItem(tr("None"), static_cast<int>(StraightCurveNone));
    addRow(tr("Curve Mode:"), mCurveCombo);
    layout->addStretch();

    connect(mWidthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &JuxBrokenLineConfigWidget::onLineWidthChanged);
    connect(mStyleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxBrokenLineConfigWidget::onLineStyleChanged);
    connect(mStartCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxBrokenLineConfigWidget::onStartArrowTypeChanged);
    connect(mEndCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxBrokenLineConfigWidget::onEndArrowTypeChanged);
    connect(mCurveCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxBrokenLineConfigWidget::onCurveModeChanged);
    connect(mColorButton, &QPushButton::clicked, this, &JuxBrokenLineConfigWidget::onColorButtonClicked);
}

void JuxBrokenLineConfigWidget::populateArrowTypeComboBox(QComboBox* box)
{
    const QStringList captions{tr("None"),           tr("Line Arrow"),   tr("Solid Arrow"),
                               tr("Unfilled Arrow"), tr("Solid Dot"),    tr("Open Circle"),
                               tr("Solid Diamond"),  tr("Open Diamond"), tr("Architectural Tick"),
                               tr("Cross"),          tr("Open Arrow"),   tr("Closed Filled Arrow")};
    for (int kind = 0; kind < captions.size(); ++kind) {
        box->addItem(captions.at(kind), kind);
    }
}

void JuxBrokenLineConfigWidget::updateColorButton()
{
    mColorButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #ccc; border-radius: 3px; }")
            .arg(mLineColor.name()));
}

void JuxBrokenLineConfigWidget::selectData(QComboBox* box, int value)
{
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
    }
}

QPen JuxBrokenLineConfigWidget::pen() const
{
    QPen result(mLineColor);
    result.setWidth(mLineWidth);
    result.setStyle(mLineStyle);
    return result;
}

void JuxBrokenLineConfigWidget::onLineWidthChanged(int width)
{
    if (width == mLineWidth) {
        return;
    }
    mLineWidth = width;
    emit lineWidthChanged(width);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::onLineStyleChanged(int index)
{
    const auto style = static_cast<Qt::PenStyle>(mStyleCombo->itemData(index, Qt::UserRole).toInt());
    if (index < 0 || style == mLineStyle) {
        return;
    }
    mLineStyle = style;
    emit lineStyleChanged(style);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::onColorButtonClicked()
{
    const QString title = tr("Select Line Color");
    const QColor chosen = gColorAsker ? gColorAsker(mLineColor, this, title)
                                      : getColorByDialog(mLineColor, this, title, nullptr, {}, nullptr);
    if (!chosen.isValid() || chosen == mLineColor) {
        return;
    }
    mLineColor = chosen;
    updateColorButton();
    emit lineColorChanged(chosen);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::onStartArrowTypeChanged(int index)
{
    const auto type = static_cast<ArrowHeadType>(mStartCombo->itemData(index, Qt::UserRole).toInt());
    if (index < 0 || type == mStartArrow) {
        return;
    }
    mStartArrow = type;
    emit startArrowTypeChanged(type);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::onEndArrowTypeChanged(int index)
{
    const auto type = static_cast<ArrowHeadType>(mEndCombo->itemData(index, Qt::UserRole).toInt());
    if (index < 0 || type == mEndArrow) {
        return;
    }
    mEndArrow = type;
    emit endArrowTypeChanged(type);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::onCurveModeChanged(int index)
{
    const auto mode = static_cast<StraightCurveMode>(mCurveCombo->itemData(index, Qt::UserRole).toInt());
    if (index < 0 || mode == mCurveMode) {
        return;
    }
    mCurveMode = mode;
    emit curveModeChanged(mode);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setLineWidth(int width)
{
    if (width < 1 || width > 20 || width == mLineWidth) {
        return;
    }
    mLineWidth = width;
    mWidthSpin->setValue(width);
    emit lineWidthChanged(width);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setLineColor(const QColor& color)
{
    if (!color.isValid() || color == mLineColor) {
        return;
    }
    mLineColor = color;
    updateColorButton();
    emit lineColorChanged(color);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setLineStyle(Qt::PenStyle style)
{
    if (style == mLineStyle) {
        return;
    }
    mLineStyle = style;
    selectData(mStyleCombo, static_cast<int>(style));
    emit lineStyleChanged(style);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setStartArrowType(ArrowHeadType type)
{
    if (type == mStartArrow) {
        return;
    }
    mStartArrow = type;
    selectData(mStartCombo, type);
    emit startArrowTypeChanged(type);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setEndArrowType(ArrowHeadType type)
{
    if (type == mEndArrow) {
        return;
    }
    mEndArrow = type;
    selectData(mEndCombo, type);
    emit endArrowTypeChanged(type);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setCurveMode(StraightCurveMode mode)
{
    if (mode == mCurveMode) {
        return;
    }
    mCurveMode = mode;
    selectData(mCurveCombo, mode);
    emit curveModeChanged(mode);
    emit configChanged();
}

void JuxBrokenLineConfigWidget::setPen(const QPen& pen)
{
    bool changed = false;
    if (pen.width() != mLineWidth && pen.width() >= 1 && pen.width() <= 20) {
        mLineWidth = pen.width();
        mWidthSpin->setValue(mLineWidth);
        changed = true;
    }
    if (pen.color() != mLineColor && pen.color().isValid()) {
        mLineColor = pen.color();
        updateColorButton();
        changed = true;
    }
    if (pen.style() != mLineStyle) {
        mLineStyle = pen.style();
        selectData(mStyleCombo, static_cast<int>(mLineStyle));
        changed = true;
    }
    if (changed) {
        emit configChanged();
    }
}
