#pragma once

#include "desktopbar/DesktopBarKeyLists.h"

#include <QAbstractButton>
#include <QColor>

// One button of the desktop bar: icon only in the menu and toolbar row, icon and label in its
// list form. Paints its glyph itself and reports clicks; the owner decides what they do.
class ToolBallMenuItem : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int padding READ padding WRITE setPadding)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor checkedColor READ checkedColor WRITE setCheckedColor)
    Q_PROPERTY(double itemOpacity READ itemOpacity WRITE setItemOpacity)

public:
    ToolBallMenuItem(const DesktopBarAction& action, QWidget* parent);

    const DesktopBarAction& action() const { return m_action; }
    void setListMode(bool listMode);
    bool listMode() const { return m_listMode; }
    void setScale(double scale) { m_scale = scale; }
    double scale() const { return m_scale; }

    int iconSize() const { return m_iconSize; }
    void setIconSize(int size);
    int padding() const { return m_padding; }
    void setPadding(int padding);
    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& colour);
    QColor checkedColor() const { return m_checkedColor; }
    void setCheckedColor(const QColor& colour);
    double itemOpacity() const { return m_itemOpacity; }
    void setItemOpacity(double opacity);

    // The colour the glyph is painted in now (pressed, under the pointer or at rest).
    QColor glyphColor() const;

    QSize sizeHint() const override;

signals:
    void sigClicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DesktopBarAction m_action;
    bool m_listMode = false;
    double m_scale = 1.0;
    int m_iconSize = 20;
    int m_padding = 6;
    QColor m_iconColor;
    QColor m_checkedColor;
    double m_itemOpacity = 1.0;
};
