#include "platform/tiled/TileOutline.h"

#include <cstdint>

namespace nr {

namespace {

// Edge directions; turning left is +1.
enum Direction : int { kEast = 0, kNorth = 1, kWest = 2, kSouth = 3 };

int TurnLeft(int d) { return (d + 1) & 3; }
int TurnRight(int d) { return (d + 3) & 3; }

std::uint8_t Bit(int d) { return static_cast<std::uint8_t>(1u << d); }

// Boundary edges as bit sets per grid corner: the low 4 bits mark outgoing edges in each
// direction, the high 4 bits mark the ones already traced.
class EdgeMap {
public:
    explicit EdgeMap(const TileGrid& grid)
        : stride_(static_cast<std::size_t>(grid.Width()) + 1),
          edges_(stride_ * (static_cast<std::size_t>(grid.Height()) + 1), 0) {
        const int h = grid.Height();
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < grid.Width(); ++column) {
                if (!grid.Solid(column, row)) continue;
                // Corners of the cell in y-up coordinates; each exposed side runs with the
                // cell on its left.
                const std::size_t x = static_cast<std::size_t>(column);
                const std::size_t y = static_cast<std::size_t>(h - 1 - row);
                if (!grid.Solid(column, row + 1)) Add(x, y, kEast);
                if (!grid.Solid(column + 1, row)) Add(x + 1, y, kNorth);
                if (!grid.Solid(column, row - 1)) Add(x + 1, y + 1, kWest);
                if (!grid.Solid(column - 1, row)) Add(x, y + 1, kSouth);
            }
        }
    }

    std::size_t VertexCount() const { return edges_.size(); }
    std::size_t Stride() const { return stride_; }
    bool Has(std::size_t v, int d) const { return (edges_[v] & Bit(d)) != 0; }
    bool Used(std::size_t v, int d) const { return (edges_[v] & (Bit(d) << 4)) != 0; }
    void Use(std::size_t v, int d) { edges_[v] = static_cast<std::uint8_t>(edges_[v] | (Bit(d) << 4)); }

    // An untraced edge leaving v, or -1.
    int Unused(std::size_t v) const {
        for (int d = 0; d < 4; ++d) {
            if (Has(v, d) && !Used(v, d)) return d;
        }
        return -1;
    }

    std::size_t Step(std::size_t v, int d) const {
        switch (d) {
        case kEast: return v + 1;
        case kNorth: return v + stride_;
        case kWest: return v - 1;
        default: return v - stride_;
        }
    }

private:
    void Add(std::size_t x, std::size_t y, int d) {
        std::uint8_t& cell = edges_[y * stride_ + x];
        cell = static_cast<std::uint8_t>(cell | Bit(d));
    }

    std::size_t stride_;
    std::vector<std::uint8_t> edges_;
};

// Follows boundary edges from (start, startDirection) until the loop closes. At a corner where
// two cells touch diagonally there are two ways on; taking the left turn keeps regions that
// only share that corner apart. Returns the corner of every edge start (direction changes and
// straight-through corners alike).
std::vector<std::size_t> Follow(EdgeMap& edges, std::size_t start, int startDirection) {
    std::vector<std::size_t> corners{start};
    std::size_t v = start;
    int d = startDirection;
    for (;;) {
        edges.Use(v, d);
        v = edges.Step(v, d);
        int next = -1;
        for (int candidate : {TurnLeft(d), d, TurnRight(d)}) {
            if (edges.Has(v, candidate)) {
                next = candidate;
                break;
            }
        }
        // Every corner entered by a boundary edge is left by one; the guards only protect
        // against that invariant breaking.
        if (next < 0 || edges.Used(v, next)) break;
        corners.push_back(v);
        d = next;
    }
    return corners;
}

// Splits a closed corner sequence wherever it passes the same corner twice, so that every
// piece is a simple loop. `position` maps corners to their index in the pending stack (-1 when
// absent) and is left all -1 again.
void SplitAtRepeats(const std::vector<std::size_t>& corners, std::vector<int>& position,
                    std::vector<std::vector<std::size_t>>& out) {
    std::vector<std::size_t> stack;
    stack.reserve(corners.size());
    for (std::size_t v : corners) {
        const int at = position[v];
        if (at < 0) {
            position[v] = static_cast<int>(stack.size());
            stack.push_back(v);
            continue;
        }
        const auto first = stack.begin() + at;
        out.emplace_back(first, stack.end());
        for (auto it = first + 1; it != stack.end(); ++it) position[*it] = -1;
        stack.erase(first + 1, stack.end());
    }
    for (std::size_t v : stack) position[v] = -1;
    out.push_back(std::move(stack));
}

TileLoop ToLoop(const std::vector<std::size_t>& corners, std::size_t stride) {
    TileLoop loop;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t prev = corners[(i + n - 1) % n];
        const std::size_t cur = corners[i];
        const std::size_t next = corners[(i + 1) % n];
        const bool sameColumn = prev % stride == cur % stride && cur % stride == next % stride;
        const bool sameRow = prev / stride == cur / stride && cur / stride == next / stride;
        if (sameColumn || sameRow) continue; // straight through: not a vertex of the outline
        loop.push_back({static_cast<int>(cur % stride), static_cast<int>(cur / stride)});
    }
    return loop;
}

} // namespace

std::vector<TileLoop> TileOutline::Trace(const TileGrid& grid) {
    std::vector<TileLoop> loops;
    if (grid.Width() == 0 || grid.Height() == 0) return loops;
    EdgeMap edges(grid);
    std::vector<int> position(edges.VertexCount(), -1);
    std::vector<std::vector<std::size_t>> pieces;
    for (std::size_t v = 0; v < edges.VertexCount(); ++v) {
        for (int d = edges.Unused(v); d >= 0; d = edges.Unused(v)) {
            pieces.clear();
            SplitAtRepeats(Follow(edges, v, d), position, pieces);
            for (const auto& piece : pieces) loops.push_back(ToLoop(piece, edges.Stride()));
        }
    }
    return loops;
}

long long TileOutline::SignedArea(const TileLoop& loop) {
    long long twice = 0;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint& a = loop[i];
        const GridPoint& b = loop[(i + 1) % n];
        twice += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return twice / 2;
}

} // namespace nr
