#pragma once

#include <QDialog>

class JuxColorPalette;
class QComboBox;
class QPushButton;

// "Palette Configuration": the annotation tools' common and annotation palettes and their layout;
// every change is stored at once.
class EditPaletteDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EditPaletteDialog(QWidget* parent);

    // The open editor brought to the front, or a new one shown.
    static EditPaletteDialog* showEditor();

    QComboBox* layoutBox() const { return mCmbLayout; }
    JuxColorPalette* commonPalette() const { return mCommon; }
    JuxColorPalette* markPalette() const { return mMark; }
    QPushButton* restoreButton() const { return mBtnRestore; }

private:
    void onLayoutChanged(int index);
    void restoreDefault();

    QComboBox* mCmbLayout;
    JuxColorPalette* mCommon = nullptr;
    JuxColorPalette* mMark = nullptr;
    QPushButton* mBtnRestore;
};
