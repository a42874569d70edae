#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QWidget;

namespace JuxWidget2 {

class JuxTooltip;

// Owns the single tooltip window and decides when it shows and hides; can take over every
// widget tooltip of the application. Lives from the first request until the application quits.
class JUXWIDGET2_EXPORT JuxTooltipManager : public QObject
{
    Q_OBJECT
public:
    // Null without an application, while it closes down, or off the GUI thread (with a warning).
    static JuxTooltipManager* instance(bool create);

    void showText(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                  int msecDisplayTime, const QKeySequence& keySequence);
    void showForWidget(QWidget* widget, const QPoint& globalPos, bool fromKeyboard);
    void hide(bool animated);
    void setApplicationTooltips(bool on) { applicationTooltips = on; }
    JuxTooltip* tooltipWindow() const { return tooltip; }
    QWidget* currentOwner() const { return owner; }
    // Milliseconds the running hide timer was started with, -1 when it is not running.
    int hideTimerInterval() const { return hideTimer.isActive() ? hideTimer.interval() : -1; }

    ~JuxTooltipManager() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JuxTooltipManager();

    void refreshCurrent();
    void endOwnerConnections();
    bool isTooltipWindow(const QObject* object) const;
    bool isOwnerOrAncestor(const QWidget* widget) const;
    void destroyWindow();

    QPointer<JuxTooltip> tooltip;
    QPointer<QWidget> owner;
    QTimer hideTimer;
    QRect region;
    QMetaObject::Connection ownerDestroyedConnection;
    QMetaObject::Connection windowThemeConnection;
    QMetaObject::Connection windowPixelRatioConnection;
    bool applicationTooltips = false;
    bool fromKeyboardFocus = false;
    bool fromWidgetTooltip = false;
};

} // namespace JuxWidget2
