#pragma once

#include "widget/FloatPanel.h"

#include <QList>

class SerialStyleButton;

// The hover panel of the marker badge: one preview button per offered badge style.
class SerialStylePanel : public FloatPanel
{
    Q_OBJECT
public:
    explicit SerialStylePanel(QWidget* parent);

    void setNumber(int number);
    // Checks the button of this style and unchecks the others.
    void setStyle(int style);
    const QList<SerialStyleButton*>& buttons() const { return mButtons; }

signals:
    void sigStyleChanged(int style);

public slots:
    void updateQSS() override;

private:
    QList<SerialStyleButton*> mButtons;
    int mNumber = 1;
};
