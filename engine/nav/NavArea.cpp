/*
 * Turns JSON polygons into a floor area and answers walkability, nearest-point and path queries on
 * it. Parsing validates each polygon before the constructor stores it with a bounding box, and the
 * queries drop height to work in (x, z). Walkable2 and Clear2 decide whether points and segments
 * are allowed, and Nearest2 and Nodes build on them. CalculatePath snaps both ends to the floor,
 * tries a direct line, then searches the corner graph that Nodes caches for the last radius used.
 */
#include "engine/nav/NavArea.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <queue>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/ContentAddress.h"
#include "engine/core/JsonNumber.h"

namespace Engine {

namespace {
constexpr float EDGE_NUDGE = 1e-3f;     // how far inside the floor a projected point is put
// Even at radius 0 this keeps corner nodes off the outlines, where Clear2 would count touching as
// crossing and refuse their links.
constexpr float CORNER_MARGIN = 1e-2f;  // extra clearance of graph corners beyond the radius

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise order: (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 +
// 0 and halves it to 4.
float SignedArea(const NavArea::Polygon& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

bool Inside(const NavArea::Polygon& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // Counts edges crossed by a ray towards +x; an odd count means inside. Treating one end as
        // strictly above counts a shared vertex once and skips level edges, so b.y - a.y is never
        // zero here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    float v = Cross(b - a, c - a);
    const float eps = 1e-7f;
    return v > eps ? 1 : (v < -eps ? -1 : 0);
}

// A bounding-box test only; it is meaningful once p is known to be collinear with ab, as Intersect
// makes sure.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return p.x >= Mathf::Min(a.x, b.x) - 1e-6f && p.x <= Mathf::Max(a.x, b.x) + 1e-6f &&
           p.y >= Mathf::Min(a.y, b.y) - 1e-6f && p.y <= Mathf::Max(a.y, b.y) + 1e-6f;
}

// Segments ab and cd meet (touching counts).
bool Intersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d), o3 = Orientation(c, d, a),
        o4 = Orientation(c, d, b);
    // Each segment's ends lie on different sides of the other's line. The checks after this handle
    // collinear and touching cases.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(a, b, c)) return true;
    if (o2 == 0 && OnSegment(a, b, d)) return true;
    if (o3 == 0 && OnSegment(c, d, a)) return true;
    if (o4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len = ab.SqrMagnitude();
    // len is the squared length, so the dot product divided by it is the fraction along ab; a
    // zero-length edge yields a.
    float t = len > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len) : 0.0f;
    return a + ab * t;
}

Vector2 Flat(Vector3 p) {
    return {p.x, p.z};
}

// Corners of a polygon pushed away from its inside (outward) or into it, by `distance`.
void PushedCorners(const NavArea::Polygon& poly, float distance, bool outward, std::vector<Vector2>& out) {
    float sign = SignedArea(poly) > 0.0f ? 1.0f : -1.0f;  // counter-clockwise: the inside is on the left
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = poly[(i + n - 1) % n], at = poly[i], next = poly[(i + 1) % n];
        Vector2 e1 = (at - prev).Normalized(), e2 = (next - at).Normalized();
        // Right-hand normals point out of a counter-clockwise polygon.
        Vector2 n1 = Vector2(e1.y, -e1.x) * sign, n2 = Vector2(e2.y, -e2.x) * sign;
        Vector2 bisector = (n1 + n2).Normalized();
        if (bisector.SqrMagnitude() < 1e-8f) bisector = n1;
        // Moving both edges by distance shifts their corner by distance / cosHalf: at a right
        // angle 1 becomes about 1.41. The floor of 0.3 limits very sharp corners to about 3.3
        // times the distance.
        float cosHalf = Mathf::Max(Vector2::Dot(bisector, n1), 0.3f);
        Vector2 push = bisector * (distance / cosHalf);
        out.push_back(outward ? at + push : at - push);
    }
}

