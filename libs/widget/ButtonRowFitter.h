#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QList>
#include <QObject>
#include <QPointer>

class JuxFlatButton;
class QLayout;
class QWidget;

// Shows the titles of a row's flat buttons while the row is wide enough for all of them, and
// their glyphs alone (the title as the tooltip) where it is not: a small screen at a high pixel
// ratio, a long language. The row's other widgets keep their texts.
class JUXWIDGET_EXPORT ButtonRowFitter : public QObject
{
    Q_OBJECT
public:
    ButtonRowFitter(QWidget* row, const QList<JuxFlatButton*>& buttons);

    // The width the row needs with every title shown.
    int fullWidth() const;
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int layoutWidth(const QLayout* layout) const;

    QPointer<QWidget> mRow;
    QList<QPointer<JuxFlatButton>> mButtons;
};
