#include "config/ConfWidgetSaveCommon.h"

#include "config/ManualSaveVarHelpDialog.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"
#include "widget/DialogUtils.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFlowLayout.h"
#include "widget/JuxSuffixComboLineEdit.h"
#include "widget/PathPreviewEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace ZuvConf {

namespace ConfWidgetSaveCommonStyle {
const char* const kPreviewNormal =
    "QLineEdit\n{\n  border: 1px solid transparent;\n  background: transparent;\n }\n";
const char* const kPreviewError = "QLineEdit\n{\n  border: 1px solid transparent;\n  background: "
                                  "transparent;\n  color: rgb(255, 0, 0);\n}\n";

QChar firstControlChar(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return c;
        }
    }
    return QChar();
}

int lastSeparator(const QString& text)
{
    return std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
}
} // namespace ConfWidgetSaveCommonStyle

ConfWidgetSaveCommon::ConfWidgetSaveCommon(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    // Its path and preview lines show as much of a path as the page has room for.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString ConfWidgetSaveCommon::subKey(const QString& name) const
{
    return mItem->getFullName() + QLatin1Char('.') + name;
}

QGroupBox* ConfWidgetSaveCommon::createGroup()
{
    auto* group = new QGroupBox(QString(), this);
    group->setProperty("class", "SaveGroudBox");
    return group;
}

QLineEdit* ConfWidgetSaveCommon::createPreviewEdit(QWidget* parent)
{
    auto* preview = new PathPreviewEdit(parent);
    preview->setStyleSheet(QLatin1String(ConfWidgetSaveCommonStyle::kPreviewNormal));
    return preview;
}

void ConfWidgetSaveCommon::createPathForm(QGridLayout* grid, int firstRow, QWidget* parent)
{
    PathForm& f = mPathForm;
    f.pathLabel = new QLabel(parent);
    grid->addWidget(f.pathLabel, firstRow, 0);
    f.edit = new QLineEdit(parent);
    grid->addWidget(f.edit, firstRow, 1);
    f.previewLabel = new QLabel(parent);
    grid->addWidget(f.previewLabel, firstRow + 1, 0);
    f.preview = createPreviewEdit(parent);
    grid->addWidget(f.preview, firstRow + 1, 1);
    // The choice and the folder buttons wrap onto a second line where the page is narrow.
    auto* conflictLine = new JuxFlowLayout;
    auto* conflictChoice = new QHBoxLayout;
    f.conflictLabel = new QLabel(parent);
    conflictChoice->addWidget(f.conflictLabel);
    f.conflict = new JuxComboBox(parent);
    f.conflict->setView(new QListView(f.conflict));
    f.conflict->addItem(QString(), 0);
    f.conflict->addItem(QString(), 1);
    conflictChoice->addWidget(f.conflict);
    conflictLine->addItem(conflictChoice);
    f.openButton = new QPushButton(parent);
    f.changeButton = new QPushButton(parent);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(f.openButton);
    folderButtons->addWidget(f.changeButton);
    conflictLine->addItem(folderButtons);
    grid->addLayout(conflictLine, firstRow + 2, 0, 1, 2);
}

void ConfWidgetSaveCommon::retranslatePathForm()
{
    PathForm& f = mPathForm;
    f.pathLabel->setText(tr("Path:"));
    f.previewLabel->setText(tr("Preview:"));
    f.conflictLabel->setText(tr("If file exists:"));
    f.conflict->setItemText(0, tr("Cover"));
    f.conflict->setItemText(1, tr("Add numeric suffix"));
    f.openButton->setText(tr("Open Folder"));
    f.changeButton->setText(tr("Change Folder"));
}

void ConfWidgetSaveCommon::initPathForm(QWidget* group)
{
    initPathEdit(mPathForm.edit, mPathForm.preview, group, false);
    initFolderButtons(mPathForm.openButton, mPathForm.changeButton);
}

void ConfWidgetSaveCommon::loadConflict()
{
    mPathForm.conflict->setCurrentIndex(subValue<int>(QStringLiteral("whenConflict")));
}

void ConfWidgetSaveCommon::connectConflict()
{
    connect(mPathForm.conflict, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        setSubValue(QStringLiteral("whenConflict"), index);
        refreshLabelState();
    });
}

