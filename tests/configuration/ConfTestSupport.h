#pragma once

#include "configuration/ConfDialogs.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace conftest {

// Variables bound in the process-wide store live as long as it does, like the program's own.
template <class T> T& lasting(T initial)
{
    static std::deque<T> vars;
    vars.push_back(initial);
    return vars.back();
}

// Answers questions from a script and remembers what was asked; fonts and colours likewise.
class ScriptedDialogs : public ZuvConf::ConfDialogs
{
public:
    ScriptedDialogs() { install(this); }
    ~ScriptedDialogs() override { install(nullptr); }

    int question(QWidget*, const QString& title, const QString& message, int, const QStringList& buttons,
                 const QList<int>&) override
    {
        titles << title;
        messages << message;
        buttonTexts << buttons;
        return answers.empty() ? kNoAnswer : takeFirst(answers);
    }
    QFont chooseFont(QWidget*, const QFont& initial, const QString&) override
    {
        fontStarts << initial;
        return fonts.empty() ? initial : takeFirst(fonts);
    }
    QColor chooseColor(QWidget*, const QColor& initial) override
    {
        return colors.empty() ? initial : takeFirst(colors);
    }

    std::deque<int> answers;
    std::deque<QFont> fonts;
    std::deque<QColor> colors;
    QStringList titles;
    QStringList messages;
    QList<QStringList> buttonTexts;
    QList<QFont> fontStarts;

private:
    template <class T> static T takeFirst(std::deque<T>& queue)
    {
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace conftest
