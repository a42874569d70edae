#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// A read-only folder field with a "Change" button: mode 0 asks with a save-file dialog (folder
// and name at once), mode 1 with a folder dialog.
class JuxEditSavePath : public QWidget
{
    Q_OBJECT
public:
    explicit JuxEditSavePath(QWidget* parent = nullptr);
    QString path() const;
    void setPath(const QString& path);
    void setMode(int mode) { mMode = mode; }
    int mode() const { return mMode; }
    void setFileName(const QString& fileName) { mFileName = fileName; }
    QString fileName() const { return mFileName; }
    QLineEdit* lineEdit() const { return mEdit; }
    QPushButton* changeButton() const { return mButton; }

signals:
    void pathChanged(QString newPath);
    void changeButtonClicked();
    void changeDialogClosed();
    void sigFilePathSelected(QString filePath);

public slots:
    void onChangeButtonClicked();
    void onPathEditChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* mEdit = nullptr;
    QPushButton* mButton = nullptr;
    int mMode = 0;
    QString mFileName;
    double mScale = 1.0;
};
