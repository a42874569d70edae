#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QDropEvent;

// What another program drags in (files from a file manager, text from an editor) is taken as a
// copy, or as a link where only that is offered, never as a move: a source that honours a move
// deletes its own copy once the drop is taken. Every widget's answer to such a drag is corrected
// as it is given, whatever the widget proposes (Qt's text fields take the source's first action).
// Drags that start in this program are left as their targets answer them. Installed on the
// application as it is made, in every program with these widgets.
class JUXWIDGET_EXPORT ExternalDropAsCopy : public QObject
{
    Q_OBJECT
public:
    // The filter of the running application (made at its start), or null before one exists.
    static ExternalDropAsCopy* instance();
    // The action an answer of `action` to a drag offering `possible` becomes.
    static Qt::DropAction corrected(Qt::DropAction action, Qt::DropActions possible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ExternalDropAsCopy(QObject* parent);
    friend void installExternalDropAsCopy();

    int mDelivering = 0;
};
