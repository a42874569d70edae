#pragma once

#include "widget/JuxWidgetGlobal.h"

class QObject;

// What a window makes at its first use and keeps for the next (a pin's menu entries, a panel
// of its bar) holds its texts in the language it was made in. Marked here, it is deleted when
// the interface language changes, and the owner makes it again, in the new language, when it is
// next needed: every such keeper holds it through a QPointer.
namespace LanguageRemade {

// `object` goes at the next change of language.
JUXWIDGET_EXPORT void mark(QObject* object);
// Deletes every marked object below `owner` (its children, theirs ...); called from the owner's
// QEvent::LanguageChange.
JUXWIDGET_EXPORT void dropMarked(QObject* owner);

} // namespace LanguageRemade
