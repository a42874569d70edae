#pragma once

#include "auth/pages/DialogDragRule.h"

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class DialogBodyScrollArea;
class JuxIconButton;
class QStackedWidget;
class ResetPasswordSuccessWidget;
class ResetPasswordWidget;

// The frameless, top-most, shadowed window in which a signed-in user sets a new password with a
// code; dragged by its background. exec() is Accepted after a confirmed reset and "Return".
// Where no compositing manager runs it is cut to its card.
class JUXAUTH_EXPORT ResetPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // The parent is not used: the dialog is a window of its own, sized for the cursor's screen.
    explicit ResetPasswordDialog(QWidget* parent = nullptr);
    // The same at a given pixel ratio instead of the cursor's.
    explicit ResetPasswordDialog(double ratio);
    ~ResetPasswordDialog() override;

    void setAccount(const QString& account);
    void setBackToSignInVisible(bool visible);

    QString account() const { return m_account; }
    double pixelRatio() const { return m_ratio; }
    int outerMargin() const { return m_margin; }
    bool isDragging() const { return m_drag.isDragging(); }
    ResetPasswordWidget* form() const { return m_form; }
    ResetPasswordSuccessWidget* successPage() const { return m_successPage; }
    QStackedWidget* stack() const { return m_stack; }
    JuxIconButton* closeButton() const { return m_closeButton; }
    QWidget* centralCard() const { return m_central; }
    DialogBodyScrollArea* body() const { return m_body; }

public slots:
    void onResetPasswordSuccess();
    void onBackToSignIn();
    void onReturnButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void updateSize();
    void centreOnCursorScreen();

    QWidget* m_central = nullptr;
    DialogBodyScrollArea* m_body = nullptr;
    QStackedWidget* m_stack = nullptr;
    ResetPasswordWidget* m_form = nullptr;
    ResetPasswordSuccessWidget* m_successPage = nullptr;
    JuxIconButton* m_closeButton = nullptr;
    QString m_account;
    double m_ratio = 1.0;
    int m_margin = 0;
    bool m_centred = false;
    QPoint m_centredAt;
    bool m_shownOnce = false;
    JuxAuth::BackgroundDrag m_drag;
};