// Points are appended, and the area is taken over the whole of out, so it must arrive empty.
bool ReadPolygon(const nlohmann::json& j, const std::string& where, NavArea::Polygon& out,
                 std::string& error) {
    if (!j.is_array() || j.size() < 3) {
        error = where + " must be a list of at least 3 [x, z] points";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& p = j[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            error = where + "[" + std::to_string(i) + "] must be [x, z]";
            return false;
        }
        auto x = JsonNumber::Float(p[0]), z = JsonNumber::Float(p[1]);
        if (!x || !z) {
            error = where + "[" + std::to_string(i) + "] is not a finite number in range";
            return false;
        }
        out.emplace_back(*x, *z);
    }
    // Either winding passes, but a polygon without area has no inside for PushedCorners to tell
    // from its outside.
    if (Mathf::Abs(SignedArea(out)) < 1e-6f) {
        error = where + " has no area";
        return false;
    }
    return true;
}

bool ReadPolygons(const nlohmann::json& doc, const char* key, const std::string& source, bool required,
                  std::vector<NavArea::Polygon>& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        if (required) error = source + ": \"" + key + "\" is missing";
        return !required;
    }
    // An empty list is refused for a required key only, so "obstacles": [] is accepted.
    if (!it->is_array() || (required && it->empty())) {
        error = source + ": \"" + key + "\" must be a non-empty list of polygons";
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        NavArea::Polygon poly;
        if (!ReadPolygon((*it)[i], source + ": " + key + "[" + std::to_string(i) + "]", poly, error))
            return false;
        out.push_back(std::move(poly));
    }
    return true;
}
}  // namespace

NavArea::NavArea(float floorHeight, std::vector<Polygon> walkable, std::vector<Polygon> obstacles)
    : _floorHeight(floorHeight), _walkable(std::move(walkable)), _obstacles(std::move(obstacles)) {
    auto bounds = [](const std::vector<Polygon>& polys, std::vector<Box>& out) {
        for (const auto& poly : polys) {
            // Starts inverted so that the first point sets both corners. Boxes are appended in
            // polygon order, because Walkable2 and Clear2 pair them by index.
            Box b{Vector2::PositiveInfinity(), Vector2::NegativeInfinity()};
            for (Vector2 p : poly) {
                b.min = Vector2::Min(b.min, p);
                b.max = Vector2::Max(b.max, p);
            }
            out.push_back(b);
        }
    };
    bounds(_walkable, _walkableBounds);
    bounds(_obstacles, _obstacleBounds);
}

std::optional<NavArea> NavArea::Parse(const std::string& text, const std::string& source,
                                      std::string& error) {
    // The false argument makes bad JSON come back as a discarded value instead of an exception.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = source + ": not a JSON object";
        return std::nullopt;
    }
    float floor = 0.0f;
    if (auto it = doc.find("floorHeight"); it != doc.end()) {
        auto height = JsonNumber::Float(*it);
        if (!height) {
            error = source + ": \"floorHeight\" must be a finite number in range";
            return std::nullopt;
        }
        floor = *height;
    }
    std::vector<Polygon> walkable, obstacles;
    if (!ReadPolygons(doc, "walkable", source, true, walkable, error)) return std::nullopt;
    if (!ReadPolygons(doc, "obstacles", source, false, obstacles, error)) return std::nullopt;
    return NavArea(floor, std::move(walkable), std::move(obstacles));
}

std::optional<NavArea> NavArea::LoadContent(const std::string& name, std::string& error) {
    std::string relative = "nav/" + name + ".json";
    std::string file = ContentAddress::File("nav", name);
    if (file.empty()) {
        error = relative + ": not a content address";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = relative + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), relative, error);
}

bool NavArea::Walkable2(Vector2 p) const {
    auto within = [&](const std::vector<Polygon>& polys, const std::vector<Box>& boxes) {
        for (size_t k = 0; k < polys.size(); ++k) {
            const Box& b = boxes[k];
            if (p.x < b.min.x || p.x > b.max.x || p.y < b.min.y || p.y > b.max.y) continue;
            if (Inside(polys[k], p)) return true;
        }
        return false;
    };
    return within(_walkable, _walkableBounds) && !within(_obstacles, _obstacleBounds);
}

