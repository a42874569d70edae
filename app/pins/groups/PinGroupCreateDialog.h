#pragma once

#include <QDialog>

class ColorSelectButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Names a new pin group, optionally with a colour, and optionally switches to it.
class PinGroupCreateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PinGroupCreateDialog(QWidget* parent = nullptr);
    ~PinGroupCreateDialog() override;

    // Runs the dialog modally (an open one is rejected first); *newId gets the created id.
    static int getNewGroup(QWidget* parent, QString* newId);
    // The dialog getNewGroup runs now, if any.
    static PinGroupCreateDialog* openDialog();

    QString createdId() const { return mCreatedId; }
    QLineEdit* nameEdit() const { return mName; }
    QCheckBox* colorBox() const { return mSetColor; }
    ColorSelectButton* colorButton() const { return mColor; }
    QCheckBox* switchBox() const { return mSwitchNew; }
    QLabel* errorLabel() const { return mError; }
    QPushButton* createButton() const { return mCreate; }

    // The create step: refuses empty and taken names, else makes the group and accepts.
    void onCreate();

private:
    QLineEdit* mName = nullptr;
    QCheckBox* mSetColor = nullptr;
    ColorSelectButton* mColor = nullptr;
    QCheckBox* mSwitchNew = nullptr;
    QLabel* mError = nullptr;
    QPushButton* mCreate = nullptr;
    QPushButton* mCancel = nullptr;
    QString mCreatedId;
};
