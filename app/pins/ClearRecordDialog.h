#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

// "Clear record data": clears any of the screenshot history, the area history, the pin history
// and the pins on screen. One at a time; deleted when closed.
class ClearRecordDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the one dialog (a new one, with the initial ticks, after the last one closed).
    static ClearRecordDialog* open(QWidget* parent);
    static ClearRecordDialog* current();
    ~ClearRecordDialog() override;

    // How the dialog tells the user; a modal message box unless replaced (tests).
    using Messenger = std::function<void(QWidget* parent, const QString& title, const QString& message)>;
    static void setMessenger(Messenger messenger);

    QCheckBox* cboxClearShotHistory = nullptr;
    QCheckBox* cboxClearShotRangeHistory = nullptr;
    QCheckBox* cboxClearPinHistory = nullptr;
    QCheckBox* cboxClearPinOnScreen = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnCancel = nullptr;

private slots:
    void onClear();

private:
    explicit ClearRecordDialog(QWidget* parent);
    void buildForm();
    void tell(const QString& message);
};
