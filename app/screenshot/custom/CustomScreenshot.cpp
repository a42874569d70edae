#include "screenshot/custom/CustomScreenshot.h"

#include "screenshot/custom/PresetShotRects.h"
#include "notification/JuxMsgBox.h"
#include "pins/BoundedStreamReader.h"
#include "pins/ShotRectHistory.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/custom/CustomPresetDialog.h"
#include "screenshot/custom/CustomScreenshotContent.h"
#include "screenshot/custom/CustomShotLastParameters.h"
#include "screenshot/custom/CustomShotRectUtils.h"
#include "screenshot/custom/ScreenshotParameters.h"
#include "utils/GeometryUtils.h"
#include "widget2/WindowTitleBar.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QScreen>

namespace CustomScreenshotWindow {

QPointer<CustomScreenshot>& standAlone()
{
    static QPointer<CustomScreenshot> window;
    return window;
}

} // namespace CustomScreenshotWindow

void CustomScreenshot::open()
{
    QPointer<CustomScreenshot>& window = CustomScreenshotWindow::standAlone();
    if (!window) {
        window = new CustomScreenshot(nullptr);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void CustomScreenshot::openOverShot(ScreenShotView* shotView)
{
    auto* dialog = new CustomScreenshot(shotView);
    dialog->setWindowModality(Qt::WindowModal);
    QPointer<CustomScreenshot> guard(dialog);
    auto centre = [guard] {
        if (!guard) {
            return;
        }
        if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
            QRect frame = guard->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            guard->move(frame.topLeft());
        }
    };
    centre();
    dialog->show();
    centre();
    connect(dialog, &JuxWidget2::BaseWindow::sigPixelRatioChanged, dialog, centre);
    dialog->raise();
    dialog->activateWindow();
}

CustomScreenshot* CustomScreenshot::standAloneWindow()
{
    return CustomScreenshotWindow::standAlone();
}

CustomScreenshot::CustomScreenshot(ScreenShotView* shotView) : CustomShotWindowBase(shotView), mShotView(shotView)
{
    mTitleBar = new JuxWidget2::WindowTitleBar(this);
    mContent = new CustomScreenshotContent(this);
    PresetShotRects::ensureRegistered();
    if (!shotView) {
        CustomScreenshotWindow::standAlone() = this;
    }
    setUpToolWindow(QStringLiteral("customScreenshotWindow"), mTitleBar, mContent);

    ScreenshotParameters* editor = mContent->parametersEditor();
    connect(mContent, &CustomScreenshotContent::sigPreferredSizeChanged, this, &CustomScreenshot::scheduleRelayout);
    connect(mContent, &CustomScreenshotContent::sigCancelRequested, this, &QWidget::close);
    connect(mContent, &CustomScreenshotContent::sigStartRequested, this, &CustomScreenshot::startCustomScreenshot);
    connect(editor, &ScreenshotParameters::sigParametersChanged, this, &CustomScreenshot::onParametersChanged);
    connect(mContent, &CustomScreenshotContent::sigLastShotAreaRequested, this, &CustomScreenshot::applyLastShotArea);
    connect(mContent, &CustomScreenshotContent::sigAddPresetRequested, this, &CustomScreenshot::addPresetFromParameters);
    connect(mContent, &CustomScreenshotContent::sigManagePresetsRequested, this,
            [this] { openPresetManager(nullptr); });
    connect(mContent, &CustomScreenshotContent::sigPresetSelected, this, &CustomScreenshot::applyPreset);

    PresetShotRect p;
    if (shotView) {
        const QRect r = shotView->getShotScreenRect();
        p.hasPosition = true;
        p.position = r.topLeft();
        p.hasSize = true;
        p.size = r.size();
        editor->setDelayVisible(false);
    } else {
        p = CustomShotLastParameters::read(CustomShotLastParameters::filePath());
    }
    loadParameters(p);
    adjustWindowSize();
    reloadPresets();
    adjustWindowSize();
}

CustomScreenshot::~CustomScreenshot()
{
    if (mPresetManager) {
        disconnect(mPresetManager, nullptr, this, nullptr);
        mPresetManager = nullptr;
    }
    if (CustomScreenshotWindow::standAlone() == this) {
        CustomScreenshotWindow::standAlone() = nullptr;
    }
}

void CustomScreenshot::loadParameters(const PresetShotRect& p)
{
    applyingPreset = true;
    mContent->parametersEditor()->setParameters(p);
    applyingPreset = false;
}

void CustomScreenshot::adjustWindowSize()
{
    if (QLayout* own = QWidget::layout()) {
        own->activate();
    }
    mContent->adjustSize();
    const QSize s = mContent->sizeHint();
    const int h = mTitleBar->sizeHint().height() + s.height();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(s.width(), h);
    resize(s.width(), h);
}

void CustomScreenshot::reloadPresets()
{
    mPresets = PresetShotRects::getRects();
    ShotRectHistory* history = ShotRectHistory::instance();
    mContent->setPresets(mPresets, history && history->count() > 0);
}

void CustomScreenshot::applyPreset(int index)
{
    if (index < 0 || index >= mPresets.size()) {
        return;
    }
    loadParameters(mPresets[index]);
    adjustWindowSize();
}

void CustomScreenshot::onParametersChanged(const PresetShotRect&)
{
    if (!applyingPreset) {
        mContent->resetPresetSelection();
    }
    adjustWindowSize();
}

PresetShotRect CustomScreenshot::withShotAreaRecord(const PresetShotRect& p, const QByteArray& record,
                                                    const QPoint& wholeTopLeft)
{
    QVariantMap map;
    if (!BoundedStreamReader::readVariantMap(record, &map) || !map.contains(QStringLiteral("rect"))) {
        return p;
    }
    const QVariant value = map.value(QStringLiteral("rect"));
    if (!value.canConvert<QRect>()) {
        return p;
    }
    QRect r = value.toRect();
    r.moveTopLeft(r.topLeft() + wholeTopLeft);
    PresetShotRect out = p;
    out.hasPosition = true;
    out.position = r.topLeft();
    out.hasSize = true;
    out.size = r.size();
    out.isFixedRatio = false;
    return out;
}

void CustomScreenshot::applyLastShotArea()
{
    ShotRectHistory* history = ShotRectHistory::instance();
    if (!history || history->count() == 0) {
        return;
    }
    const QPoint origin =
        JuxScreenManager::isInited() ? JuxScreenManager::instance()->wholeRect().topLeft() : QPoint(0, 0);
    const PresetShotRect p = withShotAreaRecord(mContent->parametersEditor()->parameters(), history->at(-1), origin);
    loadParameters(p);
    adjustWindowSize();
    mContent->resetPresetSelection();
}

QString CustomScreenshot::presetDescription(const PresetShotRect& p)
{
    if (p.hasPosition && p.hasSize) {
        return QStringLiteral("%1, %2 - %3 x %4")
            .arg(p.position.x())
            .arg(p.position.y())
            .arg(p.size.width())
            .arg(p.size.height());
    }
    if (p.hasPosition) {
        return QStringLiteral("%1, %2").arg(p.position.x()).arg(p.position.y());
    }
    if (p.hasSize) {
        return QStringLiteral("%1 x %2").arg(p.size.width()).arg(p.size.height());
    }
    return QString();
}

void CustomScreenshot::addPresetFromParameters()
{
    PresetShotRect p = mContent->parametersEditor()->parameters();
    if (!p.isValid()) {
        JuxMsgBox box(this);
        box.setTitle(tr("Warning"));
        box.setMessage(tr("Select a position or size before saving a preset."));
        box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorNone);
        box.exec();
        return;
    }
    p.name.clear();
    p.description = presetDescription(p);
    p.isBuiltIn = false;
    openPresetManager(&p);
}

