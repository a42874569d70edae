#include "widget/TabWrapRow.h"

#include "widget/JuxFlowLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The chosen tab's button shows its text in bold: each keeps the room for that, or the bold text
// is cut at both sides.
class BoldRoomButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        QSize hint = QPushButton::sizeHint();
        QFont bold = font();
        bold.setBold(true);
        hint.rwidth() +=
            qMax(0, QFontMetrics(bold).horizontalAdvance(text()) - fontMetrics().horizontalAdvance(text()));
        return hint;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

TabWrapRow::TabWrapRow(QTabWidget* tabs, QWidget* parent) : QWidget(parent), mTabs(tabs)
{
    setObjectName(QStringLiteral("tabWrapRow"));
    auto* flow = new JuxFlowLayout(this, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    mGroup = new QButtonGroup(this);
    mGroup->setExclusive(true);
    connect(mGroup, QOverload<int>::of(&QButtonGroup::idClicked), this, [this](int index) {
        if (mTabs) {
            mTabs->setCurrentIndex(index);
        }
    });
    if (mTabs) {
        mTabs->tabBar()->hide();
        connect(mTabs, &QTabWidget::currentChanged, this, &TabWrapRow::showCurrent);
    }
    rebuild();
}

void TabWrapRow::rebuild()
{
    for (QAbstractButton* button : mGroup->buttons()) {
        mGroup->removeButton(button);
        delete button;
    }
    if (!mTabs) {
        return;
    }
    for (int i = 0; i < mTabs->count(); ++i) {
        auto* button = new BoldRoomButton(mTabs->tabText(i), this);
        button->setObjectName(QStringLiteral("tabWrapButton"));
        button->setProperty("class", QStringLiteral("TabWrapButton"));
        button->setCheckable(true);
        button->setToolTip(mTabs->tabToolTip(i));
        mGroup->addButton(button, i);
        layout()->addWidget(button);
    }
    showCurrent(mTabs->currentIndex());
}

QList<QAbstractButton*> TabWrapRow::buttons() const
{
    return mGroup->buttons();
}

void TabWrapRow::showCurrent(int index)
{
    if (QAbstractButton* button = mGroup->button(index)) {
        button->setChecked(true);
    }
}
