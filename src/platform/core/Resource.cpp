/*
 * Loads resources on first request and keeps them by type and name; the cache owns them and hands
 * out plain pointers.
 */
#include "platform/core/Resource.h"

namespace nr {

Resource* ResourceCache::Get(const std::type_info& type, const std::string& name) {
  auto& bucket = cache_[std::type_index(type)];
  auto it = bucket.find(name);
  if (it != bucket.end()) return it->second.get();
  auto lit = loaders_.find(std::type_index(type));
  if (lit == loaders_.end()) return nullptr;
  std::unique_ptr<Resource> r = lit->second(name);
  // A failed load is not cached, so the next request for that name runs the loader again.
  if (!r) return nullptr;
  r->name = name;
  Resource* raw = r.get();
  bucket.emplace(name, std::move(r));
  return raw;
}

Resource* ResourceCache::Add(const std::type_info& type, std::unique_ptr<Resource> r) {
  Resource* raw = r.get();
  cache_[std::type_index(type)][r->name] = std::move(r);
  return raw;
}

}  // namespace nr
