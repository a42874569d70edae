#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <string>

class QPainter;

namespace tex {
class TeXRender;
}

// One LaTeX formula with its typeset form. Texts that are plainly incomplete (unbalanced
// brackets, open or unmatched environments) are refused before they reach the kit, so an edit in
// progress never replaces a good rendering with a broken one. GUI thread only.
class JUXFORMULAREC_EXPORT JuxFormulaRender : public QObject
{
    Q_OBJECT

public:
    explicit JuxFormulaRender(QObject* parent = nullptr, QString latex = QString());
    ~JuxFormulaRender() override;

    // True when the formula is in place (new or unchanged); false leaves everything as it was.
    bool setLatexFormula(const QString& latex);
    // Typesets the stored text again, at the current pixel ratio.
    bool refreshRender();
    // Paints the formula at the painter's origin in the pen's colour.
    void render(QPainter* painter);
    // Whole pixels; -1 x -1 without a typeset formula.
    QSize renderSize() const;
    double pixelRatio() const { return mPixelRatio; }
    // Takes effect at the next typesetting.
    void setPixelRatio(double ratio) { mPixelRatio = ratio; }
    // Writes the formula, black and with its glyphs as outlines, as an SVG file; the file is
    // replaced only when the drawing is complete. False when nothing was written.
    // False, with what failed and where in `failure` when it was the file, when nothing was written.
    bool renderToSvg(const QString& path, QString* failure = nullptr) const;
    tex::TeXRender* getTeXRender() const { return mTeXRender; }
    QString latexFormula() const { return mLatexFormula; }
    std::wstring qStringToWString(const QString& text) const;

    // The text with insignificant spaces removed (kept inside text-command arguments).
    static QString compactFormulaSpaces(const QString& latex);
    // Whether the textual checks let the text through to the kit.
    static bool passesTextualChecks(const QString& candidate);

signals:
    void sigLatexFormulaAboutToChange();
    void sigLatexFormulaChanged();

private:
    static bool ensureLatexKitInitialized();

    QString mLatexFormula;
    tex::TeXRender* mTeXRender = nullptr;
    double mPixelRatio = 1.0;
};
