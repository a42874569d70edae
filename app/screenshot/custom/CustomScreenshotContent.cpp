#include "screenshot/custom/CustomScreenshotContent.h"

#include "screenshot/custom/ScreenshotParameters.h"
#include "screenshot/custom/ScreenshotPresetSelect.h"
#include "widget2/PushButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace CustomScreenshotContentMetrics {

int scaled(double v, double r)
{
    return static_cast<int>(std::lround(v * r));
}

} // namespace CustomScreenshotContentMetrics

CustomScreenshotContent::CustomScreenshotContent(QWidget* parent) : BaseWidget(parent)
{
    using JuxWidget2::PushButton;
    mMainLayout = new QVBoxLayout(this);
    mParametersArea = new QWidget(this);
    mParametersLayout = new QHBoxLayout(mParametersArea);
    mFooter = new QWidget(this);
    mFooterLayout = new QHBoxLayout(mFooter);
    mEditor = new ScreenshotParameters(mParametersArea);
    mSelect = new ScreenshotPresetSelect(mFooter);
    mCancel = new PushButton(tr("Cancel"), mFooter);
    mStart = new PushButton(tr("Start"), PushButton::Status::Recommended, mFooter);

    setObjectName(QStringLiteral("customScreenshotContent"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mParametersLayout->addWidget(mEditor);
    mEditor->installEventFilter(this);
    mFooterLayout->addWidget(mSelect);
    mFooterLayout->addStretch();
    mFooterLayout->addWidget(mCancel);
    mFooterLayout->addWidget(mStart);
    mMainLayout->addWidget(mParametersArea);
    mMainLayout->addWidget(mFooter);

    connect(mCancel, &PushButton::sigClicked, this, &CustomScreenshotContent::sigCancelRequested);
    connect(mStart, &PushButton::sigClicked, this, &CustomScreenshotContent::sigStartRequested);
    connect(mSelect, &ScreenshotPresetSelect::sigLastShotAreaRequested, this,
            &CustomScreenshotContent::sigLastShotAreaRequested);
    connect(mSelect, &ScreenshotPresetSelect::sigAddPresetRequested, this, &CustomScreenshotContent::sigAddPresetRequested);
    connect(mSelect, &ScreenshotPresetSelect::sigManagePresetsRequested, this,
            &CustomScreenshotContent::sigManagePresetsRequested);
    connect(mSelect, &ScreenshotPresetSelect::sigPresetSelected, this, &CustomScreenshotContent::sigPresetSelected);
    retranslate();
    applyMetrics();
}

CustomScreenshotContent::~CustomScreenshotContent() = default;

void CustomScreenshotContent::setPresets(const QList<PresetShotRect>& presets, bool hasLastShotArea)
{
    mSelect->setPresets(presets, hasLastShotArea);
}

void CustomScreenshotContent::resetPresetSelection()
{
    mSelect->setValue(0);
}

QSize CustomScreenshotContent::sizeHint() const
{
    const double r = PixelRatio();
    const int p = mEditor->sizeHint().height();
    const double b = mEditor->baseHeight();
    const int width = std::max(CustomScreenshotContentMetrics::scaled(380, r), mMainLayout->sizeHint().width());
    const int height =
        std::max(0, p - CustomScreenshotContentMetrics::scaled(b, r)) + CustomScreenshotContentMetrics::scaled(b + 63, r);
    return QSize(width, height);
}

QSize CustomScreenshotContent::minimumSizeHint() const
{
    return sizeHint();
}

void CustomScreenshotContent::retranslate()
{
    setAccessibleName(tr("Custom screenshot settings"));
    mCancel->setText(tr("Cancel"));
    mCancel->setAccessibleName(tr("Cancel custom screenshot"));
    mStart->setText(tr("Start"));
    mStart->setAccessibleName(tr("Start custom screenshot"));
}

void CustomScreenshotContent::applyMetrics()
{
    const double r = PixelRatio();
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->setSpacing(0);
    mParametersLayout->setSpacing(0);
    mFooterLayout->setSpacing(CustomScreenshotContentMetrics::scaled(8, r));
    mCancel->setMaximumWidth(16777215);
    mStart->setMaximumWidth(16777215);
    mCancel->setMinimumWidth(CustomScreenshotContentMetrics::scaled(64, r));
    mStart->setMinimumWidth(CustomScreenshotContentMetrics::scaled(96, r));
    layoutSections(sizeHint().height());
    refreshPreferredSize();
}

void CustomScreenshotContent::layoutSections(int height)
{
    const double r = PixelRatio();
    const int p = mEditor->sizeHint().height();
    const int a = std::max(height, 0);
    const int f = std::min(CustomScreenshotContentMetrics::scaled(56, r), std::max(0, a - p));
    const int extra = std::max(0, a - f - p);
    const int top = std::min(CustomScreenshotContentMetrics::scaled(4, r), extra);
    const int side = CustomScreenshotContentMetrics::scaled(16, r);
    mParametersLayout->setContentsMargins(side, top, side, extra - top);
    mParametersArea->setFixedHeight(a - f);
    const int bh = std::max(mStart->sizeHint().height(), mCancel->sizeHint().height());
    const int free = std::max(0, f - bh);
    const int t = std::min(side, free);
    mFooterLayout->setContentsMargins(side, t, side, free - t);
    mFooter->setFixedHeight(f);
}

void CustomScreenshotContent::refreshPreferredSize()
{
    mMainLayout->invalidate();
    updateGeometry();
    const QSize s = sizeHint();
    if (s != mLastPreferredSize) {
        mLastPreferredSize = s;
        emit sigPreferredSizeChanged(s);
    }
}

bool CustomScreenshotContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        layoutSections(sizeHint().height());
        refreshPreferredSize();
    }
    return BaseWidget::eventFilter(watched, event);
}

void CustomScreenshotContent::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    layoutSections(event->size().height());
}

void CustomScreenshotContent::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyMetrics();
    } else if (event->type() == QEvent::FontChange) {
        applyMetrics();
    }
}

void CustomScreenshotContent::onPixelRatioChanged()
{
    BaseWidget::onPixelRatioChanged();
    applyMetrics();
}
