#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>

// Whether `markup` is one well-formed XML element named `localName` in `nameSpace`, with nothing
// but white space and comments around it, every prefix declared inside it: a fragment that can be
// put into another document as it stands. No declaration, DTD, entity reference or processing
// instruction; nothing longer than `maxLength` UTF-16 units.
JUXFORMULAREC_EXPORT bool isSingleXmlElement(const QString& markup, const QString& nameSpace, const QString& localName,
                                             int maxLength);
