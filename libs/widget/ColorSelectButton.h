#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPushButton>

class QAction;
class QMenu;

// A push button showing its colour as a swatch; a click opens the colour chooser, and once preset
// colours are added it drops down a menu of them with "Custom Color" last.
class JUXWIDGET_EXPORT ColorSelectButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorSelectButton(QWidget* parent = nullptr);

    QColor color() const { return mColor; }
    void setColor(QColor color);
    void setDisplayState(const QColor& current, const QColor& defaultColor);
    void addPresetColor(const QString& name, const QColor& color);
    QSize sizeHint() const override;

signals:
    void sigColorChanged(QColor color);

protected:
    // Its own state text and the menu's last entry follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    QColor shownColor() const { return mColor.isValid() ? mColor : mDefaultColor; }
    void refresh();
    void chooseColor();

    QColor mColor;
    QColor mDefaultColor;
    QString mOwnText; // the state text last shown, until the caller sets a caption
    QMenu* mMenu = nullptr;
    QAction* mSeparator = nullptr;
    QAction* mCustomColorAction = nullptr;
};
