#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

class QAbstractButton;

// A radio group over checkable buttons that carry a mode each (rectangle / ellipse, pen modes
// ...). Exclusive groups never end up without a checked member; an exclusive pair toggles.
class BtnRadioGroup : public QObject
{
    Q_OBJECT
public:
    explicit BtnRadioGroup(QObject* parent = nullptr);

    void addButton(QAbstractButton* button, const QVariant& mode);
    // Checks the member of the mode from code; announces the change like a click.
    void setMode(const QVariant& mode);
    const QList<QAbstractButton*>& buttons() const { return mButtons; }

    bool exclusive = false;
    bool toggleBetweenTwo = true;
    bool buttonsEnabled = true;

signals:
    void sigSelected(QVariant mode, QAbstractButton* btn, QAbstractButton* lastSelectBtn);
    void sigUnSelected(QVariant mode, QAbstractButton* btn, QAbstractButton* nextSelectBtn);

private:
    void onButtonClicked(bool checked);
    static QVariant modeOf(const QAbstractButton* button);

    QList<QAbstractButton*> mButtons;
};
