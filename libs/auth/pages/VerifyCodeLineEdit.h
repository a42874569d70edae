#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QLineEdit>

namespace JuxAuth {

// The field of a six-digit verification code. Typing is held to 0-9 by a validator; every paste
// (the paste keys, the middle button's selection, the context menu) keeps only the digits of the
// pasted text and replaces the whole field with the first six of them.
class JUXAUTH_EXPORT VerifyCodeLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VerifyCodeLineEdit(QWidget* parent = nullptr);

public slots:
    // Hides QLineEdit::paste, so the context menu's paste (connected by name) filters too.
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteDigits(const QString& text);
};

} // namespace JuxAuth
