#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

// The file-name row of the save window: a name field and a format box, with hints. Characters a
// file name cannot hold never reach the name; a typed suffix moves into the format box; a path
// typed or pasted into the name moves the save folder (when it exists) and keeps the file name.
class JuxImageNameInput : public QWidget
{
    Q_OBJECT
public:
    explicit JuxImageNameInput(bool hasTransparency, QWidget* parent = nullptr);

    // "name.webp" (the format in lower case), or empty for an empty name.
    QString fullFileName() const;
    // "WEBP", "PNG", "JPG", "BMP", "AVIF" or "PDF".
    QString currentFormat() const;
    void setFormat(const QString& format);
    void setNameAndFormat(const QString& name, const QString& format);
    void setFileName(const QString& fullName);
    void setSaveDirectory(const QString& directory);
    void setHasTransparency(bool hasTransparency);
    void applySelectedFilePath(const QString& path);
    void focusNameEdit();

    QLineEdit* nameEdit() const { return mNameEdit; }
    QComboBox* formatBox() const { return mFormatBox; }
    QLabel* transparencyHint() const { return mTransparencyHint; }
    QLabel* overwriteHint() const { return mOverwriteHint; }
    QLabel* characterHint() const { return mCharacterHint; }
    static const QStringList& formats();
    // The format a file name's suffix names (any case; "jpeg" is JPG), empty for none offered.
    static QString formatOfSuffix(const QString& suffix);
    // The nine characters no file name may hold.
    static const QString& forbiddenCharacters();

signals:
    void fileNameChanged(QString fullName);
    void formatChanged(QString format);
    void sigSaveDirectoryOverridden(QString dir);

public slots:
    void onFileNameChanged();
    void onFormatChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPath(const QString& path);
    void showCharacterHint();
    void updateHints();
    void setNameText(const QString& text);
    static bool isPathText(const QString& text);
    static QString withoutForbidden(const QString& text);

    QLineEdit* mNameEdit = nullptr;
    QComboBox* mFormatBox = nullptr;
    QLabel* mTransparencyHint = nullptr;
    QLabel* mOverwriteHint = nullptr;
    QLabel* mCharacterHint = nullptr;
    QTimer* mHintTimer = nullptr;
    int mFormatIndex = 0;
    bool mUpdating = false;
    bool mHasTransparency = false;
    QString mSaveDirectory;
    double mScale = 1.0;
};
