#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_TYPESET_EXPORT Q_DECL_EXPORT
#else
#define VELMO_TYPESET_EXPORT Q_DECL_IMPORT
#endif

namespace velmo::kits {

// One formula to typeset: `em` pixels to the em, the width and line space of the formula's box.
struct TypesetRequest
{
    QString latex;
    double em = 20.0;
    int width = 400;
    double lineSpace = 0.0;
    int inset = 1; // blank pixels around the formula, inside its size
    int maxSide = 16384; // a larger picture is refused
};

// A typeset formula as SVG, every glyph a path, in the colour "currentColor". `svg` is the whole
// picture; `main` plus `pieces` are the same picture for painters without nested viewports:
// each piece is drawn over the whole picture, clipped to `clip` (in viewBox units).
struct TypesetPicture
{
    struct Piece
    {
        QRectF clip;
        QByteArray svg;
    };
    int width = 0;
    int height = 0;
    QByteArray svg;
    QByteArray main;
    QVector<Piece> pieces;
};

struct TypesetResult
{
    enum class Status
    {
        Done,
        FormulaError, // the formula cannot be typeset; the engine is fine
        EngineDown,   // the engine is not running (never started, died or was killed)
    };
    Status status = Status::EngineDown;
    QString error;
    TypesetPicture picture;
    QByteArray mathml;
    QByteArray omml;
};

// The formula typesetting service. On Linux: MathJax in a Node.js worker beside the program
// (MathJaxWorker). Tests put a fake in its place.
class VELMO_TYPESET_EXPORT TypesetEngine
{
public:
    virtual ~TypesetEngine();

    static TypesetEngine& instance();
    // The caller keeps ownership of the fake; nullptr restores the real backend.
    static void setBackendForTest(TypesetEngine* fake);

    // Starts the engine unless it runs; false when it cannot be started.
    virtual bool start() = 0;
    virtual bool isRunning() const = 0;
    virtual TypesetResult typeset(const TypesetRequest& request) = 0;
    // MathML of a LaTeX formula (in `mathml`), as a display formula or inline in text.
    virtual TypesetResult toMathML(const QString& latex, bool display) = 0;
    // Office Math (OMML, Word's formula markup) of a MathML formula (in `omml`).
    virtual TypesetResult toOmml(const QString& mathml) = 0;
};

} // namespace velmo::kits
