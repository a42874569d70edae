#include "configuration/KeySequenceEdit.h"

#include "configuration/ConfDialogs.h"
#include "keymouse/KeyMouseHelpers.h"
#include "keymouse/KeyNames.h"
#include "platform/desktop/RegistryStore.h"
#include "platform/kits/VelmoIcon.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QKeyEvent>

#include <utility>

const char* const KeySequenceEdit::kPrintScreenRegistryKey = "HKEY_CURRENT_USER\\Control Panel\\Keyboard";
const char* const KeySequenceEdit::kPrintScreenRegistryValue = "PrintScreenKeyForSnippingEnabled";

KeySequenceEdit::KeySequenceEdit(const QKeySequence& initial, QWidget* parent)
    : QLineEdit(parent), mKeySequence(initial)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setProperty("class", QStringLiteral("KeySequenceEdit"));
    setPlaceholderText(tr("Press shortcut key"));
    mClearAction = addAction(VelmoIcon::Icon(QChar(0xE70D), QColor(255, 85, 85, 255), 24, QMargins()),
                             QLineEdit::TrailingPosition);
    mClearAction->setText(QString());
    mClearAction->setToolTip(tr("Clear shortcut key"));
    connect(mClearAction, &QAction::triggered, this, &KeySequenceEdit::cleanSetting);
    setText(QKeySeqToStr(mKeySequence));
    refreshClearButton();
    connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
}

QSize KeySequenceEdit::minimumSizeHint() const
{
    // The base hint leaves room for one widest character beside the margins, frame and icons.
    QSize hint = QLineEdit::minimumSizeHint();
    const QFontMetrics fm(font());
    const QString shown = text().isEmpty() ? placeholderText() : text();
    hint.rwidth() += qMax(0, fm.horizontalAdvance(shown) - fm.maxWidth()) + 1;
    return hint;
}

QString KeySequenceEdit::QKeySeqToStr(const QKeySequence& sequence)
{
    static const std::pair<int, Qt::KeyboardModifier> lone[] = {{Qt::Key_Alt, Qt::AltModifier},
                                                                {Qt::Key_Control, Qt::ControlModifier},
                                                                {Qt::Key_Shift, Qt::ShiftModifier},
                                                                {Qt::Key_Meta, Qt::MetaModifier}};
    for (const auto& key : lone) {
        if (sequence == QKeySequence(key.first)) {
            return modifierKeyName(key.second);
        }
    }
    // The native text names keys as the menus do, in the interface language.
    return sequence.toString(QKeySequence::NativeText).replace(QStringLiteral("Num+"), QStringLiteral("Num "));
}

bool KeySequenceEdit::isTooSimple(const QKeySequence& sequence)
{
    if (sequence.isEmpty() || sequence.count() > 1) {
        return false;
    }
    const int code = sequence[0] & ~int(Qt::KeypadModifier);
    return (code >= 32 && code <= 126) || (code >= Qt::Key_Escape && code <= Qt::Key_Delete) ||
           (code >= Qt::Key_Left && code <= Qt::Key_ScrollLock);
}

void KeySequenceEdit::setKeySequence(const QKeySequence& sequence)
{
    if (sequence == mKeySequence) {
        return;
    }
    if (!mAllowSimpleKey && isTooSimple(sequence)) {
        const QString message =
            tr("The shortcut [%1] is too simple.\nTo avoid conflicts with other functions and prevent accidental "
               "activations, please set a more complex hotkey combination.\n\nAre you sure you want to use "
               "this "
               "shortcut?")
                .arg(QKeySeqToStr(sequence));
        const int answer = ZuvConf::ConfDialogs::current().question(
            this, tr("Warning"), message, 1, {tr("Cancel"), tr("OK")},
            {ZuvConf::ConfDialogs::RolePlain, ZuvConf::ConfDialogs::RoleMain});
        if (answer != 1) {
            return;
        }
    }
    mKeySequence = sequence;
    setText(QKeySeqToStr(mKeySequence));
    refreshClearButton();
    emit sigKeySequenceChanged(mKeySequence);
}

void KeySequenceEdit::cleanSetting()
{
    setKeySequence(QKeySequence());
}

void KeySequenceEdit::refreshClearButton()
{
    mClearAction->setVisible(!mKeySequence.isEmpty());
}

bool KeySequenceEdit::confirmPrintScreen()
{
    auto& registry = velmo::platform::RegistryStore::instance();
    const QString key = QString::fromLatin1(kPrintScreenRegistryKey);
    const QString name = QString::fromLatin1(kPrintScreenRegistryValue);
    const QVariant value = registry.value(key, name);
    bool isInt = false;
    const int number = value.toInt(&isInt);
    if (value.isValid() && isInt && number == 0) {
        return true;
    }
    const int answer = ZuvConf::ConfDialogs::current().question(
        this, tr("Print Screen"),
        tr("The PrtSc key is used by the system's built-in screenshot tool. Do you want to replace it with "
           "Velmo?"),
        1, {tr("No"), tr("Yes")}, {ZuvConf::ConfDialogs::RolePlain, ZuvConf::ConfDialogs::RoleMain});
    if (answer != 1) {
        return false;
    }
    if (!registry.setValue(key, name, 0)) {
        qWarning().noquote()
            << "[KeySequenceEdit::confirmPrintScreen] could not switch the system's use of the"
            << "Print Screen key off";
    }
    return true;
}

void KeySequenceEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    mLastKey = key;
    if (key == 0 || ModifierOfKey(key) != Qt::NoModifier || key == Qt::Key_unknown) {
        return;
    }
    const QKeySequence proposed = GetKeySequence(event);
    if (proposed == mKeySequence) {
        return;
    }
    if (proposed == QKeySequence(Qt::Key_Print) && !confirmPrintScreen()) {
        return;
    }
    if (mPreCheck && !mPreCheck(this, proposed)) {
        return;
    }
    setKeySequence(proposed);
}

void KeySequenceEdit::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // X11 reports the released modifier itself as still held; only the others count.
    if ((event->modifiers() & ~Qt::KeyboardModifiers(ModifierOfKey(key)) & ~Qt::KeypadModifier) !=
        Qt::NoModifier) {
        return;
    }
    if (key != mLastKey || !mAcceptAuxiliaryKey || ModifierOfKey(key) == Qt::NoModifier) {
        return;
    }
    const QKeySequence proposed(key);
    if (proposed == mKeySequence) {
        return;
    }
    if (mPreCheck && !mPreCheck(this, proposed)) {
        return;
    }
    setKeySequence(proposed);
}

bool KeySequenceEdit::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto* keyEvent = static_cast<QKeyEvent*>(e);
        if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
            e->accept();
            if (e->type() == QEvent::KeyPress) {
                keyPressEvent(keyEvent);
            }
            return true;
        }
    }
    return QLineEdit::event(e);
}

void KeySequenceEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // The Menu key is being recorded, not asking for a menu.
        event->accept();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}
