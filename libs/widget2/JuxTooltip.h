#pragma once

#include "widget2/JuxWidget2Global.h"
#include "widget2/SemanticTheme.h"

#include <QKeySequence>
#include <QPointer>
#include <QTextDocument>
#include <QVector>
#include <QWidget>

class QVariantAnimation;

namespace JuxWidget2 {

class JuxTooltipManager;

// The themed tooltip: a rounded bubble with rich or plain text and, beside or below it, the key
// chips of a shortcut. It is placed above the widget (or point) it belongs to, inside the
// screen's work area and clear of the mouse-cursor image. One window exists per process, owned by
// the tooltip manager; everything goes through the static functions. GUI thread only.
class JUXWIDGET2_EXPORT JuxTooltip : public QWidget
{
    Q_OBJECT
public:
    enum class Size
    {
        Regular = 0,
        Compact = 1,
    };
    Q_ENUM(Size)

    struct KeyChip
    {
        QString text;
        QRectF rect;
        bool separator = false;
    };

    // An empty text hides the current tooltip. msecDisplayTime <= 0: 10 s plus 40 ms for every
    // character beyond 100. A non-empty rect (widget coordinates) needs a widget.
    static void showText(const QPoint& pos, const QString& text, QWidget* widget = nullptr,
                         const QRect& rect = QRect(), int msecDisplayTime = -1,
                         const QKeySequence& keySequence = QKeySequence());
    static void hideText();
    static bool isVisible();
    static QString text();
    // Takes over the widget tooltips of the whole application (QEvent::ToolTip and keyboard focus).
    static void registerApplicationTooltip();
    static void setKeySequence(QWidget* widget, const QKeySequence& sequence);
    static void setSize(QWidget* widget, Size size);
    // The widget's tooltip stands clear of `other` while that shows (a panel the widget opened):
    // below or beside the widget when above it would cover the other.
    static void setKeepClear(QWidget* widget, QWidget* other);

    // The chips of a key sequence: Ctrl, Shift, Alt, Meta, "Num", then the key, with a ","
    // separator between combinations.
    static QVector<KeyChip> keyTokens(const QKeySequence& sequence);
    // Where a bubble of the size goes for an anchor rectangle in the area, clear of the cursor and,
    // where some place is, of keepClear.
    static QPoint placement(const QRect& anchor, const QSize& size, const QRect& area,
                            const QRect& cursorRect, int gap, const QRect& keepClear = QRect());
    // The window on screen, if any (for tests and the demo).
    static JuxTooltip* currentWindow();

    const QVector<KeyChip>& keyChips() const { return mKeyChips; }
    QRectF textRect() const { return mTextRect; }
    QRect cursorRect() const { return mCursorRect; }
    double opacity() const { return mOpacity; }
    // Square, opaque and shown without a fade: no compositing manager blends its see-through
    // pixels, which would show black.
    bool isOpaque() const { return mOpaque; }
    bool isHiding() const { return mHiding; }
    QKeySequence keySequence() const { return mKeySequence; }
    QString currentText() const { return mText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class JuxTooltipManager;

    JuxTooltip();
    void showFor(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                 const QKeySequence& keySequence, int size, const QRect& cursorRect);
    void dismiss(bool animated);
    double pixelRatio() const;
    void refresh();
    void animateVisibility(bool show, bool animate);

    QVariantAnimation* mAnimation;
    double mOpacity = 0;
    bool mHiding = false;
    bool mOpaque = false;
    QPointer<QWidget> mWidget;
    QTextDocument mDocument;
    QVector<KeyChip> mKeyChips;
    SemanticTheme mTheme;
    QString mText;
    QKeySequence mKeySequence;
    int mSize = int(Size::Regular);
    QPoint mPos;
    QRect mRect;
    QRect mCursorRect;
    QRectF mTextRect;
    QFont mKeyFont;
};

} // namespace JuxWidget2
