/*
 * Builds a scene from a Tiled map: the shared base scene first, then an object for each tile,
 * object and image layer in map order, then the field overrides in the map's properties.
 * References between objects travel as "#id" text and are resolved at the very end, so an object
 * can link to one that comes later in the map. The steps share the pixel scale and origin, the
 * table from map ids to scene objects, and the list of tilesets to draw. All building happens
 * within one scene batch, which is closed on failure too.
 */
#include "platform/levels/TiledLevelLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/levels/TileShapeColliders.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileAnimator.h"
#include "platform/render/TileLayerRenderer.h"
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TileGrid.h"
#include "platform/tiled/TileOutline.h"
#include "platform/tiled/TmxMap.h"

namespace fs = std::filesystem;

namespace nr {

namespace {

// Serves one Build and keeps references to the scene, map and options, which must outlive it. The
// resolver given to loader_ captures this, so a Builder must stay where it was constructed.
class Builder {
 public:
  Builder(Scene& scene, const TypeRegistry& types, ResourceCache& res, const TmxMap& map, const LevelLoadOptions& opt)
      : scene_(scene), res_(res), map_(map), opt_(opt), loader_(scene, types, res), file_(map.file.string()) {
    ppu_ = static_cast<float>(map.properties.GetFloat("pixelsPerUnit", 100.0));
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // ToWorld and the tile sizes divide by this.
    if (!(ppu_ > 0)) throw ContentError(file_, "map property \"pixelsPerUnit\" must be above 0");
    heightPx_ = static_cast<double>(map.height) * map.tileHeight;
    // A map's first column and row need not be 0. With originX = -16 and tiles 32 wide this is
    // -512, which ToWorld subtracts to put that column at x = 0.
    originPxX_ = static_cast<double>(map.originX) * map.tileWidth;
    originPxY_ = static_cast<double>(map.originY) * map.tileHeight;
    loader_.SetDeferResolution(true);
    loader_.SetReferenceResolver([this](const std::string& ref) -> GameObject* {
      // "#12" is looked up as id 12. Text in another form, or an id without an object, gives null.
      if (ref.size() < 2 || ref[0] != '#') return nullptr;
      auto it = byId_.find(std::atoi(ref.c_str() + 1));
      return it == byId_.end() ? nullptr : it->second;
    });
  }

  // The base scene and the layers must exist before ApplyMapProperties, which looks for its
  // targets among the objects of both. ResolvePending has to stay last, because byId_ is complete
  // only after all object layers are built.
  void Build() {
    if (std::string base = map_.properties.GetString("base"); !base.empty()) {
      // "./x.json" is beside the map (test levels); anything else is a content path.
      if (base.rfind("./", 0) == 0) {
        loader_.LoadFile((map_.file.parent_path() / base.substr(2)).string());
      } else {
        // This refuses two dots anywhere in the text, even inside a file name such as "a..b.json".
        if (base.find("..") != std::string::npos) throw ContentError(file_, "\"base\" must stay inside the content folder");
        loader_.LoadFile((fs::path(opt_.contentDir) / base).string());
      }
    }
    // Counts tile and image layers only. For tiles, objects, image the tile layer gets 0 and the
    // image layer 1.
    int order = 0;
    for (const TmxLayer& layer : map_.layers) {
      if (const auto* t = std::get_if<TmxTileLayer>(&layer)) BuildTiles(*t, order++);
      else if (const auto* g = std::get_if<TmxObjectGroup>(&layer)) BuildObjects(*g);
      else if (const auto* i = std::get_if<TmxImageLayer>(&layer)) BuildImage(*i, order++);
    }
    ApplyMapProperties();
    loader_.ResolvePending();
  }

 private:
  // Map pixels (y down, from tile (0, 0)) to world units (y up, from the map's bottom-left corner).
  Vec2 ToWorld(double px, double py) const {
    // For a map 320 pixels high with its origin at 0 and 32 pixels per unit, py = 320 gives y = 0
    // and py = 0 gives y = 10.
    return {static_cast<float>((px - originPxX_) / ppu_), static_cast<float>((heightPx_ + originPxY_ - py) / ppu_)};
  }

