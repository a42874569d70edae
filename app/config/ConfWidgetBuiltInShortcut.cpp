#include "config/ConfWidgetBuiltInShortcut.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "configuration/KeySequenceEdit.h"
#include "notification/JuxMsgBox.h"
#include "platform/kits/VelmoIcon.h"
#include "style/PixelRatio.h"
#include "widget/JuxTabWidget.h"
#include "widget/TabWrapRow.h"
#include "widget/WrapWhenNarrowLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ConfWidgetBuiltInShortcutProps {
const char* const kItem = "BuiltInShortcutItem";
const char* const kPinClass = "BuiltInShortcutItemPinClass";
const char* const kPage = "ConfWidgetBuiltInShortcut";
const char* const kRelatedId = "ReleteWidgetsId";
const char* const kStatusAction = "StatusAction";

QString itemName(const QString& className, const BuiltInShortcutItem* item)
{
    if (className == QLatin1String("DynamicImage")) {
        return QCoreApplication::translate("PinWindowDynamicPicture", item->name.toLocal8Bit().constData());
    }
    return QObject::tr(item->name.toLocal8Bit().constData());
}
} // namespace ConfWidgetBuiltInShortcutProps

ConfWidgetBuiltInShortcut::ConfWidgetBuiltInShortcut(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent), mRatio(getPixelRatio(parent ? parent->window() : this))
{
    qRegisterMetaType<ConfWidgetBuiltInShortcut*>();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // The selected tab is set in bold: its tab keeps the room for that.
    mTabs = new JuxTabWidget(this);
    layout->addWidget(mTabs);

    BuiltInShortcutManage* manage = BuiltInShortcutManage::instance();
    addTab(tr("Screenshot and Pin"), QString(), manage->getShotAndPinItems());
    addTab(tr("Screenshot"), QString(), manage->getShotItems());
    addTab(tr("Long Screenshot"), QString(), manage->getLongShotItems());
    addTab(tr("Pin Window"), QString(), manage->getPinItems());
    for (const QString& className : manage->classNames()) {
        QString kind;
        if (className == QLatin1String("WinRoi")) {
            kind = tr("Window");
        } else if (className == QLatin1String("DynamicImage")) {
            kind = tr("Dynamic");
        } else {
            kind = QObject::tr(className.toLocal8Bit().constData());
        }
        addTab(tr("%1 Pin").arg(kind), className, manage->getClassItems(className));
    }
    // Eight tabs do not fit a tab bar in a narrow window or a longer language: they wrap as a row
    // of buttons above the pages, each in sight.
    mTabRow = new TabWrapRow(mTabs, this);
    layout->insertWidget(0, mTabRow);
    layout->insertSpacing(1, int(8 * mRatio));
    connect(mTabs, &QTabWidget::currentChanged, this, &ConfWidgetBuiltInShortcut::fitTabHeight);
    fitTabHeight();
}

ConfigItemWidget* ConfWidgetBuiltInShortcut::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetBuiltInShortcut(item, parent);
}

QString ConfWidgetBuiltInShortcut::rowKey(const QString& className, int id)
{
    return className + QLatin1Char('/') + QString::number(id);
}

void ConfWidgetBuiltInShortcut::addTab(const QString& title, const QString& className,
                                       const QList<BuiltInShortcutItem*>& items)
{
    namespace P = ConfWidgetBuiltInShortcutProps;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("builtInShortcutTabContent"));
    content->setStyleSheet(QStringLiteral("#builtInShortcutTabContent { background-color: transparent; }"));
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(12);
    for (BuiltInShortcutItem* item : items) {
        const int line = grid->rowCount();
        Row row;
        // A long name wraps: German's longer key names left it too little room beside its field.
        row.title = new WrapWhenNarrowLabel(P::itemName(className, item), content);
        row.title->setProperty("ConfigItemWidgetLabel", "1");
        grid->addWidget(row.title, line, 0);

        row.editor = new KeySequenceEdit(item->shortcut, content);
        row.editor->setAccpetAuxiliaryKey(true);
        row.editor->setProperty(P::kItem, item->id);
        row.editor->setProperty(P::kPinClass, className);
        row.editor->setProperty(P::kPage, QVariant::fromValue(this));
        row.editor->setKeySequencePreCheckFunc([this](KeySequenceEdit* editor, const QKeySequence& sequence) {
            return checkConflicts(editor, sequence);
        });
        KeySequenceEdit* editor = row.editor;
        connect(editor, &KeySequenceEdit::sigKeySequenceChanged, this,
                [this, editor](const QKeySequence& sequence) { onStore(editor, sequence); });
        QAction* status =
            editor->addAction(VelmoIcon::Icon(QChar(0xE725), Qt::black, 32), QLineEdit::LeadingPosition);
        status->setVisible(false);
        editor->setProperty(P::kStatusAction, QVariant::fromValue(status));
        grid->addWidget(editor, line, 1);

        row.operation = new QPushButton(QStringLiteral("..."), content);
        row.operation->setFlat(true);
        row.operation->setToolTip(tr("Shortcut key operation"));
        row.operation->hide();
        grid->addWidget(row.operation, line, 2);

        row.separator = new QFrame(content);
        row.separator->setProperty("class", "SplitLine");
        row.separator->setMinimumHeight(int(13 * mRatio));
        row.separator->setStyleSheet(QStringLiteral(".SplitLine{margin: %1px;}").arg(qRound(6 * mRatio)));
        row.separator->setFrameShape(QFrame::HLine);
        row.separator->setFrameShadow(QFrame::Sunken);
        grid->addWidget(row.separator, line + 1, 0, 1, 3);

        editor->setProperty(P::kRelatedId, mRows.size());
        mRows.insert(rowKey(className, item->id), row);
        refreshRow(className, item);
    }
    mTabs->addTab(content, title);
}

