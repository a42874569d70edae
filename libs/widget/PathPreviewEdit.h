#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLineEdit>

// The read-only line under a save pattern that shows where a file goes. A path is often longer
// than the line: without focus it shows the path shortened in its middle with "…", so that the
// folder's start and the file name stay in view, and carries the whole path as its tooltip; with
// focus it is a plain line edit again, to select and copy from. text() is always the whole path.
// The settings' save patterns and the save window's folder show their paths so.
class JUXWIDGET_EXPORT PathPreviewEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)
public:
    explicit PathPreviewEdit(QWidget* parent = nullptr);

    // The text as the line draws it now: whole, or shortened where it does not fit.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where QLineEdit puts its text: the style's contents, less the text margins and the two
    // pixels it keeps clear on either side.
    QRect textRect() const;
    void onTextChanged();
    void updateToolTip();

    // The tooltip this line set itself, so that one given from outside is left alone.
    QString mOwnToolTip;
};
