#include "screenshot/QKeyLabel.h"

#include <QStringList>

QKeyLabel::QKeyLabel(QWidget* parent) : QLabel(parent) {}

QString QKeyLabel::keyText(const QKeySequence& key)
{
    const int first = key.isEmpty() ? 0 : key[0];
    if ((first & kWheelKey) != kWheelKey) {
        return key.toString(QKeySequence::NativeText);
    }
    QString text;
    if (first & Qt::ControlModifier) {
        text += QStringLiteral("Ctrl+");
    }
    if (first & Qt::ShiftModifier) {
        text += QStringLiteral("Shift+");
    }
    if (first & Qt::AltModifier) {
        text += QStringLiteral("Alt+");
    }
    if (first & Qt::MetaModifier) {
        text += QStringLiteral("Win+");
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
