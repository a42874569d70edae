#include "LaTeX.h"

#include "platform/kits/TeXRender.h"
#include "platform/kits/TypesetEngine.h"

#include <QString>

namespace tex {

namespace {

using velmo::kits::TypesetEngine;
using velmo::kits::TypesetResult;

QString toQString(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

void throwFailure(const TypesetResult& r)
{
    if (r.status == TypesetResult::Status::FormulaError) {
        throw ex_parse(r.error.toStdString());
    }
    throw ex_tex("the typesetting engine is not running");
}

} // namespace

void LaTeX::init()
{
    if (!TypesetEngine::instance().start()) {
        throw ex_tex("the typesetting engine cannot be started");
    }
}

bool LaTeX::isInited()
{
    return TypesetEngine::instance().isRunning();
}

TeXRender* LaTeX::parse(const std::wstring& latex, int width, float textSize, float lineSpace, color fg)
{
    const QString text = toQString(latex);
    if (text.size() > kMaxFormulaLength) {
        throw ex_parse("formula too long");
    }
    velmo::kits::TypesetRequest request;
    request.latex = text;
    request.em = textSize;
    request.width = width;
    request.lineSpace = lineSpace;
    // A thin margin, as the formula's own ink may reach past its box by a little.
    request.inset = qMax(1, qRound(textSize / 20.0f));
    request.maxSide = kMaxPictureSide;
    const TypesetResult r = TypesetEngine::instance().typeset(request);
    if (r.status != TypesetResult::Status::Done) {
        throwFailure(r);
    }
    if (r.picture.width > kMaxPictureSide || r.picture.height > kMaxPictureSide) {
        throw ex_parse("formula too large");
    }
    auto* render = new TeXRender(r.picture);
    render->setForeground(fg);
    return render;
}

std::string LaTeX::toMathML(const std::wstring& latex)
{
    const QString text = toQString(latex);
    if (text.size() > kMaxFormulaLength) {
        throw ex_parse("formula too long");
    }
    const TypesetResult r = TypesetEngine::instance().toMathML(text, true);
    if (r.status != TypesetResult::Status::Done) {
        throwFailure(r);
    }
    return r.mathml.toStdString();
}

} // namespace tex
