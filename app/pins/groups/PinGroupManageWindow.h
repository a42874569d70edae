#pragma once

#include <QMainWindow>

class ColorSelectButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The pin groups in a list (with pin counts, reordered by drag and drop) and an editor for the
// chosen group: rename, recolour, remove, clear; plus creating new groups. One at a time.
class PinGroupManageWindow : public QMainWindow
{
    Q_OBJECT
public:
    static void showManageWindow();
    // The open window, if any.
    static PinGroupManageWindow* current();
    ~PinGroupManageWindow() override;

    QListWidget* list() const { return mList; }
    QLineEdit* nameEdit() const { return mName; }
    QCheckBox* colorBox() const { return mColorBox; }
    ColorSelectButton* colorButton() const { return mColor; }
    QLabel* errorLabel() const { return mError; }
    QPushButton* removeButton() const { return mRemove; }
    QLabel* defaultLabel() const { return mDefaultNote; }

    void onCurrentRowChanged(int row);
    void onApply();
    // Stores the list's row order as the group order (after a drag).
    void onRowsMoved();

private:
    PinGroupManageWindow();
    void onCreate();
    void onRemove();
    void onClear();
    QString currentId() const;
    void refresh();

    double mPixelRatio = 1.0;
    bool mRefreshing = false;
    QListWidget* mList = nullptr;
    QPushButton* mCreate = nullptr;
    QLineEdit* mName = nullptr;
    QCheckBox* mColorBox = nullptr;
    ColorSelectButton* mColor = nullptr;
    QLabel* mError = nullptr;
    QPushButton* mApply = nullptr;
    QLabel* mDefaultNote = nullptr;
    QPushButton* mRemove = nullptr;
    QPushButton* mClearPins = nullptr;
};