void ConfWidgetSaveCommon::loadEnableBox(QCheckBox* box)
{
    const bool on = subValue<bool>(QStringLiteral("enable"));
    box->setChecked(on);
    mGroupWidget->setEnabled(on);
}

void ConfWidgetSaveCommon::connectEnableBox(QCheckBox* box)
{
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
        setSubValue(QStringLiteral("enable"), on);
        mGroupWidget->setEnabled(on);
        refreshLabelState();
    });
}

void ConfWidgetSaveCommon::initPathEdit(QLineEdit* edit, QLineEdit* preview, QWidget* group,
                                        bool fileNameOnly)
{
    mSuffixEdit = JuxSuffixComboLineEdit::replaceLineEdit(edit);
    mPathEdit = mSuffixEdit;
    mPreviewEdit = preview;
    mGroupWidget = group;
    mFileNameOnly = fileNameOnly;
    mSuffixEdit->setSuffixes({QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                              QStringLiteral(".webp"), QStringLiteral(".avif")});
    mSettledPattern = mItem->getValue<QString>();
    // A keystroke is told (textEdited) just before the change itself (textChanged).
    connect(mPathEdit, &QLineEdit::textEdited, this, [this] { mTyped = true; });
    connect(mPathEdit, &QLineEdit::textChanged, this, &ConfWidgetSaveCommon::onPathTextChanged);
    connect(mPathEdit, &QLineEdit::editingFinished, this, &ConfWidgetSaveCommon::onEditingFinished);
    connect(mSuffixEdit, &JuxSuffixComboLineEdit::sigSuffixSelected, this,
            &ConfWidgetSaveCommon::onSuffixSelected);
    updateCurrentSuffix(mPathEdit->text());
}

void ConfWidgetSaveCommon::initFolderButtons(QAbstractButton* openButton, QAbstractButton* changeButton)
{
    mOpenFolderButton = openButton;
    mChangeFolderButton = changeButton;
    connect(openButton, &QAbstractButton::clicked, this, &ConfWidgetSaveCommon::openFolder);
    connect(changeButton, &QAbstractButton::clicked, this, &ConfWidgetSaveCommon::changeFolder);
}

void ConfWidgetSaveCommon::addVariableHelpLink(QBoxLayout* layout, QWidget* titleWidget)
{
    mHelpLink = new QLabel(this);
    mHelpLink->setText(
        QStringLiteral("<a style=\"color: gray;\" href=\"varHelp\">%1</a>")
            .arg(QCoreApplication::translate("ZuvConf::ConfWidgetManualSave", "Variable Reference")));
    mHelpLink->setOpenExternalLinks(false);
    layout->removeWidget(titleWidget);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(titleWidget);
    line->addStretch();
    line->addWidget(mHelpLink);
    layout->insertLayout(0, line);
    connect(mHelpLink, &QLabel::linkActivated, this, [] { ManualSaveVarHelpDialog::showOrRaise(); });
}

QString ConfWidgetSaveCommon::suffixOf(const QString& text)
{
    const QString name = text.mid(ConfWidgetSaveCommonStyle::lastSeparator(text) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) {
        return QString();
    }
    return QLatin1Char('.') + name.mid(dot + 1).toLower();
}

QString ConfWidgetSaveCommon::withSuffix(const QString& text, const QString& suffix)
{
    const int separator = ConfWidgetSaveCommonStyle::lastSeparator(text);
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    QString stem = text;
    if (separator + 1 < dot) {
        stem.truncate(dot);
    }
    return stem + suffix;
}

void ConfWidgetSaveCommon::updateCurrentSuffix(const QString& text)
{
    mSuffixEdit->setCurrentSuffix(suffixOf(text));
}

void ConfWidgetSaveCommon::onSuffixSelected(const QString& suffix)
{
    mPathEdit->setText(withSuffix(mPathEdit->text(), suffix));
}

void ConfWidgetSaveCommon::setOpenFolderEnabled(bool enabled)
{
    if (mOpenFolderButton) {
        mOpenFolderButton->setEnabled(enabled);
    }
}

