#pragma once

#include <QByteArray>

// A pass that redraws a rectangle of one texture into another: its vertex and pixel code
// (compiled kernels) and the initial contents of the pixel stage's constant block.
struct ShaderPassDesc
{
    QByteArray vertexShader;
    QByteArray pixelShader; // may be empty: nothing is drawn
    QByteArray constants;   // empty: no constant block
};
