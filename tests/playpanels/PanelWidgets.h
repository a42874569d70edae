#pragma once

// Finding the controls of a panel by what the user reads on them, and what the program's store
// holds at the moment a label reports a change.
#include <QAbstractButton>
#include <QGridLayout>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include <functional>

template <class T> T* widgetWithText(QObject* root, const QString& text)
{
    for (T* widget : root->findChildren<T*>()) {
        if (widget->property("text").toString() == text) {
            return widget;
        }
    }
    return nullptr;
}

// The row of a grid layout that holds `widget`; -1 when it is not in the grid.
inline int gridRowOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0) {
        return -1;
    }
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

// Reads `read` each time the signal fires: what the window would find in the settings when it
// re-applies them.
class SeenOnSignal
{
public:
    template <class Sender, class Signal>
    SeenOnSignal(Sender* sender, Signal signal, std::function<QVariant()> read) : m_read(std::move(read))
    {
        QObject::connect(sender, signal, &m_context, [this] { seen.append(m_read()); });
    }
    QVariantList seen;

private:
    QObject m_context;
    std::function<QVariant()> m_read;
};
