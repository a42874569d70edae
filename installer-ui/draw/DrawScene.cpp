#include "SceneElement.h"

#include "DrawContext.h"
#include "PathGeometryCache.h"
#include "TextRenderer.h"
#include "../SharedState.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

namespace {

void drawElements(DrawContext& c, const Scene& scene, float x, float y, float scale)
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

// The large scenes hold dozens of turned shapes and three wide shadows; painting them on every
// frame costs more than half a frame interval at 192 dpi. They only change with the scale and
// the caption texts, so each is drawn once into a layer and composited from then on.
class SceneLayers
{
public:
    static SceneLayers& instance()
    {
        static SceneLayers layers;
        return layers;
    }

    ~SceneLayers() { clear(); }

    // False when the layer cannot be used (turned target, no memory): the caller draws directly.
    bool paint(DrawContext& c, const Scene& scene, float x, float y, float scale)
    {
        cairo_t* cr = c.cairo();
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        if (m.xy != 0 || m.yx != 0) {
            return false;
        }
        Key key {&scene, x, y, scale, m.xx, m.yy, m.x0, m.y0, captions(scene)};
        auto found = m_layers.find(key);
        if (found == m_layers.end()) {
            if (m_layers.size() >= kLimit) {
                clear();
            }
            Layer layer = make(scene, x, y, scale, m);
            if (!layer.surface) {
                return false;
            }
            found = m_layers.emplace(std::move(key), layer).first;
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, found->second.surface, found->second.left, found->second.top);
        cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }

    void clear()
    {
        for (auto& item : m_layers) {
            cairo_surface_destroy(item.second.surface);
        }
        m_layers.clear();
    }

private:
    static constexpr size_t kLimit = 16;
    using Key = std::tuple<const Scene*, float, float, float, double, double, double, double, WString>;
    struct Layer
    {
        cairo_surface_t* surface = nullptr;
        double left = 0;
        double top = 0;
    };

    static WString captions(const Scene& scene)
    {
        const SharedState& s = state();
        WString joined = s.currentLanguage;
        for (const SceneElement& e : scene) {
            if (e.kind == SceneCaption) {
                joined += u'\n' + s.catalogue.lookup(TextCatalogue::captionKey(e.caption));
            }
        }
        return joined;
    }

    // Device bounds of everything the scene can touch: each box grown by its shadow, stroke and
    // the widest caption box, through its placement.
    static Layer make(const Scene& scene, float x, float y, float scale, const cairo_matrix_t& m)
    {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const SceneElement& e : scene) {
            const double grow = e.shadowBlur / 2 + std::fabs(e.shadowX) + std::fabs(e.shadowY) + e.strokeWidth + 4;
            const double w = e.kind == SceneCaption ? std::max(e.width, 170.0f) : e.width;
            const double h = e.kind == SceneCaption ? std::max(e.height, 30.0f) : e.height;
            const double left = e.kind == SceneCaption ? std::min(0.0, (e.width - 160) * 0.5) : 0.0;
            for (double cx : {left - grow, w + grow}) {
                for (double cy : {-grow, h + grow}) {
                    const double px = x + scale * (cx * e.m11 + cy * e.m21 + e.dx);
                    const double py = y + scale * (cx * e.m12 + cy * e.m22 + e.dy);
                    x0 = std::min(x0, m.xx * px + m.x0);
                    x1 = std::max(x1, m.xx * px + m.x0);
                    y0 = std::min(y0, m.yy * py + m.y0);
                    y1 = std::max(y1, m.yy * py + m.y0);
                }
            }
        }
        Layer layer;
        layer.left = std::floor(std::min(x0, x1));
        layer.top = std::floor(std::min(y0, y1));
        const double width = std::ceil(std::max(x0, x1)) - layer.left;
        const double height = std::ceil(std::max(y0, y1)) - layer.top;
        if (!(width >= 1 && height >= 1 && width * height <= 16000000.0)) {
            return {};
        }
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return {};
        }
        {
            DrawContext layerContext(surface, 1.0f);
            cairo_t* cr = layerContext.cairo();
            cairo_identity_matrix(cr);
            cairo_translate(cr, -layer.left, -layer.top);
            cairo_transform(cr, &m);
            drawElements(layerContext, scene, x, y, scale);
        }
        cairo_surface_flush(surface);
        layer.surface = surface;
        return layer;
    }

    std::map<Key, Layer> m_layers;
};

} // namespace

void DrawScene(DrawContext& c, const Scene& scene, float x, float y, float scale)
{
    // Still renderings draw directly, so every caption that does not fit is reported.
    if (!TextRenderer::instance().stillRendering() && SceneLayers::instance().paint(c, scene, x, y, scale)) {
        return;
    }
    drawElements(c, scene, x, y, scale);
}

void ReleaseSceneLayers()
{
    SceneLayers::instance().clear();
}

} // namespace juxui
