#pragma once

#include "platform/kits/TypesetEngine.h"

#include <QList>

namespace velmo::test {

// A typesetting engine that draws every formula as a filled box whose width grows with the
// text: one em high, half an em wide per character, plus the inset. Records each request.
class FakeTypesetEngine : public velmo::kits::TypesetEngine
{
public:
    FakeTypesetEngine();
    ~FakeTypesetEngine() override;

    bool start() override;
    bool isRunning() const override { return running; }
    velmo::kits::TypesetResult typeset(const velmo::kits::TypesetRequest& request) override;
    // MathML of one <mi> holding the formula's text; Office Math of one run holding the MathML's
    // text. Both fail like typesetting for `rejectContaining`.
    velmo::kits::TypesetResult toMathML(const QString& latex, bool display) override;
    velmo::kits::TypesetResult toOmml(const QString& mathml) override;

    bool running = false;
    bool startable = true;
    int starts = 0;
    // Formulas containing this text fail as formulas; empty: none do.
    QString rejectContaining = QStringLiteral("\\undefined");
    // Formulas containing this text typeset but have no MathML; empty: all have.
    QString rejectMathMLContaining;
    // The next typesetting finds the engine gone.
    bool dieOnNextTypeset = false;
    QList<velmo::kits::TypesetRequest> requests;
};

} // namespace velmo::test
