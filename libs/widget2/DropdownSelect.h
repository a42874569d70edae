#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/DropdownItem.h"
#include "widget2/GlyphPathCache.h"

#include <QVector>

class QPropertyAnimation;
class QTimer;

namespace JuxWidget2 {

class DropdownSelectPopup;
class DropdownSelectPreview;

// The drop-down field: shows the current choice and opens a popup list of options, actions and
// separators. In Single mode the value is one option's value; in Multi mode it is a bit mask, each
// option standing for the bits of its own value, and the popup stays open while options are
// toggled. A Multi field with two or more selected options previews them as chips after the
// cursor has rested on it for 300 ms.
class JUXWIDGET2_EXPORT DropdownSelect : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(qulonglong value READ value WRITE setValue NOTIFY sigValueChanged)
    Q_PROPERTY(double chevronAngle READ chevronAngle WRITE setChevronAngle)
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)
public:
    enum SelectMode
    {
        Single = 0,
        Multi = 1,
    };
    enum Appearance
    {
        Outlined = 0,
        Filled = 1,
        Embedded = 2,
    };

    explicit DropdownSelect(SelectMode mode, QWidget* parent = nullptr);
    ~DropdownSelect() override;

    // In Single mode the first option added while the value is 0 becomes the value, silently.
    void addItem(const DropdownItem& item);
    // Removes every row; the value becomes 0.
    void clearItems();
    // Any number is accepted, also one no option has.
    void setValue(const quint64& value);
    const quint64& value() const { return mCurrentValue; }
    // The text shown while nothing is selected (an empty one too).
    void setEmptyTitle(const QString& title);
    void setAppearance(Appearance appearance);
    Appearance appearance() const { return mAppearance; }
    SelectMode selectMode() const { return mMode; }
    const QVector<DropdownItem>& items() const { return mItems; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigValueChanged(const quint64& value);
    void sigActionTriggered(quint64 value);
    // Single mode: an option was chosen in the popup (also the current one).
    void sigSelectionAccepted(quint64 value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QString displayText() const;
    QString emptyTitle() const;
    int optionCount() const;
    int selectedCount() const;
    bool hasActivatableItems() const;
    bool isItemSelected(const DropdownItem& item) const;
    void openPopup(bool byKeyboard);
    void onItemActivated(int index);
    void setValueInternal(quint64 value, bool emitSignal);
    void setExpanded(bool expanded);
    void startHoverTransition(double target);
    double hoverProgress() const { return mHoverProgressValue; }
    void setHoverProgress(double progress);
    double chevronAngle() const { return mChevronAngleValue; }
    void setChevronAngle(double angle);
    void showPreview();
    void schedulePreview();
    void hidePreview(bool fade);
    void updateAccessibleDescription();
    QFont textFont() const;

    QVector<DropdownItem> mItems;
    SelectMode mMode;
    Appearance mAppearance = Outlined;
    QString mCustomEmptyTitle;
    quint64 mCurrentValue = 0;
    DropdownSelectPopup* mPopup;
    DropdownSelectPreview* mPreview;
    QTimer* mPreviewTimer;
    QPropertyAnimation* mChevronAnimation;
    QPropertyAnimation* mHoverAnimation;
    double mChevronAngleValue = 0.0;
    double mHoverProgressValue = 0.0;
    bool mExpanded = false;
    bool mHasCustomEmptyTitle = false;
    bool mFocusVisible = false;
    bool mPressed = false;
    bool mPreviewSuppressed = false;
    Internal::GlyphPathCache mChevron;
};

} // namespace JuxWidget2
