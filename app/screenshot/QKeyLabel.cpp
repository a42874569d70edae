#include "screenshot/QKeyLabel.h"

#include "keymouse/KeyNames.h"

#include <QStringList>

QKeyLabel::QKeyLabel(QWidget* parent) : QLabel(parent) {}

QString QKeyLabel::keyText(const QKeySequence& key)
{
    const int first = key.isEmpty() ? 0 : key[0];
    if ((first & kWheelKey) != kWheelKey) {
        return key.toString(QKeySequence::NativeText);
    }
    QString text;
    for (const Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier}) {
        if (first & m) {
            text += modifierKeyName(m) + QLatin1Char('+');
        }
    }
    return text + tr("Wheel");
}

void QKeyLabel::setKey(const QKeySequence& key)
{
    setText(keyText(key));
}

void QKeyLabel::setKeys(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys) {
        texts << keyText(key);
    }
    setText(texts.join(QStringLiteral(" / ")));
}
