#include "widget/JuxFontComboBox.h"

#include "widget/JuxFontListView.h"

JuxFontComboBox::JuxFontComboBox(QWidget* parent, int wheelMode)
    : JuxComboBox(parent, wheelMode, true), mView(new JuxFontListView(this))
{
    setView(mView);
    QWidget* popup = mView->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    connect(mView, &JuxFontListView::currentFontChanged, this,
            [this](const QString& family) { emit currentFontChanged(QFont(family)); });
}

QString JuxFontComboBox::currentFont()
{
    return mView->currentFont();
}
