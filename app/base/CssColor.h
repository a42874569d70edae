#pragma once

#include <QString>

#include <cstdint>

// A colour read from CSS text. alpha is 0.0-1.0; -1.0 marks a text that did not parse.
struct CssColor
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    float alpha = -1.0f;

    bool isValid() const { return alpha >= 0.0f; }
};

// Reads a CSS colour keyword, "#rgb", "#rrggbb", "#rrggbbaa", rgb()/rgba() or hsl()/hsla().
// Lenient: spaces and letter case are ignored and digits are not checked strictly.
CssColor ParseCssColor(QString text);
