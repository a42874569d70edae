#include "configuration/ConfWidgetMouseAction.h"

#include "configuration/ConfItem.h"
#include "keymouse/KeyMouseHelpers.h"
#include "platform/kits/VelmoIcon.h"
#include "widget/JuxComboBox.h"
#include "widget/MultiSelectComboBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace ZuvConf {

QList<ConfWidgetMouseAction*> ConfWidgetMouseAction::sConflictList;

namespace {

struct Gesture
{
    const char* text;
    int bit;
};

const QList<Gesture>& gesturesOfKind(int kind)
{
    using namespace MouseActionBits;
    static const QList<Gesture> wheel = {
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Wheel"), Wheel}};
    static const QList<Gesture> clicks = {
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Left Click"), LeftClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Left Double Click"), LeftDoubleClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Right Click"), RightClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Right Double Click"), RightDoubleClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Middle Click"), MiddleClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Middle Double Click"), MiddleDoubleClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X1(Back) Click"), X1Click},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X1(Back) Double Click"), X1DoubleClick},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X2(Forward) Click"), X2Click},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X2(Forward) Double Click"), X2DoubleClick},
    };
    static const QList<Gesture> drags = {
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Left Drag"), LeftDrag},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Right Drag"), RightDrag},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "Middle Drag"), MiddleDrag},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X1(Back) Drag"), X1Drag},
        {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetMouseAction", "X2(Forward) Drag"), X2Drag},
    };
    static const QList<Gesture> none;
    switch (kind) {
    case ConfWidgetMouseAction::KindWheel:
        return wheel;
    case ConfWidgetMouseAction::KindClicks:
        return clicks;
    case ConfWidgetMouseAction::KindDrags:
        return drags;
    default:
        return none;
    }
}

QString trObject(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

ConfWidgetMouseAction::ConfWidgetMouseAction(ConfItem* item, QWidget* parent, int kind)
    : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mModifierRequired = item->properties.contains(QStringLiteral("ModifierRequired"));

    mModifierList = new MultiSelectComboBox(this);
    mModifierList->addItem(tr("Shift"), int(Qt::ShiftModifier));
    mModifierList->addItem(tr("Ctrl"), int(Qt::ControlModifier));
    mModifierList->addItem(tr("Alt"), int(Qt::AltModifier));
    mModifierList->addItem(tr("Win"), int(Qt::MetaModifier));
    // Room for one or two modifiers rather than all four, so the row fits a narrow page.
    mModifierList->setHintCharacters(8);

    mGestureList = new JuxComboBox(this, 1, false);
    // Sized for the usual names rather than the longest one, so the row fits a narrow page.
    mGestureList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mGestureList->setMinimumContentsLength(12);
    mGestureList->addItem(tr("None"), 0);
    for (const Gesture& gesture : gesturesOfKind(kind)) {
        mGestureList->addItem(QIcon(), tr(gesture.text), gesture.bit);
    }

    auto* plus = new QLabel(QStringLiteral("+"), this);
    VelmoIcon::ensureFontLoaded();
    mStatusLabel = new QLabel(this);
    mStatusLabel->setProperty("class", QStringLiteral("CorrectIcon"));
    mStatusLabel->setText(QChar(0xE725));
    mStatusLabel->setAccessibleName(QObject::tr("No conflict"));

    mModifierList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    plus->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mGestureList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->addWidget(mModifierList);
    layout->addWidget(plus);
    layout->addWidget(mGestureList);
    layout->addWidget(mStatusLabel);

    loadConf();
    connect(mGestureList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { onCurrentIndexChanged(); });
    connect(mModifierList, &MultiSelectComboBox::selectionChanged, this, [this] { onCurrentIndexChanged(); });

    sConflictList.append(this);
    refreshConflictState();
}

ConfWidgetMouseAction::~ConfWidgetMouseAction()
{
    sConflictList.removeAll(this);
}

