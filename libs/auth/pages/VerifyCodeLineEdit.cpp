#include "VerifyCodeLineEdit.h"

#include "VerifyCodeDigits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace JuxAuth {

VerifyCodeLineEdit::VerifyCodeLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kVerifyCodeLength);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    installEventFilter(this);
}

void VerifyCodeLineEdit::pasteDigits(const QString& text)
{
    const QString digits = verifyCodeDigits(text);
    if (!digits.isEmpty()) {
        setText(digits);
    }
}

bool VerifyCodeLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void VerifyCodeLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        if (!isReadOnly()) {
            pasteDigits(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void VerifyCodeLineEdit::paste()
{
    if (!isReadOnly()) {
        pasteDigits(QGuiApplication::clipboard()->text());
    }
}

} // namespace JuxAuth