  // Compares path text without touching the disk, so callers pass canonical paths. The result is
  // empty when the two have no common root, and starts with ".." when the file lies elsewhere; the
  // folder itself counts as inside.
  static bool Inside(const fs::path& file, const fs::path& folder) {
    const fs::path rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
  }

  // An image named by the map or a tileset: under content/sprites it is the sprite of that name
  // (so a level shares the atlas frame the rest of the game uses); anywhere else under the content
  // folder, or beside the map, it is loaded from its file. Other places are refused.
  Sprite* SpriteFor(const fs::path& image, const std::string& what) {
    // Links and ".." are resolved before the folder checks, so that a path is judged by where it
    // really leads.
    const fs::path img = fs::weakly_canonical(image);
    const fs::path sprites = fs::weakly_canonical(fs::path(opt_.contentDir) / "sprites");
    if (Inside(img, sprites)) {
      // The name is the path below sprites without its extension: "tiles/ground.png" asks for
      // "tiles/ground". If there is no such sprite, the image goes on to be loaded from its file,
      // which the content folder check below permits.
      fs::path rel = img.lexically_relative(sprites);
      rel.replace_extension();
      if (auto* s = res_.Get<Sprite>(rel.generic_string())) return s;
    }
    const bool allowed = Inside(img, fs::weakly_canonical(opt_.contentDir)) ||
                         Inside(img, fs::weakly_canonical(map_.file).parent_path());
    if (!allowed)
      throw ContentError(file_, what + ": image \"" + image.string() + "\" is outside the content folder and the map's folder");
    if (!opt_.sprites) throw ContentError(file_, what + ": no sprite library to load \"" + image.string() + "\"");
    // With an error code the test does not throw, so a file system failure is reported as a
    // missing image with the map's name in the message.
    std::error_code ec;
    if (!fs::is_regular_file(img, ec)) throw ContentError(file_, what + ": image \"" + image.string() + "\" not found");
    return opt_.sprites->LoadFile(img);
  }

  // The tilesets as a tile layer draws them: a grid image is one TileSet; a collection of
  // single images gives one TileSet per tile. Built once per map.
  const std::vector<TileSet>& DrawTileSets() {
    // Built at the first call, so a map that draws no tiles loads no tileset images.
    if (tileSetsBuilt_) return drawSets_;
    tileSetsBuilt_ = true;
    for (const TmxTileset& ts : map_.tilesets) {
      const std::string what = "tileset \"" + ts.name + "\"";
      if (!ts.image.Empty()) {
        TileSet s;
        s.image = SpriteFor(ts.image.source, what);
        s.firstGid = ts.firstGid;
        s.tileWidth = ts.tileWidth;
        s.tileHeight = ts.tileHeight;
        s.columns = ts.columns;
        s.tileCount = ts.tileCount;
        s.margin = ts.margin;
        s.spacing = ts.spacing;
        drawSets_.push_back(s);
        continue;
      }
      for (const TmxTile& tile : ts.tiles) {
        if (tile.image.Empty()) continue;
        TileSet s;
        s.image = SpriteFor(tile.image.source, what + " tile " + std::to_string(tile.id));
        // Ids in a collection may have gaps, so each tile covers just its own gid: with firstGid
        // 100, tile 7 becomes a set of one tile at gid 107.
        s.firstGid = ts.firstGid + static_cast<uint32_t>(tile.id);
        // The map may leave out an image's size; the loaded sprite's rectangle then supplies it.
        s.tileWidth = tile.image.width > 0 ? tile.image.width : s.image->rect.w;
        s.tileHeight = tile.image.height > 0 ? tile.image.height : s.image->rect.h;
        s.columns = 1;
        s.tileCount = 1;
        drawSets_.push_back(s);
      }
    }
    return drawSets_;
  }

