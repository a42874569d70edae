#pragma once

#include "actionsbar/ActionsBar.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"

#include <QAbstractButton>
#include <QFont>
#include <QObject>
#include <QPointer>

#include <functional>

// The label controls a marker tool puts on its bar: font family, outline switch and the label's
// size relative to the badge. They only report choices; the owner stores them.
class EmbeddedTextActions : public QObject
{
    Q_OBJECT
public:
    // `afterOutlineButton` lets the owner put its own controls right after the outline button.
    EmbeddedTextActions(ActionsBar* bar, int layer, bool advanced, std::function<void()> afterOutlineButton);

    void setFont(const QFont& font);
    void setOutline(bool outline);
    // Selects the entry whose factor is exactly this one; another factor leaves the list as it is.
    void setSizeFactor(double sizeFactor);

    JuxFontComboBox* familyBox() const { return mFamily; }
    JuxComboBox* sizeBox() const { return mSize; }
    QAbstractButton* outlineButton() const { return mOutline; }

signals:
    void sigEmbeddedTextFontChanged(QFont font);
    void sigEmbeddedTextSizeFactorChanged(double sizeFactor);
    void sigEmbeddedTextOutlineChanged(bool outline);

private:
    QPointer<ActionsBar> mBar;
    int mLayer = 0;
    QPointer<QAbstractButton> mOutline;
    QPointer<JuxFontComboBox> mFamily;
    QPointer<JuxComboBox> mSize;
};
