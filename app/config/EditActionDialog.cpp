#include "config/EditActionDialog.h"

#include "config/ActionRecord.h"
#include "config/IgnoreProgramPicker.h"
#include "configuration/ConfStorage.h"
#include "base/ScriptPreset.h"
#include "base/seams/ScriptSeam.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "notification/JuxMsgBox.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxMetaDataClass.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

EditActionDialog::EditActionDialog(const QJsonObject& record, QWidget* parent)
    : QDialog(parent), mRecord(record), mNewAction(record.isEmpty())
{
    buildForm();
    buildPresetMenu();
    fillForm();
    setWindowModality(Qt::WindowModal);
    SetWindowDarkTitlebar(this, JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark);
}

void EditActionDialog::buildForm()
{
    setObjectName(QStringLiteral("EditActionDialog"));
    resize(624, 460);
    setWindowTitle(tr("Add New Action"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* label = new QLabel(tr("Action Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setProperty("ConfigItemWidgetLabel", "1");
    grid->addWidget(label, 0, 0, 1, 2);
    mBtnPreset = new QPushButton(tr("Preset"), this);
    mBtnPreset->setObjectName(QStringLiteral("btnPreset"));
    grid->addWidget(mBtnPreset, 0, 2);
    mEdtName = new QLineEdit(this);
    mEdtName->setObjectName(QStringLiteral("edtName"));
    grid->addWidget(mEdtName, 1, 0, 1, 3);

    auto* scriptLine = new QHBoxLayout;
    scriptLine->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* scriptLabel = new QLabel(tr("Script"), this);
    scriptLabel->setObjectName(QStringLiteral("label_2"));
    scriptLine->addWidget(scriptLabel);
    scriptLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLblDoc = new QLabel(this);
    mLblDoc->setObjectName(QStringLiteral("lblDoc"));
    mLblDoc->setOpenExternalLinks(true);
    scriptLine->addWidget(mLblDoc);
    grid->addLayout(scriptLine, 2, 0, 1, 2);
    mBtnTest = new QPushButton(tr("Test Script"), this);
    mBtnTest->setObjectName(QStringLiteral("btnTest"));
    grid->addWidget(mBtnTest, 2, 2);
    mEditScript = new QPlainTextEdit(this);
    mEditScript->setObjectName(QStringLiteral("editScript"));
    mEditScript->setMinimumHeight(150);
    grid->addWidget(mEditScript, 3, 0, 1, 3);
    mLblSysAction =
        new QLabel(tr("* The system's built-in actions do not support modifying names and scripts."), this);
    mLblSysAction->setObjectName(QStringLiteral("lblSysAction"));
    mLblSysAction->setProperty("ConfigItemWidgetTipsLabel", "1");
    mLblSysAction->hide();
    grid->addWidget(mLblSysAction, 4, 0, 1, 3);
    auto* ignoreLabel = new QLabel(tr("Ignore Program List"), this);
    ignoreLabel->setObjectName(QStringLiteral("label_3"));
    ignoreLabel->setProperty("ConfigItemWidgetLabel", "1");
    grid->addWidget(ignoreLabel, 5, 0, 1, 3);
    mBtnIgnore = new QPushButton(tr("Select ignored programs..."), this);
    mBtnIgnore->setObjectName(QStringLiteral("btnIgnoreProgramList"));
    grid->addWidget(mBtnIgnore, 6, 0, 1, 3);
    mAddTray = new QCheckBox(tr("Add to tray menu"), this);
    mAddTray->setObjectName(QStringLiteral("cBoxAddTray"));
    grid->addWidget(mAddTray, 8, 0, 1, 3);
    vertical->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mBtnApply = new QPushButton(tr("Apply"), this);
    mBtnApply->setObjectName(QStringLiteral("btnApply"));
    buttons->addWidget(mBtnApply);
    mBtnCancel = new QPushButton(tr("Cancel"), this);
    mBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(mBtnCancel);
    vertical->addLayout(buttons);

    connect(mBtnApply, &QPushButton::clicked, this, &EditActionDialog::onApply);
    connect(mBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mBtnTest, &QPushButton::clicked, this, &EditActionDialog::onTestScript);
    connect(mBtnIgnore, &QPushButton::clicked, this, &EditActionDialog::onIgnoreProgramList);
}

void EditActionDialog::buildPresetMenu()
{
    auto* menu = new QMenu(mBtnPreset);
    QMenu* screenshotMenu = nullptr;
    for (const ScriptPreset* preset = builtInScriptPresets(); preset->title; ++preset) {
        const QString name = shownTitleOf(*preset);
        const QString script = QString::fromUtf8(preset->script);
        QMenu* target = menu;
        if (QByteArray(preset->title).startsWith("Screenshot and")) {
            if (!screenshotMenu) {
                screenshotMenu = new QMenu(tr("Screenshot and..."), menu);
                JuxStyleTheme::instance()->preProcess(screenshotMenu, true);
                screenshotMenu->setStyleSheet(QStringLiteral("QMenu { margin-left: 12px; }"));
                menu->addMenu(screenshotMenu);
            }
            target = screenshotMenu;
        }
        QAction* action = target->addAction(name);
        connect(action, &QAction::triggered, this, [this, name, script] {
            mEditScript->setPlainText(script);
            mEdtName->setText(name);
        });
    }
    mBtnPreset->setMenu(menu);
}

void EditActionDialog::fillForm()
{
    mIgnoreList = ActionRecord::ignoreProgramList(mRecord);
    if (!mNewAction) {
        mEdtName->setText(ActionRecord::title(mRecord));
        mEdtName->setEnabled(false);
        mEditScript->setPlainText(ActionRecord::script(mRecord));
        mAddTray->setChecked(ActionRecord::showOnTray(mRecord));
        if (ActionRecord::isSystemAction(mRecord)) {
            mEditScript->setEnabled(false);
            mBtnPreset->hide();
            mLblSysAction->show();
        }
    }
    refreshIgnoreButton();
    const QString url =
        QStringLiteral("https://%1/docs/configuration/script").arg(JuxMetaDataClass::instance()->websiteDomain());
    mLblDoc->setText(QStringLiteral("<a style=\"color: #3388ff;text-decoration: none;\" href=\"%1\">%2</a>")
                         .arg(url.toHtmlEscaped(), tr("Documentation")));
}

void EditActionDialog::refreshIgnoreButton()
{
    const int count = ActionRecord::countListedPrograms(mIgnoreList);
    if (count > 0) {
        mBtnIgnore->setText(tr("%1 ignored programs selected").arg(count));
        mBtnIgnore->setToolTip(mIgnoreList);
    } else {
        mBtnIgnore->setText(tr("Select ignored programs..."));
        mBtnIgnore->setToolTip(QString());
    }
}

void EditActionDialog::onIgnoreProgramList()
{
    QString chosen;
    if (IgnoreProgramPicker::pick(this, mIgnoreList, tr("Refresh successful"), &chosen)) {
        mIgnoreList = chosen;
        refreshIgnoreButton();
    }
}

void EditActionDialog::onTestScript()
{
    const QJSValue result = ScriptSeam::current().run(mEditScript->toPlainText());
    if (!result.isError()) {
        return;
    }
    JuxMsgBox box(this);
    box.setTitle(tr("Error"));
    box.setMessage(tr("Script execution error:") + QLatin1Char('\n') + result.toString());
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

void EditActionDialog::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void EditActionDialog::onApply()
{
    const QString name = mEdtName->text();
    const QString script = mEditScript->toPlainText();
    if (name.isEmpty()) {
        showError(tr("Action name can not be empty"));
        return;
    }
    if (script.isEmpty()) {
        showError(tr("Script can not be empty"));
        return;
    }
    if (mNewAction) {
        mRecord.insert(QStringLiteral("title"), name);
    }
    if (!ActionRecord::isSystemAction(mRecord)) {
        // A script-file action keeps its file as long as the user leaves the text alone; only new
        // or edited text becomes script code.
        const bool scriptEdited = mNewAction || !mRecord.value(QStringLiteral("script")).isString() ||
                                  script != ActionRecord::script(mRecord);
        if (scriptEdited) {
            mRecord.insert(QStringLiteral("script"), script);
            mRecord.insert(QStringLiteral("type"), VelmoAction::kTypeScript);
        }
    }
    mRecord.insert(QStringLiteral("ignoreProgramList"), mIgnoreList);
    mRecord.insert(QStringLiteral("showOnTray"), mAddTray->isChecked());
    if (mNewAction) {
        ConfStorage* store = VelmoActionManage::instance()->store();
        if (store->contains(ActionRecord::actionConfKey(mRecord))) {
            showError(tr("Action name already exists"));
            return;
        }
    }
    accept();
}
