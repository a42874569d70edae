#include "saving/JuxPathTagNameDialog.h"

#include "saving/JuxEditSavePath.h"
#include "saving/SaveWindowResources.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

JuxPathTagNameDialog::JuxPathTagNameDialog(const QString& name, const QString& path, QWidget* parent)
    : JuxDialog(parent, SaveWindowStyleSheets()), mInitialPath(path)
{
    mScale = parent ? parent->window()->property("pixelRatio").toDouble() : 0.0;
    if (mScale <= 0) {
        mScale = getPixelRatio(QCursor::pos());
    }
    const auto scaled = [this](double n) { return int(std::lround(n * mScale)); };
    setObjectName(QStringLiteral("tagNameDialog"));
    setModal(true);
    setWindowTitle(tr("Tag Name"));
    setTitleIconChar(QChar(0xE691));
    refreshStyleSheet(mScale);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("tagNameMainWidget"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scaled(16));
    mNameInput = new QLineEdit(name, content);
    mNameInput->setObjectName(QStringLiteral("tagNameInput"));
    mFolderEdit = new JuxEditSavePath(content);
    mFolderEdit->setMode(1);
    mFolderEdit->setPath(path);
    mHint = new QLabel(tr("A tag name can't contain \"|\""), content);
    mHint->setObjectName(QStringLiteral("tagNameHintLabel"));
    mHint->hide();
    auto* actions = new QWidget(content);
    actions->setObjectName(QStringLiteral("tagNameActionBlock"));
    auto* actionLayout = new QHBoxLayout(actions);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->setSpacing(scaled(16));
    mCancelButton = new QPushButton(tr("Cancel"), actions);
    mCancelButton->setObjectName(QStringLiteral("tagNameCancelButton"));
    mCancelButton->setProperty("ButtonType", QStringLiteral("Default"));
    mSaveButton = new QPushButton(tr("Save"), actions);
    mSaveButton->setObjectName(QStringLiteral("tagNameSaveButton"));
    mSaveButton->setProperty("ButtonType", QStringLiteral("Main"));
    mSaveButton->setDefault(true);
    actionLayout->addWidget(mCancelButton);
    actionLayout->addWidget(mSaveButton);
    layout->addWidget(mNameInput, 0, Qt::AlignHCenter);
    layout->addWidget(mFolderEdit);
    layout->addWidget(mHint);
    layout->addWidget(actions);
    setMainWidget(content);
    fitToContents();
    connect(mNameInput, &QLineEdit::textChanged, this, &JuxPathTagNameDialog::refreshSaveButton);
    connect(mNameInput, &QLineEdit::returnPressed, this, &JuxPathTagNameDialog::onSave);
    connect(mFolderEdit, &JuxEditSavePath::pathChanged, this, &JuxPathTagNameDialog::refreshSaveButton);
    connect(mFolderEdit, &JuxEditSavePath::changeDialogClosed, this, [this] {
        if (mSaveButton->isEnabled()) {
            mSaveButton->setFocus();
        } else {
            mNameInput->setFocus();
        }
    });
    connect(mCancelButton, &QPushButton::clicked, this, &JuxPathTagNameDialog::reject);
    connect(mSaveButton, &QPushButton::clicked, this, &JuxPathTagNameDialog::onSave);
    refreshSaveButton();
    mNameInput->setFocus();
    mNameInput->selectAll();
}

QString JuxPathTagNameDialog::tagName() const
{
    return mNameInput->text().trimmed();
}

QString JuxPathTagNameDialog::tagPath() const
{
    return mFolderEdit ? mFolderEdit->path().trimmed() : mInitialPath.trimmed();
}

void JuxPathTagNameDialog::fitToContents()
{
    // At least the designed size; more where the fields, the hint and the buttons need it at
    // this density and in this language.
    const auto scaled = [this](double n) { return int(std::lround(n * mScale)); };
    ensurePolished();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A hint shown or hidden a moment ago: every layout measures again now.
    for (QLayout* inner : findChildren<QLayout*>()) {
        inner->invalidate();
    }
    if (layout()) {
        layout()->activate();
    }
    const QSize designed(scaled(360) + 2 * outerShadowMargin(), scaled(224) + 2 * outerShadowMargin());
    setFixedSize(designed.expandedTo(minimumSizeHint()));
}

void JuxPathTagNameDialog::showEvent(QShowEvent* event)
{
    // Every style sheet is applied by now.
    fitToContents();
    JuxDialog::showEvent(event);
}

void JuxPathTagNameDialog::refreshSaveButton()
{
    const bool hasBar = tagName().contains(QLatin1Char('|'));
    if (mHint->isHidden() == hasBar) {
        mHint->setVisible(hasBar);
        fitToContents();
    }
    mSaveButton->setEnabled(!tagName().isEmpty() && !tagPath().isEmpty() && !hasBar);
}

void JuxPathTagNameDialog::onSave()
{
    refreshSaveButton();
    if (mSaveButton->isEnabled()) {
        accept();
    }
}
