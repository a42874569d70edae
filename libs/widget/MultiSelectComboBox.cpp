#include "widget/MultiSelectComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <cmath>

namespace {

qint64 (*gClock)() = nullptr;

QDateTime now()
{
    return gClock ? QDateTime::fromMSecsSinceEpoch(gClock()) : QDateTime::currentDateTime();
}

} // namespace

void MultiSelectComboBox::setClockForTest(qint64 (*clock)())
{
    gClock = clock;
}

MultiSelectComboBox::MultiSelectComboBox(QWidget* parent)
    : QComboBox(parent), mList(new QListWidget(this)), mLineEdit(new QLineEdit(this))
{
    mLineEdit->setReadOnly(true);
    mLineEdit->installEventFilter(this);
    setProperty("class", QStringLiteral("MultiSelectComboBox"));
    setModel(mList->model());
    setView(mList);
    QWidget* popup = mList->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    setLineEdit(mLineEdit);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &MultiSelectComboBox::itemClicked);
}

MultiSelectComboBox::~MultiSelectComboBox() = default;

void MultiSelectComboBox::addItem(const QString& text, const QVariant& userData)
{
    auto* item = new QListWidgetItem(mList);
    auto* box = new QCheckBox(text, this);
    box->setProperty("UserData", userData);
    mList->addItem(item);
    mList->setItemWidget(item, box);
    connect(box, &QCheckBox::stateChanged, this, &MultiSelectComboBox::stateChanged);
}

void MultiSelectComboBox::addItems(const QStringList& texts)
{
    for (const QString& text : texts) {
        addItem(text, QVariant());
    }
}

void MultiSelectComboBox::clear()
{
    // The combo box empties its field when its model loses the current row; the summary stays
    // until a check state changes again.
    const QString text = mLineEdit->text();
    const QString tip = mLineEdit->toolTip();
    mList->clear();
    mLineEdit->setText(text);
    mLineEdit->setToolTip(tip);
}

int MultiSelectComboBox::count() const
{
    return qMax(0, mList->count());
}

QStringList MultiSelectComboBox::currentText()
{
    const QString text = mLineEdit->text();
    if (text.isEmpty()) {
        return QStringList();
    }
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

void MultiSelectComboBox::setCurrentText(const QStringList& texts)
{
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && texts.contains(box->text())) {
            box->setChecked(true);
        }
    }
}

void MultiSelectComboBox::setCurrentText(const QString&) {}

int MultiSelectComboBox::findItemByUserData(QVariant value)
{
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && box->property("UserData") == value) {
            return i;
        }
    }
    return -1;
}

void MultiSelectComboBox::getItemData(int index, bool& checked, QVariant& userData)
{
    auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)));
    checked = box && box->isChecked();
    userData = box ? box->property("UserData") : QVariant();
}

void MultiSelectComboBox::setItemChecked(int index, bool checked)
{
    if (auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)))) {
        box->setChecked(checked);
    }
}

void MultiSelectComboBox::ResetSelection()
{
    for (int i = 0; i < mList->count(); ++i) {
        setItemChecked(i, false);
    }
}

void MultiSelectComboBox::SetPlaceHolderText(const QString& text)
{
    mLineEdit->setPlaceholderText(text);
}

void MultiSelectComboBox::itemClicked(int index)
{
    if (auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(index)))) {
        box->setChecked(!box->isChecked());
    }
}

void MultiSelectComboBox::stateChanged(int)
{
    QString text;
    for (int i = 0; i < mList->count(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
        if (box && box->isChecked()) {
            text += box->text() + QLatin1Char(';');
        }
    }
    if (text.endsWith(QLatin1Char(';'))) {
        text.chop(1);
    }
    if (text.isEmpty()) {
        mLineEdit->clear();
    } else if (text.size() > mMaxDisplayChars) {
        mLineEdit->setText(text.left(mMaxDisplayChars) + QStringLiteral("..."));
    } else {
        mLineEdit->setText(text);
    }
    mLineEdit->setToolTip(text);
    emit selectionChanged();
}

bool MultiSelectComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLineEdit && event->type() == QEvent::MouseButtonRelease) {
        const qint64 ms = mLastPopupHideTime.isNull() ? 0 : mLastPopupHideTime.msecsTo(now());
        if (!(ms >= 1 && ms <= 499)) {
            showPopup();
        }
    }
    return false;
}

void MultiSelectComboBox::keyPressEvent(QKeyEvent*) {}

void MultiSelectComboBox::wheelEvent(QWheelEvent*) {}

void MultiSelectComboBox::showPopup()
{
    QComboBox::showPopup();
}

void MultiSelectComboBox::hidePopup()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (at.x() >= 0 && at.x() <= width() && at.y() >= height() && at.y() <= height() + mList->height()) {
        return;
    }
    QComboBox::hidePopup();
    mLastPopupHideTime = now();
}

QSize MultiSelectComboBox::computeHint() const
{
    const QFontMetrics metrics(font());
    int width;
    if (mList->count() > 0) {
        QString text;
        for (int i = 0; i < mList->count(); ++i) {
            auto* box = qobject_cast<QCheckBox*>(mList->itemWidget(mList->item(i)));
            text += (box ? box->text() : QString()) + QLatin1Char(';');
        }
        if (text.size() > mHintCharacters) {
            text = text.left(mHintCharacters) + QStringLiteral("...");
        }
        width = metrics.boundingRect(text).width();
    } else {
        width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    }
    const int height = qMax(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

void MultiSelectComboBox::setHintCharacters(int characters)
{
    mHintCharacters = qMax(1, characters);
    mSizeHint = QSize();
    mMinimumSizeHint = QSize();
    updateGeometry();
}

QSize MultiSelectComboBox::sizeHint() const
{
    if (!mSizeHint.isValid()) {
        mSizeHint = computeHint();
    }
    return mSizeHint.expandedTo(QApplication::globalStrut());
}

QSize MultiSelectComboBox::minimumSizeHint() const
{
    if (!mMinimumSizeHint.isValid()) {
        mMinimumSizeHint = computeHint();
    }
    return mMinimumSizeHint.expandedTo(QApplication::globalStrut());
}