bool NavArea::IsWalkable(Vector3 point) const {
    return Walkable2(Flat(point));
}

bool NavArea::Clear2(Vector2 a, Vector2 b) const {
    // Widens the box so the tolerances in Intersect are not cut off by the quick rejection.
    const float slack = 1e-4f;
    Vector2 lo = Vector2::Min(a, b) - Vector2(slack, slack), hi = Vector2::Max(a, b) + Vector2(slack, slack);
    auto crosses = [&](const std::vector<Polygon>& polys, const std::vector<Box>& boxes) {
        for (size_t k = 0; k < polys.size(); ++k) {
            const Box& box = boxes[k];
            if (box.max.x < lo.x || box.min.x > hi.x || box.max.y < lo.y || box.min.y > hi.y) continue;
            const Polygon& poly = polys[k];
            for (size_t i = 0; i < poly.size(); ++i)
                if (Intersect(a, b, poly[i], poly[(i + 1) % poly.size()])) return true;
        }
        return false;
    };
    if (crosses(_walkable, _walkableBounds) || crosses(_obstacles, _obstacleBounds)) return false;
    // With no outline touched, the whole segment lies on one side of each, so its midpoint speaks
    // for all of it. Floor outlines count too, which keeps a clear line within a single floor
    // polygon.
    return Walkable2((a + b) * 0.5f);
}

bool NavArea::IsClearLine(Vector3 from, Vector3 to) const {
    Vector2 a = Flat(from), b = Flat(to);
    return Walkable2(a) && Walkable2(b) && Clear2(a, b);
}

std::optional<Vector2> NavArea::Nearest2(Vector2 p) const {
    if (Walkable2(p)) return p;
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](const std::vector<Polygon>& polys) {
        for (const auto& poly : polys)
            for (size_t i = 0; i < poly.size(); ++i) {
                Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
                // The closest outline point itself may test as outside, so points EDGE_NUDGE away
                // are tried and Walkable2 picks those on the floor.
                Vector2 c = ClosestOnSegment(a, b, p);
                Vector2 edge = (b - a).Normalized();
                Vector2 normal(-edge.y, edge.x);
                for (float side : {1.0f, -1.0f}) {
                    // Off a corner, step toward the inside along the corner's diagonal too.
                    for (Vector2 q :
                         {c + normal * (EDGE_NUDGE * side), c + (c - p).Normalized() * EDGE_NUDGE}) {
                        // The cheap distance test goes first, sparing the polygon tests for
                        // candidates that cannot win.
                        float d = Vector2::Distance(p, q);
                        if (d < bestDistance && Walkable2(q)) {
                            bestDistance = d;
                            best = q;
                        }
                    }
                }
            }
    };
    consider(_walkable);
    consider(_obstacles);
    return best;
}

bool NavArea::SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const {
    auto nearest = Nearest2(Flat(point));
    // Height is ignored, and hit stays unchanged on failure. The nudge counts: a point 0.5 outside
    // a straight edge snaps 0.501 away, so maxDistance 0.5 fails.
    if (!nearest || Vector2::Distance(*nearest, Flat(point)) > maxDistance) return false;
    hit = Vector3(nearest->x, _floorHeight, nearest->y);
    return true;
}

const std::vector<Vector2>& NavArea::Nodes(float radius) const {
    // Only the last radius is kept, so alternating radii rebuild the graph each time. The returned
    // reference and _cache.links change at the next rebuild, and since const queries write here,
    // calls on one area must not overlap.
    if (_cache.radius == radius) return _cache.nodes;
    _cache.radius = radius;
    _cache.nodes.clear();
    std::vector<Vector2> candidates;
    float push = radius + CORNER_MARGIN;
    for (const auto& poly : _obstacles) PushedCorners(poly, push, true, candidates);
    for (const auto& poly : _walkable) PushedCorners(poly, push, false, candidates);
    for (Vector2 c : candidates)
        if (Walkable2(c)) _cache.nodes.push_back(c);
    size_t n = _cache.nodes.size();
    _cache.links.assign(n, {});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (Clear2(_cache.nodes[i], _cache.nodes[j])) {
                // Each pair is tested once and stored both ways, because travel is symmetric.
                _cache.links[i].push_back(int(j));
                _cache.links[j].push_back(int(i));
            }
    return _cache.nodes;
}

