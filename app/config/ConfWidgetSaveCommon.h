#pragma once

#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"

#include <QObject>
#include <QString>

class JuxComboBox;
class JuxSuffixComboLineEdit;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QAbstractButton;
class QBoxLayout;
class QLabel;
class QLineEdit;

namespace ZuvConf {

// What the four save rows share: the pattern editor with its extension drop-down, the live
// preview (the expanded pattern or why it is refused), validation before the pattern is stored,
// "Open Folder" and "Change Folder", the "Variable Reference" link and the bold group while the
// setting differs from its default. A pattern is stored only when it expands and passes the
// validators; a refused text puts back the value that stood before the user began typing, so
// no half-typed pattern stays stored. The folder buttons work on the last good expansion, never
// on an error text.
class ConfWidgetSaveCommon : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetSaveCommon(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void refreshLabelState() override;

    QLineEdit* pathEdit() const { return mPathEdit; }
    QLineEdit* previewEdit() const { return mPreviewEdit; }
    JuxSuffixComboLineEdit* suffixEdit() const { return mSuffixEdit; }
    QWidget* groupWidget() const { return mGroupWidget; }
    QAbstractButton* openFolderButton() const { return mOpenFolderButton; }
    QAbstractButton* changeFolderButton() const { return mChangeFolderButton; }
    QLabel* variableHelpLink() const { return mHelpLink; }
    // The preview of the last pattern that expanded and passed the validators.
    QString lastGoodPreview() const { return mLastGoodPreview; }
    bool isShowingError() const { return mShowingError; }

    // The file-name part's extension in lower case with its dot, or empty.
    static QString suffixOf(const QString& text);
    // The text with its extension replaced by (or, without one, followed by) `suffix`.
    static QString withSuffix(const QString& text, const QString& suffix);

public slots:
    void onPathTextChanged(const QString& text);
    void onSuffixSelected(const QString& suffix);
    void openFolder();
    void changeFolder();

protected:
    void initPathEdit(QLineEdit* edit, QLineEdit* preview, QWidget* group, bool fileNameOnly);
    void initFolderButtons(QAbstractButton* openButton, QAbstractButton* changeButton);
    void addVariableHelpLink(QBoxLayout* layout, QWidget* titleWidget);
    void updateCurrentSuffix(const QString& text);
    void showPathError(const QString& message);
    // The sub-setting's key: the item's key, a dot and the name.
    QString subKey(const QString& name) const;
    template <class T> T subValue(const QString& name) const
    {
        return ConfStorage::instance()->get<T>(subKey(name));
    }
    template <class T> void setSubValue(const QString& name, const T& value)
    {
        ConfStorage::instance()->set(subKey(name), value);
    }

    // The controls the path rows share: "Path:" and the pattern, "Preview:" and the preview,
    // then "If file exists:" with its choice and the two folder buttons.
    struct PathForm
    {
        QLabel* pathLabel = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* previewLabel = nullptr;
        QLineEdit* preview = nullptr;
        QLabel* conflictLabel = nullptr;
        JuxComboBox* conflict = nullptr;
        QPushButton* openButton = nullptr;
        QPushButton* changeButton = nullptr;
    };

    QGroupBox* createGroup();
    QLineEdit* createPreviewEdit(QWidget* parent);
    // Puts the path form into the grid from `firstRow` on (three rows) and keeps it in mPathForm.
    void createPathForm(QGridLayout* grid, int firstRow, QWidget* parent);
    // Texts of the path form, translated in the form's context.
    void retranslatePathForm();
    // Sets up the pattern and the folder buttons of the path form and stores the conflict choice.
    void initPathForm(QWidget* group);
    void loadConflict();
    // Stores the conflict choice when the user changes it.
    void connectConflict();
    // A title check box that switches the row's "enable" and its group.
    void loadEnableBox(QCheckBox* box);
    void connectEnableBox(QCheckBox* box);

    PathForm mPathForm;

    QLineEdit* mPathEdit = nullptr;
    QLineEdit* mPreviewEdit = nullptr;
    QWidget* mGroupWidget = nullptr;
    QAbstractButton* mOpenFolderButton = nullptr;
    QAbstractButton* mChangeFolderButton = nullptr;
    JuxSuffixComboLineEdit* mSuffixEdit = nullptr;
    bool mFileNameOnly = false;

private:
    void setOpenFolderEnabled(bool enabled);
    QString folderStart() const;
    void storePattern(const QString& text);
    void onEditingFinished();

    QLabel* mHelpLink = nullptr;
    QString mLastGoodPreview;
    bool mShowingError = false;
    // The stored pattern a refused text falls back to: set by whole changes (loading, the folder
    // and suffix buttons) and by a finished edit, never by single keystrokes.
    QString mSettledPattern;
    bool mTyped = false;
};

} // namespace ZuvConf
