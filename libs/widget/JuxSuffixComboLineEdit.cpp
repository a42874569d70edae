#include "widget/JuxSuffixComboLineEdit.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/JuxComboBox.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>

namespace {

bool replaceInLayout(QLayout* layout, QWidget* from, QWidget* to)
{
    if (!layout) {
        return false;
    }
    if (layout->indexOf(from) >= 0) {
        delete layout->replaceWidget(from, to, Qt::FindDirectChildrenOnly);
        return true;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (replaceInLayout(layout->itemAt(i)->layout(), from, to)) {
            return true;
        }
    }
    return false;
}

} // namespace

JuxSuffixComboLineEdit::JuxSuffixComboLineEdit(QWidget* parent) : QLineEdit(parent)
{
    mCombo = new JuxComboBox(this, 1, false);
    mCombo->setObjectName(QStringLiteral("suffixComboBox"));
    mCombo->setCursor(Qt::ArrowCursor);
    mCombo->setFocusPolicy(Qt::NoFocus);
    mCombo->setFixedWidth(scaledLength(76));
    if (auto* list = qobject_cast<QListView*>(mCombo->view())) {
        list->setTextElideMode(Qt::ElideNone);
    }
    mSeparator = new QFrame(this);
    mSeparator->setObjectName(QStringLiteral("suffixSeparator"));
    mSeparator->setFixedWidth(scaledLength(1));
    applySeparatorStyle();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this,
            &JuxSuffixComboLineEdit::applySeparatorStyle);
    mCombo->setStyleSheet(
        QStringLiteral(
            "QComboBox#suffixComboBox { border: none; background: transparent; padding-left: %1px; "
            "padding-right: %1px; text-align: center;}QComboBox#suffixComboBox::drop-down { border: "
            "none; background: transparent; width: %2px;}")
            .arg(scaledLength(8))
            .arg(scaledLength(10)));
    connect(mCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0) {
            emit sigSuffixSelected(mCombo->itemText(index));
        }
    });
    installEventFilter(this);
    setTextMargins(0, 0, scaledLength(6) + scaledLength(76), 0);
    updateSuffixSelectorGeometry();
}

int JuxSuffixComboLineEdit::scaledLength(int n) const
{
    const double ratio = qMax(1.0, getPixelRatio(this));
    return qMax(1, static_cast<int>(std::round(n * ratio)));
}

void JuxSuffixComboLineEdit::applySeparatorStyle()
{
    if (!mSeparator) {
        return;
    }
    mSeparator->setStyleSheet(JuxStyleTheme::instance()->handleQss(
        QStringLiteral(
            "QFrame#suffixSeparator { background-color: var(surface/surface-secondary); border: none;}"),
        1.0));
}

void JuxSuffixComboLineEdit::updateSuffixSelectorGeometry()
{
    if (!mCombo) {
        return;
    }
    const int f = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect r = rect();
    int c = r.height() - 2 * f;
    if (c < 2) {
        c = 1;
    }
    mCombo->setFixedHeight(c);
    if (mSeparator) {
        int h = c - scaledLength(8);
        if (h < 2) {
            h = 1;
        }
        mSeparator->setFixedHeight(h);
        mSeparator->move(r.right() - scaledLength(2) - mCombo->width() - f, f + (c - h) / 2);
    }
    mCombo->move(r.right() - f - mCombo->width(), f);
}

bool JuxSuffixComboLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Resize) {
        updateSuffixSelectorGeometry();
    }
    return QLineEdit::eventFilter(watched, event);
}

void JuxSuffixComboLineEdit::setSuffixes(const QStringList& suffixes)
{
    const QSignalBlocker blocker(mCombo);
    mCombo->clear();
    mCombo->addItems(suffixes);
    for (int i = 0; i < mCombo->count(); ++i) {
        mCombo->setItemData(i, static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    mCombo->setCurrentIndex(-1);
}

void JuxSuffixComboLineEdit::setCurrentSuffix(const QString& suffix)
{
    if (!mCombo) {
        return;
    }
    int found = -1;
    for (int i = 0; i < mCombo->count(); ++i) {
        if (mCombo->itemText(i) == suffix) {
            found = i;
            break;
        }
    }
    const QSignalBlocker blocker(mCombo);
    mCombo->setCurrentIndex(found);
}

JuxSuffixComboLineEdit* JuxSuffixComboLineEdit::replaceLineEdit(QLineEdit* edit)
{
    if (!edit) {
        return nullptr;
    }
    if (auto* already = qobject_cast<JuxSuffixComboLineEdit*>(edit)) {
        return already;
    }
    QWidget* parent = edit->parentWidget();
    auto* replacement = new JuxSuffixComboLineEdit(parent);
    replacement->setObjectName(edit->objectName());
    replacement->setText(edit->text());
    replacement->setEnabled(parent ? edit->isEnabledTo(parent) : edit->isEnabled());
    replacement->setSizePolicy(edit->sizePolicy());
    replacement->setMinimumSize(edit->minimumSize());
    replacement->setMaximumSize(edit->maximumSize());
    replacement->setPlaceholderText(edit->placeholderText());
    replacement->setToolTip(edit->toolTip());
    if (parent && parent->layout()) {
        replaceInLayout(parent->layout(), edit, replacement);
    }
    edit->hide();
    return replacement;
}
