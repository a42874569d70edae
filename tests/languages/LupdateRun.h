#pragma once

#include "TsCatalogue.h"

#include <QString>
#include <QStringList>

struct LupdateResult
{
    TsCatalogue catalogue;
    // What lupdate said about the sources: a text it could not place in a context, a context it
    // had to guess; each such text is missing from the files or shown untranslated.
    QStringList warnings;
    // Why lupdate did not run; empty when it did.
    QString error;
};

// The texts lupdate finds in `inputs` (folders and files), written to a file in `workFolder`.
LupdateResult runLupdate(const QString& lupdate, const QStringList& arguments, const QStringList& inputs,
                         const QString& workFolder);

// Texts written literally but translated in a context held by a variable ("translate(context,
// \"Save\")"): lupdate skips them without a word, so no language file ever holds them. One
// "file:line" per such call in the C++ sources below `folder`.
QStringList textsInComputedContexts(const QString& folder);
