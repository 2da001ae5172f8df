#pragma once
// Named, run-long assets (sprites, sound clips, fonts, controllers, prefabs). Each kind registers a
// loader with the cache; a resource is loaded on first request and kept until the run ends.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace nr {

class Resource {
 public:
  virtual ~Resource() = default;
  std::string name;
};

class ResourceCache {
 public:
  using Loader = std::function<std::unique_ptr<Resource>(const std::string& name)>;

  // Loaders may throw ContentError for a malformed asset; a missing asset returns null.
  void SetLoader(const std::type_info& type, Loader loader) { loaders_[std::type_index(type)] = std::move(loader); }

  Resource* Get(const std::type_info& type, const std::string& name);
  template <class T>
  T* Get(const std::string& name) { return static_cast<T*>(Get(typeid(T), name)); }

  // Adds a resource made in code (generated textures, test fixtures).
  Resource* Add(const std::type_info& type, std::unique_ptr<Resource> r);

 private:
  std::unordered_map<std::type_index, Loader> loaders_;
  std::unordered_map<std::type_index, std::map<std::string, std::unique_ptr<Resource>, std::less<>>> cache_;
};

}  // namespace nr
