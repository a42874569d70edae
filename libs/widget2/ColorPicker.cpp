#include "widget2/ColorPicker.h"

#include "widget/DialogUtils.h"
#include "widget2/FocusBorderAnimator.h"
#include "widget2/InputHelpers.h"
#include "widget2/ThemeControl.h"

#include <QConicalGradient>
#include <QDebug>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

namespace {
const QColor kColorPickerDefault(0x33, 0x9C, 0xFF);

void colorPickerCheckerboard(QPainter& painter, const QPainterPath& clip, const QRectF& rect, double cell)
{
    cell = std::max(cell, 1.0);
    const int rows = int(std::ceil(rect.height() / cell));
    const int columns = int(std::ceil(rect.width() / cell));
    painter.save();
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.fillRect(rect, QColor(0xFF, 0xFF, 0xFF));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xCC, 0xCC, 0xCC));
    for (int i = 0; i < rows; ++i) {
        for (int j = i % 2; j < columns; j += 2) {
            painter.drawRect(QRectF(rect.left() + j * cell, rect.top() + i * cell, cell, cell));
        }
    }
    painter.restore();
}
} // namespace

ColorPicker::ColorPicker(const QColor& color, QWidget* parent)
    : BaseWidget(parent), mEditor(new QLineEdit(this)), mDisplayAnimation(new QPropertyAnimation(this)),
      mBorderAnimator(new FocusBorderAnimator(this, "displayBorderColor"))
{
    mColor = color.toRgb();
    if (!color.isValid()) {
        qWarning().noquote() << "[ColorPicker::ColorPicker] Invalid initial color";
        mColor = kColorPickerDefault;
    }
    mDisplayColor = mColor;

    setAccessibleName(tr("Color picker"));
    setCursor(Qt::PointingHandCursor);
    setFocusProxy(mEditor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    mEditor->setAccessibleName(tr("Color value"));
    Internal::InputHelpers::makeTransparent(mEditor, this);
    mEditor->setMaxLength(9);
    mEditor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^#?[0-9A-Fa-f]{0,8}$")), mEditor));
    mEditor->setText(colorText(mColor));
    connect(mEditor, &QLineEdit::textEdited, this, &ColorPicker::onTextEdited);
    connect(mEditor, &QLineEdit::editingFinished, this, &ColorPicker::onEditingFinished);

    mDisplayAnimation->setDuration(180);
    mDisplayAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    mDisplayBorderColor = ColorTheme().border;
    updateMetrics();
    updateEditorPalette();
    // Bound last: binding reads the property, whose member is set up after the animation.
    mDisplayAnimation->setTargetObject(this);
    mDisplayAnimation->setPropertyName("displayColor");
}

ColorPicker::ColorPicker(QWidget* parent) : ColorPicker(kColorPickerDefault, parent) {}

ColorPicker::~ColorPicker() = default;

void ColorPicker::setColor(const QColor& color)
{
    if (!color.isValid()) {
        qWarning().noquote() << "[ColorPicker::setColor] Invalid color";
        return;
    }
    applyColor(color, true);
}

void ColorPicker::setAlphaChannelEnabled(bool enabled)
{
    if (enabled == mAlphaChannelEnabled) {
        return;
    }
    mAlphaChannelEnabled = enabled;
    mEditor->setMaxLength(enabled ? 9 : 7);
    if (!enabled && mColor.alpha() < 255) {
        QColor opaque = mColor;
        opaque.setAlpha(255);
        applyColor(opaque, true);
    } else {
        mEditor->setText(colorText(mColor));
    }
}

QString ColorPicker::colorText(const QColor& color)
{
    return color.name(color.alpha() != 255 ? QColor::HexArgb : QColor::HexRgb).toUpper();
}

QRectF ColorPicker::colorWheelRect() const
{
    const double r = PixelRatio();
    const double side = 14.667 * r;
    return QRectF(9.07 * r, (height() - side) / 2.0, side, side);
}

void ColorPicker::applyColor(const QColor& color, bool updateText)
{
    QColor c = color.toRgb();
    if (!mAlphaChannelEnabled) {
        c.setAlpha(255);
    }
    if (updateText) {
        mEditor->setText(colorText(c));
    }
    if (c == mColor) {
        return;
    }
    mColor = c;
    mDisplayAnimation->stop();
    if (AnimationEnable() && isVisible()) {
        mDisplayAnimation->setStartValue(mDisplayColor);
        mDisplayAnimation->setEndValue(c);
        mDisplayAnimation->start();
    } else {
        setDisplayColor(c);
    }
    emit sigColorChanged(mColor);
}

void ColorPicker::setDisplayColor(const QColor& color)
{
    if (color == mDisplayColor) {
        return;
    }
    mDisplayColor = color;
    updateEditorPalette();
    mEditor->update();
    update();
}

void ColorPicker::setDisplayBorderColor(const QColor& color)
{
    if (color != mDisplayBorderColor) {
        mDisplayBorderColor = color;
        update();
    }
}

void ColorPicker::onTextEdited(const QString& text)
{
    QString digits = text;
    if (digits.startsWith(QLatin1Char('#'))) {
        digits.remove(0, 1);
    }
    if (digits.size() != 6 && digits.size() != 8) {
        return;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) {
        return;
    }
    QColor c;
    if (digits.size() == 6) {
        c = QColor::fromRgb(QRgb(0xFF000000u | value));
    } else {
        c = QColor::fromRgba(QRgb(value));
    }
    if (c.isValid()) {
        applyColor(c, false);
    }
}

void ColorPicker::onEditingFinished()
{
    mEditor->setText(colorText(mColor));
}

void ColorPicker::updateBorderColor(bool focused, bool animate)
{
    const QColor target = focused ? ColorTheme().textPrimary : ColorTheme().border;
    mBorderAnimator->transitionTo(mDisplayBorderColor, target, animate && AnimationEnable() && isVisible());
}

void ColorPicker::setBorderToTarget()
{
    const bool focused = isEnabled() && mEditor->hasFocus();
    mBorderAnimator->transitionTo(mDisplayBorderColor, focused ? ColorTheme().textPrimary : ColorTheme().border,
                                  false);
}

void ColorPicker::updateEditorPalette()
{
    const QColor backdrop = mDisplayColor.alpha() < 255 ? QColor(0xE6, 0xE6, 0xE6) : ColorTheme().controlBackground;
    const double a = mDisplayColor.alphaF();
    auto mix = [a](double c, double b) { return c * a + b * (1.0 - a); };
    const QColor composite = QColor::fromRgbF(mix(mDisplayColor.redF(), backdrop.redF()),
                                              mix(mDisplayColor.greenF(), backdrop.greenF()),
                                              mix(mDisplayColor.blueF(), backdrop.blueF()));
    const double l = Internal::relativeLuminance(composite);
    QColor text = (l + 0.05) / 0.05 < 1.05 / (l + 0.05) ? QColor(Qt::white) : QColor(Qt::black);
    if (!isEnabled()) {
        text.setAlphaF(0.5);
    }
    if (text == mEditorTextColor) {
        return;
    }
    mEditorTextColor = text;
    QPalette palette = mEditor->palette();
    Internal::InputHelpers::setAllGroups(palette, QPalette::Text, text);
    Internal::InputHelpers::setAllGroups(palette, QPalette::Base, Qt::transparent);
    mEditor->setPalette(palette);
}

void ColorPicker::updateMetrics()
{
    const double r = PixelRatio();
    setFixedSize(qRound(108 * r), qRound(24 * r));
    const int x = qRound(29.784 * r);
    const int w = width() - qRound(6.047 * r) - x;
    mEditor->setGeometry(x, 0, w < 1 ? 0 : w, height());
    QFont font = this->font();
    font.setPixelSize(std::max(qRound(12 * r), 1));
    mEditor->setFont(font);
}

bool ColorPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            updateBorderColor(event->type() == QEvent::FocusIn, true);
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void ColorPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (colorWheelRect().contains(event->localPos())) {
        bool cancelled = true;
        const QColorDialog::ColorDialogOptions options =
            mAlphaChannelEnabled ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions();
        const QColor chosen = getColorByDialog(mColor, this, tr("Select Color"), nullptr, options, &cancelled);
        if (!cancelled && chosen.isValid()) {
            setColor(chosen);
        }
        return;
    }
    mEditor->setFocus(Qt::MouseFocusReason);
}