  // Registers the animated tiles of all tilesets, whether or not this renderer shows them. One
  // animator serves the object and is added at the first animation found, so a map without
  // animations adds none. Frame ids count within their tileset and need firstGid added; a duration
  // of 250 ms becomes 0.25 s.
  void AddAnimations(GameObject* go, TileLayerRenderer& r) {
    TileAnimator* animator = nullptr;
    for (const TmxTileset& ts : map_.tilesets)
      for (const TmxTile& tile : ts.tiles) {
        if (tile.animation.empty()) continue;
        std::vector<TileAnimator::Frame> frames;
        for (const TmxFrame& f : tile.animation)
          frames.push_back({ts.firstGid + static_cast<uint32_t>(f.tileId), static_cast<float>(f.durationMs) / 1000.0f});
        if (!animator) animator = go->AddComponent<TileAnimator>();
        animator->Add(r, ts.firstGid + static_cast<uint32_t>(tile.id), frames);
      }
  }

  void AddParallax(GameObject* go, const TmxLayerInfo& layer) {
    // A factor of 1 on both axes means the layer moves with the map, which needs no component.
    if (layer.parallaxX == 1.0 && layer.parallaxY == 1.0) return;
    auto* p = go->AddComponent<ParallaxLayer>();
    p->factor = {static_cast<float>(layer.parallaxX), static_cast<float>(layer.parallaxY)};
    p->origin = ToWorld(map_.parallaxOriginX, map_.parallaxOriginY);
  }

  // Tint channels go from 0-255 to 0-1, and opacity multiplies the tint's alpha: opacity 0.5 with
  // alpha 128 gives about 0.25.
  static Color LayerColor(const TmxLayerInfo& layer) {
    return {layer.tint.r / 255.0f, layer.tint.g / 255.0f, layer.tint.b / 255.0f,
            static_cast<float>(layer.opacity) * layer.tint.a / 255.0f};
  }

  void ApplyLayerAttributes(GameObject* go, const TmxProperties& p, const std::string& what) {
    if (p.Has("tag")) go->SetTag(p.GetString("tag"));
    if (p.Has("layer")) {
      // The fallback of -1 lies outside the range, so it ends in the error below and not in a
      // silent default.
      int l = p.GetInt("layer", -1);
      if (l < 0 || l > 31) throw ContentError(file_, what + ": property \"layer\" must be 0 to 31");
      go->SetLayer(l);
    }
  }

  void BuildTiles(const TmxTileLayer& layer, int order) {
    GameObject* go = scene_.CreateObject(layer.name);
    // A hidden layer with collision stays active so that its colliders work; it simply gets no
    // renderer below. A hidden layer without collision is created inactive.
    go->SetActive(layer.visible || layer.properties.GetBool("collision"));
    ApplyLayerAttributes(go, layer.properties, "tile layer \"" + layer.name + "\"");
    // The point passed in is the grid's bottom-left pixel plus the layer offset. Without an offset
    // that is the world origin; an offset of (32, 16) at 32 pixels per unit gives (1, -0.5), as y
    // is turned up.
    go->transform().SetLocalPosition(Vec3(ToWorld(originPxX_ + layer.offsetX, originPxY_ + heightPx_ + layer.offsetY)));
    if (layer.visible) {
      auto* r = go->AddComponent<TileLayerRenderer>();
      r->tilesets = DrawTileSets();
      r->tileWidthUnits = static_cast<float>(map_.tileWidth / ppu_);
      r->tileHeightUnits = static_cast<float>(map_.tileHeight / ppu_);
      r->unitsPerPixel = 1.0f / ppu_;
      // Unless the layer sets its own value, later layers draw over earlier ones.
      r->sortingOrder = layer.properties.GetInt("sortingOrder", order);
      r->SetTiles(layer.width, layer.height, layer.gids);
      r->color = LayerColor(layer);
      AddAnimations(go, *r);
    }
    AddParallax(go, layer);
    if (layer.properties.GetBool("collision")) {
      // Tiles with shapes drawn in Tiled's collision editor collide by those shapes; the others
      // collide as whole tiles.
      const float friction = static_cast<float>(layer.properties.GetFloat("friction", 0.4));
      TileShapeColliders::Add(*go, map_, layer, static_cast<float>(ppu_), friction);
      // Cells whose tile has shapes count as empty here, or they would collide twice: by their
      // shapes and as whole tiles. A gid without a tile entry has no shapes and is solid. The raw
      // gid may carry flip flags, so the empty test goes through Id.
      TileGrid grid = TileGrid::FromLayer(layer, [this](std::uint32_t gid) {
        const TmxTile* tile = map_.FindTile(gid);
        return TileGid::Id(gid) != 0 && (!tile || tile->shapes.empty());
      });
      const float sx = static_cast<float>(map_.tileWidth / ppu_), sy = static_cast<float>(map_.tileHeight / ppu_);
      for (const TileLoop& loop : TileOutline::Trace(grid)) {
        auto* edge = go->AddComponent<EdgeCollider2D>();
        std::vector<Vec2> points;
        points.reserve(loop.size());
        // Loop points count whole tiles from the layer's origin: with 32 pixel tiles and 100
        // pixels per unit, (3, 2) becomes (0.96, 0.64).
        for (const GridPoint& p : loop) points.push_back({p.x * sx, p.y * sy});
        edge->SetPoints(std::move(points));
        edge->SetLoop(true);
        edge->SetFriction(static_cast<float>(layer.properties.GetFloat("friction", 0.4)));
      }
    }
  }

