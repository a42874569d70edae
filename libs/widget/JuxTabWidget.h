#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QTabBar>
#include <QTabWidget>

// A tab bar whose tabs keep room for their text in bold: a style sheet that sets the selected
// tab in bold would otherwise cut its text, since Qt sizes the tabs with the bar's own font.
class JUXWIDGET_EXPORT JuxBoldRoomTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit JuxBoldRoomTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;

private:
    int boldExtra(int index) const;
};

// A tab widget with that tab bar.
class JUXWIDGET_EXPORT JuxTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit JuxTabWidget(QWidget* parent = nullptr);
};
