#pragma once

#include "editor/EditActions.h"

#include "editor/items/text/FloatPanelTextBackground.h"
#include "editor/items/text/FloatPanelTextOutline.h"
#include "widget/IconButtonWithFloatPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QFontComboBox>
#include <QPointer>

class QWheelEvent;

// The text tool's option set: bold, italic, outline and background (each with a float panel),
// font family and size, and the colour. Each control writes its "MarkBar.Text." default only
// when it changes, then announces the change.
class TextEditActions : public EditActions
{
    Q_OBJECT
public:
    static const QStringList kFontSizes;

    explicit TextEditActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    void setActionsBar(ActionsBar* bar, int layer) override;

    // Shows a size in the size box without announcing it.
    void showFontSize(double size);
    double minimumSize() const { return mMinimumSize; }

    QAbstractButton* boldButton() const { return mBold; }
    QAbstractButton* italicButton() const { return mItalic; }
    IconButtonWithFloatPanel* outlineButton() const { return mOutlineButton; }
    FloatPanelTextOutline* outlinePanel() const { return mOutlinePanel; }
    IconButtonWithFloatPanel* backgroundButton() const { return mBackgroundButton; }
    FloatPanelTextBackground* backgroundPanel() const { return mBackgroundPanel; }
    QFontComboBox* familyBox() const { return mFamily; }
    QComboBox* sizeBox() const { return mSize; }

    static EditActions* create(QObject* parent);

public slots:
    void onBoldToggled(bool on);
    void onItalicToggled(bool on);
    void onOutlineToggled(bool on);
    void onOutlineSizeChanged(double size);
    void onOutlineColorChanged(const QColor& color);
    void onBackgroundToggled(bool on);
    void onBackgroundColorChanged(const QColor& color);
    void onBackgroundOpacityChanged(double value);
    void onBackgroundRoundedChanged(double value);
    void onBackgroundPaddingChanged(double value);
    void onFamilyChanged(const QString& family);
    void onSizeTextChanged(const QString& text);
    void onColorChanged(const QColor& color);
    // The wheel over the bar steps the size by one within 5 (or the minimum) and 100.
    void onBarWheel(QWheelEvent* event);

private:
    template <class T> void change(const char* param, const T& current, const T& value);

    QPointer<QAbstractButton> mBold;
    QPointer<QAbstractButton> mItalic;
    QPointer<IconButtonWithFloatPanel> mOutlineButton;
    QPointer<FloatPanelTextOutline> mOutlinePanel;
    QPointer<IconButtonWithFloatPanel> mBackgroundButton;
    QPointer<FloatPanelTextBackground> mBackgroundPanel;
    QPointer<QFontComboBox> mFamily;
    QPointer<QComboBox> mSize;
    QCursor mCursor;
    double mMinimumSize = 5.0;
};