  void BuildImage(const TmxImageLayer& layer, int order) {
    GameObject* go = scene_.CreateObject(layer.name);
    go->SetActive(layer.visible);
    ApplyLayerAttributes(go, layer.properties, "image layer \"" + layer.name + "\"");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = SpriteFor(layer.image.source, "image layer \"" + layer.name + "\"");
    // Starting at -100 keeps backgrounds behind tile layers, which start at 0, while they keep
    // their map order: an image layer with order 2 gets -98.
    r->sortingOrder = layer.properties.GetInt("sortingOrder", -100 + order);
    r->color = LayerColor(layer);
    // Tiled's "Repeat X" fills the view sideways, like the base scene's backgrounds.
    r->repeatX = layer.repeatX;
    if (layer.repeatY)
      throw ContentError(file_, "image layer \"" + layer.name + "\": repeating vertically is not supported (switch off 'Repeat Y')");
    // The image's top-left corner sits at the layer offset, as in Tiled; sprites draw about their pivot.
    Vec2 topLeft = ToWorld(layer.offsetX, layer.offsetY);
    Vec2 size = {static_cast<float>(layer.image.width / ppu_), static_cast<float>(layer.image.height / ppu_)};
    // The object goes to the image's centre, half a size right and down from the corner. A 200 x
    // 100 image at 100 pixels per unit with its corner at (0, 10) is placed at (1, 9.5).
    go->transform().SetLocalPosition(Vec3(topLeft.x + size.x * 0.5f, topLeft.y - size.y * 0.5f, 0));
    AddParallax(go, layer);
  }

  // Unwraps a typed property value; text that did not convert to its declared type stops the load
  // with the property's name and value.
  template <class T>
  T Must(const std::optional<T>& v, const TmxProperty& p) const {
    if (!v) throw ContentError(file_, "property \"" + p.name + "\" has a bad value \"" + p.value + "\"");
    return *v;
  }

  // Converts a property to the JSON that a component field reads. Typed values must convert or
  // Must throws; plain strings pass through, apart from those that hold a JSON array or object.
  Json PropertyJson(const TmxProperty& p) const {
    switch (p.type) {
      case TmxPropertyType::Int: return Must(p.AsInt(), p);
      case TmxPropertyType::Float: return Must(p.AsFloat(), p);
      case TmxPropertyType::Bool: return Must(p.AsBool(), p);
      case TmxPropertyType::Object: {
        int id = Must(p.AsObjectId(), p);
        // Ids of 0 and below mean that no object is chosen and become null. Others take the "#12"
        // form that the constructor's resolver understands.
        return id > 0 ? Json("#" + std::to_string(id)) : Json(nullptr);
      }
      case TmxPropertyType::Color: {
        // Tiled writes #AARRGGBB; fields read #RRGGBBAA.
        const std::string& v = p.value;
        // "#80FF0000" becomes "#FF000080". A colour without alpha has 7 characters and is passed
        // on unchanged.
        if (v.size() == 9) return "#" + v.substr(3) + v.substr(1, 2);
        return v;
      }
      default: {
        const std::string& v = p.value;
        if (!v.empty() && (v[0] == '[' || v[0] == '{')) {
          // Parsing runs without exceptions, so text that merely starts with a bracket, such as
          // "[draft", stays a string.
          Json j = Json::parse(v, nullptr, false);
          if (!j.is_discarded()) return j;
        }
        return v;
      }
    }
  }

