#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace platform {

// Coloured triangles for shapes with soft (anti-aliased) edges, handed to SDL in one call.
// Edges fade over one pixel centred on the outline, so a shape keeps its exact size.
class Mesh {
  public:
    // Fills a convex outline.
    void fill(std::span<const runtime::Vec2> outline, SDL_Color color);
    // Strokes a closed convex outline with a line `width` pixels wide, centred on it.
    void stroke(std::span<const runtime::Vec2> outline, double width, SDL_Color color);
    // Fills a convex outline with a colour that runs from `inner` at `center` to `outer`.
    void gradient(runtime::Vec2 center, std::span<const runtime::Vec2> outline, SDL_Color inner,
                  SDL_Color outer);

    void draw(SDL_Renderer* renderer) const;
    void clear();
    bool empty() const { return indices_.empty(); }
    std::span<const SDL_Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }

  private:
    struct Ring {
        std::vector<runtime::Vec2> points;
        std::vector<runtime::Vec2> normals;  // outward, lengthened at corners
    };
    static Ring ring(std::span<const runtime::Vec2> outline);
    int vertex(runtime::Vec2 p, SDL_Color c);
    // A band between two offsets along the normals, each with its own colour.
    void band(const Ring& r, double from, SDL_Color fromColor, double to, SDL_Color toColor);
    void fan(runtime::Vec2 center, SDL_Color centerColor, const Ring& r, double offset,
             SDL_Color rimColor);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
