#pragma once

#include "editor/items/comment/EmbedTextParam.h"

#include <QDialog>
#include <QPoint>

class ButtonWithFloatPanel;
class FloatPanelEmbedTextStyle;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

// The comment dialog of a line segment: the text, its font, direction and colours. It edits a
// copy of the line's style and tells afterwards whether text and style changed.
class EmbedTextInputDialog : public QDialog
{
    Q_OBJECT
public:
    EmbedTextInputDialog(QPoint position, const QString& text, const EmbedTextParam& style, QWidget* parent,
                         Qt::WindowFlags flags = {});

    QString text() const { return mText; }
    const EmbedTextParam& style() const { return mStyle; }
    bool isTextChanged() const { return mTextChanged; }
    bool isStyleChanged() const { return mStyleChanged; }

    QLineEdit* textField() const { return mTextField; }
    QComboBox* familyBox() const { return mFamily; }
    QComboBox* sizeBox() const { return mSize; }
    QComboBox* directionBox() const { return mDirection; }
    QPushButton* boldButton() const { return mBold; }
    QPushButton* italicButton() const { return mItalic; }
    ButtonWithFloatPanel* styleButton() const { return mStyleButton; }
    FloatPanelEmbedTextStyle* stylePanel() const { return mStylePanel; }

signals:
    void sigTextChange(QString text);
    void sigFontChanged(QFont font, bool isOutLine);

private:
    void buildForm();
    void placeOnScreen();
    void applyFontControls();

    EmbedTextParam mStyle;
    QString mText;
    QPoint mPosition;
    QLineEdit* mTextField = nullptr;
    QComboBox* mDirection = nullptr;
    QComboBox* mFamily = nullptr;
    QComboBox* mSize = nullptr;
    QPushButton* mBold = nullptr;
    QPushButton* mItalic = nullptr;
    ButtonWithFloatPanel* mStyleButton = nullptr;
    FloatPanelEmbedTextStyle* mStylePanel = nullptr;
    QDialogButtonBox* mButtons = nullptr;
    bool mTextChanged = false;
    bool mStyleChanged = false;
};
