#include "widget/ColorHexEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

ColorHexEdit::ColorHexEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() == 7 && QColor::isValidColor(text)) {
            emit sigColorChanged(QColor(text));
        }
    });
}

void ColorHexEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString text = QGuiApplication::clipboard()->text();
    if (!text.startsWith(QLatin1Char('#'))) {
        text.prepend(QLatin1Char('#'));
    }
    if (text.size() == 7 && QColor::isValidColor(text)) {
        const QString name = QColor(text).name();
        if (name != this->text()) {
            setText(name);
        }
        emit sigColorChanged(QColor(this->text()));
    }
    event->accept();
}
