/*
 * Lays one <object> element over a TmxObject in three steps: plain attributes, then the shape
 * named by a child element, then custom properties. Each attribute read passes a default that ends
 * in the object's current value, so applying a template's object first and the instance second
 * gives the combined result. Polygons and polylines get their vertices from ReadPoints, and
 * malformed points end in the file's Fail.
 */
#include "platform/tiled/TmxObjectReader.h"

#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxPropertyReader.h"
#include "platform/tiled/TmxValueParser.h"

#include <algorithm>
#include <climits>

namespace nr {

namespace {

bool IsPointSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

void TmxObjectReader::Apply(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object) {
    object.id = file.IntOr(node, "id", object.id, 0, INT_MAX);
    object.name = file.StringOr(node, "name", object.name);
    // Tiled 1.9 renamed the object's `type` to `class`.
    object.cls = file.StringOr(node, "class", file.StringOr(node, "type", object.cls));
    object.x = file.FloatOr(node, "x", object.x);
    object.y = file.FloatOr(node, "y", object.y);
    object.width = file.FloatOr(node, "width", object.width);
    object.height = file.FloatOr(node, "height", object.height);
    object.rotation = file.FloatOr(node, "rotation", object.rotation);
    object.visible = file.BoolOr(node, "visible", object.visible);
    // The gid sets the kind only when the attribute is present, so an instance without one keeps
    // the tile of its template. A gid whose id part is 0 gives a rectangle.
    if (node.attribute("gid")) {
        object.gid = file.Uint32Or(node, "gid", 0);
        object.kind = TileGid::Id(object.gid) != 0 ? TmxObjectKind::Tile : TmxObjectKind::Rect;
    }
    // Runs after the gid so that a shape child overrides the kind chosen there. Without a shape
    // child the kind stays as it was.
    if (node.child("ellipse")) {
        object.kind = TmxObjectKind::Ellipse;
    } else if (node.child("point")) {
        object.kind = TmxObjectKind::Point;
    } else if (const pugi::xml_node polygon = node.child("polygon")) {
        object.kind = TmxObjectKind::Polygon;
        object.points = ReadPoints(file, polygon);
    } else if (const pugi::xml_node polyline = node.child("polyline")) {
        object.kind = TmxObjectKind::Polyline;
        object.points = ReadPoints(file, polyline);
    } else if (const pugi::xml_node text = node.child("text")) {
        object.kind = TmxObjectKind::Text;
        object.text = text.text().get();
    }
    TmxProperties own = TmxPropertyReader::Read(file, node);
    if (object.properties.Empty()) {
        object.properties = std::move(own);
        return;
    }
    // A property of the same name is replaced in place and a new one goes to the end: a=1, b=2
    // overlaid with b=3, c=4 gives a=1, b=3, c=4.
    std::vector<TmxProperty> merged = object.properties.Items();
    for (const TmxProperty& p : own) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const TmxProperty& m) { return m.name == p.name; });
        if (it != merged.end()) *it = p;
        else merged.push_back(p);
    }
    object.properties = TmxProperties(std::move(merged));
}

// Splits the text at whitespace and each piece at its first comma, so "0,0 16,-8" gives (0,0) and
// (16,-8). In "1, 2" the piece "2" has no comma, so it fails.
std::vector<TmxVertex> TmxObjectReader::ReadPoints(const TmxXmlFile& file, pugi::xml_node node) {
    const std::string_view text = file.RequireString(node, "points");
    std::vector<TmxVertex> points;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsPointSpace(text[i])) ++i;
        // Trailing whitespace ends here; otherwise an empty piece would be reported as a bad
        // point.
        if (i == text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !IsPointSpace(text[end])) ++end;
        const std::string_view pair = text.substr(i, end - i);
        const std::size_t comma = pair.find(',');
        const auto x = comma == std::string_view::npos ? std::nullopt : TmxValueParser::Float(pair.substr(0, comma));
        const auto y = comma == std::string_view::npos ? std::nullopt : TmxValueParser::Float(pair.substr(comma + 1));
        if (!x || !y) {
            file.Fail(node, TmxXmlFile::Describe(node) + ": bad point " + TmxXmlFile::Quote(pair) + " (expected x,y)");
        }
        points.push_back({*x, *y});
        i = end;
    }
    if (points.empty()) file.Fail(node, TmxXmlFile::Describe(node) + ": no points");
    return points;
}

} // namespace nr
