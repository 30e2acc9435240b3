/*
 * Turns outlines into triangles with soft edges. An outline is first cleaned into a ring of points
 * with outward normals; fans and bands then place copies of that ring at offsets along the normals
 * and append vertices and indices. The soft edge comes from alpha running to 0 across the
 * outermost band. Shapes pile up in the same two vectors, in the order they were added, and stay
 * there after draw until clear empties both.
 */
#include "platform/mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kFeather = 0.5;  // half the width of the soft edge
// The longest a corner normal may grow, so that a very sharp corner does not shoot out into a long
// spike.
constexpr double kMaxMiter = 4;

// Keeps red, green and blue, so the edge fades out without darkening as it would towards
// transparent black.
SDL_Color transparent(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

SDL_Color faded(SDL_Color c, double factor) {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * std::clamp(factor, 0.0, 1.0)))};
}

runtime::Vec2 at(runtime::Vec2 p, runtime::Vec2 n, double d) {
    return {p.x + n.x * d, p.y + n.y * d};
}

}  // namespace

// Gives an empty ring for an outline that cannot be drawn: a point that is not finite, fewer than
// three distinct points, or no area. Callers test for that before they add vertices.
Mesh::Ring Mesh::ring(std::span<const runtime::Vec2> outline) {
    Ring r;
    for (runtime::Vec2 p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        // A repeated point would make an edge of length zero, and the normals below divide by that
        // length.
        if (!r.points.empty() && std::abs(p.x - r.points.back().x) < 1e-9 &&
            std::abs(p.y - r.points.back().y) < 1e-9) {
            continue;
        }
        r.points.push_back(p);
    }
    // The last point joins back to the first, so an outline that repeats its start at the end
    // needs the same care.
    while (r.points.size() > 1 && std::abs(r.points.front().x - r.points.back().x) < 1e-9 &&
           std::abs(r.points.front().y - r.points.back().y) < 1e-9) {
        r.points.pop_back();
    }
    std::size_t n = r.points.size();
    if (n < 3) return {};
    // The sum is twice the signed area, positive when the points run clockwise on a screen with y
    // pointing down. Its sign turns the normals outward for either direction.
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const runtime::Vec2& a = r.points[i];
        const runtime::Vec2& b = r.points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-12) return {};
    double side = area > 0 ? 1 : -1;
    std::vector<runtime::Vec2> edgeNormals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const runtime::Vec2& a = r.points[i];
        const runtime::Vec2& b = r.points[(i + 1) % n];
        double dx = b.x - a.x;
        double dy = b.y - a.y;
        double length = std::hypot(dx, dy);
        edgeNormals[i] = {side * dy / length, -side * dx / length};
    }
    r.normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        runtime::Vec2 before = edgeNormals[(i + n - 1) % n];
        runtime::Vec2 after = edgeNormals[i];
        runtime::Vec2 sum{before.x + after.x, before.y + after.y};
        double length = std::hypot(sum.x, sum.y);
        // Opposite normals cancel where the outline doubles back; there is no direction between
        // them, so the next edge's normal serves.
        if (length < 1e-9) {
            r.normals[i] = after;
            continue;
        }
        runtime::Vec2 unit{sum.x / length, sum.y / length};
        // Lengthening by 1 / cosHalf moves both edges by the full offset. At a square corner
        // cosHalf is about 0.707 and the normal becomes 1.414 long.
        double cosHalf = unit.x * after.x + unit.y * after.y;
        double miter = cosHalf > 1 / kMaxMiter ? 1 / cosHalf : kMaxMiter;
        r.normals[i] = {unit.x * miter, unit.y * miter};
    }
    return r;
}

int Mesh::vertex(runtime::Vec2 p, SDL_Color c) {
    vertices_.push_back(
        SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0.0f, 0.0f}});
    return static_cast<int>(vertices_.size() - 1);
}

void Mesh::band(const Ring& r, double from, SDL_Color fromColor, double to, SDL_Color toColor) {
    std::size_t n = r.points.size();
    int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        vertex(at(r.points[i], r.normals[i], from), fromColor);
        vertex(at(r.points[i], r.normals[i], to), toColor);
    }
    // Point i owns two vertices, first + 2i at `from` and the next one at `to`. Two triangles join
    // them to the following point's pair, and the modulo closes the ring.
    for (std::size_t i = 0; i < n; ++i) {
        int a = first + static_cast<int>(2 * i);
        int b = first + static_cast<int>(2 * ((i + 1) % n));
        indices_.insert(indices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

void Mesh::fan(runtime::Vec2 center, SDL_Color centerColor, const Ring& r, double offset,
               SDL_Color rimColor) {
    std::size_t n = r.points.size();
    int middle = vertex(center, centerColor);
    int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) vertex(at(r.points[i], r.normals[i], offset), rimColor);
    for (std::size_t i = 0; i < n; ++i) {
        indices_.insert(indices_.end(), {middle, first + static_cast<int>(i),
                                         first + static_cast<int>((i + 1) % n)});
    }
}

void Mesh::fill(std::span<const runtime::Vec2> outline, SDL_Color color) {
    Ring r = ring(outline);
    if (r.points.empty() || color.a == 0) return;
    // The mean of the points lies inside a convex outline, so the fan's triangles do not overlap.
    runtime::Vec2 center{0, 0};
    for (runtime::Vec2 p : r.points) {
        center.x += p.x;
        center.y += p.y;
    }
    center.x /= static_cast<double>(r.points.size());
    center.y /= static_cast<double>(r.points.size());
    fan(center, color, r, -kFeather, color);
    band(r, -kFeather, color, kFeather, transparent(color));
}

void Mesh::stroke(std::span<const runtime::Vec2> outline, double width, SDL_Color color) {
    Ring r = ring(outline);
    // Written as !(width > 0) so that a NaN width is turned away too.
    if (r.points.empty() || color.a == 0 || !(width > 0)) return;
    double half = width / 2;
    if (half <= kFeather) {
        // A hairline: one pixel of soft edge on each side, as strong as the line is wide.
        SDL_Color peak = faded(color, width);
        band(r, -2 * kFeather, transparent(color), 0, peak);
        band(r, 0, peak, 2 * kFeather, transparent(color));
        return;
    }
    // At width 3 the core is 1: solid out to 1 pixel from the outline, then fading to nothing at
    // 2, which puts half strength at the true edge of 1.5.
    double core = half - kFeather;
    band(r, -core - 2 * kFeather, transparent(color), -core, color);
    band(r, -core, color, core, color);
    band(r, core, color, core + 2 * kFeather, transparent(color));
}

void Mesh::gradient(runtime::Vec2 center, std::span<const runtime::Vec2> outline, SDL_Color inner,
                    SDL_Color outer) {
    // Alpha is not tested here as in fill, since one of the two colours may be visible when the
    // other is not.
    Ring r = ring(outline);
    if (r.points.empty()) return;
    fan(center, inner, r, -kFeather, outer);
    band(r, -kFeather, outer, kFeather, transparent(outer));
}

void Mesh::draw(SDL_Renderer* renderer) const {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
