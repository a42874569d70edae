#pragma once

#include "utils/ColorFormatItem.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Name and template of one colour format, with a live preview and the table of parameters.
class ColorFormatEditDialog : public QDialog
{
    Q_OBJECT
public:
    enum Purpose
    {
        Edit,
        Add,
    };
    ColorFormatEditDialog(const ColorFormatItem& item, QWidget* parent, Purpose purpose = Edit);

    // The given enabled flag with the trimmed name and template.
    ColorFormatItem resultItem() const;
    // The parameter table in the theme's text colours.
    static QString helpText(const QPalette& palette);

    QLineEdit* nameEdit() const { return mEdtName; }
    QLineEdit* formatEdit() const { return mEdtFormat; }
    QLabel* previewLabel() const { return mLblPreview; }
    QLabel* parametersLabel() const { return mLblParameters; }
    QPushButton* saveButton() const { return mBtnSave; }

    // Warns about an empty field; tests record it instead. nullptr restores the box.
    using Warning = std::function<void(QWidget* parent, const QString& text)>;
    static void setWarningForTest(const Warning* warning);

private slots:
    void onFormatChanged();
    void onSaveClicked();

private:
    ColorFormatItem mItem;
    QLineEdit* mEdtName;
    QLineEdit* mEdtFormat;
    QLabel* mLblPreview;
    QLabel* mLblParameters;
    QLabel* mLblHelp;
    QPushButton* mBtnSave;
    QPushButton* mBtnCancel;
};
