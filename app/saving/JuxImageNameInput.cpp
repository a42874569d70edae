#include "saving/JuxImageNameInput.h"

#include "notification/JuxMsgBox.h"
#include "saving/SaveWindowScale.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace JuxImageNameInputDetail {
const char* const kInvalidPathDontWarn = "SaveDialog.FileName.InvalidPathDontWarn";
} // namespace JuxImageNameInputDetail

const QStringList& JuxImageNameInput::formats()
{
    static const QStringList list = {QStringLiteral("WEBP"), QStringLiteral("PNG"),  QStringLiteral("JPG"),
                                     QStringLiteral("BMP"),  QStringLiteral("AVIF"), QStringLiteral("PDF")};
    return list;
}

QString JuxImageNameInput::formatOfSuffix(const QString& suffix)
{
    const QString upper = suffix.toUpper();
    // JPEG is JPG's other name.
    const QString format = upper == QLatin1String("JPEG") ? QStringLiteral("JPG") : upper;
    return formats().contains(format) ? format : QString();
}

const QString& JuxImageNameInput::forbiddenCharacters()
{
    static const QString chars = QStringLiteral("\\/:*?\"<>|");
    return chars;
}

JuxImageNameInput::JuxImageNameInput(bool hasTransparency, QWidget* parent)
    : QWidget(parent), mHasTransparency(hasTransparency)
{
    mScale = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("fileNameBlock"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(12 * mScale));
    auto* row = new QHBoxLayout();
    row->setSpacing(int(8 * mScale));
    mNameEdit = new QLineEdit(this);
    mNameEdit->setObjectName(QStringLiteral("fileNameLineEdit"));
    mNameEdit->setPlaceholderText(tr("File name"));
    mNameEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mNameEdit->installEventFilter(this);
    mFormatBox = new QComboBox(this);
    mFormatBox->setObjectName(QStringLiteral("fileFormatComboBox"));
    mFormatBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (const QString& format : formats()) {
        mFormatBox->addItem(QStringLiteral(".") + format, format);
    }
    mFormatBox->view()->setObjectName(QStringLiteral("fileFormatComboBoxView"));
    if (QWidget* popup = mFormatBox->view()->window()) {
        popup->setWindowFlag(Qt::NoDropShadowWindowHint);
    }
    JuxStyleTheme::instance()->preProcess(mFormatBox);
    mFormatBox->setCurrentIndex(0);
    row->addWidget(mNameEdit, 1);
    row->addWidget(mFormatBox);
    layout->addLayout(row);
    const auto hint = [this, layout] {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("fileNameHintLabel"));
        label->setWordWrap(true);
        label->hide();
        layout->addWidget(label);
        return label;
    };
    mTransparencyHint = hint();
    mOverwriteHint = hint();
    mCharacterHint = hint();
    mCharacterHint->setText(
        tr("A file name can't contain any of the following characters: \\ / : * ? \" < > |"));
    mHintTimer = new QTimer(this);
    mHintTimer->setSingleShot(true);
    connect(mHintTimer, &QTimer::timeout, mCharacterHint, &QLabel::hide);
    connect(mNameEdit, &QLineEdit::textChanged, this, &JuxImageNameInput::onFileNameChanged);
    connect(mFormatBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &JuxImageNameInput::onFormatChanged);
    updateHints();
}

QString JuxImageNameInput::fullFileName() const
{
    const QString name = mNameEdit->text();
    if (name.isEmpty()) {
        return {};
    }
    return name + QLatin1Char('.') + currentFormat().toLower();
}

QString JuxImageNameInput::currentFormat() const
{
    QString text = mFormatBox->currentText();
    if (text.startsWith(QLatin1Char('.'))) {
        text.remove(0, 1);
    }
    return text;
}

void JuxImageNameInput::setFormat(const QString& format)
{
    if (format.toUpper() == currentFormat().toUpper()) {
        return;
    }
    const int index = mFormatBox->findData(format, Qt::UserRole, Qt::MatchFixedString);
    if (index >= 0) {
        mFormatBox->setCurrentIndex(index);
    }
}

void JuxImageNameInput::setNameText(const QString& text)
{
    const bool was = mUpdating;
    mUpdating = true;
    mNameEdit->setText(text);
    mUpdating = was;
}

void JuxImageNameInput::setNameAndFormat(const QString& name, const QString& format)
{
    setNameText(name);
    setFormat(format);
}

void JuxImageNameInput::setFileName(const QString& fullName)
{
    const int dot = fullName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < fullName.size() - 1) {
        const QString name = fullName.left(dot);
        const QString suffix = formatOfSuffix(fullName.mid(dot + 1).trimmed());
        if (!suffix.isEmpty()) {
            setNameAndFormat(name, suffix);
        } else {
            setNameText(name);
        }
        return;
    }
    setNameText(fullName);
}

void JuxImageNameInput::setSaveDirectory(const QString& directory)
{
    mSaveDirectory = directory;
    updateHints();
}

