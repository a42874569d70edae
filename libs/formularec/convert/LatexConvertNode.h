#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <cstdint>

namespace LatexConvert {

// What a node of a parsed formula stands for; the generators switch on these numbers.
enum NodeKind : std::int32_t
{
    Sequence = 0,
    Literal = 1,
    Text = 2,
    Symbol = 3,
    Fraction = 4,
    Radical = 5,
    Scripts = 6,
    Group = 7,
    Delimited = 8,
    Environment = 9,
    Command = 10,
};

// One node of a parsed formula. `text` holds a Literal's or Text's characters, a Symbol's or
// Command's name, an Environment's name, or a Delimited node's two delimiters joined by U+001F.
struct JUXFORMULAREC_EXPORT Node
{
    Node() = default;
    Node(NodeKind k, const QString& t) : kind(k), text(t) {}

    NodeKind kind = Sequence;
    QString text;
    QVector<Node> children;
    QVector<Node> args;
    QVector<QVector<Node>> rows;
    bool hasSup = false;
    bool hasSub = false;
    QSharedPointer<Node> sup;
    QSharedPointer<Node> sub;
};

// The parser's cursor over the prepared text. `depth` bounds the parser's recursion.
struct ParseState
{
    QString text;
    int pos = 0;
    int depth = 0;
};

// Joins the two delimiters in the text of a Delimited node.
constexpr char16_t kDelimiterSeparator = 0x1f;

// Deepest nesting the parsers follow; what lies deeper is copied through literally.
constexpr int kMaxNestingDepth = 256;

} // namespace LatexConvert
