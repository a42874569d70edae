#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps notices (message boxes, notice cards, toasts) above the window that caused them: a
// full-screen overlay or a stay-on-top pin must not hide a question, and a modal question
// nobody can see freezes the program. GUI thread only.
class JUXNOTIFICATION_EXPORT NoticeStacking : public QObject
{
    Q_OBJECT
public:
    // The program's window a notice opened now belongs above: the active window, else a shown
    // window that covers a whole screen, else one that stays on top; nullptr when none.
    static QWidget* causingWindow(const QWidget* notice);
    // Before the notice is shown: a notice without a parent becomes transient for `cause` (the
    // window manager then stacks it above `cause`, in `cause`'s layer), and it stays on top when
    // `cause` does. Nothing happens for a null `cause`.
    static void placeAbove(QWidget* notice, QWidget* cause);
    // Once shown: raised now and again after each change of the active window while it is shown
    // (the stay-on-top pins are raised again then, over whatever was above them).
    static void keepRaised(QWidget* notice);
    // The two above with the causing window found now.
    static void placeAboveCause(QWidget* notice);
    static bool isNotice(const QWidget* widget);

private:
    NoticeStacking();
    static NoticeStacking* instance();
    void raiseShown(quint64 activeWindow);

    QList<QPointer<QWidget>> mShown;
};