void JuxImageNameInput::setHasTransparency(bool hasTransparency)
{
    if (hasTransparency != mHasTransparency) {
        mHasTransparency = hasTransparency;
        updateHints();
    }
}

void JuxImageNameInput::focusNameEdit()
{
    mNameEdit->setFocus();
    mNameEdit->selectAll();
}

void JuxImageNameInput::showCharacterHint()
{
    mCharacterHint->show();
    mHintTimer->start(3000);
}

QString JuxImageNameInput::withoutForbidden(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        if (!forbiddenCharacters().contains(c)) {
            cleaned.append(c);
        }
    }
    return cleaned;
}

bool JuxImageNameInput::isPathText(const QString& text)
{
    // On Linux only "/" separates folders; a backslash or "x:y" is part of no path here, and
    // their characters are removed with the hint like any other forbidden one.
    return text.contains(QLatin1Char('/'));
}

bool JuxImageNameInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mNameEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (mNameEdit->hasSelectedText() && held == Qt::NoModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            const int start = mNameEdit->selectionStart();
            const int end = start + mNameEdit->selectedText().size();
            mNameEdit->setCursorPosition(key->key() == Qt::Key_Left ? start : end);
            return true;
        }
        if (!key->text().isEmpty() && forbiddenCharacters().contains(key->text().at(0))) {
            showCharacterHint();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void JuxImageNameInput::onFileNameChanged()
{
    if (mUpdating) {
        return;
    }
    QString text = mNameEdit->text();
    if (text.contains(QLatin1Char('"'))) {
        text.remove(QLatin1Char('"'));
        setNameText(text);
    }
    if (isPathText(text)) {
        mUpdating = true;
        applyPath(text);
        mUpdating = false;
        return;
    }
    const QString cleaned = withoutForbidden(text);
    if (cleaned != text) {
        showCharacterHint();
        text = cleaned;
        setNameText(text);
    }
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < text.size() - 1) {
        const QString suffix = formatOfSuffix(text.mid(dot + 1));
        if (!suffix.isEmpty()) {
            mUpdating = true;
            setNameAndFormat(text.left(dot), suffix);
            mUpdating = false;
        }
    }
    updateHints();
    emit fileNameChanged(fullFileName());
}

void JuxImageNameInput::applyPath(const QString& path)
{
    const QFileInfo info(path);
    // A relative path is taken against the save folder, never the program's working folder.
    const QFileInfo anchored =
        info.isRelative() && !mSaveDirectory.isEmpty() ? QFileInfo(QDir(mSaveDirectory), path) : info;
    const QString folder = QDir::cleanPath(anchored.absolutePath());
    const QString rawName = info.fileName();
    const QString name = withoutForbidden(rawName);
    if (name != rawName) {
        showCharacterHint();
    }
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        emit sigSaveDirectoryOverridden(folder);
    } else if (!folder.isEmpty() &&
               !LocalStorage.get(QLatin1String(JuxImageNameInputDetail::kInvalidPathDontWarn), false)
                    .toBool()) {
        QPointer<JuxMsgBox> box = new JuxMsgBox(window());
        box->setTitle(tr("Path Not Found"));
        box->setMessage(tr("%1\nThe path does not exist. Please check the path and try again.").arg(folder));
        box->setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
        box->setNotAskAgainVisible(true);
        box->setNotAskAgainText(tr("Don't show again"));
        box->exec();
        if (box) {
            if (box->isNotAskAgain()) {
                LocalStorage.set(QLatin1String(JuxImageNameInputDetail::kInvalidPathDontWarn), true);
            }
            box->deleteLater();
        }
    }
    setFileName(name);
    updateHints();
    emit fileNameChanged(fullFileName());
}

void JuxImageNameInput::applySelectedFilePath(const QString& path)
{
    if (path.trimmed().isEmpty() || mUpdating) {
        return;
    }
    mUpdating = true;
    applyPath(path);
    mUpdating = false;
}

void JuxImageNameInput::onFormatChanged(int index)
{
    mFormatIndex = index;
    updateHints();
    emit formatChanged(currentFormat());
}

void JuxImageNameInput::updateHints()
{
    const QString format = currentFormat().toUpper();
    const bool keepsAlpha =
        format == QLatin1String("PNG") || format == QLatin1String("WEBP") || format == QLatin1String("AVIF");
    if (mHasTransparency && !keepsAlpha) {
        mTransparencyHint->setText(tr("%1 format does not support transparent background").arg(format));
        mTransparencyHint->show();
    } else {
        mTransparencyHint->hide();
    }
    const QString name = mNameEdit->text();
    if (!mSaveDirectory.isEmpty() && !name.isEmpty() &&
        QFileInfo::exists(QDir(mSaveDirectory).filePath(fullFileName()))) {
        mOverwriteHint->setText(tr("Will overwrite existing file"));
        mOverwriteHint->show();
    } else {
        mOverwriteHint->hide();
    }
}
