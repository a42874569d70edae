#include "screenshot/custom/CustomShotWindowBase.h"

#include "systemutils/WindowStateUtils.h"
#include "widget2/WindowTitleBar.h"

#include <QKeyEvent>
#include <QTimer>

CustomShotWindowBase::CustomShotWindowBase(QWidget* parent) : BaseWindow(parent) {}

CustomShotWindowBase::~CustomShotWindowBase() = default;

void CustomShotWindowBase::setUpToolWindow(const QString& objectName, JuxWidget2::WindowTitleBar* titleBar,
                                           QWidget* content)
{
    setObjectName(objectName);
    setWindowTitle(translatedTitle());
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setMouseResizeEnabled(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    titleBar->setControlButton(8);
    titleBar->setDividerVisible(false);
    setWindowTitleBar(titleBar);
    setMainWidget(content);
    connect(this, &BaseWindow::sigPixelRatioChanged, this, &CustomShotWindowBase::scheduleRelayout);
}

void CustomShotWindowBase::scheduleRelayout()
{
    if (relayoutPending) {
        return;
    }
    relayoutPending = true;
    QTimer::singleShot(0, this, [this] {
        relayoutPending = false;
        relayout();
    });
}

void CustomShotWindowBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    BaseWindow::keyPressEvent(event);
}

void CustomShotWindowBase::showEvent(QShowEvent* event)
{
    BaseWindow::showEvent(event);
    SetWindowTopmost(this, true, JuxWindowTypeEditDialog);
    raise();
    activateWindow();
}

void CustomShotWindowBase::changeEvent(QEvent* event)
{
    BaseWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(translatedTitle());
        setAccessibleName(windowTitle());
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        scheduleRelayout();
    }
}