void CustomScreenshot::openPresetManager(const PresetShotRect* preset)
{
    if (!mPresetManager) {
        mPresetManager = new CustomPresetDialog(this);
        CustomPresetDialog* dialog = mPresetManager;
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            if (mPresetManager == dialog) {
                mPresetManager = nullptr;
            }
        });
        connect(dialog, &CustomPresetDialog::sigPresetsChanged, this, &CustomScreenshot::reloadPresets);
    }
    if (preset) {
        mPresetManager->startNewPreset(*preset);
    }
    mPresetManager->show();
    mPresetManager->raise();
    mPresetManager->activateWindow();
}

CustomScreenshot::StartRequest CustomScreenshot::startRequestFor(const PresetShotRect& p)
{
    StartRequest q;
    q.hasPosition = p.hasPosition;
    q.hasSize = p.hasSize;
    q.position = p.position;
    q.size = p.size;
    if (p.hasPosition && p.hasSize) {
        const QRect f = CustomShotRectUtils::FitCustomShotRectToScreen(QRect(p.position, p.size));
        q.position = f.topLeft();
        q.size = f.size();
    }
    // A ratio from a size below 1 x 1 would be meaningless (or a division by zero).
    q.ratio = p.isFixedRatio && q.size.width() > 0 && q.size.height() > 0
                  ? double(q.size.width()) / double(q.size.height())
                  : -1.0;
    q.seconds = p.delayMs / 1000.0;
    q.countdown = q.seconds >= 1.0;
    if (q.countdown) {
        q.shotRect = p.hasPosition && p.hasSize ? QRect(q.position, q.size) : QRect();
        q.shotSize = p.hasSize && !p.hasPosition ? q.size : QSize(-1, -1);
    }
    return q;
}

void CustomScreenshot::startCustomScreenshot()
{
    const PresetShotRect p = mContent->parametersEditor()->parameters();
    if (!mShotView) {
        CustomShotLastParameters::write(CustomShotLastParameters::filePath(), p);
        const StartRequest q = startRequestFor(p);
        if (q.countdown) {
            ScreenShotLauncher::instance()->delayScreenShotWithTips(q.seconds, q.shotRect, q.shotSize, q.ratio,
                                                                    QRect());
        } else {
            ScreenShotLauncher::instance()->delayScreenShot(q.seconds, q.hasPosition, q.position.x(), q.position.y(),
                                                            q.hasSize, q.size.width(), q.size.height(), q.ratio);
        }
    } else {
        QRect r = mShotView->getShotScreenRect();
        if (p.hasPosition) {
            r.moveTo(p.position);
        }
        if (p.hasSize) {
            r.setSize(p.size);
        }
        mShotView->setShotScreenRect(CustomShotRectUtils::FitCustomShotRectToScreen(r));
        const bool ratioKnown = p.isFixedRatio && p.size.height() > 0;
        mShotView->setShotRectRatio(ratioKnown ? double(p.size.width()) / double(p.size.height()) : -1.0);
    }
    close();
}

void CustomScreenshot::closeEvent(QCloseEvent* event)
{
    if (mPresetManager) {
        mPresetManager->close();
    }
    if (CustomScreenshotWindow::standAlone() == this) {
        CustomScreenshotWindow::standAlone() = nullptr;
    }
    QWidget::closeEvent(event);
}
