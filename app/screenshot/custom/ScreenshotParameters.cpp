#include "screenshot/custom/ScreenshotParameters.h"

#include "screenshot/custom/CustomShotColours.h"

#include "widget2/Divider.h"
#include "widget2/DropdownItem.h"
#include "widget2/DropdownSelect.h"
#include "widget2/IconButton.h"
#include "widget2/NumberInput.h"
#include "widget2/SwitchToggle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ScreenshotParametersMetrics {

int roundAway(double v)
{
    return static_cast<int>(std::lround(v));
}

QFont pixelFont(const QFont& base, double px)
{
    QFont f = base;
    f.setPixelSize(std::max(1, roundAway(px)));
    f.setWeight(QFont::Normal);
    return f;
}

const QVector<int>& standardDelays()
{
    static const QVector<int> delays = {0, 500, 1000, 3000, 5000, 10000, 30000, 60000};
    return delays;
}

} // namespace ScreenshotParametersMetrics

ScreenshotParameters::ScreenshotParameters(QWidget* parent) : BaseWidget(parent)
{
    using namespace JuxWidget2;
    qRegisterMetaType<PresetShotRect>("PresetShotRect");
    mMainLayout = new QVBoxLayout(this);
    mSizeSection = new QWidget(this);
    mPositionSection = new QWidget(this);
    mHolder1 = new QWidget(this);
    mHolder2 = new QWidget(this);
    mSizeSectionLayout = new QVBoxLayout(mSizeSection);
    mPositionSectionLayout = new QVBoxLayout(mPositionSection);

    mSizeSwitchRow = makeRow(mSizeSection, &mSizeSwitchLabel, &mRowLayouts[0]);
    mSizeRow = makeRow(mSizeSection, &mSizeLabel, &mRowLayouts[1]);
    mRatioRow = makeRow(mSizeSection, &mRatioLabel, &mRowLayouts[2]);
    mPositionSwitchRow = makeRow(mPositionSection, &mPositionSwitchLabel, &mRowLayouts[3]);
    mCoordinatesRow = makeRow(mPositionSection, &mCoordinatesLabel, &mRowLayouts[4]);
    mDelayRow = makeRow(this, &mDelayLabel, &mRowLayouts[5]);

    mSizeSwitch = new SwitchToggle(mSizeSwitchRow);
    mRowLayouts[0]->addWidget(mSizeSwitch);
    mWidthInput = new NumberInput(mSizeRow);
    mSwapButton = new IconButton(QChar(0xE6E7), mSizeRow);
    mHeightInput = new NumberInput(mSizeRow);
    mRowLayouts[1]->addWidget(mWidthInput);
    mRowLayouts[1]->addWidget(mSwapButton);
    mRowLayouts[1]->addWidget(mHeightInput);
    mRatioSwitch = new SwitchToggle(mRatioRow);
    mRowLayouts[2]->addWidget(mRatioSwitch);
    mDivider1 = new Divider(Qt::Horizontal, mHolder1);
    mPositionSwitch = new SwitchToggle(mPositionSwitchRow);
    mRowLayouts[3]->addWidget(mPositionSwitch);
    mXInput = new NumberInput(mCoordinatesRow);
    mCommaLabel = new QLabel(QStringLiteral(","), mCoordinatesRow);
    mYInput = new NumberInput(mCoordinatesRow);
    mRowLayouts[4]->addWidget(mXInput);
    mRowLayouts[4]->addWidget(mCommaLabel);
    mRowLayouts[4]->addWidget(mYInput);
    mDivider2 = new Divider(Qt::Horizontal, mHolder2);
    mDelaySelect = new DropdownSelect(DropdownSelect::Single, mDelayRow);
    mRowLayouts[5]->addWidget(mDelaySelect);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (QLabel* label : {mSizeSwitchLabel, mSizeLabel, mRatioLabel, mPositionSwitchLabel, mCoordinatesLabel, mDelayLabel}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    mSizeSectionLayout->addWidget(mSizeSwitchRow);
    mSizeSectionLayout->addWidget(mSizeRow);
    mSizeSectionLayout->addWidget(mRatioRow);
    mSizeSectionLayout->setAlignment(Qt::AlignTop);
    mPositionSectionLayout->addWidget(mPositionSwitchRow);
    mPositionSectionLayout->addWidget(mCoordinatesRow);
    mPositionSectionLayout->setAlignment(Qt::AlignTop);
    mHolder1Layout = new QVBoxLayout(mHolder1);
    mHolder2Layout = new QVBoxLayout(mHolder2);
    for (QVBoxLayout* holder : {mHolder1Layout, mHolder2Layout}) {
        holder->setContentsMargins(0, 0, 0, 0);
        holder->setSpacing(0);
    }
    mHolder1Layout->addWidget(mDivider1);
    mHolder2Layout->addWidget(mDivider2);
    mMainLayout->addWidget(mSizeSection);
    mMainLayout->addWidget(mHolder1);
    mMainLayout->addWidget(mPositionSection);
    mMainLayout->addWidget(mHolder2);
    mMainLayout->addWidget(mDelayRow);

    for (NumberInput* input : {mWidthInput, mHeightInput}) {
        input->setRange(1, kMaxSize);
        input->setDecimals(0);
        input->setUnitVisible(false);
        input->setValue(500);
    }
    for (NumberInput* input : {mXInput, mYInput}) {
        input->setRange(-kMaxPosition, kMaxPosition);
        input->setDecimals(0);
        input->setUnitVisible(false);
    }
    mDivider1->setLineOpacity(0.38);
    mDivider2->setLineOpacity(0.38);

    setDelay(0);

    connect(mSizeSwitch, &SwitchToggle::sigToggled, this, &ScreenshotParameters::onSizeEnabledChanged);
    connect(mPositionSwitch, &SwitchToggle::sigToggled, this, &ScreenshotParameters::onPositionEnabledChanged);
    connect(mRatioSwitch, &SwitchToggle::sigToggled, this, &ScreenshotParameters::onRatioLockChanged);
    connect(mWidthInput, &NumberInput::sigValueChanged, this, &ScreenshotParameters::onWidthChanged);
    connect(mHeightInput, &NumberInput::sigValueChanged, this, &ScreenshotParameters::onHeightChanged);
    connect(mXInput, &NumberInput::sigValueChanged, this, &ScreenshotParameters::onValueChanged);
    connect(mYInput, &NumberInput::sigValueChanged, this, &ScreenshotParameters::onValueChanged);
    connect(mDelaySelect, &DropdownSelect::sigValueChanged, this, &ScreenshotParameters::onValueChanged);
    connect(mSwapButton, &IconButton::sigClicked, this, &ScreenshotParameters::onSwapSizeClicked);

    updating = true;
    mSizeSwitch->setChecked(true);
    mPositionSwitch->setChecked(false);
    updating = false;
    enableSizeRows(true);
    enablePositionRow(false);
    retranslate();
    applyMetrics();
    updateLabelColors();
}

ScreenshotParameters::~ScreenshotParameters() = default;

QWidget* ScreenshotParameters::makeRow(QWidget* parent, QLabel** label, QHBoxLayout** layout)
{
    auto* row = new QWidget(parent);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    *layout = new QHBoxLayout(row);
    *label = new QLabel(row);
    (*layout)->addWidget(*label, 1);
    return row;
}

PresetShotRect ScreenshotParameters::parameters() const
{
    PresetShotRect p = mRecord;
    p.hasSize = mSizeSwitch->isChecked();
    p.size = QSize(static_cast<int>(std::lround(mWidthInput->value())), static_cast<int>(std::lround(mHeightInput->value())));
    p.isFixedRatio = p.hasSize && mRatioSwitch->isChecked();
    p.hasPosition = mPositionSwitch->isChecked();
    p.position = QPoint(static_cast<int>(std::lround(mXInput->value())), static_cast<int>(std::lround(mYInput->value())));
    p.delayMs = delayVisible ? delayFromSelect() : 0;
    return p;
}

void ScreenshotParameters::setParameters(const PresetShotRect& p)
{
    updating = true;
    mRecord = p;
    mSizeSwitch->setChecked(p.hasSize);
    mWidthInput->setValue(qBound(1, p.size.width(), kMaxSize));
    mHeightInput->setValue(qBound(1, p.size.height(), kMaxSize));
    mRatioSwitch->setChecked(p.hasSize && p.isFixedRatio);
    lockedRatio = mWidthInput->value() / mHeightInput->value();
    mPositionSwitch->setChecked(p.hasPosition);
    mXInput->setValue(qBound(-kMaxPosition, p.position.x(), kMaxPosition));
    mYInput->setValue(qBound(-kMaxPosition, p.position.y(), kMaxPosition));
    setDelay(p.delayMs);
    enableSizeRows(p.hasSize);
    enablePositionRow(p.hasPosition);
    updating = false;
}

void ScreenshotParameters::setDelayVisible(bool visible)
{
    if (visible == delayVisible) {
        return;
    }
    delayVisible = visible;
    mHolder2->setVisible(visible);
    mDelayRow->setVisible(visible);
    applyMetrics();
}

QString ScreenshotParameters::delayText(int ms)
{
    if (ms == 0) {
        return tr("No delay");
    }
    if (ms % 1000 == 0) {
        return tr("%1 s").arg(ms / 1000);
    }
    return tr("%1 s").arg(QString::number(ms / 1000.0, 'f', 1));
}

void ScreenshotParameters::setDelay(int ms)
{
    const int c = qBound(0, ms, PresetShotRect::kMaxDelayMs);
    QVector<int> delays = ScreenshotParametersMetrics::standardDelays();
    if (!delays.contains(c)) {
        delays.append(c);
    }
    std::sort(delays.begin(), delays.end());
    mDelaySelect->clearItems();
    for (int d : delays) {
        JuxWidget2::DropdownItem item;
        item.text = delayText(d);
        item.value = static_cast<quint64>(d) + 1;
        item.kind = JuxWidget2::DropdownItem::Option;
        mDelaySelect->addItem(item);
    }
    mDelaySelect->setValue(static_cast<quint64>(c) + 1);
}

int ScreenshotParameters::delayFromSelect() const
{
    const quint64 v = mDelaySelect->value();
    if (v == 0) {
        return 0;
    }
    return static_cast<int>(std::min<quint64>(v - 1, PresetShotRect::kMaxDelayMs));
}

void ScreenshotParameters::enableSizeRows(bool enabled)
{
    mSizeRow->setEnabled(enabled);
    mRatioRow->setEnabled(enabled);
    updateLabelColors();
}

void ScreenshotParameters::enablePositionRow(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(mCoordinatesLabel), static_cast<QWidget*>(mCommaLabel),
                       static_cast<QWidget*>(mXInput), static_cast<QWidget*>(mYInput)}) {
        w->setEnabled(enabled);
    }
    updateLabelColors();
}