NavPath NavArea::CalculatePath(Vector3 from, Vector3 to, float radius) const {
    auto start = Nearest2(Flat(from));
    auto goal = Nearest2(Flat(to));
    if (!start || !goal) return {};
    auto lift = [&](Vector2 p) { return Vector3(p.x, _floorHeight, p.y); };
    if (Clear2(*start, *goal) || *start == *goal)
        return NavPath({lift(*start), lift(*goal)}, NavPathStatus::Complete);

    // Clamping also keeps a radius of -1 from matching the empty cache's marker.
    const auto& nodes = Nodes(radius < 0.0f ? 0.0f : radius);
    const auto& links = _cache.links;
    size_t n = nodes.size();
    // Start and goal change per query, so they stay out of the cache and take the two indices past
    // its nodes: with 4 nodes, S is 4 and G is 5.
    const size_t S = n, G = n + 1;
    auto at = [&](size_t i) { return i == S ? *start : (i == G ? *goal : nodes[i]); };
    std::vector<char> seesGoal(n, 0);
    for (size_t i = 0; i < n; ++i) seesGoal[i] = Clear2(nodes[i], *goal);

    std::vector<float> cost(n + 2, std::numeric_limits<float>::max());
    std::vector<size_t> previous(n + 2, SIZE_MAX);
    std::vector<char> closed(n + 2, 0);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[S] = 0.0f;
    // Ordered by cost so far plus straight-line distance to the goal, which never overestimates,
    // so a node's cost is final once it is closed.
    open.push({Vector2::Distance(*start, *goal), S});
    auto relax = [&](size_t from, size_t to) {
        float c = cost[from] + Vector2::Distance(at(from), at(to));
        if (c < cost[to]) {
            cost[to] = c;
            previous[to] = from;
            open.push({c + Vector2::Distance(at(to), *goal), to});
        }
    };
    while (!open.empty()) {
        size_t current = open.top().second;
        open.pop();
        // relax pushes a fresh entry instead of updating the old one; outdated entries surface
        // later and are skipped here.
        if (closed[current]) continue;
        closed[current] = 1;
        // Waits until the goal is popped, since a cheaper way may still be queued when it is first
        // reached.
        if (current == G) break;
        if (current == S) {
            for (size_t i = 0; i < n; ++i)
                if (Clear2(*start, nodes[i])) relax(S, i);
        } else {
            for (int j : links[current]) relax(current, size_t(j));
            if (seesGoal[current]) relax(current, G);
        }
    }
    size_t end = G;
    NavPathStatus status = NavPathStatus::Complete;
    if (!closed[G]) {
        // Unreachable: go to the reached point nearest the goal.
        status = NavPathStatus::Partial;
        // Only closed nodes strictly nearer the goal replace the start, so the path may end where
        // it began.
        end = S;
        float best = Vector2::Distance(*start, *goal);
        for (size_t i = 0; i < n; ++i)
            if (closed[i] && Vector2::Distance(nodes[i], *goal) < best) {
                best = Vector2::Distance(nodes[i], *goal);
                end = i;
            }
    }
    std::vector<Vector3> corners;
    // SIZE_MAX marks the start, which has no predecessor, so the walk back from the end stops
    // there.
    for (size_t i = end; i != SIZE_MAX; i = previous[i]) corners.push_back(lift(at(i)));
    std::reverse(corners.begin(), corners.end());
    // Keeps at least two corners when the path never leaves the start.
    if (corners.size() == 1) corners.push_back(corners[0]);
    return NavPath(std::move(corners), status);
}

}  // namespace Engine