void ConfWidgetBuiltInShortcut::refreshRow(const QString& className, BuiltInShortcutItem* item)
{
    auto it = mRows.find(rowKey(className, item->id));
    if (it == mRows.end()) {
        return;
    }
    it->title->setText(ConfWidgetBuiltInShortcutProps::itemName(className, item));
    it->editor->setKeySequence(item->shortcut);
    const bool bold = !isChangedLabelBoldEnabled || isChangedLabelBoldEnabled();
    it->title->setProperty("changed", item->isChanged() && bold ? "1" : "0");
    it->title->style()->unpolish(it->title);
    it->title->style()->polish(it->title);
    it->title->update();
}

BuiltInShortcutItem* ConfWidgetBuiltInShortcut::itemOf(KeySequenceEdit* editor) const
{
    namespace P = ConfWidgetBuiltInShortcutProps;
    return BuiltInShortcutManage::instance()->findItem(editor->property(P::kItem).toInt(),
                                                       editor->property(P::kPinClass).toString());
}

void ConfWidgetBuiltInShortcut::onStore(KeySequenceEdit* editor, const QKeySequence& sequence)
{
    BuiltInShortcutItem* item = itemOf(editor);
    if (!item) {
        return;
    }
    if (item->shortcut != sequence) {
        item->setShortcut(sequence);
    }
    refreshRow(editor->property(ConfWidgetBuiltInShortcutProps::kPinClass).toString(), item);
}

bool ConfWidgetBuiltInShortcut::checkConflicts(KeySequenceEdit* editor, const QKeySequence& sequence)
{
    BuiltInShortcutItem* item = itemOf(editor);
    if (!item) {
        return false;
    }
    const QString className = editor->property(ConfWidgetBuiltInShortcutProps::kPinClass).toString();
    const auto conflicts =
        BuiltInShortcutManage::instance()->findConflicts(sequence, item->scripts.keys(), className);
    const auto isSelf = [&](const QPair<QString, BuiltInShortcutItem*>& pair) {
        return pair.first == className && pair.second->id == item->id;
    };
    if (conflicts.isEmpty() || (conflicts.size() == 1 && isSelf(conflicts.first()))) {
        return true;
    }
    QString message = tr("The shortcut key [%1] is occupied by the following functions:\n\n")
                          .arg(KeySequenceEdit::QKeySeqToStr(sequence));
    for (const auto& pair : conflicts) {
        message += QObject::tr(pair.second->name.toLocal8Bit().constData()) + QLatin1Char('\n');
    }
    message += tr("\nDo you want to clear the conflict shortcut key and set the current shortcut key?");
    QPointer<ConfWidgetBuiltInShortcut> self(this);
    JuxMsgBox box(editor);
    box.setTitle(tr("Shortcut key conflict"));
    box.setMessage(message);
    box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Yes"), JuxMsgBox::ButtonColorDanger);
    if (box.exec() != 1 || !self) {
        return false;
    }
    for (const auto& pair : conflicts) {
        if (isSelf(pair)) {
            continue;
        }
        pair.second->setShortcut(QKeySequence());
        refreshRow(pair.first, pair.second);
    }
    return true;
}

void ConfWidgetBuiltInShortcut::fitTabHeight()
{
    QWidget* page = mTabs->currentWidget();
    if (!page) {
        return;
    }
    const int bar = mTabs->tabBar()->isVisibleTo(mTabs) ? mTabs->tabBar()->sizeHint().height() : 0;
    mTabs->setFixedHeight(page->sizeHint().height() + bar);
}

void ConfWidgetBuiltInShortcut::refreshLabelState()
{
    const bool bold = !isChangedLabelBoldEnabled || isChangedLabelBoldEnabled();
    for (auto it = mRows.begin(); it != mRows.end(); ++it) {
        const int slash = it.key().lastIndexOf(QLatin1Char('/'));
        BuiltInShortcutItem* item = BuiltInShortcutManage::instance()->findItem(
            it.key().mid(slash + 1).toInt(), it.key().left(slash));
        it->title->setProperty("changed", item && item->isChanged() && bold ? "1" : "0");
        it->title->style()->unpolish(it->title);
        it->title->style()->polish(it->title);
        it->title->update();
    }
}

void ConfWidgetBuiltInShortcut::restoreDefault()
{
    BuiltInShortcutManage::instance()->restoreAllDefault();
    refreshLabelState();
}

} // namespace ZuvConf