void ConfWidgetSaveCommon::storePattern(const QString& text)
{
    if (mItem->getValue<QString>() != text) {
        ConfStorage::instance()->set(mItem->getFullName(), text);
    }
}

void ConfWidgetSaveCommon::onEditingFinished()
{
    if (!mShowingError) {
        mSettledPattern = mItem->getValue<QString>();
    }
}

void ConfWidgetSaveCommon::onPathTextChanged(const QString& text)
{
    const bool typed = mTyped;
    mTyped = false;
    setOpenFolderEnabled(false);
    updateCurrentSuffix(text);
    QString error;
    const QString preview = parseFormattedPath(text, FormattedPathResolver(), &error);
    QString refusal;
    const QChar bad = mFileNameOnly ? validateFileName(text) : QChar();
    const QChar control = ConfWidgetSaveCommonStyle::firstControlChar(text);
    if (!bad.isNull()) {
        refusal = tr("Invalid character '%1'").arg(bad);
    } else if (!control.isNull()) {
        // Allowed in POSIX names, yet a control character in a file or folder name is a slip.
        refusal = tr("Invalid character '%1'")
                      .arg(QStringLiteral("\\x%1").arg(control.unicode(), 2, 16, QLatin1Char('0')));
    } else if (!mFileNameOnly && error.isEmpty() && !validateFilePath(preview)) {
        refusal = tr("Invalid path");
    } else {
        // A pattern the savers could not expand is refused like the validators' refusals.
        refusal = error;
    }
    if (!refusal.isEmpty()) {
        showPathError(refusal);
        // A valid prefix stored on the way to this text must not stay.
        storePattern(mSettledPattern);
        refreshLabelState();
        return;
    }
    showPathError(QString());
    mPreviewEdit->setText(preview);
    // A long path shows its start (the folder), not its end cut at the left.
    mPreviewEdit->setCursorPosition(0);
    mLastGoodPreview = preview;
    storePattern(text);
    if (!typed) {
        mSettledPattern = text;
    }
    refreshLabelState();
    setOpenFolderEnabled(true);
}

void ConfWidgetSaveCommon::showPathError(const QString& message)
{
    mShowingError = !message.isEmpty();
    if (mShowingError) {
        mPathEdit->setStyleSheet(QStringLiteral("color:red"));
        mPreviewEdit->setStyleSheet(QLatin1String(ConfWidgetSaveCommonStyle::kPreviewError));
        mPreviewEdit->setText(message);
        mPreviewEdit->setCursorPosition(0);
    } else {
        mPathEdit->setStyleSheet(QString());
        mPreviewEdit->setStyleSheet(QLatin1String(ConfWidgetSaveCommonStyle::kPreviewNormal));
    }
}

QString ConfWidgetSaveCommon::folderStart() const
{
    const QString path =
        mLastGoodPreview.isEmpty() ? getAppDataPath(AppDirRoot) + QStringLiteral("/x") : mLastGoodPreview;
    return QFileInfo(path).absoluteDir().absolutePath();
}

void ConfWidgetSaveCommon::openFolder()
{
    const QString folder = folderStart();
    if (QDir(folder).exists()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    JuxMsgBox box(this);
    box.setTitle(tr("Warning"));
    box.setMessage(tr("The file path does not exist!"));
    box.setMsgType(JuxMsgBox::MsgTypeWarning);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

void ConfWidgetSaveCommon::changeFolder()
{
    const QString name = QFileInfo(mPathEdit->text()).fileName();
    QPointer<ConfWidgetSaveCommon> self(this);
    const QString folder =
        GetExistingDirectoryByDialog(this, tr("Select Folder"), folderStart(), QString(), nullptr, {});
    if (!self || folder.isEmpty()) {
        return;
    }
    mPathEdit->setText(QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name);
}

void ConfWidgetSaveCommon::refreshLabelState()
{
    if (!mGroupWidget) {
        return;
    }
    mGroupWidget->setStyleSheet(mItem->isDefaultValue() ? QString()
                                                        : QStringLiteral("QGroupBox\n{\n  font: bold;\n}\n"));
}

} // namespace ZuvConf
