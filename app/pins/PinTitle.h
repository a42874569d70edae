#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QSize>

class PinWindowBase;

// The pin's editable title, a small tool window of the pin straddling its lower or upper margin.
// It is read-only until editing starts; a commit (focus leaving, Enter, or setTitle) reports the
// text and looks committed at once.
class PinTitle : public QLineEdit
{
    Q_OBJECT
public:
    explicit PinTitle(PinWindowBase* pinWindow);

    void enterChangeTitleState();
    void setTitle(const QString& title);
    // Places the title by the pin's geometry and "Pin.TitlePosition"; re-styles and measures it
    // again when the ratio of the pin's screen changed.
    void updatePosition();
    double styleRatio() const { return mStyleRatio; }
    QSize preferredSize() const { return mPreferredSize; }

signals:
    void sigTitleChangedByUser(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the preferred width is measured from: the hint alone, the hint grown for a long text
    // while editing, or the committed text's own width.
    enum class Sizing
    {
        Initial,
        Editing,
        Committed
    };

    void applyStyle();
    void showEditingLook(bool editing);
    QSize measuredSize() const;
    void commit(const QString& text);
    void givePinTheFocus();
    int xAdvance() const;

    QPointer<PinWindowBase> mPinWindow;
    // 0 until a sheet was applied, so a ratio of 1 is styled too.
    double mStyleRatio = 0;
    QSize mPreferredSize;
    Sizing mSizing = Sizing::Initial;
};