void ScreenshotParameters::emitChanged()
{
    emit sigParametersChanged(parameters());
}

void ScreenshotParameters::onSizeEnabledChanged(bool enabled)
{
    enableSizeRows(enabled);
    if (!updating) {
        emitChanged();
    }
}

void ScreenshotParameters::onPositionEnabledChanged(bool enabled)
{
    enablePositionRow(enabled);
    if (!updating) {
        emitChanged();
    }
}

void ScreenshotParameters::onRatioLockChanged(bool locked)
{
    if (locked) {
        lockedRatio = mWidthInput->value() / mHeightInput->value();
    }
    if (!updating) {
        emitChanged();
    }
}

void ScreenshotParameters::onWidthChanged(double width)
{
    if (updating) {
        return;
    }
    if (mRatioSwitch->isChecked() && lockedRatio > 0) {
        updating = true;
        mHeightInput->setValue(std::lround(std::max(1.0, std::min(width / lockedRatio, double(kMaxSize)))));
        updating = false;
    }
    emitChanged();
}

void ScreenshotParameters::onHeightChanged(double height)
{
    if (updating) {
        return;
    }
    if (mRatioSwitch->isChecked() && lockedRatio > 0) {
        updating = true;
        mWidthInput->setValue(std::lround(std::max(1.0, std::min(height * lockedRatio, double(kMaxSize)))));
        updating = false;
    }
    emitChanged();
}

