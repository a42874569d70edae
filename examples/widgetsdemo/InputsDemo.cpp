#include "InputsDemo.h"

#include "widget2/ColorPicker.h"
#include "widget2/DataFilterInput.h"
#include "widget2/FocusRingEffect.h"
#include "widget2/NumberInput.h"
#include "widget2/SearchLineEdit.h"
#include "widget2/ShortcutInput.h"
#include "widget2/SingleRowInput.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Shows a control's ring while the keyboard brought the focus, as the controls' own rule says.
class InputsDemoFocusRings : public QObject
{
public:
    using QObject::QObject;

    void watch(QWidget* control)
    {
        auto* ring = new JuxWidget2::FocusRingEffect(control);
        control->setGraphicsEffect(ring);
        mRings.insert(control, ring);
        control->installEventFilter(this);
        for (QWidget* child : control->findChildren<QWidget*>()) {
            child->installEventFilter(this);
            mOwners.insert(child, control);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
            return false;
        }
        QWidget* control = mOwners.value(watched, qobject_cast<QWidget*>(watched));
        auto* ring = mRings.value(control);
        if (!ring) {
            return false;
        }
        const auto* focus = static_cast<QFocusEvent*>(event);
        const bool keyboard = focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason ||
                              focus->reason() == Qt::ShortcutFocusReason;
        const QColor colour = JuxWidget2::ThemeControl::instance()->colorTheme(control).focusRing;
        ring->setAppearance(colour, 2, 5.333, event->type() == QEvent::FocusIn && keyboard ? 1.0 : 0.0);
        return false;
    }

private:
    QHash<QObject*, QWidget*> mOwners;
    QHash<QWidget*, JuxWidget2::FocusRingEffect*> mRings;
};

} // namespace

QWidget* createInputControls(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(16, 16, 16, 16);
    form->setVerticalSpacing(12);
    auto* rings = new InputsDemoFocusRings(page);

    auto* text = new JuxWidget2::SingleRowInput(QStringLiteral("Screenshot 1"), page);
    text->setClearIconVisible(true);
    text->setPlaceholderText(QObject::tr("File name"));
    auto* number = new JuxWidget2::NumberInput(12, page);
    number->setRange(1, 100);
    auto* search = new JuxWidget2::SearchLineEdit(page);
    auto* filter = new JuxWidget2::DataFilterInput(page);
    auto* shortcut = new JuxWidget2::ShortcutInput(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), page);
    auto* compact = new JuxWidget2::ShortcutInput(QKeySequence(Qt::Key_Print), page);
    compact->setAppearance(JuxWidget2::ShortcutInput::Appearance::Compact);
    compact->setConflict(true);
    auto* colour = new JuxWidget2::ColorPicker(QColor(0x80, 0xFF, 0x40, 0x20), page);

    const QList<QPair<QString, QWidget*>> rows = {
        {QObject::tr("Text"), text},         {QObject::tr("Number"), number},
        {QObject::tr("Search"), search},     {QObject::tr("Filter"), filter},
        {QObject::tr("Shortcut"), shortcut}, {QObject::tr("Compact shortcut"), compact},
        {QObject::tr("Colour"), colour},
    };
    // The main style sheet colours labels for the first widget set; these follow widget set 2.
    const QString labelStyle = QStringLiteral("color: %1;").arg(
        JuxWidget2::ThemeControl::instance()->colorTheme(page).textPrimary.name());
    for (const auto& row : rows) {
        auto* label = new QLabel(row.first, page);
        label->setStyleSheet(labelStyle);
        form->addRow(label, row.second);
        rings->watch(row.second);
    }
    // The look after Tab, as a still picture shows it.
    QFocusEvent tabFocus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(text->editor(), &tabFocus);
    return page;
}
