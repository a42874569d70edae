#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QTabWidget;

// The tabs of a tab widget as a row of buttons that wraps onto further lines where the width
// runs out (JuxFlowLayout), in place of its tab bar, which it hides: every tab stays in sight in
// a narrow window and in longer languages, where a tab bar hides them behind its arrows. The
// buttons follow the tab widget's tabs, texts and current tab, and choose its tab when clicked.
class JUXWIDGET_EXPORT TabWrapRow : public QWidget
{
    Q_OBJECT
public:
    TabWrapRow(QTabWidget* tabs, QWidget* parent);

    // Makes the buttons again from the tab widget's tabs (after tabs were added or renamed).
    void rebuild();
    QList<QAbstractButton*> buttons() const;

private:
    void showCurrent(int index);

    QPointer<QTabWidget> mTabs;
    QButtonGroup* mGroup = nullptr;
};