void ScreenshotParameters::onSwapSizeClicked()
{
    const double w = mWidthInput->value();
    const double h = mHeightInput->value();
    updating = true;
    mWidthInput->setValue(h);
    mHeightInput->setValue(w);
    if (mRatioSwitch->isChecked() && lockedRatio > 0) {
        lockedRatio = 1.0 / lockedRatio;
    }
    updating = false;
    emitChanged();
}

void ScreenshotParameters::onValueChanged()
{
    if (!updating) {
        emitChanged();
    }
}

void ScreenshotParameters::updateLabelColors()
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    QColor faded = theme.textSecondary;
    faded.setAlphaF(faded.alphaF() / 2);
    for (QLabel* label : {mSizeSwitchLabel, mSizeLabel, mRatioLabel, mPositionSwitchLabel, mCoordinatesLabel, mCommaLabel,
                          mDelayLabel}) {
        CustomShotColours::setRoleColours(label, QPalette::WindowText, theme.textPrimary, faded);
    }
}

void ScreenshotParameters::retranslate()
{
    setAccessibleName(tr("Screenshot parameters"));
    mSizeSwitchLabel->setText(tr("Screenshot size (px)"));
    mSizeLabel->setText(tr("Width x height"));
    mRatioLabel->setText(tr("Lock aspect ratio"));
    mPositionSwitchLabel->setText(tr("Screenshot position"));
    mCoordinatesLabel->setText(tr("Top-left coordinates (X, Y)"));
    mDelayLabel->setText(tr("Screenshot delay"));
    for (QLabel* label : {mSizeSwitchLabel, mSizeLabel, mRatioLabel, mPositionSwitchLabel, mCoordinatesLabel, mDelayLabel}) {
        label->setToolTip(QString());
    }
    mSwapButton->setAccessibleName(tr("Swap width and height"));
    mSwapButton->setToolTip(tr("Swap width and height"));
    mSizeSwitch->setAccessibleName(tr("Use fixed screenshot size"));
    mRatioSwitch->setAccessibleName(tr("Lock aspect ratio"));
    mPositionSwitch->setAccessibleName(tr("Use fixed screenshot position"));
    mDelaySelect->setAccessibleName(tr("Screenshot delay"));
}

