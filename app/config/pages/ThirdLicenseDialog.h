#pragma once

#include <QDialog>

class QLabel;
class QMessageBox;
class QPushButton;
class QTextEdit;

// "Third Party Copyright": the open-source components of this build and their licences, with
// the About box of Qt.
class ThirdLicenseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ThirdLicenseDialog(QWidget* parent);

    QTextEdit* licenseView() const { return mEdtLicense; }
    QPushButton* aboutQtButton() const { return mBtnAboutQt; }

public slots:
    int exec() override;

private:
    QLabel* mLabel;
    QPushButton* mBtnAboutQt;
    QTextEdit* mEdtLicense;
};

// Qt's About box with the running Qt version, window-modal over `parent`; deletes itself on close.
QMessageBox* createAboutQtBox(QWidget* parent, const QString& title);
void showAboutQt(QWidget* parent, const QString& title);
