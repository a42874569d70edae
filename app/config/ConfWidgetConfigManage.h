#pragma once

#include "notification/JuxToastsMessage.h"

#include "configuration/ConfigItemWidget.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ZuvConf {

// The "Export/Import" page: export and import of ".juxconf" files, the configuration sync
// switch and button with the last sync state, and the bold-changed-settings switch.
class ConfWidgetConfigManage : public ConfigItemWidget
{
    Q_OBJECT
public:
    // What the page asks of the user; tests put scripted answers in place.
    struct Interaction
    {
        // Shows the reminder of what an export leaves out; true when "Don't ask again" was ticked.
        std::function<bool(QWidget* parent)> exportReminder;
        std::function<QString(QWidget* parent)> askExportFile;
        std::function<QString(QWidget* parent)> askImportFile;
        std::function<void(QWidget* parent, int toastType, const QString& text)> toast;
    };
    // What the page's toast of `type` with `text` is shown with.
    static JuxToastsMessage::Params toastParams(int type, const QString& text);
    // nullptr restores the real dialogs and toasts.
    static void setInteractionForTest(const Interaction* interaction);

    ConfWidgetConfigManage(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* syncBox() const { return mChkSync; }
    QPushButton* syncButton() const { return mBtnSync; }
    QLabel* stateLabel() const { return mLblState; }
    QPushButton* exportButton() const { return mBtnExport; }
    QPushButton* importButton() const { return mBtnImport; }
    QCheckBox* notBoldBox() const { return mChkNotBold; }

private slots:
    void exportConfig();
    void importConfig();
    void onAutoSyncToggled(bool on);
    void onNonDefaultBoldToggled(bool on);
    void refreshSyncState();

private:
    QString notBoldKey() const;

    QCheckBox* mChkSync;
    QPushButton* mBtnSync;
    QLabel* mLblState;
    QPushButton* mBtnExport;
    QPushButton* mBtnImport;
    QCheckBox* mChkNotBold;
};

} // namespace ZuvConf