  // Queues one field value for go, or one for each member of a class property. A member "speed" of
  // class "Enemy" comes back through here as "Enemy.speed", and nested classes recurse in the same
  // way.
  void Override(GameObject* go, const TmxProperty& p, GameObject* scope) {
    if (p.type == TmxPropertyType::Class) {
      // A property of a component's class (from the Tiled project file) sets that component's
      // fields, one member each.
      for (const TmxProperty& m : p.members) {
        TmxProperty qualified = m;
        qualified.name = p.propertyType + "." + m.name;
        Override(go, qualified, scope);
      }
      return;
    }
    std::string type, field = p.name;
    // The split is at the last dot, so everything before it is the component type. Without a dot
    // the type stays empty and no component is singled out.
    if (auto dot = p.name.rfind('.'); dot != std::string::npos) {
      type = p.name.substr(0, dot);
      field = p.name.substr(dot + 1);
    }
    if (!loader_.QueueOverride(go, type, field, PropertyJson(p), file_, scope))
      throw ContentError(file_, "object \"" + go->Path() + "\": no component field \"" + p.name + "\" for its property");
  }

  // A tile object without a class is decoration: it draws its tile over its rectangle (a child
  // whose grid corner is the object's bottom-left), in the layer's tint and opacity.
  void DrawTileObject(GameObject* go, const TmxObject& o, Vec2 size, const TmxObjectGroup& group) {
    if (!(size.x > 0 && size.y > 0)) return;
    GameObject* tile = scene_.CreateObject("Tile", &go->transform());
    // The parent stands at the rectangle's centre while a tile grid grows from its bottom-left
    // corner, hence the half size back. As a child the picture also follows the rotation that
    // BuildObjects sets on the parent afterwards.
    tile->transform().SetLocalPosition(Vec3(-size.x * 0.5f, -size.y * 0.5f, 0));
    auto* r = tile->AddComponent<TileLayerRenderer>();
    r->tilesets = DrawTileSets();
    // The tile's own tileset first: its tile size scales the picture to the object's rectangle.
    const uint32_t id = TileGid::Id(o.gid);
    // Reorders this renderer's own list and leaves drawSets_ in map order for the others. The
    // partition is stable, so the remaining sets keep their order.
    std::stable_partition(r->tilesets.begin(), r->tilesets.end(), [id](const TileSet& t) { return t.Owns(id); });
    r->tileWidthUnits = size.x;
    r->tileHeightUnits = size.y;
    r->sortingOrder = group.properties.GetInt("sortingOrder", 0);
    r->SetTiles(1, 1, {o.gid});
    r->color = LayerColor(group);
    AddAnimations(tile, *r);
  }

