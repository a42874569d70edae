#pragma once

#include "widget/JuxComboBox.h"

#include <QFont>

class JuxFontListView;

// Font-family chooser whose open list reports the family under the mouse for a live preview and
// shows a sample of it beside the list.
class JUXWIDGET_EXPORT JuxFontComboBox : public JuxComboBox
{
    Q_OBJECT
public:
    explicit JuxFontComboBox(QWidget* parent = nullptr, int wheelMode = 1);

    QString currentFont();
    JuxFontListView* fontListView() const { return mView; }

signals:
    void currentFontChanged(QFont font);

private:
    JuxFontListView* mView;
};
