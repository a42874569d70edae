#include "utils/JuxFocusUtils.h"

#include "platform/desktop/ForegroundInput.h"

#include <QDebug>
#include <QStringList>

using velmo::platform::ForegroundFocus;
using velmo::platform::ForegroundInput;
using velmo::platform::KeyStroke;

namespace {

bool isTextInputClass(const QString& name)
{
    static const QStringList inputs = {
        QStringLiteral("Edit"), QStringLiteral("RichEdit20W"), QStringLiteral("RICHEDIT50W"),
        QStringLiteral("Chrome_RenderWidgetHostHWND"), QStringLiteral("Chrome_WidgetWin_1")};
    if (name.startsWith(QLatin1String("Scintilla"), Qt::CaseInsensitive)) {
        return true;
    }
    for (const QString& input : inputs) {
        if (name.compare(input, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// The chat program draws its own input fields in a Qt window, which no class name reveals.
bool isChatProgramWindow(const ForegroundFocus& focus)
{
    const QString& program = focus.processFileName;
    const bool chat = program.compare(QLatin1String("Weixin.exe"), Qt::CaseInsensitive) == 0 ||
                      program.compare(QLatin1String("WeChat.exe"), Qt::CaseInsensitive) == 0;
    return chat && focus.foregroundClassName.startsWith(QLatin1String("Qt")) &&
           focus.foregroundClassName.endsWith(QLatin1String("QWindowIcon"));
}

} // namespace

bool JuxFocusUtils::hasSystemInputFocus()
{
    ForegroundFocus focus;
    if (!ForegroundInput::instance().queryFocus(focus)) {
        return false;
    }
    if (focus.caretShown) {
        return true;
    }
    const QString& name = focus.focusClassName.isEmpty() ? focus.foregroundClassName : focus.focusClassName;
    if (isTextInputClass(name.left(256))) {
        return true;
    }
    return isChatProgramWindow(focus);
}

void JuxFocusUtils::pasteToFocusedInput()
{
    const QVector<KeyStroke> strokes = {
        {Qt::Key_Control, true}, {Qt::Key_V, true}, {Qt::Key_V, false}, {Qt::Key_Control, false}};
    if (!ForegroundInput::instance().sendKeys(strokes)) {
        qWarning("[JuxFocusUtils::pasteToFocusedInput] the paste keys could not be sent");
    }
}