int ScreenshotParameters::rowHeight() const
{
    return ScreenshotParametersMetrics::roundAway(24 * PixelRatio());
}

int ScreenshotParameters::switchRowHeight() const
{
    const QFont font15 = ScreenshotParametersMetrics::pixelFont(font(), 15 * PixelRatio());
    return std::max(rowHeight(), QFontMetrics(font15).height());
}

int ScreenshotParameters::totalHeight() const
{
    const int b = rowHeight();
    const int h = switchRowHeight();
    const int k = delayVisible ? 3 : 2;
    return ScreenshotParametersMetrics::roundAway(baseHeight() * PixelRatio()) + k * (h - b);
}

QSize ScreenshotParameters::sizeHint() const
{
    const int a = ScreenshotParametersMetrics::roundAway(6 * PixelRatio());
    int widest = 0;
    auto rowWidth = [a](QLabel* label, std::initializer_list<QWidget*> controls) {
        int w = QFontMetrics(label->font()).horizontalAdvance(label->text());
        for (QWidget* c : controls) {
            w += a + c->sizeHint().width();
        }
        return w;
    };
    widest = std::max(widest, rowWidth(mSizeSwitchLabel, {mSizeSwitch}));
    widest = std::max(widest, rowWidth(mSizeLabel, {mWidthInput, mSwapButton, mHeightInput}));
    widest = std::max(widest, rowWidth(mRatioLabel, {mRatioSwitch}));
    widest = std::max(widest, rowWidth(mPositionSwitchLabel, {mPositionSwitch}));
    widest = std::max(widest, rowWidth(mCoordinatesLabel, {mXInput, mCommaLabel, mYInput}));
    if (delayVisible) {
        widest = std::max(widest, rowWidth(mDelayLabel, {mDelaySelect}));
    }
    return QSize(widest, totalHeight());
}

