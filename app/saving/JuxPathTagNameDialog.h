#pragma once

#include "widget/JuxDialog.h"

class JuxEditSavePath;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a path tag's name and folder. A name holding "|" is refused: the stored form of a tag
// is the name and the folder joined by "|".
class JuxPathTagNameDialog : public JuxDialog
{
    Q_OBJECT
public:
    JuxPathTagNameDialog(const QString& name, const QString& path, QWidget* parent = nullptr);
    QString tagName() const;
    QString tagPath() const;
    QLineEdit* nameInput() const { return mNameInput; }
    JuxEditSavePath* folderEdit() const { return mFolderEdit; }
    QPushButton* saveButton() const { return mSaveButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QLabel* hintLabel() const { return mHint; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshSaveButton();
    void fitToContents();
    void onSave();

    QLineEdit* mNameInput = nullptr;
    JuxEditSavePath* mFolderEdit = nullptr;
    QPushButton* mCancelButton = nullptr;
    QPushButton* mSaveButton = nullptr;
    QLabel* mHint = nullptr;
    QString mInitialPath;
    double mScale = 1.0;
};
