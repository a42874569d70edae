// The seven illustrations as constant element tables, built once. The logo mark's glyph and
// wings and the brush are our own outlines, drawn within the bounds the pages expect.
#include "SceneElement.h"

#include "../WideText.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <utility>

namespace juxui {

namespace {

// Path texts made at start-up live as long as the library.
const char16_t* keep(const std::string& ascii)
{
    static std::deque<WString> texts;
    texts.push_back(WideText::fromAscii(ascii));
    return texts.back().c_str();
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// A shape given in unit coordinates (commands with points in 0..1), scaled to w x h.
const char16_t* scaledPath(std::initializer_list<std::pair<char, std::initializer_list<double>>> commands, double w,
                           double h)
{
    std::string text;
    for (const auto& command : commands) {
        text += command.first;
        bool across = true;
        for (double value : command.second) {
            text += ' ' + number(value * (across ? w : h));
            across = !across;
        }
        text += ' ';
    }
    return keep(text);
}

const char16_t* glyphPath(double w, double h)
{
    return scaledPath({{'M', {0, 0}}, {'L', {0.3, 0}}, {'L', {0.5, 0.62}}, {'L', {0.7, 0}}, {'L', {1, 0}},
                       {'L', {0.64, 1}}, {'L', {0.36, 1}}, {'Z', {}}},
                      w, h);
}

const char16_t* lowerWingPath(double w, double h)
{
    return scaledPath({{'M', {0, 1}}, {'C', {0, 0.4, 0.4, 0, 1, 0}}, {'C', {0.9, 0.55, 0.55, 1, 0, 1}}, {'Z', {}}}, w,
                      h);
}

const char16_t* upperWingPath(double w, double h)
{
    return scaledPath({{'M', {1, 0}}, {'C', {1, 0.6, 0.6, 1, 0, 1}}, {'C', {0.1, 0.45, 0.45, 0, 1, 0}}, {'Z', {}}}, w,
                      h);
}

const char16_t* roundedSquarePath(double size)
{
    const double r = size * 22.125 / 87.0;
    const double k = r * 0.44772; // 1 - 0.55228: the control points of a quarter circle
    const double s = size;
    return keep("M " + number(r) + " 0 L " + number(s - r) + " 0 C " + number(s - k) + " 0 " + number(s) + " "
                + number(k) + " " + number(s) + " " + number(r) + " L " + number(s) + " " + number(s - r) + " C "
                + number(s) + " " + number(s - k) + " " + number(s - k) + " " + number(s) + " " + number(s - r) + " "
                + number(s) + " L " + number(r) + " " + number(s) + " C " + number(k) + " " + number(s) + " 0 "
                + number(s - k) + " 0 " + number(s - r) + " L 0 " + number(r) + " C 0 " + number(k) + " "
                + number(k) + " 0 " + number(r) + " 0 Z");
}

class SceneBuilder
{
public:
    SceneBuilder& turn(int degrees)
    {
        const double radians = degrees * M_PI / 180.0;
        m_cos = static_cast<float>(std::round(std::cos(radians) * 100000) / 100000);
        m_sin = static_cast<float>(std::round(std::sin(radians) * 100000) / 100000);
        return *this;
    }

    SceneElement& add(int32_t kind, float x, float y, float w, float h)
    {
        SceneElement e;
        e.kind = kind;
        e.m11 = m_cos;
        e.m12 = m_sin;
        e.m21 = -m_sin;
        e.m22 = m_cos;
        e.dx = x;
        e.dy = y;
        e.width = w;
        e.height = h;
        m_scene.push_back(e);
        return m_scene.back();
    }

    SceneElement& rect(float x, float y, float w, float h, float radius, uint32_t fill)
    {
        SceneElement& e = add(SceneRoundedRect, x, y, w, h);
        e.radius = radius;
        e.fill = fill;
        return e;
    }

    SceneElement& path(const char16_t* text, float x, float y, float w, float h, uint32_t fill, uint32_t stroke,
                       float width, bool round)
    {
        SceneElement& e = add(ScenePath, x, y, w, h);
        e.path = text;
        e.fill = fill;
        e.stroke = stroke;
        e.strokeWidth = width;
        e.round = round ? 1 : 0;
        return e;
    }

    SceneElement& caption(const char16_t* literal, float x, float y, float w, float h, float size, uint32_t colour)
    {
        SceneElement& e = add(SceneCaption, x, y, w, h);
        e.caption = literal;
        e.fontSize = size;
        e.fill = colour;
        return e;
    }

    static void shadow(SceneElement& e, float x, float y, float blur, float opacity)
    {
        e.shadowX = x;
        e.shadowY = y;
        e.shadowBlur = blur;
        e.shadowOpacity = opacity;
    }

    // A sheet of grid paper with a line every 18 units from its edge, all sharing one turn.
    SceneBuilder& grid(int degrees, float x, float y, float w, float h, float radius, int across, int down,
                       float lineWidth, uint32_t lineFill = 0, float shadowY = 0, float blur = 0, float opacity = 0)
    {
        turn(degrees);
        shadow(rect(x, y, w, h, radius, 0xFFE6EEFC), 0, shadowY, blur, opacity);
        const char16_t* vertical = keep("M 0 0 L 0 " + number(h));
        const char16_t* horizontal = keep("M 0 0 L " + number(w) + " 0");
        for (int i = 0; i < across; ++i) {
            path(vertical, x + m_cos * 18 * i, y + m_sin * 18 * i, 0, h, lineFill, 0xFFCDDCF3, lineWidth, false);
        }
        for (int i = 0; i < down; ++i) {
            path(horizontal, x - m_sin * 18 * i, y + m_cos * 18 * i, w, 0, lineFill, 0xFFCDDCF3, lineWidth, false);
        }
        return *this;
    }

    struct LogoCopy
    {
        float square, sx, sy;
        float glyphW, glyphH, gx, gy, gx2;
        float lowW, lowH, lowX, lowY;
        float upW, upH, upX, upY;
    };

    void logo(const LogoCopy& l)
    {
        path(roundedSquarePath(l.square), l.sx, l.sy, l.square, l.square, 0xFFFFFFFF, 0, 0, false);
        const char16_t* glyph = glyphPath(l.glyphW, l.glyphH);
        path(glyph, l.gx, l.gy, l.glyphW, l.glyphH, 0xFF3388FF, 0, 0, false);
        path(glyph, l.gx2, l.gy, l.glyphW, l.glyphH, 0xFF3388FF, 0, 0, false);
        path(lowerWingPath(l.lowW, l.lowH), l.lowX, l.lowY, l.lowW, l.lowH, 0x593388FF, 0, 0, false);
        path(upperWingPath(l.upW, l.upH), l.upX, l.upY, l.upW, l.upH, 0x593388FF, 0, 0, false);
    }

    Scene take() { return std::move(m_scene); }

private:
    Scene m_scene;
    float m_cos = 1;
    float m_sin = 0;
};

constexpr uint32_t kAccent = 0xFF3388FF;
constexpr uint32_t kInk = 0xFF172B45;
constexpr uint32_t kGrey = 0xFF7B8CA3;

Scene makeLogoMark()
{
    SceneBuilder b;
    b.logo({87, 4.125f, 4.125f, 36.54f, 44.37f, 29.3547f, 25.875f, 29.3545f, 35.7649f, 30.4501f, 10.2153f, 54.5848f,
            35.5797f, 30.45f, 49.4555f, 10.2149f});
    return b.take();
}

const char16_t* kBristleDown = u"M 2.2083332538604736 8.833333015441895 L 0 0";
const char16_t* kBristleUp = u"M 0 8.833333015441895 L 2.2083332538604736 0";

Scene makeWelcome()
{
    SceneBuilder b;
    b.grid(-7, 416, 108, 215, 221, 3, 12, 13, 0.6f, 0xFF000000, 7, 15, 0.07f);
    b.turn(3);
    SceneBuilder::shadow(b.rect(389, 123, 260, 228, 4, 0xFFFFFFFF), 0, 8, 18, 0.1f);
    b.path(u"M 5 0 L 0 0 L 0 11 L 8 11 L 8 3 M 5 0 L 8 3 M 5 0 L 5 3 L 8 3 M 2 5.5 L 6 5.5 M 2 8 L 6 8", 403.247f,
           137.766f, 8, 11, 0, kGrey, 1.1f, true);
    b.caption(u"项目资料", 421.327f, 136.711f, 40, 15, 10, kGrey);
    b.path(u"M 0 3 L 7 3 M 17 0 L 23 6 M 23 0 L 17 6", 605.759f, 152.385f, 23, 6, 0, 0xFFAAB8CB, 1.1f, false);
    b.rect(399.047f, 160.577f, 236, 1, 0, 0xFFDDE5F0);
    b.rect(398.576f, 169.565f, 38, 159, 2, 0xFFF1F5FB);
    b.path(u"M 0 2.5 L 0 0 L 5 0 L 7 2 L 14 2 L 14 10.5 L 0 10.5 L 0 2.5 Z", 409.905f, 182.676f, 14, 10.5f, 0,
           0xFF91A7C2, 1.1f, false);
    b.rect(405.47f, 209.981f, 20, 4, 2, 0xFFCFDBEB);
    b.rect(404.214f, 233.948f, 20, 16, 2, 0xFFDDEAFF);
    b.rect(402.958f, 257.915f, 20, 4, 2, 0xFFCFDBEB);
    b.rect(401.702f, 281.883f, 20, 4, 2, 0xFFCFDBEB);
    b.caption(u"工作文档", 453.448f, 173.442f, 40, 15, 10, kGrey);
    b.rect(452.454f, 192.416f, 146, 4, 1, 0xFFDDE5F0);
    SceneElement& frame = b.rect(448.568f, 209.236f, 181, 112, 2, 0xFFEAF2FF);
    frame.stroke = kAccent;
    frame.strokeWidth = 1.5f;
    b.caption(u"需要的内容", 460.295f, 233.883f, 65, 20, 13, kInk);
    b.caption(u"窗口、控件、段落", 458.881f, 260.846f, 80, 15, 10, kAccent);
    b.rect(457.73f, 282.816f, 145, 4, 1, 0xFFAFC8ED);
    b.rect(457.154f, 293.801f, 102, 4, 1, 0xFFC7D9F3);
    for (auto corner : {std::pair<float, float> {445.73f, 206.083f}, {626.482f, 215.556f}, {439.868f, 317.929f},
                        {620.62f, 327.402f}}) {
        SceneElement& handle = b.rect(corner.first, corner.second, 6, 6, 1, 0xFFFFFFFF);
        handle.stroke = kAccent;
        handle.strokeWidth = 1.2f;
    }
    SceneElement& chip = b.rect(494.03f, 201.605f, 94, 25, 4, 0xFFFFFFFF);
    chip.stroke = kAccent;
    chip.strokeWidth = 1;
    b.path(u"M 3 0 L 0 0 L 0 3 M 8 0 L 11 0 L 11 3 M 0 8 L 0 11 L 3 11 M 8 11 L 11 11 L 11 8", 502.651f, 209.066f, 11,
           11, 0, kAccent, 1.1f, true);
    b.path(u"M 0 1.8000001907348633 L 1.700000286102295 3.5 L 5.200000286102295 0", 505.554f, 212.923f, 5.2f, 3.5f, 0,
           kAccent, 1.1f, true);
    b.caption(u"自动识别区域", 519.733f, 207.958f, 60, 15, 10, kAccent);
    b.path(u"M 0 0 L 20 16 L 10 17 L 6 27 L 0 0 Z", 600.011f, 300.286f, 20, 27, 0xFFFFFFFF, kAccent, 1.5f, false);
    b.turn(5).rect(476, 116, 85, 24, 0, 0xB8D8C9A0);
    b.turn(-4);
    SceneBuilder::shadow(b.rect(371, 346, 190, 60, 2, 0xFFFFF5CF), 0, 5, 12, 0.07f);
    b.caption(u"智能框选", 385.594f, 354.001f, 40, 15, 10, kAccent);
    b.caption(u"紧贴边缘，分毫不差", 386.989f, 373.953f, 126, 21, 14, kInk);
    b.turn(0).path(u"M 12.124356269836426 0 L 12.124356269836426 8 M 24.24871063232422 7 L 17.320507049560547 11 M "
                   u"24.24871063232422 21 L 17.320507049560547 17 M 0 7 L 6.928203105926514 11 M 0 21 L "
                   u"6.928203105926514 17",
                   633.876f, 100, 24.2487f, 21, 0, kAccent, 2, true);
    return b.take();
}

Scene makeComplete()
{
    SceneBuilder b;
    b.grid(-5, 455, 104, 193, 184, 2, 11, 11, 0.65f);
    b.turn(4);
    SceneBuilder::shadow(b.rect(421, 123, 220, 194, 4, 0xFFFFFFFF), 0, 8, 22, 0.09f);
    SceneElement& frame = b.rect(446.979f, 152.885f, 164, 105, 2, 0xFFEAF2FF);
    frame.stroke = kAccent;
    frame.strokeWidth = 1.2f;
    for (auto corner : {std::pair<float, float> {444.195f, 149.683f}, {607.796f, 161.123f}, {436.871f, 254.427f},
                        {600.471f, 265.867f}}) {
        SceneElement& handle = b.rect(corner.first, corner.second, 6, 6, 1, 0xFFFFFFFF);
        handle.stroke = kAccent;
        handle.strokeWidth = 1;
    }
    b.logo({52.5625f, 500.697f, 180.191f, 22.0762f, 26.8069f, 514.986f, 194.363f, 514.986f, 21.608f, 18.3969f,
            502.241f, 210.859f, 21.4961f, 18.3969f, 527.761f, 185.772f});
    b.caption(u"准备就绪", 487.279f, 279.003f, 48, 18, 12, 0xFF205FC0);
    b.rect(579.062f, 242.317f, 46, 46, 23, kAccent);
    b.path(u"M 0 6 L 4 10 L 14 0", 593.837f, 260.391f, 14, 10, 0, 0xFFFFFFFF, 1.65f, true);
    b.rect(492, 104, 82, 20, 0, 0xA6D8C9A0);
    b.turn(-3).rect(434, 320, 180.285f, 37.4868f, 2, 0xFFFFF5CF);
    b.caption(u"记录屏幕上的一切", 450, 326.443f, 104, 20, 13, kInk);
    return b.take();
}

Scene makeInstalling()
{
    SceneBuilder b;
    b.grid(-5, 489, 90, 159, 149, 2, 9, 9, 0.65f);
    b.turn(4);
    SceneBuilder::shadow(b.rect(464, 109, 174, 138, 4, 0xFFFFFFFF), 0, 5, 16, 0.08f);
    b.logo({43.5f, 483.681f, 129.485f, 18.27f, 22.185f, 495.507f, 141.214f, 495.507f, 17.8825f, 15.225f, 484.959f,
            154.866f, 17.7899f, 15.225f, 506.079f, 134.104f});
    b.caption(u"Velmo", 540.924f, 141.445f, 45, 23, 15, kInk);
    b.rect(478.161f, 193.193f, 130, 5, 2, 0xFFCDDCF3);
    b.rect(476.976f, 210.152f, 89, 5, 2, 0xFFE0E8F5);
    b.rect(589.491f, 221.027f, 30, 30, 15, kAccent);
    b.path(u"M 0 3.75 L 10.5 3.75 M 10.5 3.75 L 6.75 0 M 10.5 3.75 L 6.75 7.5", 598.433f, 232.929f, 10.5f, 7.5f, 0,
           0xFFFFFFFF, 1.2375f, false);
    return b.take();
}

Scene makeUninstalling()
{
    SceneBuilder b;
    b.grid(-5, 498, 96, 144, 144, 2, 8, 8, 0.65f);
    b.turn(4);
    SceneBuilder::shadow(b.rect(470, 116, 169, 132, 4, 0xFFFFFFFF), 0, 6, 20, 0.07f);
    b.logo({46.2188f, 492.445f, 141.82f, 19.4119f, 23.5716f, 505.01f, 154.281f, 505.009f, 19.0001f, 16.1766f,
            493.803f, 168.787f, 18.9017f, 16.1766f, 516.242f, 146.727f});
    b.path(u"M 0 4.583333492279053 L 12.833333015441895 4.583333492279053 M 12.833333015441895 4.583333492279053 L "
           u"8.249999795641218 0 M 12.833333015441895 4.583333492279053 L 8.249999795641218 9.166666984558105",
           558.122f, 168.692f, 12.8333f, 9.16667f, 0, 0xFF66768A, 1.5125f, true);
    b.path(u"M 0 3 L 18 3 M 6 3 L 6 0 L 12 0 L 12 3 M 2 3 L 3 18 L 15 18 L 16 3 M 6 7 L 6 14 M 12 7 L 12 14",
           588.703f, 167.406f, 18, 18, 0, kAccent, 1.65f, true);
    b.rect(486.317f, 212.373f, 122, 5, 2, 0xFFCDDCF3);
    return b.take();
}

// The sweeping brush: two bristle strokes, the handle and the head, stroked only.
void brush(SceneBuilder& b, std::pair<float, float> bristle, std::pair<float, float> body, std::pair<float, float> head,
           std::pair<float, float> second)
{
    const float width = 3.64375f;
    b.path(kBristleDown, bristle.first, bristle.second, 2.20833f, 8.83333f, 0, kAccent, width, true);
    b.path(scaledPath({{'M', {1, 0}}, {'L', {0.3, 0.85}}, {'L', {0, 1}}}, 35.3333, 26.5), body.first, body.second,
           35.3333f, 26.5f, 0, kAccent, width, true);
    b.path(scaledPath({{'M', {0.15, 0}}, {'L', {0.85, 0}}, {'C', {1, 0.35, 0.95, 0.75, 0.8, 1}}, {'L', {0.2, 1}},
                       {'C', {0.05, 0.75, 0, 0.35, 0.15, 0}}, {'Z', {}}},
                      39.7523, 17.6667),
           head.first, head.second, 39.7523f, 17.6667f, 0, kAccent, width, true);
    b.path(kBristleUp, second.first, second.second, 2.20833f, 8.83333f, 0, kAccent, width, true);
}

SceneBuilder uninstalledBase()
{
    SceneBuilder b;
    b.grid(-5, 480, 97, 163, 160, 2, 10, 9, 0.65f);
    b.turn(4);
    SceneBuilder::shadow(b.rect(446, 118, 192, 161, 4, 0xFFFFFFFF), 0, 6, 18, 0.08f);
    return b;
}

Scene makeUninstalled()
{
    SceneBuilder b = uninstalledBase();
    brush(b, {541.969f, 218.964f}, {520.201f, 182.022f}, {516.148f, 208.303f}, {526.548f, 217.885f});
    return b.take();
}

Scene makeCleanup()
{
    SceneBuilder b = uninstalledBase();
    brush(b, {540.876f, 196.56f}, {519.108f, 159.618f}, {515.056f, 185.899f}, {525.455f, 195.481f});
    b.caption(u"已完成清理", 503.395f, 230, 65, 20, 13, kInk);
    return b.take();
}

} // namespace

const Scene& LogoMark()
{
    static const Scene scene = makeLogoMark();
    return scene;
}

const Scene& WelcomeScene()
{
    static const Scene scene = makeWelcome();
    return scene;
}

const Scene& CompleteScene()
{
    static const Scene scene = makeComplete();
    return scene;
}

const Scene& InstallingScene()
{
    static const Scene scene = makeInstalling();
    return scene;
}

const Scene& UninstallingScene()
{
    static const Scene scene = makeUninstalling();
    return scene;
}

const Scene& UninstalledScene()
{
    static const Scene scene = makeUninstalled();
    return scene;
}

const Scene& CleanupScene()
{
    static const Scene scene = makeCleanup();
    return scene;
}

} // namespace juxui
