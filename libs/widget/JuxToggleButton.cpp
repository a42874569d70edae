#include "widget/JuxToggleButton.h"

#include "style/PixelRatio.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <cmath>

JuxToggleButton::JuxToggleButton(QWidget* parent) : QWidget(parent)
{
    buildLayout();
}

JuxToggleButton::JuxToggleButton(const QStringList& options, QWidget* parent) : QWidget(parent)
{
    buildLayout();
    setOptions(options);
}

void JuxToggleButton::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    renewLayoutMetrics();
}

void JuxToggleButton::setOptions(const QStringList& options)
{
    auto* layout = qobject_cast<QHBoxLayout*>(this->layout());
    if (!layout) {
        return;
    }
    qDeleteAll(mButtons);
    mButtons.clear();
    mCurrentIndex = -1;
    mAppliedEqualWidth = -1;
    for (int i = 0; i < options.size(); ++i) {
        auto* button = new QPushButton(options.at(i), this);
        button->setCheckable(true);
        button->setProperty("index", i);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, &JuxToggleButton::onButtonClicked);
        mButtons.append(button);
        layout->addWidget(button);
    }
    applyEqualWidth();
    if (!mButtons.isEmpty()) {
        mCurrentIndex = 0;
        syncChecked();
        emit sigCurrentIndexChanged(0);
        emit sigCurrentTextChanged(mButtons.first()->text());
    }
}

void JuxToggleButton::syncChecked()
{
    for (int i = 0; i < mButtons.size(); ++i) {
        mButtons.at(i)->setChecked(i == mCurrentIndex);
    }
}

void JuxToggleButton::setCurrentIndex(int index)
{
    if (index < 0 || index >= mButtons.size() || index == mCurrentIndex) {
        return;
    }
    mCurrentIndex = index;
    syncChecked();
    emit sigCurrentIndexChanged(index);
    emit sigCurrentTextChanged(currentText());
}

QPushButton* JuxToggleButton::buttonAt(int index) const
{
    return index >= 0 && index < mButtons.size() ? mButtons.at(index) : nullptr;
}

QString JuxToggleButton::currentText() const
{
    QPushButton* button = buttonAt(mCurrentIndex);
    return button ? button->text() : QString();
}

void JuxToggleButton::setEqualWidth(bool on)
{
    if (on == mEqualWidth) {
        return;
    }
    mEqualWidth = on;
    applyEqualWidth();
    updateGeometry();
}

void JuxToggleButton::setPixelRatio(double ratio)
{
    const double stored = ratio > 0 && !std::isnan(ratio) ? ratio : -1.0;
    if (std::abs(stored - mPixelRatio) <= 1e-12 * qMax(std::abs(stored), std::abs(mPixelRatio))) {
        return;
    }
    mPixelRatio = stored;
    renewLayoutMetrics();
}

double JuxToggleButton::pixelRatio() const
{
    if (mPixelRatio > 0) {
        return qMax(mPixelRatio, 0.01);
    }
    return qMax(getPixelRatio(window() ? window() : this), 0.01);
}

void JuxToggleButton::renewLayoutMetrics()
{
    auto* layout = qobject_cast<QHBoxLayout*>(this->layout());
    if (!layout) {
        return;
    }
    const int m = static_cast<int>(std::round(2 * qMax(pixelRatio(), 0.01)));
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(m);
    applyEqualWidth();
}

void JuxToggleButton::applyEqualWidth()
{
    if (!mEqualWidth) {
        if (mAppliedEqualWidth >= 0) {
            for (QPushButton* button : qAsConst(mButtons)) {
                button->setMinimumWidth(0);
                button->setMaximumWidth(QWIDGETSIZE_MAX);
            }
            mAppliedEqualWidth = -1;
        }
        return;
    }
    int widest = 0;
    for (QPushButton* button : qAsConst(mButtons)) {
        button->ensurePolished();
        int w = button->sizeHint().width();
        const QVariant extra = button->property("extraWidth");
        if (extra.isValid()) {
            w += extra.toInt();
        }
        widest = qMax(widest, w);
    }
    for (QPushButton* button : qAsConst(mButtons)) {
        button->setFixedWidth(widest);
    }
    mAppliedEqualWidth = widest;
}

void JuxToggleButton::onButtonClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) {
        return;
    }
    const int index = button->property("index").toInt();
    if (index == mCurrentIndex) {
        // A click on the checked option would uncheck it.
        button->setChecked(true);
        return;
    }
    setCurrentIndex(index);
}

bool JuxToggleButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::ApplicationFontChange:
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        renewLayoutMetrics();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