void ColorPicker::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        setBorderToTarget();
        updateEditorPalette();
        update();
        break;
    case QEvent::FontChange:
        updateMetrics();
        break;
    default:
        break;
    }
}

void ColorPicker::paintEvent(QPaintEvent*)
{
    const double r = PixelRatio();
    const double bw = 1.333 * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF frame = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    QPainterPath path;
    path.addRoundedRect(frame, 5.333 * r, 5.333 * r);
    const bool translucent = mDisplayColor.alpha() < 255;
    if (translucent) {
        colorPickerCheckerboard(painter, path, frame, 4 * r);
    }
    painter.fillPath(path, mDisplayColor);
    painter.strokePath(path, QPen(mDisplayBorderColor, bw));

    const QRectF wheel = colorWheelRect();
    QConicalGradient hue(wheel.center(), 0);
    hue.setColorAt(0.0, QColor(255, 0, 0));
    hue.setColorAt(1.0 / 6, QColor(255, 0, 255));
    hue.setColorAt(2.0 / 6, QColor(0, 0, 255));
    hue.setColorAt(3.0 / 6, QColor(0, 255, 255));
    hue.setColorAt(4.0 / 6, QColor(0, 255, 0));
    hue.setColorAt(5.0 / 6, QColor(255, 255, 0));
    hue.setColorAt(1.0, QColor(255, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hue);
    painter.drawEllipse(wheel);

    const double dot = 5.5 * r;
    QRectF dotRect(0, 0, dot, dot);
    dotRect.moveCenter(wheel.center());
    QPainterPath dotPath;
    dotPath.addEllipse(dotRect);
    if (translucent) {
        colorPickerCheckerboard(painter, dotPath, dotRect, 2 * r);
    }
    painter.fillPath(dotPath, mDisplayColor);
}

void ColorPicker::onPixelRatioChanged()
{
    updateMetrics();
}

void ColorPicker::onThemeChanged()
{
    setBorderToTarget();
    updateEditorPalette();
}

} // namespace JuxWidget2