void ScreenshotParameters::applyMetrics()
{
    namespace M = ScreenshotParametersMetrics;
    const double r = PixelRatio();
    const int b = rowHeight();
    const QFont font13 = M::pixelFont(font(), 13 * r);
    const QFont font15 = M::pixelFont(font(), 15 * r);
    const int h = switchRowHeight();
    const int s = h + std::max(3 * b, M::roundAway(84 * r)) - b;
    const int p = h + std::max(2 * b, M::roundAway(60 * r)) - b;
    const int t = totalHeight();
    const int l = std::max(delayVisible ? 2 : 1, t - ((delayVisible ? h : 0) + p + s));
    const int d1 = delayVisible ? l / 2 : l;
    const int d2 = delayVisible ? l - d1 : 0;

    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->setSpacing(0);
    mSizeSectionLayout->setContentsMargins(0, 0, 0, 0);
    mSizeSectionLayout->setSpacing(std::max(0, (s - 2 * b - h) / 2));
    mPositionSectionLayout->setContentsMargins(0, 0, 0, 0);
    mPositionSectionLayout->setSpacing(std::max(0, p - b - h));
    auto placeDivider = [](QVBoxLayout* layout, JuxWidget2::Divider* divider, int height) {
        const int d = divider->sizeHint().height();
        const int top = std::max(0, (height - d) / 2);
        layout->setContentsMargins(0, top, 0, std::max(0, height - top - d));
    };
    placeDivider(mHolder1Layout, mDivider1, d1);
    placeDivider(mHolder2Layout, mDivider2, d2);
    for (QHBoxLayout* row : mRowLayouts) {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(M::roundAway(6 * r));
    }
    for (QWidget* w : {mSizeRow, mRatioRow, mCoordinatesRow}) {
        w->setFixedHeight(b);
    }
    for (QWidget* w : {mSizeSwitchRow, mPositionSwitchRow, mDelayRow}) {
        w->setFixedHeight(h);
    }
    mSizeSection->setFixedHeight(s);
    mPositionSection->setFixedHeight(p);
    mHolder1->setFixedHeight(d1);
    mHolder2->setFixedHeight(d2);
    setFixedHeight(t);
    mWidthInput->setFieldWidth(79);
    mHeightInput->setFieldWidth(77);
    mXInput->setFieldWidth(79);
    mYInput->setFieldWidth(77);
    mCommaLabel->setFixedWidth(M::roundAway(4 * r));
    mCommaLabel->setAlignment(Qt::AlignCenter);
    mDelaySelect->setFixedWidth(M::roundAway(112 * r));
    for (QLabel* label : {mSizeLabel, mRatioLabel, mCoordinatesLabel, mCommaLabel}) {
        label->setFont(font13);
    }
    for (QLabel* label : {mSizeSwitchLabel, mPositionSwitchLabel, mDelayLabel}) {
        label->setFont(font15);
    }
    mMainLayout->activate();
    updateGeometry();
}

void ScreenshotParameters::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyMetrics();
    } else if (event->type() == QEvent::LanguageChange) {
        const int delay = delayFromSelect();
        const bool wasUpdating = updating;
        updating = true;
        retranslate();
        setDelay(delay);
        updating = wasUpdating;
        applyMetrics();
    }
}

void ScreenshotParameters::onPixelRatioChanged()
{
    BaseWidget::onPixelRatioChanged();
    applyMetrics();
}

void ScreenshotParameters::onThemeChanged()
{
    BaseWidget::onThemeChanged();
    updateLabelColors();
}