  // Each object is created, placed, sized and then given its properties. Overrides are queued
  // along the way, and their links wait for Build's last step.
  void BuildObjects(const TmxObjectGroup& group) {
    GameObject* parent = scene_.CreateObject(group.name);
    parent->SetActive(group.visible);
    ApplyLayerAttributes(parent, group.properties, "object layer \"" + group.name + "\"");
    for (const TmxObject& o : group.objects) {
      GameObject* go = nullptr;
      if (!o.cls.empty()) {
        auto* prefab = res_.Get<Prefab>(o.cls);
        if (!prefab) throw ContentError(file_, "object " + std::to_string(o.id) + ": no prefab named \"" + o.cls + "\"");
        go = loader_.InstantiatePrefab(*prefab, &parent->transform());
      } else {
        go = scene_.CreateObject(o.name.empty() ? "Marker" + std::to_string(o.id) : o.name, &parent->transform());
      }
      if (!o.name.empty()) go->SetName(o.name);
      // Registered under its map id so that "#id" references can find it.
      byId_[o.id] = go;
      Vec2 pos = ToWorld(o.x, o.y);
      Vec2 size{static_cast<float>(o.width / ppu_), static_cast<float>(o.height / ppu_)};
      // Tiled anchors rectangles and ellipses at the top left but tile objects at the bottom left,
      // so the way to the centre goes down for the former and up for the latter. With size (2, 1)
      // the shift is (1, -0.5) or (1, 0.5). Other kinds stay at their point.
      if (o.kind == TmxObjectKind::Rect || o.kind == TmxObjectKind::Ellipse) pos += Vec2{size.x * 0.5f, -size.y * 0.5f};
      else if (o.kind == TmxObjectKind::Tile) pos += Vec2{size.x * 0.5f, size.y * 0.5f};
      // The depth that the prefab set is kept; the map has none to give.
      go->transform().SetPosition(Vec3(pos.x, pos.y, go->transform().position().z));
      if (o.kind == TmxObjectKind::Tile && o.cls.empty()) DrawTileObject(go, o, size, group);
      // Tiled turns clockwise for positive angles, while with y up a positive angle turns
      // counterclockwise.
      if (o.rotation != 0) go->transform().SetRotation(static_cast<float>(-o.rotation));
      if (o.kind == TmxObjectKind::Rect && size.x > 0 && size.y > 0)
        if (auto* box = go->GetComponent<BoxCollider2D>()) box->SetSize(size);
      // These run after the Tiled name was set, so a property called "name" wins over it.
      for (const TmxProperty& p : o.properties) {
        if (p.name == "name") go->SetName(p.value);
        else if (p.name == "tag") go->SetTag(p.value);
        else if (p.name == "layer") go->SetLayer(Must(p.AsInt(), p));
        else if (p.name == "active") go->SetActive(Must(p.AsBool(), p));
        else Override(go, p, nullptr);
      }
      // Comes after the properties, so a hidden object stays inactive even if its "active"
      // property is true.
      if (!o.visible) go->SetActive(false);
    }
  }

  void ApplyMapProperties() {
    for (const TmxProperty& p : map_.properties) {
      // The first dot ends the object's name and Override splits the rest at its last dot:
      // "Hub.Timer.limit" sets field limit of Timer on the object Hub.
      auto dot = p.name.find('.');
      if (dot == std::string::npos) continue;  // map settings such as pixelsPerUnit and base
      std::string who = p.name.substr(0, dot);
      // A tag match wins over an object that merely has the name.
      GameObject* go = scene_.FindWithTagAny(who);
      if (!go) go = scene_.FindAny(who);
      if (!go) throw ContentError(file_, "map property \"" + p.name + "\": no object tagged or named \"" + who + "\"");
      TmxProperty rest = p;
      rest.name = p.name.substr(dot + 1);
      Override(go, rest, nullptr);
    }
  }

  Scene& scene_;
  ResourceCache& res_;
  const TmxMap& map_;
  const LevelLoadOptions& opt_;
  SceneJsonLoader loader_;
  std::string file_;
  // Map pixels per world unit, above 0 once the constructor is through.
  float ppu_ = 100;
  double heightPx_ = 0;
  double originPxX_ = 0, originPxY_ = 0;
  bool tileSetsBuilt_ = false;
  // Filled by DrawTileSets and copied into each renderer that draws tiles.
  std::vector<TileSet> drawSets_;
  // Objects by their Tiled id, written by BuildObjects and read by the reference resolver. The
  // pointers do not own the objects.
  std::unordered_map<int, GameObject*> byId_;
};

}  // namespace

void LoadTiledLevel(Scene& scene, const TypeRegistry& types, ResourceCache& resources, const std::string& file,
                    const LevelLoadOptions& options) {
  // Loaded before the batch opens, so a map that cannot be read leaves the scene untouched.
  TmxMap map = TmxMap::Load(file);
  scene.BeginBatch();
  try {
    Builder(scene, types, resources, map, options).Build();
  } catch (...) {
    // BeginBatch needs its EndBatch on this path too; the same exception then goes on to the
    // caller.
    scene.EndBatch();
    throw;
  }
  scene.EndBatch();
}

}  // namespace nr
