#include "support/WholeTexts.h"

#include "widget/WidgetTextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace velmo::test {

namespace {

// A rounding pixel of the layouts is no cut.
constexpr int kSlack = 1;

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 %2 '%3'")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text.left(40));
}

bool insideScrollView(const QWidget* widget, const QWidget* window)
{
    return WidgetTextFit::insideScrollView(widget, window);
}

// The ancestor that cuts off part of the widget, or null.
const QWidget* cuttingParent(const QWidget* widget, const QWidget* window)
{
    QRect shown = widget->rect();
    const QWidget* child = widget;
    for (const QWidget* p = widget->parentWidget(); p; child = p, p = p->parentWidget()) {
        shown = shown.translated(child->pos()).intersected(p->rect());
        if (shown.width() + kSlack < widget->width() || shown.height() + kSlack < widget->height()) {
            return p;
        }
        if (p == window) {
            break;
        }
    }
    return nullptr;
}

QString labelProblem(const QLabel* label)
{
    if (label->text().isEmpty() || label->hasScaledContents()) {
        return QString();
    }
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + kSlack) {
            return QStringLiteral("%1 high for a text of %2").arg(label->height()).arg(needed);
        }
        return QString();
    }
    const QSize needed = label->minimumSizeHint();
    if (needed.width() > label->width() + kSlack || needed.height() > label->height() + kSlack) {
        return QStringLiteral("%1x%2 for a text of %3x%4")
            .arg(label->width())
            .arg(label->height())
            .arg(needed.width())
            .arg(needed.height());
    }
    return QString();
}

QString buttonProblem(const QAbstractButton* button)
{
    if (button->text().isEmpty()) {
        return QString();
    }
    // As wide as it asks; as high as its text (a style sheet may make a button lower than the
    // padding it would like, which cuts nothing).
    const QSize asked(button->sizeHint().width(), button->fontMetrics().height());
    if (asked.width() > button->width() + kSlack || asked.height() > button->height() + kSlack) {
        return QStringLiteral("%1x%2 where it asks for %3x%4")
            .arg(button->width())
            .arg(button->height())
            .arg(asked.width())
            .arg(asked.height());
    }
    return QString();
}

} // namespace

QStringList cutTexts(const QWidget* window)
{
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || widget->width() <= 0 ||
            widget->height() <= 0) {
            continue;
        }
        QString text;
        QString problem;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            problem = labelProblem(label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            problem = buttonProblem(button);
        } else {
            continue;
        }
        if (text.isEmpty()) {
            continue;
        }
        if (problem.isEmpty() && !insideScrollView(widget, window)) {
            if (const QWidget* parent = cuttingParent(widget, window)) {
                problem =
                    QStringLiteral("cut by %1 %2")
                        .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName());
            }
        }
        if (!problem.isEmpty()) {
            cut << describe(widget, text) + QStringLiteral(": ") + problem;
        }
    }
    return cut;
}

QStringList widgetsBeyondTheirParent(const QWidget* window)
{
    QStringList beyond;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (widget->isWindow() || !parent || !widget->isVisibleTo(window) || widget->width() <= 0 ||
            widget->height() <= 0 || insideScrollView(widget, window)) {
            continue;
        }
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
        if (area && area->viewport() == widget) {
            continue;
        }
        const QRect outer = parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
        if (!outer.contains(widget->geometry())) {
            beyond << QStringLiteral("%1 %2 beyond %3 %4")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                               QString::fromLatin1(parent->metaObject()->className()), parent->objectName());
        }
    }
    return beyond;
}

QStringList cutAtSmallestSize(QWidget* window, int timeoutMs)
{
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            window->resize(window->minimumSize());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cut = cutTexts(window) + widgetsBeyondTheirParent(window);
            return cut.isEmpty();
        },
        timeoutMs);
    Q_UNUSED(whole) // what is still cut says it
    return cut;
}

QStringList overlappingWidgets(const QWidget* window)
{
    QList<const QWidget*> shown;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || widget->width() <= 0 ||
            widget->height() <= 0 || insideScrollView(widget, window)) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if ((label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QLineEdit*>(widget)) {
            shown << widget;
        }
    }
    QStringList over;
    for (int i = 0; i < shown.size(); ++i) {
        const QRect a(shown[i]->mapTo(window, QPoint(0, 0)), shown[i]->size());
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i])) {
                continue;
            }
            const QRect b(shown[j]->mapTo(window, QPoint(0, 0)), shown[j]->size());
            const QRect common = a.intersected(b);
            if (common.width() > kSlack && common.height() > kSlack) {
                over << QStringLiteral("%1 %2 over %3 %4")
                            .arg(QString::fromLatin1(shown[i]->metaObject()->className()),
                                 shown[i]->objectName(),
                                 QString::fromLatin1(shown[j]->metaObject()->className()),
                                 shown[j]->objectName());
            }
        }
    }
    return over;
}

} // namespace velmo::test
