#pragma once

#include "auth/pages/DialogDragRule.h"

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QPoint>

#include <limits>

class DialogBodyScrollArea;
class JuxIconButton;

namespace JuxAuth {

class LoginWidget;

// The frameless, shadowed, draggable sign-in window; one at a time, closed by a completed
// sign-in or its close button. Where no compositing manager runs it is cut to its card.
class JUXAUTH_EXPORT LoginDialog : public QDialog
{
    Q_OBJECT
public:
    // Creates the window when none exists, then shows, activates and raises it.
    static LoginDialog* showLoginDialog();
    // The open window, or null.
    static LoginDialog* current();

    LoginWidget* loginWidget() const { return m_mainWidget; }
    JuxIconButton* closeButton() const { return m_closeButton; }
    QWidget* centralCard() const { return m_central; }
    // Holds the page; it scrolls where the screen's work area is lower than the page.
    DialogBodyScrollArea* body() const { return m_body; }
    int shadowMargin() const { return m_shadowMargin; }
    double pixelRatio() const { return m_pixelRatio; }
    bool isDragging() const { return m_drag.isDragging(); }

    // The window's size rule for a content height: ratio × 400 wide, never lower than
    // ratio × 620, plus the shadow margin on every side. On a screen whose work area is lower
    // (`availableHeight`), the window keeps to it: the floor gives way, and a higher content
    // scrolls.
    static QSize dialogSizeFor(double ratio, int shadowMargin, int contentHeight,
                               int availableHeight = std::numeric_limits<int>::max());
    // The close button's square for the ratio and margin.
    static QRect closeButtonGeometry(double ratio, int shadowMargin);

signals:
    void sigLoginSuccess();

public slots:
    void updateDialogSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    explicit LoginDialog(double ratio);

    LoginWidget* m_mainWidget = nullptr;
    QWidget* m_central = nullptr;
    DialogBodyScrollArea* m_body = nullptr;
    JuxIconButton* m_closeButton = nullptr;
    double m_pixelRatio = 1.0;
    int m_shadowMargin = 0;
    BackgroundDrag m_drag;
    bool m_sizing = false;
};

} // namespace JuxAuth
