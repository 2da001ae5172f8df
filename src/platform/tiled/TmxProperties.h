#pragma once

#include "platform/tiled/TmxProperty.h"

#include <string>
#include <string_view>
#include <vector>

namespace nr {

// The custom properties of a map, layer, tileset, tile or object, in document order.
// The Get* helpers return the fallback when the property is missing or has another type;
// use Find() to tell those cases apart.
class TmxProperties {
public:
    TmxProperties() = default;
    explicit TmxProperties(std::vector<TmxProperty> items) : items_(std::move(items)) {}

    const TmxProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // The raw value of a property of any type.
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    double GetFloat(std::string_view name, double fallback = 0.0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    // Id of the referenced object, 0 when missing or unset.
    int GetObjectId(std::string_view name) const;

    const std::vector<TmxProperty>& Items() const noexcept { return items_; }
    std::size_t Size() const noexcept { return items_.size(); }
    bool Empty() const noexcept { return items_.empty(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

private:
    std::vector<TmxProperty> items_;
};

} // namespace nr
