#pragma once

#include "pins/PinWindowMenu.h"

class PointInfoHost;

// The common pin window every content kind derives from.
class PinWindow : public PinWindowMenu
{
    Q_OBJECT
public:
    using PinWindowMenu::PinWindowMenu;
    ~PinWindow() override;

    // The end of a kind's factory from a record: the pin when it was rebuilt; otherwise null,
    // after deleting the half-built pin. When its files exist but could not be read, the
    // record is marked closed and kept (restoreKept) instead of being deleted by the manager.
    static PinWindow* finishRestore(PinWindow* pin, PinDataItem& item);

signals:
    // From the destructor, while the pin is still a PinWindow: QObject::destroyed comes from
    // QWidget's destructor, too late for anything that looks at the pin as a PinWindow.
    void sigDestroying(PinWindow* pin);

public slots:
    void setStaysOnTop(bool enable);
    bool isStaysOnTop();
    void setWindowShadow(bool enable);
    bool isWindowShadowOn();
    void destory();
    virtual void copyOcrText();
    // The loupe of the pin's view: shown only while the mouse is over the content; no menu
    // opens while it shows, and it goes when the pin loses activation.
    bool isMagnifierVisible();
    void setMagnifierVisible(bool enb);
    bool copyMagnifierColor();
    bool copyMagnifierCoordinate();
    bool switchMagnifierColorFormat();

protected:
    void onActivationChanged() override;
    // Mouse handlers run as mouse-made, so the lock and confirmations know the trigger.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The view with the loupe; null while the pin's view has none.
    PointInfoHost* loupe();
};
