#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QList>

// Shows one key sequence, or several joined with " / ", as the user reads them.
class QKeyLabel : public QLabel
{
    Q_OBJECT
public:
    // The program's pseudo key code for the mouse wheel.
    static constexpr int kWheelKey = 0xad4;

    explicit QKeyLabel(QWidget* parent = nullptr);

    static QString keyText(const QKeySequence& key);
    void setKey(const QKeySequence& key);
    void setKeys(const QList<QKeySequence>& keys);
};
