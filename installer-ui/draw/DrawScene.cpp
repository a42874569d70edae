#include "SceneElement.h"

#include "DrawContext.h"
#include "PathGeometryCache.h"
#include "../SharedState.h"

#include <cmath>

namespace juxui {

namespace {

struct CaptionRule
{
    const char16_t* caption;
    float width;  // 0: the element's
    float height; // 0: the element's
    bool centred;
};

void shadow(DrawContext& c, const SceneElement& e)
{
    const float a = e.shadowOpacity * 255.0f / 6.0f;
    for (int i = 10; i >= 1; --i) {
        const float d = i * e.shadowBlur / 20.0f;
        const auto alpha = static_cast<uint32_t>(a * (1.0f - i / 13.0f));
        c.roundedRect(e.shadowX - d, e.shadowY - d, e.width + 2 * d, e.height + 2 * d, (alpha << 24) | 0x0D1F40u,
                      d + 4);
    }
}

void caption(DrawContext& c, const SceneElement& e)
{
    const SharedState& s = state();
    const bool eastAsian = TextCatalogue::isEastAsian(s.currentLanguage);
    const std::u16string literal(e.caption);
    float w = e.width;
    float h = e.height;
    float size = e.fontSize;
    bool centred = false;
    static const CaptionRule rules[] = {
        {u"项目资料", 140, 0, false}, {u"工作文档", 165, 0, false}, {u"需要的内容", 145, 0, false},
        {u"窗口、控件、段落", 145, 0, false}, {u"智能框选", 160, 17, false}, {u"准备就绪", 140, 25, false},
        {u"记录屏幕上的一切", 155, 24, false}, {u"谢谢", 160, 0, true}, {u"已完成清理", 160, 0, true},
    };
    for (const CaptionRule& rule : rules) {
        if (literal == rule.caption) {
            w = rule.width ? rule.width : w;
            h = rule.height ? rule.height : h;
            centred = rule.centred;
        }
    }
    if (literal == u"紧贴边缘，分毫不差") {
        w = 168;
        h = eastAsian ? 21 : 24;
        size = eastAsian ? 14 : 11;
    } else if (literal == u"自动识别区域" && !eastAsian) {
        size = 8;
    }
    const float x = centred ? (e.width - 160) * 0.5f : 0.0f;
    c.text(s.catalogue.lookup(TextCatalogue::captionKey(literal)), x, 0, w, h, size, e.fill, false, centred ? 1 : 0,
           true);
}

void fillAndStroke(DrawContext& c, const SceneElement& e, bool round)
{
    cairo_t* cr = c.cairo();
    if (e.fill) {
        c.setColour(e.fill);
        cairo_fill_preserve(cr);
    }
    if (e.stroke) {
        c.setColour(e.stroke);
        cairo_set_line_width(cr, e.strokeWidth);
        cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(cr, 10);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

} // namespace

void DrawScene(DrawContext& c, const Scene& scene, float x, float y, float scale)
{
    cairo_t* cr = c.cairo();
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    for (const SceneElement& e : scene) {
        cairo_set_matrix(cr, &saved);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_matrix_t placement;
        cairo_matrix_init(&placement, e.m11, e.m12, e.m21, e.m22, e.dx, e.dy);
        cairo_transform(cr, &placement);
        if (e.shadowOpacity > 0) {
            shadow(c, e);
        }
        switch (e.kind) {
        case ScenePath:
            PathGeometryCache::appendTo(cr, e.path);
            fillAndStroke(c, e, (e.round & 0xFFu) != 0);
            break;
        case SceneEllipse:
            cairo_save(cr);
            cairo_translate(cr, e.width / 2, e.height / 2);
            cairo_scale(cr, e.width / 2 > 0 ? e.width / 2 : 1e-6, e.height / 2 > 0 ? e.height / 2 : 1e-6);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            fillAndStroke(c, e, false);
            break;
        case SceneCaption:
            caption(c, e);
            break;
        default:
            c.roundedRect(0, 0, e.width, e.height, e.fill, e.radius, e.stroke, e.strokeWidth);
            break;
        }
    }
    cairo_set_matrix(cr, &saved);
}

} // namespace juxui
