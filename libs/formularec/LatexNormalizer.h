#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>
#include <QVector>

#include <cstdint>

enum class LatexTokenKind : std::int32_t
{
    Command = 0,
    ControlSymbol = 1,
    GroupOpen = 2,
    GroupClose = 3,
    Space = 4,
    Newline = 5,
    Comment = 6,
    Verbatim = 7,
    Char = 8,
};

struct LatexToken
{
    LatexTokenKind kind = LatexTokenKind::Char;
    QString text;
};

enum class LatexArgMode : std::int32_t
{
    Math = 0,
    Text = 1,
    Raw = 2,
    Url = 3,
};

struct LatexCommandSpec
{
    QVector<LatexArgMode> mandatoryModes;
    QVector<LatexArgMode> optionalModes;
    bool acceptsStar = false;
};

// The tokens of a LaTeX text, each holding its exact characters.
JUXFORMULAREC_EXPORT QVector<LatexToken> tokenizeLatex(const QString& latex);

// Removes the white space of a LaTeX formula that does not change its meaning; text arguments,
// literal arguments, comments, verbatim text and line breaks keep theirs. Safe on any thread.
JUXFORMULAREC_EXPORT QString normalizeLatexSpaces(const QString& latex);
