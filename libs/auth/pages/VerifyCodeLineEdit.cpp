#include "VerifyCodeLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace JuxAuth {

VerifyCodeLineEdit::VerifyCodeLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kCodeLength);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    installEventFilter(this);
}

QString VerifyCodeLineEdit::codeDigits(const QString& text)
{
    QString digits;
    const int size = text.size();
    for (int i = 0; i < size && digits.size() < kCodeLength; ++i) {
        uint ucs4 = text.at(i).unicode();
        if (QChar::isHighSurrogate(ucs4) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ucs4 = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Fullwidth, Arabic-Indic and other decimal digits count by their value.
        if (QChar::category(ucs4) == QChar::Number_DecimalDigit) {
            const int value = QChar::digitValue(ucs4);
            if (value >= 0 && value <= 9) {
                digits.append(QLatin1Char(char('0' + value)));
            }
        }
    }
    return digits;
}

void VerifyCodeLineEdit::pasteDigits(const QString& text)
{
    const QString digits = codeDigits(text);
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