ConfigItemWidget* ConfWidgetMouseAction::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetMouseAction(item, parent, KindWheel);
}

int ConfWidgetMouseAction::normalise(int code)
{
    for (const int pair : {0x3, 0xC, 0x30}) {
        if (code & pair) {
            code |= pair;
        }
    }
    return code;
}

void ConfWidgetMouseAction::loadConf()
{
    const int stored = mItem->getValue<int>();
    const QSignalBlocker modifierBlocker(mModifierList);
    for (int i = 0; i < mModifierList->count(); ++i) {
        bool checked = false;
        QVariant data;
        mModifierList->getItemData(i, checked, data);
        const int bits = data.toInt();
        mModifierList->setItemChecked(i, (stored & bits) == bits);
    }
    mValue = stored;
    {
        const QSignalBlocker blocker(mGestureList);
        mGestureList->setCurrentIndex(mGestureList->findData(stored & MouseActionBits::ButtonMask));
    }
    refreshLabelState();
}

void ConfWidgetMouseAction::onCurrentIndexChanged()
{
    int value = 0;
    for (int i = 0; i < mModifierList->count(); ++i) {
        bool checked = false;
        QVariant data;
        mModifierList->getItemData(i, checked, data);
        if (checked) {
            value |= data.toInt();
        }
    }
    value |= mGestureList->currentData().toInt();
    mValue = value;
    // A bare left click would take every ordinary click: shown with its error, never stored.
    if (value != MouseActionBits::LeftClick) {
        ConfStorage::instance()->set<int>(mItem->getFullName(), value);
    }
    refreshLabelState();
    refreshAllConflictState();
}

void ConfWidgetMouseAction::refreshConflictState()
{
    const int v = mValue;
    QString cls;
    QChar glyph;
    QString tip;
    if ((v & MouseActionBits::ButtonMask) == 0) {
        cls = QStringLiteral("NoneIcon");
        glyph = QChar(0xE63A);
        tip = QObject::tr("No set");
    } else if (mModifierRequired && v < 0x10000) {
        cls = QStringLiteral("ErrorIcon");
        glyph = QChar(0xE70D);
        tip = QObject::tr("Auxiliary keys must be set");
    } else if (v == MouseActionBits::LeftClick) {
        cls = QStringLiteral("ErrorIcon");
        glyph = QChar(0xE70D);
        tip = QObject::tr("Cannot set left-click separately");
    } else {
        const int mine = normalise(v);
        for (ConfWidgetMouseAction* other : qAsConst(sConflictList)) {
            if (other == this || !other->mItem->isSameClass(*mItem)) {
                continue;
            }
            const int theirs = normalise(other->mItem->getValue<int>());
            if ((theirs & MouseActionBits::ButtonMask) == 0) {
                continue;
            }
            if (theirs == mine) {
                cls = QStringLiteral("WarningIcon");
                glyph = QChar(0xE71B);
                tip = QObject::tr("Conflict with %1").arg(trObject(other->mItem->desc()));
                break;
            }
        }
        if (cls.isEmpty()) {
            cls = QStringLiteral("CorrectIcon");
            glyph = QChar(0xE725);
        }
    }
    if (mStatusLabel->text() == QString(glyph)) {
        return;
    }
    mStatusLabel->setProperty("class", cls);
    mStatusLabel->setText(glyph);
    mStatusLabel->setToolTip(tip);
    // Drawn as a glyph: a screen reader says the state.
    mStatusLabel->setAccessibleName(tip.isEmpty() ? QObject::tr("No conflict") : tip);
    mStatusLabel->style()->unpolish(mStatusLabel);
    mStatusLabel->style()->polish(mStatusLabel);
}

void ConfWidgetMouseAction::refreshAllConflictState()
{
    const QList<ConfWidgetMouseAction*> rows = sConflictList;
    for (ConfWidgetMouseAction* row : rows) {
        row->refreshConflictState();
    }
}

} // namespace ZuvConf
